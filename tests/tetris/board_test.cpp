/*
 * Tests the tetris Board on its own: moving, turning, stepping and landing pieces, removing full
 * rows, the obstacle screens, placed blocks, pushed-in lines and refused values. Each test gets a
 * fresh board with the random source fixed to seed 7 and the board's refusal messages collected
 * into a list. Cells are compared as sets of (column, row) pairs, taken either from the board's 10
 * columns by 21 rows or from the 4 by 4 buffer of the falling piece. setPiece is called with a
 * kind, a column and a row; kind 1 is the square and kind 4 is the bar.
 */
#include "tetris/board.h"

#include "engine_fakes.h"
#include "tetris/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using arkivo::tetris::Board;
using arkivo::tetris::Color;
using arkivo::tetris::RandomSource;
using Cells = std::set<std::pair<int, int>>; // (column, row)

namespace {

constexpr Color kGrey = 0x7D7D7D;

class BoardTest : public ::testing::Test {
protected:
    // Fixing the seed makes the drawn pieces and the random screen repeat from run to run; the
    // destructor releases it for the tests that follow.
    BoardTest() {
        RandomSource::instance().fixSeed(7);
        board.refused = [this](const QString& message) { refusals << message; };
    }
    ~BoardTest() override { RandomSource::instance().releaseSeed(); }

    // Fills one row with grey but for the columns in holes: fillRow(19, {4, 5}) leaves an
    // eight-block row that a square can complete.
    void fillRow(int row, std::set<int> holes = {}) {
        for (int c = 0; c < Board::Columns; ++c)
            if (!holes.count(c))
                board.setCell(c, row, kGrey);
    }
    // The set's ordering makes the comparison independent of the order in which the cells are
    // scanned.
    Cells filledCells() const {
        Cells cells;
        for (int r = 0; r < Board::Rows; ++r)
            for (int c = 0; c < Board::Columns; ++c)
                if (!board.isEmptyCell(c, r))
                    cells.insert({c, r});
        return cells;
    }
    // Reads the piece's own buffer, so the pairs are buffer coordinates, not board coordinates.
    Cells pieceCells() const {
        Cells cells;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (board.pieceCellFilled(c, r))
                    cells.insert({c, r});
        return cells;
    }

    // Declared before board, so the doubles are in place when the board is built and are destroyed
    // only after it.
    arkivo::test::EngineTestServices services;
    QStringList refusals;
    Board board;
};

TEST_F(BoardTest, SquareFitsAgainstTheLeftWallOneColumnOut) {
    board.setPiece(1, 0, 5); // the square's buffer column 0 is empty
    // The square fills buffer columns 1 and 2, so pieceX can reach -1 before its cells meet the
    // wall.
    EXPECT_TRUE(board.moveLeft());
    EXPECT_EQ(board.pieceX(), -1);
    EXPECT_FALSE(board.moveLeft());
    EXPECT_EQ(board.pieceX(), -1);

    // At x 7 the square's buffer columns 1 and 2 lie on board columns 8 and 9.
    board.setPiece(1, 7, 5); // columns 8 and 9; one more would leave the board
    EXPECT_FALSE(board.moveRight());
    board.setCell(8, 6, kGrey);
    board.setPiece(1, 5, 5); // columns 6 and 7; a block stands in column 8
    EXPECT_FALSE(board.moveRight());
}

TEST_F(BoardTest, StepMovesLandsAndCountsPieces) {
    board.setNextPiece(7);
    // At y 17 the square's buffer rows 1 and 2 cover board rows 18 and 19; one step brings them to
    // 19 and 20, the bottom.
    board.setPiece(1, 0, 17);
    EXPECT_EQ(board.step(), arkivo::tetris::Moved);
    EXPECT_EQ(board.pieceY(), 18);
    EXPECT_TRUE(board.pieceShown());

    // The second step cannot move down, so the square's cells go into the board and kind 7, set as
    // next above, becomes current.
    EXPECT_EQ(board.step(), arkivo::tetris::Landed);
    EXPECT_EQ(filledCells(), (Cells{{1, 19}, {2, 19}, {1, 20}, {2, 20}}));
    EXPECT_EQ(board.numberOfPieces(), 1);
    EXPECT_EQ(board.lastDeletedLine(), 0);
    // The next piece enters at column 4, row -1, and is first shown by the next step.
    EXPECT_EQ(board.currentKind(), 7);
    EXPECT_EQ(board.pieceX(), 4);
    EXPECT_EQ(board.pieceY(), -1);
    EXPECT_FALSE(board.pieceShown());
    // The new next piece is drawn from kinds 1 to 7, since the default numberOfType is 8.
    EXPECT_GE(board.nextPiece(), 1);
    EXPECT_LE(board.nextPiece(), 7);
}

TEST_F(BoardTest, ANewPieceBlockedAtRowZeroEndsTheGameWhilePartlyAboveTheBoard) {
    // This block stands in the way of the bar that follows the square, so the step that lands the
    // square reports GameOver instead of Landed.
    board.setCell(5, 2, kGrey); // the bar would take column 5, rows 0..3
    board.setNextPiece(4);
    board.setPiece(1, 0, 18);
    EXPECT_EQ(board.step(), arkivo::tetris::GameOver);

    // A further step lands the piece that could not enter: only its cells on the board are kept.
    EXPECT_EQ(board.pieceY(), -1);
    // The bar still stands at row -1, so of its four cells only those on rows 0 to 2 reach the
    // board.
    board.step();
    const Cells cells = filledCells();
    EXPECT_TRUE(cells.count({5, 0}) && cells.count({5, 1}) && cells.count({5, 2}));
    EXPECT_FALSE(cells.count({5, 3}));
}

TEST_F(BoardTest, ALandingThatFillsTwoRowsRemovesBoth) {
    fillRow(19, {4, 5});
    fillRow(20, {4, 5});
    board.setCell(0, 18, 0x0000FF);
    // At x 3 and y 18 the square covers columns 4 and 5 of rows 19 and 20, the two gaps, so the
    // first step lands it.
    board.setPiece(1, 3, 18); // the square over columns 4 and 5, rows 19 and 20
    EXPECT_EQ(board.step(), arkivo::tetris::Landed);
    EXPECT_EQ(board.lastDeletedLine(), 2);
    // Both full rows go, the square's cells with them, and the blue block at row 18 moves down two
    // rows to row 20.
    EXPECT_EQ(filledCells(), (Cells{{0, 20}})); // row 18 came down two rows
    EXPECT_EQ(board.cell(0, 20), 0x0000FF);
}

TEST_F(BoardTest, DropMovesDownAsFarAsThePieceFitsAndLandsOnTheNextStep) {
    board.setCell(5, 15, kGrey);
    board.setPiece(4, 4, 0); // the bar in column 5, rows 0..3
    // The bar's lowest cell goes from row 3 down to row 14, just above the block at 15, so drop
    // returns 11; a second drop has no room and returns 0.
    EXPECT_EQ(board.drop(), 11);
    EXPECT_EQ(board.pieceY(), 11);
    EXPECT_EQ(board.drop(), 0);
    EXPECT_EQ(board.step(), arkivo::tetris::Landed);
    EXPECT_TRUE(filledCells().count({5, 14}));
}

TEST_F(BoardTest, FreeRowsIsTheLowestEmptyRowPlusOne) {
    // The lowest empty row of an empty board is 20, and 20 + 1 gives 21.
    EXPECT_EQ(board.freeRows(), 21);
    board.setCell(3, 5, kGrey); // a floating block does not hide the empty rows below it
    EXPECT_EQ(board.freeRows(), 21);
    board.setCell(3, 20, kGrey);
    board.setCell(3, 12, kGrey);
    // Row 20 now holds a block, so the lowest empty row is 19, giving 20; the block at row 12
    // above it does not lower that.
    EXPECT_EQ(board.freeRows(), 20);
    for (int r = 0; r < Board::Rows; ++r)
        board.setCell(0, r, kGrey);
    // A block in every row of column 0 leaves no empty row at all, which gives 0.
    EXPECT_EQ(board.freeRows(), 0);
}

TEST_F(BoardTest, NumberOfTypeLimitsTheKindsDrawn) {
    for (int numberOfType : {8, 15}) {
        board.setNumberOfType(numberOfType);
        std::set<int> kinds;
        // Each new game draws two kinds, current and next, so 300 games give 600 draws from the
        // seeded sequence.
        for (int i = 0; i < 300; ++i) {
            board.newGame();
            kinds.insert(board.currentKind());
            kinds.insert(board.nextPiece());
        }
        // The kinds drawn run from 1 to numberOfType - 1 with none missing: 8 gives 1 to 7, and 15
        // gives 1 to 14.
        EXPECT_EQ(*kinds.begin(), 1);
        EXPECT_EQ(*kinds.rbegin(), numberOfType - 1) << numberOfType;
        EXPECT_EQ(int(kinds.size()), numberOfType - 1);
    }
    // Kind 15 never comes from a draw even with 15 types, but setNextPiece accepts it, and the
    // next landing makes it current.
    board.setNextPiece(15); // only this way
    board.setPiece(1, 0, 18);
    board.step();
    EXPECT_EQ(board.currentKind(), 15);
}

TEST_F(BoardTest, RotationTurnsInPlaceOrNotAtAll) {
    board.setPiece(4, 3, 5); // the bar upright in buffer column 1
    // Turns work inside the buffer: the upright bar in column 1 turns left to lie across row 2,
    // and a second left turn stands it in column 2.
    board.rotateLeft();
    EXPECT_EQ(pieceCells(), (Cells{{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
    board.rotateLeft();
    EXPECT_EQ(pieceCells(), (Cells{{2, 0}, {2, 1}, {2, 2}, {2, 3}}));
    board.setPiece(4, 3, 5);
    board.rotateRight();
    EXPECT_EQ(pieceCells(), (Cells{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    // A right turn lays the bar across row 1 instead; the turn changes the buffer only, and pieceX
    // stays 3.
    EXPECT_EQ(board.pieceX(), 3);

    // At the wall the turned bar would reach column -1: nothing changes, no shift.
    board.setPiece(4, -1, 5);
    board.rotateLeft();
    board.rotateRight();
    EXPECT_EQ(pieceCells(), (Cells{{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(board.pieceX(), -1);

    // A block in the way refuses the turn as well.
    board.setPiece(4, 3, 5);
    // With the piece at x 3 and y 5, this is buffer column 3 of row 2, a cell the bar would take
    // when it turns left.
    board.setCell(6, 7, kGrey);
    board.rotateLeft();
    EXPECT_EQ(pieceCells(), (Cells{{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
}

TEST_F(BoardTest, ScreensPutTheirObstacles) {
    auto column = [](int c, int from, int to) {
        Cells cells;
        for (int r = from; r <= to; ++r)
            cells.insert({c, r});
        return cells;
    };
    auto join = [](std::initializer_list<Cells> parts) {
        Cells all;
        for (const auto& p : parts)
            all.insert(p.begin(), p.end());
        return all;
    };
    Cells diagonals, checks;
    // The two diagonals of rows 11 to 20: row r has blocks at columns r - 11 and 20 - r, so row 20
    // has columns 9 and 0 and row 15 has columns 4 and 5.
    for (int r = 11; r <= 20; ++r)
        diagonals.insert({{r - 11, r}, {20 - r, r}});
    // A checkerboard over rows 15 to 20 with a block wherever column plus row is even, so row 20
    // holds columns 0, 2, 4, 6 and 8.
    for (int r = 15; r <= 20; ++r)
        for (int c = 0; c < 10; ++c)
            if ((c + r) % 2 == 0)
                checks.insert({c, r});

    const struct {
        int screen;
        Cells cells;
    } cases[] = {
        {1, join({column(0, 13, 20), column(9, 13, 20)})},
        {2, join({column(0, 13, 20), column(9, 13, 20), column(3, 15, 20), column(6, 15, 20)})},
        {4, diagonals},
        {5, checks},
        {0, {}},
    };
    for (const auto& c : cases) {
        // The stray block must be gone after every screen change; screen 0 leaves the board empty.
        board.setCell(5, 2, kGrey); // setting a screen empties the board first
        board.setScreenNumber(c.screen);
        EXPECT_EQ(filledCells(), c.cells) << "screen " << c.screen;
        // Every obstacle block must take one of the colours in kRandomColors.
        for (const auto& [col, row] : c.cells)
            EXPECT_NE(std::find(arkivo::tetris::kRandomColors.begin(), arkivo::tetris::kRandomColors.end(),
                                board.cell(col, row)),
                      arkivo::tetris::kRandomColors.end());
    }

    // Screen 3 places a random set: between 5 and 21 blocks, all in columns 0 to 8 and rows 16 to
    // 20.
    board.setScreenNumber(3);
    const Cells random = filledCells();
    EXPECT_GE(random.size(), 5u);
    EXPECT_LE(random.size(), 21u);
    for (const auto& [col, row] : random) {
        EXPECT_LE(col, 8);
        EXPECT_GE(row, 16);
    }
    board.setScreenNumber(3); // a fixed seed repeats the set-up
    EXPECT_EQ(filledCells(), random);
}

TEST_F(BoardTest, NewGameAddsTheScreenWithoutEmptyingTheBoard) {
    board.setScreenNumber(1);
    board.setCell(5, 5, kGrey);
    board.newGame();
    EXPECT_TRUE(filledCells().count({5, 5}));
    // Screen 1's two columns of eight blocks give 16, and the block at (5, 5) makes 17.
    EXPECT_EQ(filledCells().size(), 17u);
    EXPECT_EQ(board.numberOfPieces(), 0);
    EXPECT_EQ(board.pieceX(), 4);
    // The first piece of a new game waits at row -2, one row above where later pieces enter.
    EXPECT_EQ(board.pieceY(), -2);
}

TEST_F(BoardTest, PutBlockDropsIntoTheColumnWithRowMinusOne) {
    // Row -1 drops the block to the lowest free cell of its column: row 20 in an empty column, and
    // row 14 on top of the block at row 15.
    board.putBlock(2, -1, kGrey);
    EXPECT_EQ(board.cell(2, 20), kGrey);
    board.setCell(4, 15, kGrey);
    board.putBlock(4, -1, kGrey);
    EXPECT_TRUE(filledCells().count({4, 14}));
    board.putBlock(7, 3, kGrey); // a given row puts it there, floating
    EXPECT_TRUE(filledCells().count({7, 3}));

    // Column 2 of row 20 is already filled by the first putBlock, so column 6 is the only gap
    // left.
    fillRow(20, {2, 6});
    board.putBlock(6, -1, kGrey); // completes row 20
    EXPECT_EQ(board.lastDeletedLine(), 1);
    // Removing row 20 moves each block above it down one row: (4, 14) to 15, (4, 15) to 16 and (7,
    // 3) to 4.
    EXPECT_EQ(filledCells(), (Cells{{4, 15}, {4, 16}, {7, 4}})); // everything above came down
    EXPECT_TRUE(refusals.isEmpty());
}

TEST_F(BoardTest, AddLinePushesARowWithOneHoleInFromBelow) {
    board.setCell(1, 0, kGrey); // lost over the top
    board.setCell(8, 20, kGrey);
    // Every row moves up one: the block on row 0 is pushed off the top, (8, 20) becomes (8, 19),
    // and the new row 20 is green everywhere except column 3.
    board.addLine(3, 0x00FF00);
    Cells expected{{8, 19}};
    for (int c = 0; c < 10; ++c)
        if (c != 3)
            expected.insert({c, 20});
    EXPECT_EQ(filledCells(), expected);
    EXPECT_EQ(board.cell(0, 20), 0x00FF00);
}

TEST_F(BoardTest, OutOfRangeValuesAreRefusedWithAMessage) {
    board.setCell(1, 1, kGrey);
    const Cells before = filledCells();
    const struct {
        const char* what;
        std::function<void()> act;
        QString message;
    } cases[] = {
        {"NumberOfPieces", [&] { board.setNumberOfPieces(3); }, "This is a Read-Only Property..."},
        {"LastDeletedLine", [&] { board.setLastDeletedLine(1); }, "This is a Read-Only Property..."},
        {"NextPiece 16", [&] { board.setNextPiece(16); }, "There is only 15 [1..15] kind of pieces...16"},
        {"NextPiece 0", [&] { board.setNextPiece(0); }, "There is only 15 [1..15] kind of pieces...0"},
        {"ScreenNumber 6", [&] { board.setScreenNumber(6); }, "Value out of range..."},
        {"NumberOfType 7", [&] { board.setNumberOfType(7); }, "Value out of range..."},
        {"NumberOfType 16", [&] { board.setNumberOfType(16); }, "Value out of range..."},
        {"PutBlock column 10", [&] { board.putBlock(10, 5, kGrey); }, "Value out of range..."},
        {"PutBlock row -2", [&] { board.putBlock(0, -2, kGrey); }, "Value out of range..."},
        {"PutBlock row 21", [&] { board.putBlock(0, 21, kGrey); }, "Value out of range..."},
        {"AddLine hole -1", [&] { board.addLine(-1, kGrey); }, "Value out of range..."},
        {"AddLine background", [&] { board.addLine(2, 0); },
         "The color line must be different than BackGroundColor..."},
    };
    // Each case must raise exactly its one message and leave the board's cells as they were.
    for (const auto& c : cases) {
        refusals.clear();
        c.act();
        EXPECT_EQ(refusals, QStringList{c.message}) << c.what;
        EXPECT_EQ(filledCells(), before) << c.what;
    }
    // The refused calls left these settings at the values they had before.
    EXPECT_EQ(board.nextPiece(), 1);
    EXPECT_EQ(board.numberOfType(), 8);
    EXPECT_EQ(board.screenNumber(), 0);

    refusals.clear();
    // Setting a read-only value to the value it already has is no change and raises no message,
    // and 15 is the top of the accepted range.
    board.setNumberOfPieces(0); // the same value is no change
    board.setNextPiece(15);
    EXPECT_TRUE(refusals.isEmpty());
}

TEST_F(BoardTest, BackgroundColorRecolorsEveryEmptyCell) {
    board.setCell(0, 20, kGrey);
    board.setPiece(1, 0, 0);
    // Every empty cell, on the board and in the piece buffer, takes the new colour, while filled
    // cells keep their own.
    board.setBackgroundColor(0x400000);
    EXPECT_EQ(board.cell(5, 5), 0x400000);
    EXPECT_EQ(board.cell(0, 20), kGrey);
    EXPECT_EQ(board.pieceCell(0, 0), 0x400000);
    EXPECT_EQ(board.pieceCell(1, 1), 0xFF0000);
    // The recoloured cells still count as empty: only the block at (0, 20) takes a row, which
    // gives 20.
    EXPECT_EQ(board.freeRows(), 20);
}

} // namespace
