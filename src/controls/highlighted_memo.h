#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QStringList>

namespace arkivo::controls {

// A plain multi-line editor, both scroll bars, no line wrap, that draws a
// frame around one of its lines (`HighlightedLine`, -1 for none) in
// `FrameColor`. `Lines` are its lines: none for an empty editor, and a line
// break at the end leaves one empty last line.
class HighlightedMemo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(int HighlightedLine READ highlightedLine WRITE setHighlightedLine)
    Q_PROPERTY(QColor FrameColor READ frameColor WRITE setFrameColor)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(QStringList Lines READ lines WRITE setLines)

public:
    explicit HighlightedMemo(const QString& name, QWidget* parent = nullptr);

    int highlightedLine() const { return m_line; }
    void setHighlightedLine(int line);
    QColor frameColor() const { return m_frame; }
    void setFrameColor(const QColor& color);
    QColor color() const;
    void setColor(const QColor& color);
    QStringList lines() const;
    // The lines of any plain text editor, by the rule of `Lines`, every character kept as typed.
    static QStringList plainLines(const QPlainTextEdit* editor);
    void setLines(const QStringList& lines);
    int lineCount() const { return lines().size(); }
    // The frame's place in the viewport; empty when no line is framed.
    QRect frameRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_line = -1;
    QColor m_frame{Qt::black};
};

} // namespace arkivo::controls
