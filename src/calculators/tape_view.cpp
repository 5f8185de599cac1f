/*
 * Implements the tape as a non-wrapping plain-text QTextEdit in which each text block is one tape
 * line. addLine inserts each line as a new block in the current font and text colour, then scrolls
 * to the end. setLines replaces the whole text, and restyle() reapplies one format everywhere.
 * printableCopy clones the document and turns pixel font sizes into points before laying it out on
 * the printer's page.
 */
#include "tape_view.h"

#include "controls/widget_colors.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <utility>
#include <vector>

namespace arkivo::calculators {

namespace {

// A pixel of the screen the tape was set up on is 1/96 inch.
constexpr qreal kPointsPerPixel = 72.0 / 96.0;

QFont inPoints(QFont font) {
    // Only pixel-sized fonts change: 15 px becomes 11.25 pt. A font already given in points is
    // returned as it is.
    if (font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * kPointsPerPixel);
    return font;
}

} // namespace

TapeView::TapeView(QWidget* parent) : QTextEdit(parent), m_textColor(Qt::darkBlue) {
    setObjectName(QStringLiteral("Nauha"));
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(15);
    setTapeFont(f);
    setColor(Qt::white);
}

QStringList TapeView::lines() const {
    QStringList out;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        out << b.text();
    // An empty document still holds one empty block; it is reported as no lines at all.
    if (out.size() == 1 && out.first().isEmpty())
        out.clear();
    return out;
}

void TapeView::setLines(const QStringList& lines) {
    setPlainText(lines.join(QLatin1Char('\n')));
    restyle();
    moveCursor(QTextCursor::End);
}

void TapeView::addLine(const QString& text) {
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    // The first line fills the document's existing empty block; each later one gets a new block.
    if (!document()->isEmpty())
        c.insertBlock();
    QTextCharFormat fmt;
    // Each line carries the tape font and colour itself instead of taking the format of the text
    // before it.
    fmt.setFont(font());
    fmt.setForeground(m_textColor);
    c.insertText(text, fmt);
    // The newest line stays in view, as on a paper roll.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TapeView::addLines(const QStringList& lines) {
    for (const QString& l : lines)
        addLine(l);
}

QColor TapeView::color() const {
    return palette().color(QPalette::Base);
}

void TapeView::setColor(const QColor& color) {
    controls::setColors(this, {{QPalette::Base, color}});
}

void TapeView::setTapeFont(const QFont& font) {
    setFont(font);
    document()->setDefaultFont(font);
    restyle();
}

void TapeView::setTextColorAll(const QColor& color) {
    m_textColor = color;
    controls::setColors(this, {{QPalette::Text, color}});
    restyle();
}

// The whole tape in one font and colour, so the columns stay aligned.
void TapeView::restyle() {
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    QTextCharFormat fmt;
    fmt.setFont(font());
    fmt.setForeground(m_textColor);
    c.mergeCharFormat(fmt);
    // Setting the current format as well gives text the user types the same font and colour.
    setCurrentCharFormat(fmt);
}

std::unique_ptr<QTextDocument> TapeView::printableCopy(QPrinter& printer) const {
    std::unique_ptr<QTextDocument> copy(document()->clone());
    copy->setDefaultFont(inPoints(copy->defaultFont()));
    // Gather the runs first: changing a format merges runs under an iterator.
    std::vector<std::pair<QTextCursor, QTextCharFormat>> runs;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        QTextCharFormat blockFormat = block.charFormat();
        if (blockFormat.hasProperty(QTextFormat::FontPixelSize)) {
            const int pixels = blockFormat.intProperty(QTextFormat::FontPixelSize);
            blockFormat.clearProperty(QTextFormat::FontPixelSize);
            blockFormat.setFontPointSize(pixels * kPointsPerPixel);
            QTextCursor(block).setBlockCharFormat(blockFormat);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(QTextFormat::FontPixelSize))
                continue;
            const int pixels = format.intProperty(QTextFormat::FontPixelSize);
            format.clearProperty(QTextFormat::FontPixelSize);
            format.setFontPointSize(pixels * kPointsPerPixel);
            QTextCursor run(copy.get());
            run.setPosition(fragment.position());
            run.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            runs.emplace_back(run, format);
        }
    }
    for (auto& [run, format] : runs)
        run.setCharFormat(format);
    // Laying the copy out on the printer device, with the printable page rectangle as page size,
    // pages it at printer resolution. The zero root-frame margin adds no extra border inside that
    // rectangle.
    copy->documentLayout()->setPaintDevice(&printer);
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setMargin(0);
    copy->rootFrame()->setFrameFormat(frame);
    copy->setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    return copy;
}

void TapeView::contextMenuEvent(QContextMenuEvent* event) {
    // The base handler is not called, so QTextEdit's own menu is not shown. The signal hands the
    // screen position to whatever shows a menu.
    emit rightClicked(event->globalPos());
    event->accept();
}

} // namespace arkivo::calculators
