// While a tone holds the program the windows paint, and nothing else runs:
// timers and input wait until the tone has ended, and none is lost.

#include "platform/event_wait_painter.h"

#include "fakes.h"
#include "paint_counter.h"
#include "platform/services.h"
#include "qt_application.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace arkivo;

namespace {

using test::PaintCounter;

class WaitPainterTest : public testing::Test {
protected:
    WaitPainterTest() { test::ensureApplication(); }
    ~WaitPainterTest() override {

        QCoreApplication::processEvents(); // leave no event to later tests
    }

    test::TestServices services;
    platform::EventWaitPainter painter;
    platform::WaitPainterInstall install{painter};
};

TEST_F(WaitPainterTest, AWindowShownBeforeAToneIsPaintedDuringIt) {
    QLineEdit window;
    PaintCounter counter;
    window.installEventFilter(&counter);
    window.show();
    EXPECT_EQ(counter.paints, 0);
    platform::WaitPainting(500);
    EXPECT_GT(counter.paints, 0);
    EXPECT_GE(services.clock.sleptTotal, 500); // the wait is as long as the tone
}

TEST_F(WaitPainterTest, TimersAndKeysWaitForTheEndOfTheToneAndRunOnce) {
    QLineEdit field;
    field.show();
    QCoreApplication::processEvents();
    int ticks = 0;
    QTimer timer;
    timer.setInterval(0);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    QCoreApplication::postEvent(&field,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));

    // The tune's tones one after another, as a tune plays them.
    int ticksDuringTune = 0;
    for (int tone = 0; tone < 5; ++tone) {
        platform::WaitPainting(200);
        ticksDuringTune += ticks;
    }
    EXPECT_EQ(ticksDuringTune, 0);
    EXPECT_EQ(field.text(), QString());

    QCoreApplication::processEvents();
    EXPECT_EQ(field.text(), QStringLiteral("a"));
    EXPECT_EQ(ticks, 1);
}

} // namespace
