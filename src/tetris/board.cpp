/*
 * Keeps the board's cells, the falling piece and the next piece as colour grids in which the
 * background colour means an empty cell, and applies the game's moves to them. Each move is
 * checked with fits() before the position changes. step() lands the piece, clears full rows with
 * removeFullRows() and builds the next piece. New kinds, and the colours of kinds 8..15, come from
 * the shared RandomSource. Each change to what is shown is followed by notify() or notifyNext(),
 * and refused values go out through report().
 */
#include "tetris/board.h"

#include "tetris/random_source.h"

namespace arkivo::tetris {

// Both pieces start as kind 1, which has a fixed colour, so building them here draws nothing from
// RandomSource.
Board::Board() {
    emptyBoard();
    m_piece = build(m_kind);
    m_next = build(m_nextKind);
}

// Any coordinate outside 0..9 by 0..20 reads as the background, so neighbours can be probed
// without a bounds check.
Color Board::cell(int column, int row) const {
    if (column < 0 || column >= Columns || row < 0 || row >= Rows)
        return m_background;
    return m_cells[row][column];
}

bool Board::isEmptyCell(int column, int row) const {
    return cell(column, row) == m_background;
}

// The count changes only in step() and newGame(). Giving the value it already has is accepted
// silently; any other value is reported and ignored.
void Board::setNumberOfPieces(int value) {
    if (value != m_pieces)
        report(QStringLiteral("This is a Read-Only Property..."));
}

// Rebuilding the buffer means a kind of 8..15 gets a newly drawn colour each time it is set.
void Board::setNextPiece(int kind) {
    if (kind < 1 || kind > kKinds) {
        report(QStringLiteral("There is only 15 [1..15] kind of pieces...") + QString::number(kind));
        return;
    }
    m_nextKind = kind;
    m_next = build(kind);
    notifyNext();
}

// Same rule as setNumberOfPieces; m_lastDeleted is written only by step() and putBlock().
void Board::setLastDeletedLine(int value) {
    if (value != m_lastDeleted)
        report(QStringLiteral("This is a Read-Only Property..."));
}

// Recolouring compares against the old background, so it must run before m_background is replaced.
// Afterwards, empty cells in the board and in both piece buffers still read as empty.
void Board::setBackgroundColor(Color color) {
    if (color == m_background)
        return;
    auto recolor = [&](Color& c) {
        if (c == m_background)
            c = color;
    };
    for (auto& row : m_cells)
        for (auto& c : row)
            recolor(c);
    for (auto* buffer : {&m_piece, &m_next})
        for (auto& row : *buffer)
            for (auto& c : row)
                recolor(c);
    m_background = color;
    notify();
    notifyNext();
}

// Reseeding comes first, so under RandomSource::fixSeed() the random colours and screen 3's random
// blocks come out the same each time a screen is set.
void Board::setScreenNumber(int screen) {
    if (screen < 0 || screen > 5) {
        report(rangeMessage());
        return;
    }
    m_screen = screen;
    RandomSource::instance().reseed();
    emptyBoard();
    putScreen();
    notify();
}

// Stored only; it takes effect at the next randomKind() draw.
void Board::setNumberOfType(int value) {
    if (value < 8 || value > kKinds) {
        report(rangeMessage());
        return;
    }
    m_numberOfType = value;
}

// The board is not emptied here; putScreen() adds the set-up's blocks to whatever cells are there.
// The random draws come in this order: current kind, next kind, the next piece's colour, then the
// current piece's colour (colours only for kinds 8..15). With a fixed seed, reordering these draws
// changes the game.
void Board::newGame() {
    m_x = SpawnX;
    m_y = -2;
    m_kind = randomKind();
    m_nextKind = randomKind();
    m_next = build(m_nextKind);
    notifyNext();
    m_piece = build(m_kind);
    m_pieces = 0;
    m_pieceShown = false;
    putScreen();
    notify();
}

// One tick of the fall: the piece moves down a row while it fits, otherwise it lands. The new
// piece appears at row -1, and the game is over when it cannot move one row lower. For example, a
// bar spawned at column 4 needs board rows 0..3 of column 5 free.
StepResult Board::step() {
    if (fits(m_piece, m_x, m_y + 1)) {
        ++m_y;
        m_pieceShown = true;
        notify();
        return Moved;
    }
    // Landing. Cells still above the board (a piece that could not enter) have no
    // place on the board and are left out.
    for (int r = 0; r < kPieceSize; ++r)
        for (int c = 0; c < kPieceSize; ++c)
            if (pieceCellFilled(c, r) && m_y + r >= 0 && m_y + r < Rows && m_x + c >= 0 && m_x + c < Columns)
                m_cells[m_y + r][m_x + c] = m_piece[r][c];
    // Only the four rows the piece's buffer spans can have become full, so the search starts at
    // the piece's top row.
    m_lastDeleted = removeFullRows(m_y);

    m_x = SpawnX;
    m_y = -1;
    m_kind = m_nextKind;
    m_nextKind = randomKind();
    m_next = build(m_nextKind);
    notifyNext();
    m_piece = build(m_kind);
    ++m_pieces;
    m_pieceShown = false;
    notify();
    return fits(m_piece, m_x, m_y + 1) ? Landed : GameOver;
}

// A refused move changes nothing and sends no notification; a successful one also marks the piece
// as shown.
bool Board::moveLeft() {
    if (!fits(m_piece, m_x - 1, m_y))
        return false;
    --m_x;
    m_pieceShown = true;
    notify();
    return true;
}

bool Board::moveRight() {
    if (!fits(m_piece, m_x + 1, m_y))
        return false;
    ++m_x;
    m_pieceShown = true;
    notify();
    return true;
}

// The piece is marked shown and a notification is sent even when the turn is refused.
void Board::rotateLeft() {
    // New cell (c, r) is the old cell (3 - r, c); the position stays, so a turn
    // that would leave the board or hit a block is refused rather than shifted.
    Buffer turned;
    for (int r = 0; r < kPieceSize; ++r)
        for (int c = 0; c < kPieceSize; ++c)
            turned[r][c] = m_piece[c][kPieceSize - 1 - r];
    if (fits(turned, m_x, m_y))
        m_piece = turned;
    m_pieceShown = true;
    notify();
}

// Three counterclockwise quarter turns make one clockwise turn. Only the final orientation is
// tested, so the intermediate ones may overlap blocks without effect.
void Board::rotateRight() {
    const Buffer before = m_piece;
    for (int i = 0; i < 3; ++i) {
        Buffer turned;
        for (int r = 0; r < kPieceSize; ++r)
            for (int c = 0; c < kPieceSize; ++c)
                turned[r][c] = m_piece[c][kPieceSize - 1 - r];
        m_piece = turned;
    }
    if (!fits(m_piece, m_x, m_y))
        m_piece = before;
    m_pieceShown = true;
    notify();
}

// Moves the piece down as far as it fits without landing it; returns 0 when the piece already
// rests.
int Board::drop() {
    int rows = 0;
    // Bounded by the board's height, so even a piece without cells comes to rest.
    while (rows < Rows + kPieceSize && fits(m_piece, m_x, m_y + 1)) {
        ++m_y;
        ++rows;
    }
    m_pieceShown = true;
    notify();
    return rows;
}

// emptyRows() lists rows top to bottom, so its last entry is the lowest empty row.
int Board::freeRows() const {
    const QList<int> rows = emptyRows();
    return rows.isEmpty() ? 0 : rows.last() + 1;
}

QList<int> Board::emptyRows() const {
    QList<int> rows;
    for (int r = 0; r < Rows; ++r) {
        bool empty = true;
        for (int c = 0; c < Columns && empty; ++c)
            empty = m_cells[r][c] == m_background;
        if (empty)
            rows << r;
    }
    return rows;
}

// Row -1 drops the block: scanning from row 0, it stops above the first filled cell in the column,
// or at the bottom row. For example, with column 3 filled from row 15 down, the block goes to row
// 14. The new block can complete rows, so the four rows from it downward are checked as after a
// landing.
void Board::putBlock(int column, int row, Color color) {
    if (column < 0 || column >= Columns || row < -1 || row >= Rows) {
        report(rangeMessage());
        return;
    }
    if (row == -1) {
        row = 0;
        while (row < Rows - 1 && isEmptyCell(column, row + 1))
            ++row;
    }
    m_cells[row][column] = color;
    m_lastDeleted = removeFullRows(row);
    notify();
}

// Every row moves up one, the top row is lost, and the new bottom row is full except for the hole.
// A line in the background colour would read as empty, so it is refused.
void Board::addLine(int holeColumn, Color color) {
    if (holeColumn < 0 || holeColumn >= Columns) {
        report(rangeMessage());
        return;
    }
    if (color == m_background) {
        report(QStringLiteral("The color line must be different than BackGroundColor..."));
        return;
    }
    for (int r = 0; r < Rows - 1; ++r)
        m_cells[r] = m_cells[r + 1];
    for (int c = 0; c < Columns; ++c)
        m_cells[Rows - 1][c] = c == holeColumn ? m_background : color;
    notify();
}

// No fit check is made: the piece may overlap blocks or stick out of the board.
void Board::setPiece(int kind, int x, int y) {
    if (kind < 1 || kind > kKinds) {
        report(QStringLiteral("There is only 15 [1..15] kind of pieces...") + QString::number(kind));
        return;
    }
    m_kind = kind;
    m_piece = build(kind);
    m_x = x;
    m_y = y;
    m_pieceShown = true;
    notify();
}

// Out-of-range cells are ignored without a report, unlike the other setters.
void Board::setCell(int column, int row, Color color) {
    if (column < 0 || column >= Columns || row < 0 || row >= Rows)
        return;
    m_cells[row][column] = color;
    notify();
}

// Kinds 1..7 keep their fixed colour; the others draw one colour from kRandomColors for the whole
// piece. Empty buffer cells hold the current background, which is why setBackgroundColor()
// recolours both buffers.
Board::Buffer Board::build(int kind) {
    Color color = fixedPieceColor(kind);
    if (color < 0)
        color = randomColor();
    Buffer buffer;
    for (int r = 0; r < kPieceSize; ++r)
        for (int c = 0; c < kPieceSize; ++c)
            buffer[r][c] = tetris::pieceCellFilled(kind, c, r) ? color : m_background;
    return buffer;
}

// Negative rows are allowed so pieces can enter from the top. A filled cell blocks only at the
// sides, below the bottom row, or on an occupied cell.
bool Board::fits(const Buffer& piece, int x, int y) const {
    for (int r = 0; r < kPieceSize; ++r)
        for (int c = 0; c < kPieceSize; ++c) {
            if (piece[r][c] == m_background)
                continue;
            const int column = x + c;
            const int row = y + r;
            if (column < 0 || column >= Columns || row >= Rows)
                return false;
            if (row >= 0 && m_cells[row][column] != m_background)
                return false;
        }
    return true;
}

// Scans from firstRow downward over the piece's four rows. Removing a row moves only the rows
// above it down, so the next index still holds the next row to test. For example, with rows 18 and
// 19 full and firstRow 17, row 18 is removed and then row 19 is tested and removed too. The return
// value is 0 to 4.
int Board::removeFullRows(int firstRow) {
    int removed = 0;
    for (int row = firstRow; row < firstRow + kPieceSize; ++row) {
        if (row < 0 || row >= Rows)
            continue;
        bool full = true;
        for (int c = 0; c < Columns && full; ++c)
            full = m_cells[row][c] != m_background;
        if (!full)
            continue;
        for (int r = row; r > 0; --r)
            m_cells[r] = m_cells[r - 1];
        m_cells[0].fill(m_background);
        ++removed;
    }
    return removed;
}

// Adds the blocks of m_screen in random colours. Screens 1 and 2 raise walls at columns 0 and 9
// from row 13, and screen 2 adds columns 3 and 6 from row 15. Screen 3 makes 21 draws over columns
// 0..8 and rows 16..20, where repeats land on the same cell. Screen 4 draws two crossing diagonals
// over rows 11..20, and screen 5 makes a checkerboard on rows 15..20. Screen 0 adds nothing.
void Board::putScreen() {
    auto put = [&](int column, int row) { m_cells[row][column] = randomColor(); };
    auto& random = RandomSource::instance();
    switch (m_screen) {
    case 1:
    case 2:
        for (int r = 13; r <= 20; ++r) {
            put(0, r);
            put(9, r);
        }
        if (m_screen == 2)
            for (int r = 15; r <= 20; ++r) {
                put(3, r);
                put(6, r);
            }
        break;
    case 3:
        for (int i = 0; i < 21; ++i) {
            const int column = random.below(9);
            const int row = 16 + random.below(5);
            put(column, row);
        }
        break;
    case 4:
        for (int r = 11; r <= 20; ++r) {
            put(r - 11, r);
            put(20 - r, r);
        }
        break;
    case 5:
        for (int r = 15; r <= 20; ++r)
            for (int c = 0; c < Columns; ++c)
                if ((c + r) % 2 == 0)
                    put(c, r);
        break;
    default:
        break;
    }
}

Color Board::randomColor() {
    return kRandomColors[RandomSource::instance().below(int(kRandomColors.size()))];
}

// With m_numberOfType 8, below(7) gives 0..6, so kinds 1..7; the value itself is never drawn.
int Board::randomKind() {
    return 1 + RandomSource::instance().below(m_numberOfType - 1);
}

void Board::emptyBoard() {
    for (auto& row : m_cells)
        row.fill(m_background);
}

// An unset callback makes notification a no-op.
void Board::notify() {
    if (changed)
        changed();
}

void Board::notifyNext() {
    if (nextChanged)
        nextChanged();
}

void Board::report(const QString& text) const {
    if (refused)
        refused(text);
}

} // namespace arkivo::tetris
