// The analog clock on a real X server, which draws its seconds hand. The
// binary starts its own Xvfb; without it every test is skipped.
#include "controls/analog_clock.h"
#include "fakes.h"
#include "x_server.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace arkivo;

namespace {

xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// What the X server shows in the window, once it has done all it was asked.
QImage onScreen(const QWidget& w) {
    xcb_connection_t* c = connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    auto* reply = xcb_get_image_reply(c,
                                      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(w.winId()), 0, 0,
                                                    uint16_t(w.width()), uint16_t(w.height()), ~0u),
                                      nullptr);
    if (!reply)
        return QImage();
    QImage image(w.size(), QImage::Format_RGB32);
    const uint8_t* data = xcb_get_image_data(reply);
    const int stride = xcb_get_image_data_length(reply) / w.height();
    for (int y = 0; y < w.height(); ++y)
        std::memcpy(image.scanLine(y), data + y * stride, size_t(w.width()) * 4);
    std::free(reply);
    return image;
}

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF d = b - a;
    const double t = std::clamp(QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    const QPointF q = a + d * t - p;
    return std::hypot(q.x(), q.y());
}

class AnalogClockOnX : public ::testing::Test {
protected:
    void SetUp() override {
        if (!arkivo::test::xServerMissing().isEmpty())
            GTEST_SKIP() << arkivo::test::xServerMissing().toStdString();
        services.clock.set(QDateTime(QDate(2026, 12, 13), QTime(8, 0, 1, 400)));
        clock = std::make_unique<controls::AnalogClock>(QStringLiteral("RxClock1"));
        clock->setGeometry(0, 0, 700, 640);
        clock->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(clock.get()));
        QTest::qWait(100);
        timer = clock->findChild<QTimer*>();
        ASSERT_NE(timer, nullptr);
    }
    void tickAt(const QTime& t) {
        services.clock.set(QDateTime(QDate(2026, 12, 13), t));
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
        QTest::qWait(30);
    }
    // Where the seconds hand of `t` lies on the face.
    std::pair<QPointF, QPointF> secondsHand(const QTime& t) const {
        const QRectF face = clock->faceRect();
        const double radius = std::min(face.width(), face.height()) / 2.0, a = t.second() / 60.0 * 2 * M_PI;
        return {face.center(), face.center() + QPointF(std::sin(a), -std::cos(a)) * radius * 0.82};
    }
    // The screen shows the clock as it paints itself at `t`, all but the
    // seconds hand's own antialiased edge; the hand is drawn along its
    // length; the window's backing store does not hold it.
    void expectShownAt(const QTime& t, const char* when) {
        const QImage screen = onScreen(*clock);
        const QImage painted = clock->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), painted.size()) << when;
        const auto [from, to] = secondsHand(t);
        int differ = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (distanceToSegment(QPointF(x + 0.5, y + 0.5), from, to) > 3 &&
                    screen.pixel(x, y) != painted.pixel(x, y))
                    ++differ;
        EXPECT_EQ(differ, 0) << when << ": pixels away from the seconds hand differ (a hand left behind)";
        // A hairline may fall between two pixels and light each half.
        int drawn = 0, samples = 0;
        for (double f = 0.6; f <= 0.95; f += 0.05, ++samples) {
            const QPoint p = (from + (to - from) * f).toPoint();
            bool lit = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QColor c = screen.pixelColor(p + QPoint(dx, dy));
                    lit = lit || (c.red() >= 100 && c.green() >= 100 && c.blue() < 60);
                }
            drawn += lit;
        }
        EXPECT_EQ(drawn, samples) << when << ": the seconds hand is not on the screen";
        // Where the hand crosses the face, not the other hands.
        const auto* store = static_cast<const QImage*>(clock->backingStore()->paintDevice());
        int inStore = 0, alongHand = 0;
        for (double f = 0.05; f <= 1; f += 0.01) {
            const QPoint p = (from + (to - from) * f).toPoint();
            if (painted.pixel(p) != qRgb(0, 0, 0)) {
                ++alongHand;
                inStore += store->pixel(p) != qRgb(0, 0, 0);
            }
        }
        EXPECT_GT(alongHand, 0) << when;
        EXPECT_LT(inStore, alongHand) << when << ": the server draws the hand, not the store";
    }

    test::TestServices services;
    std::unique_ptr<controls::AnalogClock> clock;
    QTimer* timer = nullptr;
};

TEST_F(AnalogClockOnX, TheServerMovesTheSecondsHandOverTheFaceAsPainted) {
    expectShownAt(QTime(8, 0, 1), "at start");
    for (int second = 2; second < 60; second += 9) {
        tickAt(QTime(8, 0, second, 2));
        expectShownAt(QTime(8, 0, second), "a second later");
    }
    // The minute and hour hands step: the face is painted again under the hand.
    tickAt(QTime(8, 0, 59, 2));
    tickAt(QTime(8, 1, 0, 2));
    expectShownAt(QTime(8, 1, 0), "at the minute");
    tickAt(QTime(8, 1, 1, 2));
    expectShownAt(QTime(8, 1, 1), "after the minute");
}

TEST_F(AnalogClockOnX, TheHandComesBackWhereAnotherWindowUncoversIt) {
    tickAt(QTime(8, 0, 7, 2));
    // Another program's window over the middle of the clock, then gone.
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
    const xcb_window_t w = xcb_generate_id(other);
    const uint32_t values[] = {screen->white_pixel, 1};
    xcb_create_window(other, XCB_COPY_FROM_PARENT, w, screen->root, 100, 100, 500, 400, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT,
                      values);
    xcb_map_window(other, w);
    xcb_flush(other);
    QTest::qWait(200);
    xcb_destroy_window(other, w);
    xcb_flush(other);
    QTest::qWait(300);
    expectShownAt(QTime(8, 0, 7), "uncovered");
    xcb_disconnect(other);
    // A change of colour paints the clock anew, and the hand in the new colour.
    clock->setHandsColor(QColor(255, 255, 0));
    tickAt(QTime(8, 0, 8, 2));
    expectShownAt(QTime(8, 0, 8), "a second after");
}

} // namespace

int main(int argc, char** argv) {
    return arkivo::test::runTestsOnXServer(argc, argv, false);
}
