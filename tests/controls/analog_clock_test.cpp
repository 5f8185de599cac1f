// The analog clock's repaint on a second's tick.

#include "controls/analog_clock.h"
#include "fakes.h"
#include "qt_application.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

using namespace arkivo;

namespace {

// Collects the areas the clock is asked to paint.
struct PaintSpy : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

} // namespace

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

    PaintSpy spy;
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

    tickAt(QTime(8, 0, 2, 1));
    // Far less than the face: the seconds hand's boxes, not the whole screen.
    qint64 area = 0;
    for (const QRect& r : spy.painted)
        area += qint64(r.width()) * r.height();
    EXPECT_LT(area, qint64(clock.width()) * clock.height() / 10);
    // The seconds hand's old and new tips are inside it; the minute hand
    // (at 12) and the hour hand (at 8), which have not moved, are not.
    EXPECT_TRUE(spy.painted.contains(onDial(1 / 60.0, 0.8)));
    EXPECT_TRUE(spy.painted.contains(onDial(2 / 60.0, 0.8)));
    EXPECT_FALSE(spy.painted.contains(onDial(0, 0.7)));
    EXPECT_FALSE(spy.painted.contains(onDial(8 / 12.0, 0.4)));

    // At the whole minute the minute and hour hands step, and are painted again.
    tickAt(QTime(8, 0, 59, 3));
    tickAt(QTime(8, 1, 0, 2));
    EXPECT_TRUE(spy.painted.contains(onDial(0, 0.7)));
    EXPECT_TRUE(spy.painted.contains(onDial(1 / 60.0, 0.7)));
    EXPECT_TRUE(spy.painted.contains(onDial(8 / 12.0, 0.4)));
    EXPECT_TRUE(spy.painted.contains(onDial(59 / 60.0, 0.8)));
    EXPECT_TRUE(spy.painted.contains(onDial(0, 0.8)));
}
