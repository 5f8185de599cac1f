/*
 * Checks how the TTETRIS control draws itself and reacts to its settings. Each test sets
 * properties, renders the control or its preview window into an RGB32 image, and compares single
 * pixels against cell edges derived from the square dimension. The fixture creates the application
 * object before the services and the view because members are built in declaration order. Board
 * changes go through view.board(), and the view's reactions to them (messages, outlines) are read
 * back from the test services or the view.
 */
#include "tetris/ttetris.h"

#include "fakes.h"
#include "qt_application.h"
#include "tetris/random_source.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class TTetrisTest : public ::testing::Test {
protected:
    // Paints the whole control off screen at its current size, so pixels can be checked without
    // showing a window.
    QImage render() {
        QImage image(view.size(), QImage::Format_RGB32);
        view.render(&image);
        return image;
    }
    QApplication* app = arkivo::test::ensureApplication(); // before any widget
    arkivo::test::TestServices services;
    TTETRIS view;
};

TEST_F(TTetrisTest, SquareDimensionSizesTheControlAndItsCells) {
    EXPECT_EQ(view.size(), QSize(135, 300));
    // The two sizes scale together: 135x300 at the default becomes 180x400 at 20, which is 9 and
    // 20 units of 20 pixels.
    view.setSquareDimension(20);
    EXPECT_EQ(view.size(), QSize(180, 400));

    // 180 div 10 = 18 and 400 div 21 = 19 pixels a cell: cell (2, 3) covers x 36..53, y 57..75.
    view.setShowFillColor(true);
    view.setShowBorderColor(false);
    // The stored value 0x0000FF is the colour the test expects to see drawn as Qt red.
    view.board().setCell(2, 3, 0x0000FF); // red
    const QImage image = render();
    EXPECT_EQ(image.pixelColor(40, 60), QColor(Qt::red));
    // Pixel (36, 57) is the cell's top-left corner, so with the border off the pen still outlines
    // the cell in the background colour.
    EXPECT_EQ(image.pixelColor(36, 57), QColor(Qt::black)) << "the pen is the background colour";
    // x 54 is one pixel past the cell's right edge (53), and y 76 on the next line is one past its
    // bottom edge (75).
    EXPECT_EQ(image.pixelColor(54, 60), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(40, 76), QColor(Qt::black));
}

TEST_F(TTetrisTest, ARefusedBoardValueIsShownAsAMessage) {
    // 6 is refused, so the board keeps its previous 0 and the view turns the refusal into one
    // dialog message.
    view.board().setScreenNumber(6);
    EXPECT_EQ(services.dialogs.messages(), QStringList{"Value out of range..."});
    EXPECT_EQ(view.board().screenNumber(), 0);
}

TEST_F(TTetrisTest, BorderAndFillSwitchEachOtherOnAndPaintAsTold) {
    view.setSquareDimension(20);
    // Turning one drawing mode off forces the other on, so a cell is never drawn invisible.
    view.setShowFillColor(false);
    EXPECT_TRUE(view.showBorderColor()) << "one of the two stays on";
    view.setShowBorderColor(false);
    EXPECT_TRUE(view.showFillColor());

    view.setShowBorderColor(true);
    view.setShowFillColor(false);
    view.board().setCell(2, 3, 0x0000FF);
    QImage image = render();
    // With fill off, the corner pixel carries the red outline while the interior at (44, 66) stays
    // background.
    EXPECT_EQ(image.pixelColor(36, 57), QColor(Qt::red)) << "outline only";
    EXPECT_EQ(image.pixelColor(44, 66), QColor(Qt::black));

    // The falling piece shows once it has moved; FreeRows(true) outlines the empty rows in white.
    view.board().setPiece(1, 0, 0);
    EXPECT_EQ(view.FreeRows(true), 21);
    image = render();
    EXPECT_EQ(image.pixelColor(0, 19 * 20), QColor(Qt::white));
    view.board().moveRight();
    EXPECT_TRUE(view.outlinedRows().isEmpty()) << "the outline goes with the next change";
}

TEST_F(TTetrisTest, ThePreviewShowsTheNextPieceInCellsOfPreviewSize) {
    view.setShowFillColor(true);
    view.setPreviewSize(2); // below 3: ignored
    // The value of 2 is rejected and the default of 40 remains.
    EXPECT_EQ(view.previewSize(), 40);
    view.setPreviewSize(30);
    view.setPreviewCaption(QStringLiteral("Esikatselu"));
    view.setNextPiece(4); // the bar in column 1
    QWidget* preview = view.previewWindow();
    // Four cells of 30 pixels give the 120x120 preview.
    EXPECT_EQ(preview->size(), QSize(120, 120));
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Esikatselu"));
    EXPECT_TRUE(preview->isWindow());

    QImage image(preview->size(), QImage::Format_RGB32);
    preview->render(&image);
    // (45, 100) lies in column 1 (x 30..59) and row 3 (y 90..119), inside the bar; (15, 15) is in
    // the empty cell (0, 0).
    EXPECT_EQ(image.pixelColor(45, 100), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::black));

    view.setShowNextpiece(true);
    view.show();
    EXPECT_TRUE(preview->isVisible());
    view.setShowNextpiece(false);
    EXPECT_FALSE(preview->isVisible());
}

} // namespace
