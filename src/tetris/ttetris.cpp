/*
 * Implements the board widget: it turns board changes into repaints, keeps the next-piece preview
 * window in step with its own visibility and display settings, and paints the cells, the falling
 * piece and the outlined rows. The Board reports back through the changed, nextChanged and refused
 * callbacks set in the constructor; changed also clears the rows that FreeRows(true) outlines, so
 * an outline lasts only until the next board change. Turning the border or the fill off turns the
 * other on.
 */
#include "tetris/ttetris.h"

#include "common/colors.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "tetris/preview_window.h"

#include <QPainter>

using arkivo::tetris::Board;

TTETRIS::TTETRIS(QWidget* parent) : QWidget(parent) {
    // 135 x 300 is 9 x 15 by 20 x 15, the size setSquareDimension gives for the default dimension
    // of 15.
    resize(135, 300);
    m_board.changed = [this] {
        m_outlined.clear();
        update();
    };
    // The preview gets this board as its parent; m_preview is a QPointer, so the checks below fail
    // once that window has been destroyed.
    m_preview = new arkivo::tetris::PreviewWindow(this);
    m_preview->setWindowTitle(m_previewCaption);
    m_preview->setCellSize(m_previewSize);
    m_board.nextChanged = [this] {
        if (m_preview)
            m_preview->update();
    };
    // The component shows a refused value as a message, as a property editor would.
    m_board.refused = [](const QString& message) { arkivo::platform::dialogs().message(message); };
}

TTETRIS::~TTETRIS() {
    // The callbacks are cleared first, so nothing the board does from here calls back into this
    // widget or its preview.
    m_board.changed = nullptr;
    m_board.nextChanged = nullptr;
    delete m_preview;
}

void TTETRIS::setBackgroundColor(int color) {
    m_board.setBackgroundColor(color);
    if (m_preview)
        m_preview->update();
    update();
}

void TTETRIS::setSquareDimension(int value) {
    m_squareDimension = value;
    // e.g. a value of 20 gives a board of 180 x 400 pixels.
    resize(9 * value, 20 * value);
}

void TTETRIS::setShowBorderColor(bool on) {
    m_showBorder = on;
    // Turning the border off forces the fill on, so a cell is not drawn with both in the
    // background colour through this setter.
    if (!on)
        m_showFill = true;
    update();
    if (m_preview)
        m_preview->update();
}

void TTETRIS::setShowFillColor(bool on) {
    m_showFill = on;
    if (!on)
        m_showBorder = true;
    update();
    if (m_preview)
        m_preview->update();
}

void TTETRIS::setShowNextpiece(bool on) {
    m_showNext = on;
    if (!m_preview)
        return;
    // The preview appears with the board, and goes when the board's window goes.
    if (on && isVisible())
        m_preview->show();
    else if (!on)
        m_preview->hide();
}

void TTETRIS::showEvent(QShowEvent*) {
    if (m_showNext && m_preview)
        m_preview->show();
}

void TTETRIS::hideEvent(QHideEvent*) {
    if (m_preview)
        m_preview->hide();
}

void TTETRIS::setPreviewSize(int pixels) {
    // e.g. 2 is ignored and the size stays at its previous value, 40 by default.
    if (pixels < 3)
        return;
    m_previewSize = pixels;
    if (m_preview)
        m_preview->setCellSize(pixels);
}

void TTETRIS::setPreviewCaption(const QString& caption) {
    m_previewCaption = caption;
    if (m_preview)
        m_preview->setWindowTitle(caption);
}

void TTETRIS::setBlocktype(TBlockType type) {
    m_blocktype = type;
    update();
}

int TTETRIS::FreeRows(bool outline) {
    const int rows = m_board.freeRows();
    if (outline) {
        // The rows are kept until the changed callback clears them.
        m_outlined = m_board.emptyRows();
        update();
    }
    return rows;
}

void TTETRIS::SetPreviewPosition(int left, int top) {
    if (m_preview)
        m_preview->move(left, top);
}

QWidget* TTETRIS::previewWindow() const {
    return m_preview;
}

QColor TTETRIS::penColor(int color) const {
    // With the border hidden the pen takes the background colour, so the edge blends into the
    // board.
    return arkivo::colors::toQColor(m_showBorder ? color : m_board.backgroundColor());
}

QColor TTETRIS::brushColor(int color) const {
    return arkivo::colors::toQColor(m_showFill ? color : m_board.backgroundColor());
}

void TTETRIS::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = arkivo::colors::toQColor(m_board.backgroundColor());
    painter.fillRect(rect(), background);

    // w and h are integer divisions of the widget size, so any remainder pixels at the right and
    // bottom stay background.
    const int w = width() / Board::Columns;
    const int h = height() / Board::Rows;
    auto cellRect = [&](int column, int row) { return QRect(column * w, row * h, w, h); };

    for (int r = 0; r < Board::Rows; ++r)
        for (int c = 0; c < Board::Columns; ++c)
            paintCell(painter, cellRect(c, r), m_board.cell(c, r));

    if (m_board.pieceShown())
        for (int r = 0; r < arkivo::tetris::kPieceSize; ++r)
            for (int c = 0; c < arkivo::tetris::kPieceSize; ++c) {
                const int row = m_board.pieceY() + r;
                const int column = m_board.pieceX() + c;
                // Cells of the piece outside the board, such as rows above the top while it
                // enters, are skipped.
                if (m_board.pieceCellFilled(c, r) && row >= 0 && row < Board::Rows && column >= 0 &&
                    column < Board::Columns)
                    paintCell(painter, cellRect(column, row), m_board.pieceCell(c, r));
            }

    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::white);
    // The outlines are drawn last, over the cells, in white across the whole row.
    for (int row : m_outlined)
        painter.drawRect(QRect(0, row * h, Board::Columns * w - 1, h - 1));
}

void TTETRIS::paintCell(QPainter& painter, const QRect& rect, int color) const {
    // Empty cells are drawn as plain squares in every block type.
    const bool empty = color == m_board.backgroundColor();
    painter.setPen(penColor(color));
    painter.setBrush(brushColor(color));
    // A 1-pixel pen over width - 1 covers exactly the cell.
    const QRect whole = rect.adjusted(0, 0, -1, -1);
    if (empty || m_blocktype == btNormal) {
        painter.drawRect(whole);
        return;
    }
    if (m_blocktype == btRound) {
        painter.drawEllipse(whole);
        return;
    }
    // A raised square: light edges up the left and along the top, dark ones down the right and back along the bottom.
    const QRect inner = whole.adjusted(1, 1, -1, -1);
    painter.drawRect(inner);
    painter.setPen(arkivo::colors::toQColor(arkivo::colors::clBtnHighlight));
    painter.drawLine(inner.bottomLeft(), inner.topLeft());
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.setPen(arkivo::colors::toQColor(arkivo::colors::clBtnShadow));
    painter.drawLine(inner.topRight(), inner.bottomRight());
    painter.drawLine(inner.bottomRight(), inner.bottomLeft());
}
