#pragma once

#include <QImage>
#include <QWidget>

namespace arkivo::controls {

// Shows what the clipboard holds, a picture or a text, and follows every
// change of the clipboard while it exists.
class ClipboardViewer : public QWidget {
    Q_OBJECT

public:
    explicit ClipboardViewer(const QString& name, QWidget* parent = nullptr);

    // What is shown now: a picture (null when the clipboard holds none) or a text.
    QImage image() const { return m_image; }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    QImage m_image;
    QString m_text;
};

} // namespace arkivo::controls
