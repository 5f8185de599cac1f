/*
 * Draws text as a row of dot-matrix characters, each one a grid of round or square dots. The
 * constructor and setDotGrid fix the widget's size from the character count, the grid and the dot
 * size; setCaption and setColors only repaint. At each paint, glyph turns each character into a
 * grid of lit flags. Digits and a few signs use a fixed 5 x 7 pattern; any other character is
 * rendered in the default font at grid height and thresholded.
 */
#include "controls/dot_matrix_display.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <array>
#include <map>

namespace arkivo::controls {

namespace {

// 5 x 7 patterns, one string of five bits a row ('#' lit).
const std::map<QChar, std::array<const char*, 7>>& fixedFont() {
    // Each row string has exactly five characters, which glyph indexes by column.
    static const std::map<QChar, std::array<const char*, 7>> font = {
        {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
        {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
        {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
        {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
        {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
        {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
        {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
        {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
        {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
        {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
        {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
        {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
        {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
        {'/', {"     ", "    #", "   # ", "  #  ", " #   ", "#    ", "     "}},
        {' ', {"     ", "     ", "     ", "     ", "     ", "     ", "     "}},
    };
    return font;
}

} // namespace

DotMatrixDisplay::DotMatrixDisplay(const QString& name, int characters, QWidget* parent)
    : QWidget(parent), m_characters(characters) {
    setObjectName(name);
    updateSize();
}

void DotMatrixDisplay::setCaption(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void DotMatrixDisplay::setDotGrid(int columns, int rows, int dotPixels) {
    // Each value is raised to at least 1, so the sizes and loops that use them stay positive.
    m_columns = qMax(1, columns);
    m_rows = qMax(1, rows);
    m_dot = qMax(1, dotPixels);
    updateSize();
    update();
}

void DotMatrixDisplay::setColors(const QColor& lit, const QColor& unlit, const QColor& background) {
    m_lit = lit;
    m_unlit = unlit;
    m_background = background;
    update();
}

QVector<bool> DotMatrixDisplay::glyph(QChar ch, int columns, int rows) {
    QVector<bool> dots(columns * rows, false);
    const auto& fixed = fixedFont();
    if (auto it = fixed.find(ch); it != fixed.end()) {
        // Centred in a grid larger than 5 x 7, cut in a smaller one.
        const int dx = (columns - 5) / 2;
        const int dy = (rows - 7) / 2;
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 5; ++c) {
                const int x = c + dx, y = r + dy;
                if (x >= 0 && x < columns && y >= 0 && y < rows && it->second[r][c] == '#')
                    dots[y * columns + x] = true;
            }
        return dots;
    }
    // Characters without a pattern are drawn white on black, without antialiasing, at a font pixel
    // size equal to the row count. Each pixel brighter than mid grey then becomes a lit dot.
    QImage image(columns, rows, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(rows);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, columns, rows), Qt::AlignCenter, QString(ch));
    painter.end();
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            dots[y * columns + x] = qGray(image.pixel(x, y)) > 127;
    return dots;
}

void DotMatrixDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    // Dots of 1 or 2 pixels are drawn as unsmoothed squares, larger ones as smoothed circles.
    painter.setRenderHint(QPainter::Antialiasing, m_dot > 2);
    painter.setPen(Qt::NoPen);
    const int pitch = m_dot + 1;                   // one pixel between dots
    const int cellWidth = (m_columns + 1) * pitch; // one dot column between characters
    // The text is padded with spaces or cut to exactly m_characters, so text.at(i) stays in range.
    const QString text = m_text.leftJustified(m_characters, QLatin1Char(' '), true);
    for (int i = 0; i < m_characters; ++i) {
        const QVector<bool> dots = glyph(text.at(i), m_columns, m_rows);
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < m_columns; ++c) {
                painter.setBrush(dots[r * m_columns + c] ? m_lit : m_unlit);
                // With 3-pixel dots and 5 columns, pitch is 4 and a cell is 24, so the first dot
                // of character 1 starts at x = 2 + 24 = 26.
                const QRect dot(2 + i * cellWidth + c * pitch, 2 + r * pitch, m_dot, m_dot);
                if (m_dot > 2)
                    painter.drawEllipse(dot);
                else
                    painter.drawRect(dot);
            }
    }
}

void DotMatrixDisplay::updateSize() {
    const int pitch = m_dot + 1;
    // There is a 2-pixel margin on every side, and the gap after the last dot column and the last
    // dot row is left off. For 2 characters at 5 x 7 with 3-pixel dots, the width is 4 + 2*6*4 - 4
    // = 48 and the height is 4 + 7*4 - 1 = 31.
    setFixedSize(4 + m_characters * (m_columns + 1) * pitch - pitch, 4 + m_rows * pitch - 1);
}

} // namespace arkivo::controls
