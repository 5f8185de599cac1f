/*
 * Tests the game window TTetrisPeli1 through its timers, keys, buttons and labels, with doubles
 * standing in for dialogs, tones, help, clock and registry. Each test builds a fresh window on
 * seed 11, starts a new game, clears whatever screen that game drew and empties the dialog and
 * tone logs, so that a test sees only what it causes. A game step is a direct call to Timer1Timer
 * and a clock update a call to Timer2Timer, instead of waiting for the timers. Cells and pieces
 * are set up through the Board that the window's TETRIS1 control holds.
 */
#include "tetris/tetris_window.h"

#include "controls/dot_matrix_display.h"
#include "controls/state_controls.h"
#include "controls/timer.h"
#include "fakes.h"
#include "qt_application.h"
#include "tetris/random_source.h"
#include "tetris/tetris_labels.h"
#include "tetris/ttetris.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using arkivo::tetris::Board;
using arkivo::tetris::RandomSource;

namespace {

constexpr int kGrey = 0x7D7D7D;

class TetrisWindowTest : public ::testing::Test {
protected:
    TetrisWindowTest() {
        // The window's widgets need an application object, so one must exist before the window is
        // built.
        arkivo::test::ensureApplication();
        RandomSource::instance().fixSeed(11);
        window = std::make_unique<TTetrisPeli1>();
        window->UusiPeliClick();
        window->TETRIS1->setScreenNumber(0); // an open board whatever the game drew
        services.dialogs.log.clear();
        services.tone.clear();
    }
    // The window goes before the seed is released; services, declared before window, outlive it in
    // any case.
    ~TetrisWindowTest() override {
        window.reset();
        RandomSource::instance().releaseSeed();
    }

    Board& board() { return window->TETRIS1->board(); }
    // Fills every column outside holeFrom to holeTo with grey.
    void fillRow(int row, int holeFrom, int holeTo) {
        for (int c = 0; c < Board::Columns; ++c)
            if (c < holeFrom || c > holeTo)
                board().setCell(c, row, kGrey);
    }
    // A square about to land over columns 4 and 5 of rows 19 and 20, which
    // completes the bottom `rows` rows (0, 1 or 2).
    void prepareLanding(int rows) {
        // rows 0 fills no row, 1 fills row 20 and 2 fills rows 19 and 20.
        for (int r = Board::Rows - rows; r < Board::Rows; ++r)
            fillRow(r, 4, 5);
        // The square at x 3, y 18 covers columns 4 and 5 of rows 19 and 20, so the next tick lands
        // it.
        board().setPiece(1, 3, 18);
    }
    // A game of 40 points ends with the next piece blocked: a record over the stored score.
    void endWithARecord() {
        // 40 points at level 0 with no rows removed yet.
        window->setCounters(40, 0, 0);
        // This block stands in the way of the bar that follows, so the landing of the square ends
        // the game.
        board().setCell(5, 1, kGrey);
        board().setNextPiece(4);
        board().setPiece(1, 0, 18);
        window->Timer1Timer();
    }
    QStringList messages() const { return services.dialogs.messages(); }

    arkivo::test::TestServices services;
    std::unique_ptr<TTetrisPeli1> window;
};

TEST_F(TetrisWindowTest, ALandingScoresTheFreeRowsAndFourPointsARowTimesTheLevel) {
    // Nine blocks in column 0, on rows 10 to 18; once rows 19 and 20 go they fall to rows 12 to
    // 20, leaving rows 0 to 11 empty.
    for (int r = 10; r <= 18; ++r) // a stack that leaves 12 empty rows once two rows go
        board().setCell(0, r, kGrey);
    prepareLanding(2);
    window->Timer1Timer();

    // 12 free rows plus 2 rows times 4 at level 0 gives 20; the caption is padded, hence the trim,
    // and the labels show the two rows removed and the one piece landed.
    EXPECT_EQ(window->score(), 12 + 2 * 4);
    EXPECT_EQ(window->LSCO->caption().trimmed(), QStringLiteral("20"));
    EXPECT_EQ(window->LDL->text(), QStringLiteral("2"));
    EXPECT_EQ(window->LDLT->text(), QStringLiteral("2"));
    EXPECT_EQ(window->LCP->text(), QStringLiteral("1"));
}

TEST_F(TetrisWindowTest, AHardDropAddsOnePointARowBeforeTheLanding) {
    for (int key : {Qt::Key_Down, Qt::Key_Space, Qt::Key_Return}) {
        window->setCounters(0, 0, 0);
        // From row 2 the bar's cells lie on rows 2 to 5; the drop brings the piece to row 17 and
        // its cells to rows 17 to 20, 15 rows at one point each.
        board().setPiece(4, 4, 2); // the bar in column 5, rows 2..5
        QTest::keyClick(window.get(), Qt::Key(key));
        EXPECT_EQ(window->score(), 15) << key;
        EXPECT_EQ(board().pieceY(), 17) << key;
        // The score label is updated at the next timer tick, not by the key.
        EXPECT_EQ(window->LSCO->caption().trimmed(), QStringLiteral("0")) << "shown at the next tick";
    }
}

TEST_F(TetrisWindowTest, KeysAndTypedCharactersMoveThePiece) {
    const struct {
        int key;
        const char* text;
        int dx;
        bool turned;
    } cases[] = {
        {Qt::Key_Left, "", -1, false}, {Qt::Key_V, "v", -1, false}, {Qt::Key_4, "4", -1, false},
        {Qt::Key_Right, "", 1, false}, {Qt::Key_N, "n", 1, false},  {Qt::Key_6, "6", 1, false},
        {Qt::Key_Up, "", 0, true},     {Qt::Key_8, "8", 0, true},   {Qt::Key_Z, "z", 0, true},
    };
    for (const auto& c : cases) {
        board().setPiece(4, 3, 5);
        // The key is sent with its text, so that both the key code and the typed character of each
        // case reach the window.
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.text));
        QApplication::sendEvent(window.get(), &press);
        EXPECT_EQ(board().pieceX(), 3 + c.dx) << c.key;
        // Buffer cell (1, 0) is part of the upright bar; a turn leaves it empty.
        EXPECT_EQ(board().pieceCellFilled(1, 0), !c.turned) << c.key;
    }

    // A key sent to a child dialog of the window must not move the piece, so pieceX stays 3.
    QWidget box(window.get(), Qt::Dialog); // a message box over the window keeps its keys
    board().setPiece(4, 3, 5);
    QTest::keyClick(&box, Qt::Key_Left);
    EXPECT_EQ(board().pieceX(), 3);

    QTest::keyClick(window.get(), Qt::Key_A); // a step by hand
    // A step by hand moves the piece down one row, from 5 to 6.
    EXPECT_EQ(board().pieceY(), 6);
    QTest::keyClick(window.get(), Qt::Key_F1);
    // F1 asks the help double for the game's keyword.
    EXPECT_EQ(services.help.keywords, QStringList{QStringLiteral("Tetrispeli")});

    // Pausing stops the game timer and swaps the pause button for the continue button.
    window->TaukoClick(); // a paused game takes no moves
    EXPECT_FALSE(window->Timer1->isActive());
    EXPECT_TRUE(window->TaukoButton->isHidden());
    EXPECT_FALSE(window->JatkaButton->isHidden());
    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_EQ(board().pieceX(), 3);
    window->JatkaClick();
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_TRUE(window->JatkaButton->isHidden());
}

TEST_F(TetrisWindowTest, LevelsChangeAtTheirThresholdsAndSetTheNextScreen) {
    const struct {
        int level, total, removed;
        int newLevel, interval, screen;
    } cases[] = {
        {0, 6, 2, 1, 800, 1},                                                // 8 itself ends level 0
        {1, 18, 1, 1, 800, 1},                                               // 19 is not above 19
        {1, 18, 2, 2, 650, 2}, {4, 53, 2, 5, 200, 5}, {5, 64, 2, 6, 150, 0}, // high levels play on an open board
    };
    for (const auto& c : cases) {
        window->UusiPeliClick();
        // An interval different from the one a change sets, so the interval check below sees the
        // value that the level change wrote.
        window->Timer1->setInterval(c.newLevel == c.level ? 800 : 1000);
        window->setCounters(0, c.level, c.total);
        // Blanking every cell leaves the new screen as the only thing on the board once the level
        // changes.
        for (int r = 0; r < Board::Rows; ++r)
            for (int col = 0; col < Board::Columns; ++col)
                board().setCell(col, r, board().backgroundColor());
        services.dialogs.log.clear();
        services.tone.clear();
        prepareLanding(c.removed);
        window->Timer1Timer();

        EXPECT_EQ(window->level(), c.newLevel) << c.level << "/" << c.total;
        EXPECT_EQ(window->LCL->text(), QString::number(c.newLevel));
        EXPECT_EQ(window->totalRows(), c.total + c.removed);
        EXPECT_TRUE(window->Timer1->isActive());
        // Without a level change no message is shown, and the rest of the checks are skipped.
        if (c.newLevel == c.level) {
            EXPECT_TRUE(messages().isEmpty());
            continue;
        }
        EXPECT_EQ(window->Timer1->interval(), c.interval);
        EXPECT_EQ(window->TETRIS1->screenNumber(), c.screen);
        // A level change shows exactly one message, which starts with the rows removed so far.
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages().first().startsWith(QStringLiteral("Vaihdetaan tasoa...\nVapautettuja rivejä = ")));
        EXPECT_FALSE(services.tone.tones().empty()) << "the level tune";
        if (c.screen == 1) {
            // Screen 1's two columns stand from row 13 down; the empty cell at (4, 20) shows the
            // old cells were cleared before the screen was put.
            for (int r = 13; r <= 20; ++r)
                EXPECT_FALSE(board().isEmptyCell(0, r) || board().isEmptyCell(9, r)) << r;
            EXPECT_TRUE(board().isEmptyCell(4, 20)) << "the board was emptied first";
        }
    }
}

TEST_F(TetrisWindowTest, HighLevelsAddGreyBlocksAndFromLevelEightRisingLines) {
    const struct {
        int level, total;
        bool blocks, lines;
    } cases[] = {
        {5, 60, false, false}, {6, 70, true, false}, {7, 85, true, false}, {8, 110, true, true}, {9, 130, true, true}};
    for (const auto& c : cases) {
        window->setCounters(0, c.level, c.total);
        int grey = 0, lines = 0;
        // Sixty landings, with the board blanked before each, give the random additions of each
        // level their chances to appear.
        for (int i = 0; i < 60; ++i) {
            for (int r = 0; r < Board::Rows; ++r)
                for (int col = 0; col < Board::Columns; ++col)
                    board().setCell(col, r, board().backgroundColor());
            // prepareLanding(0) completes no row, so the total of removed rows, and with it the
            // level, stays the same.
            prepareLanding(0);
            window->Timer1Timer();
            int holes = 0;
            for (int col = 0; col < Board::Columns; ++col) {
                grey += board().cell(col, 20) == kGrey;
                holes += board().isEmptyCell(col, 20);
            }
            // A rising line is a row 20 with exactly one hole whose blocks are not grey; the cell
            // read is column 0, or column 1 when column 0 is the hole.
            lines += holes == 1 && board().cell(board().isEmptyCell(0, 20) ? 1 : 0, 20) != kGrey;
        }
        EXPECT_EQ(grey > 0, c.blocks) << c.level;
        EXPECT_EQ(lines > 0, c.lines) << c.level;
        EXPECT_EQ(window->level(), c.level);
    }
}

TEST_F(TetrisWindowTest, AGameEndsWithARecordOnlyAboveTheHighScore) {
    const struct {
        const char* record;
        int score;
        int dropRows; // points of a hard drop just before the end
        const char* stored;
        QStringList texts;
    } cases[] = {
        {"20", 20, 0, "20", {"Peli loppui!!!"}},
        {"000000", 0, 0, "000000", {"Peli loppui!!!"}},
        {"20", 20, 3, "23", {"PISTE-ENNÄTYS!!! Tallenna nimesi."}},
        {"000000", 50, 0, "50", {"PISTE-ENNÄTYS!!! Tallenna nimesi."}},
        {"9000",
         10001,
         0,
         "10001",
         {"PISTE-ENNÄTYS!!! Tallenna nimesi.",
          "TOSIKOVA PISTE-ENNÄTYS!!! Tallenna nimesi. Lähetä nimesi ja ikäsi myös tänne sähköpostilla, niin "
          "kerrotaan ennätys muillekin."}},
    };
    for (const auto& c : cases) {
        window->UusiPeliClick();
        window->TETRIS1->setScreenNumber(0);
        // The stored record is the text of Pisteet; the game must end above it, so a score of 20
        // against a record of 20 is not one.
        window->Pisteet->setText(QString::fromUtf8(c.record));
        window->setCounters(c.score, 0, 0);
        services.dialogs.log.clear();
        // The bar that comes next cannot enter: a block stands in its way at row 1.
        board().setCell(5, 1, kGrey);
        board().setNextPiece(4);
        // With dropRows set, the square starts that many rows higher and a hard drop brings it
        // back, adding one point per row: 20 + 3 = 23 beats 20.
        board().setPiece(1, 0, 18 - c.dropRows);
        if (c.dropRows)
            QTest::keyClick(window.get(), Qt::Key_Down);
        window->Timer1Timer();

        EXPECT_EQ(window->state(), TTetrisPeli1::State::Over);
        EXPECT_FALSE(window->Timer1->isActive());
        EXPECT_FALSE(window->Panel2->isHidden());
        EXPECT_EQ(window->Pisteet->text(), QString::fromUtf8(c.stored)) << c.score;
        EXPECT_EQ(messages(), c.texts) << c.score;
        // The name field opens for typing only on a record.
        EXPECT_EQ(window->ParasNimi->isReadOnly(), c.texts.first().startsWith(QStringLiteral("Peli")));
        // The caption shows the final score, drop points included.
        EXPECT_EQ(window->LSCO->caption().trimmed(), QString::number(c.score + c.dropRows));
    }
}

TEST_F(TetrisWindowTest, TheRecordHolderTypesTheNameAndItIsStored) {
    window->show();
    endWithARecord();
    ASSERT_FALSE(window->ParasNimi->isReadOnly());

    window->ParasNimi->clear();
    // Characters that act as game keys on the window, such as a, are only typed into the name
    // field and start nothing.
    QTest::keyClicks(window->ParasNimi, QStringLiteral("Ville+1a"));
    EXPECT_EQ(window->ParasNimi->text(), QStringLiteral("Ville+1a"));
    EXPECT_EQ(window->state(), TTetrisPeli1::State::Over) << "typing a name starts nothing";
    // Saving closes the name field for typing again.
    window->TallennaClick();
    EXPECT_TRUE(window->ParasNimi->isReadOnly());
    window->TrackBar1->setValue(55);
    EXPECT_EQ(window->TETRIS1->previewSize(), 55);
    // The preview window's width is four times previewSize: 4 * 55 = 220.
    EXPECT_EQ(window->TETRIS1->previewWindow()->width(), 220);
    // Once the window is closed, the registry double holds the name, the record and the slider
    // position, and a new window reads them back.
    window->close();

    const QString key = QStringLiteral("Software\\Arkivo\\AV-Tetris\\Paikka");
    EXPECT_EQ(services.registry.readString(key, QStringLiteral("ParasNimi_Text")), QStringLiteral("Ville+1a"));
    EXPECT_EQ(services.registry.readString(key, QStringLiteral("Pisteet_Caption")), QStringLiteral("40"));
    EXPECT_EQ(services.registry.readString(key, QStringLiteral("TrackBar1_Position")), QStringLiteral("55"));

    TTetrisPeli1 again; // a new opening reads them back
    EXPECT_EQ(again.ParasNimi->text(), QStringLiteral("Ville+1a"));
    EXPECT_EQ(again.Pisteet->text(), QStringLiteral("40"));
    EXPECT_EQ(again.TrackBar1->value(), 55);
}

TEST_F(TetrisWindowTest, EnterAndEscapeNeitherClickAButtonNorCloseTheWindow) {
    window->show();
    // Escape during play leaves the window open and the game running.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible()) << "Escape in the middle of a game";
    EXPECT_EQ(window->state(), TTetrisPeli1::State::Running);

    // A record: the holder types the name and ends it with Enter.
    endWithARecord();
    ASSERT_FALSE(window->ParasNimi->isReadOnly());
    QTest::keyClicks(window->ParasNimi, QStringLiteral("Ville"));
    // Enter in the name field and on the window presses no button: help is not asked for, the
    // window stays open and the game stays over.
    QTest::keyClick(window->ParasNimi, Qt::Key_Return);
    QTest::keyClick(window.get(), Qt::Key_Return);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(services.help.keywords.isEmpty()) << "no help from Enter";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->state(), TTetrisPeli1::State::Over);
    window->close();
}

TEST_F(TetrisWindowTest, TheCaptionIsTheClockLineWithTheWeek) {
    const struct {
        QDateTime now;
        const char* caption;
    } cases[] = {
        {QDateTime(QDate(2026, 12, 11), QTime(12, 0, 0)),
         "Tänään on perjantai, 11. joulukuuta 2026   - Klo: 12:00:00 -    Vko 50"},
        {QDateTime(QDate(2026, 1, 5), QTime(9, 5, 7)),
         "Tänään on maanantai, 5. tammikuuta 2026   - Klo: 09:05:07 -    Vko 02"},
    };
    for (const auto& c : cases) {
        services.clock.set(c.now);
        window->Timer2Timer();
        EXPECT_EQ(window->windowTitle().toStdString(), c.caption);
    }
}

TEST_F(TetrisWindowTest, TheEndPanelShowsStartEndAndDuration) {
    services.clock.set(QDateTime(QDate(2026, 12, 11), QTime(9, 0, 5)));
    window->UusiPeliClick();
    EXPECT_EQ(window->AlkoiLabel->text(), QStringLiteral("9:00:05"));
    EXPECT_EQ(window->KestoLabel->text(), QStringLiteral("0:00:00"));
    // 65 seconds after the start and 10 more during the pause add up to 75 seconds, shown as
    // 0:01:15.
    services.clock.advance(65'000);
    window->TaukoClick(); // the duration runs on through a pause
    services.clock.advance(10'000);
    window->Timer2Timer();
    EXPECT_EQ(window->KestoLabel->text(), QStringLiteral("0:01:15"));
    window->JatkaClick();

    window->TETRIS1->setScreenNumber(0);
    board().setCell(5, 1, kGrey);
    board().setNextPiece(4);
    board().setPiece(1, 0, 18);
    window->Timer1Timer();
    // The game ends 75 seconds after the start at 9:00:05, at 9:01:20, and the duration stops
    // there, so 30 seconds more leave it at 0:01:15.
    EXPECT_EQ(window->LoppuiLabel->text(), QStringLiteral("9:01:20"));
    services.clock.advance(30'000);
    window->Timer2Timer();
    EXPECT_EQ(window->KestoLabel->text(), QStringLiteral("0:01:15"));

    // A left click on the duration label hides the whole end panel.
    QTest::mouseClick(window->KestoLabel, Qt::LeftButton); // a click anywhere on it hides it
    EXPECT_TRUE(window->Panel2->isHidden());
}

} // namespace
