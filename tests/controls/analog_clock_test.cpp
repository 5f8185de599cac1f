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

TEST(AnalogClock, ASecondRepaintsOnlyWhereTheHandsWereAndAreOnWholeSeconds) {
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

    services.clock.set(QDateTime(QDate(2026, 12, 13), QTime(8, 0, 2, 1)));
    QTimerEvent next(timer->timerId());
    QCoreApplication::sendEvent(timer, &next);
    QCoreApplication::processEvents();
    const QRegion expected = clock.handsRegion(QTime(8, 0, 1)) | clock.handsRegion(QTime(8, 0, 2));
    EXPECT_EQ(spy.painted, expected);
    // Far less than the face: the hands' boxes, not the whole screen.
    qint64 area = 0;
    for (const QRect& r : spy.painted)
        area += qint64(r.width()) * r.height();
    EXPECT_LT(area, qint64(clock.width()) * clock.height() / 3);
    // The seconds hand's old and new tips are inside it.
    const QPointF c = clock.faceRect().center();
    const double r = std::min(clock.faceRect().width(), clock.faceRect().height()) / 2.0 * 0.82;
    for (int s : {1, 2}) {
        const double a = s / 60.0 * 2 * M_PI;
        EXPECT_TRUE(spy.painted.contains(QPoint(int(c.x() + std::sin(a) * r), int(c.y() - std::cos(a) * r)))) << s;
    }
}
