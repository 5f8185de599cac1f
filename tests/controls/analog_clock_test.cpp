// The analog clock's repaint on a second's tick.

#include "controls/analog_clock.h"
#include "fakes.h"
#include "paint_counter.h"
#include "qt_application.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

using namespace arkivo;

TEST(AnalogClock, ASecondRepaintsOnlyWhereTheMovedHandsWereAndAreOnWholeSeconds) {
    test::ensureApplication();
    test::TestServices services;
    services.clock.set(QDateTime(QDate(2026, 12, 13), QTime(8, 0, 1, 400)));
    controls::AnalogClock clock(QStringLiteral("RxClock1"));
    clock.resize(1280, 983);
    clock.show();
    QCoreApplication::processEvents();
    auto* timer = clock.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    // The next tick waits for the next whole second.
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_NEAR(timer->interval(), 600, 5);

    test::PaintCounter spy;
    clock.installEventFilter(&spy);
    // Within the same second nothing is painted.
    services.clock.set(QDateTime(QDate(2026, 12, 13), QTime(8, 0, 1, 900)));
    QTimerEvent same(timer->timerId());
    QCoreApplication::sendEvent(timer, &same);
    QCoreApplication::processEvents();
    EXPECT_TRUE(spy.painted.isEmpty());

    auto tickAt = [&](const QTime& t) {
        spy.painted = QRegion();
        services.clock.set(QDateTime(QDate(2026, 12, 13), t));
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
        QCoreApplication::processEvents();
    };
    const QPointF c = clock.faceRect().center();
    const double radius = std::min(clock.faceRect().width(), clock.faceRect().height()) / 2.0;
    auto onDial = [&](double turns, double length) {
        const double a = turns * 2 * M_PI;
        return QPoint(int(c.x() + std::sin(a) * radius * length), int(c.y() - std::cos(a) * radius * length));
    };

    // A second is painted straight into the window: what changes is where
    // the seconds hand was and is, far less than the face; the minute hand
    // (at 12) and the hour hand (at 8), which have not moved, stay as they
    // were, and the whole looks as a repaint of the clock would.
    QImage* store = static_cast<QImage*>(clock.backingStore()->paintDevice());
    ASSERT_EQ(store->devType(), QInternal::Image);
    const QImage before = store->copy();
    tickAt(QTime(8, 0, 2, 1));
    const QImage after = store->copy();
    EXPECT_TRUE(spy.painted.isEmpty()) << "no trip through the widget repaint";
    qint64 changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    EXPECT_GT(changed, 100);
    EXPECT_LT(changed, qint64(clock.width()) * clock.height() / 100);
    auto moved = [&](const QPoint& at) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (before.pixel(at + QPoint(dx, dy)) != after.pixel(at + QPoint(dx, dy)))
                    return true;
        return false;
    };
    EXPECT_TRUE(moved(onDial(1 / 60.0, 0.8)));
    EXPECT_TRUE(moved(onDial(2 / 60.0, 0.8)));
    EXPECT_FALSE(moved(onDial(0, 0.7)));
    EXPECT_FALSE(moved(onDial(8 / 12.0, 0.4)));
    clock.repaint();
    EXPECT_TRUE(after == *store) << "a repaint of the whole clock gives the same picture";
    // Every second of a minute, the hand passing over the others at the centre.
    for (int second = 3; second < 60; second += 7) {
        tickAt(QTime(8, 0, second, 2));
        const QImage direct = store->copy();
        clock.repaint();
        EXPECT_TRUE(direct == *store) << second;
    }

    // At the whole minute the minute and hour hands step, and are painted again.
    tickAt(QTime(8, 0, 59, 3));
    tickAt(QTime(8, 1, 0, 2));
    EXPECT_TRUE(spy.painted.contains(onDial(0, 0.7)));
    EXPECT_TRUE(spy.painted.contains(onDial(1 / 60.0, 0.7)));
    EXPECT_TRUE(spy.painted.contains(onDial(8 / 12.0, 0.4)));
    EXPECT_TRUE(spy.painted.contains(onDial(59 / 60.0, 0.8)));
    EXPECT_TRUE(spy.painted.contains(onDial(0, 0.8)));
}
