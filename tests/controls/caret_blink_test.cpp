/*
 * Checks that the caret blink watcher stops the caret flashing when its ten-second timer runs out.
 * A key press or a mouse press on a widget restores the application's flash time and restarts the
 * timer, while an update request leaves the caret still. Destroying the watcher gives the flash
 * time back.
 */
#include "controls/caret_blink.h"

#include "qt_application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

TEST(CaretBlink, StopsAfterTheTimeOutAndStartsAgainAtTheNextKeyOrClick) {
    arkivo::test::ensureApplication();
    // A known flash time of 1000 ms lets the test tell the stopped value, 0, from the one given
    // back.
    QApplication::setCursorFlashTime(1000);
    QLineEdit edit;
    {
        // The watcher lives in its own scope so that its destructor runs before the last check.
        arkivo::controls::CaretBlink blink(qApp);
        EXPECT_TRUE(blink.blinking());
        EXPECT_TRUE(blink.timer().isActive());
        EXPECT_EQ(blink.timer().interval(), 10000);

        blink.stop(); // the time-out
        EXPECT_FALSE(blink.blinking());
        EXPECT_EQ(QApplication::cursorFlashTime(), 0);

        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&edit, &key);
        EXPECT_TRUE(blink.blinking());
        EXPECT_EQ(QApplication::cursorFlashTime(), 1000);
        EXPECT_TRUE(blink.timer().isActive()) << "the time-out counts from the key";

        blink.stop();
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&edit, &click);
        EXPECT_EQ(QApplication::cursorFlashTime(), 1000);

        QEvent paint(QEvent::UpdateRequest); // anything else leaves it still
        blink.stop();
        QApplication::sendEvent(&edit, &paint);
        EXPECT_EQ(QApplication::cursorFlashTime(), 0);
    }
    EXPECT_EQ(QApplication::cursorFlashTime(), 1000) << "given back when the watch ends";
}

} // namespace
