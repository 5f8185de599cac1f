/*
 * A tool window owned by TTETRIS that paints the board's next piece as a grid of four cells by
 * four. It reads the board through its owner on every paint and takes pen and brush colours from
 * the owner.
 */
#include "tetris/preview_window.h"

#include "common/colors.h"
#include "tetris/ttetris.h"

#include <QPainter>

namespace arkivo::tetris {

PreviewWindow::PreviewWindow(TTETRIS* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      m_owner(owner) {
    setObjectName(QStringLiteral("Preview"));
    // The background fill in paintEvent covers the whole window, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCellSize(m_cellSize);
}

// Fixes the window at four cells each way, so 30 pixels give 120 x 120.
void PreviewWindow::setCellSize(int pixels) {
    m_cellSize = pixels;
    setFixedSize(kPieceSize * pixels, kPieceSize * pixels);
    update();
}

void PreviewWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Board& board = m_owner->board();
    painter.fillRect(rect(), colors::toQColor(board.backgroundColor()));
    for (int r = 0; r < kPieceSize; ++r)
        for (int c = 0; c < kPieceSize; ++c) {
            if (!board.nextCellFilled(c, r))
                continue;
            const Color color = board.nextCell(c, r);
            painter.setPen(m_owner->penColor(color));
            painter.setBrush(m_owner->brushColor(color));
            // A stroked rectangle covers its size plus the pen width, so the size minus one makes
            // each square fill exactly its cell.
            painter.drawRect(QRect(c * m_cellSize, r * m_cellSize, m_cellSize - 1, m_cellSize - 1));
        }
}

} // namespace arkivo::tetris
