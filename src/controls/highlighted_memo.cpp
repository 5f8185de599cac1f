/*
 * A plain text editor that paints a one-pixel frame over one text block after its normal paint.
 * Setting the line or the frame colour only schedules a viewport repaint. paintEvent then asks
 * frameRect where the block lies now, so the frame follows scrolling. Lines are read from the
 * document's blocks and split again at line separators.
 */
#include "controls/highlighted_memo.h"

#include "controls/widget_colors.h"

#include <QPainter>
#include <QTextBlock>

namespace arkivo::controls {

HighlightedMemo::HighlightedMemo(const QString& name, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(name);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void HighlightedMemo::setHighlightedLine(int line) {
    if (line == m_line)
        return;
    m_line = line;
    viewport()->update();
}

void HighlightedMemo::setFrameColor(const QColor& color) {
    m_frame = color;
    viewport()->update();
}

QColor HighlightedMemo::color() const {
    return palette().color(QPalette::Base);
}

void HighlightedMemo::setColor(const QColor& color) {
    // Both Base and Window get the colour, and color() reads Base back.
    controls::setColors(this, {{QPalette::Base, color}, {QPalette::Window, color}});
}

QStringList HighlightedMemo::lines() const {
    return plainLines(this);
}

QStringList HighlightedMemo::plainLines(const QPlainTextEdit* editor) {
    // The blocks' own texts: toPlainText() would turn each no-break space into a plain one.
    QStringList lines;
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
        lines << block.text().split(QChar(QChar::LineSeparator));
    // An empty document still has one empty block; that case gives no lines rather than one empty
    // line.
    if (lines == QStringList{QString()})
        return {};
    return lines;
}

void HighlightedMemo::setLines(const QStringList& lines) {
    setPlainText(lines.join(QLatin1Char('\n')));
}

QRect HighlightedMemo::frameRect() const {
    if (m_line < 0)
        return {};
    // A line number past the last block gives no frame.
    const QTextBlock block = document()->findBlockByNumber(m_line);
    if (!block.isValid())
        return {};
    const QRectF r = blockBoundingGeometry(block).translated(contentOffset());
    // Width and height are one less, so the one-pixel pen of drawRect stays within the block's
    // height and the viewport's width.
    return QRect(0, int(r.top()), viewport()->width() - 1, int(r.height()) - 1);
}

void HighlightedMemo::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    const QRect r = frameRect();
    if (r.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(m_frame, 1));
    painter.drawRect(r);
}

} // namespace arkivo::controls
