#include "platform/clock.h"

#include "platform/services.h"
#include "platform/wait_painter.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <ctime>

namespace arkivo::platform {

namespace {

qint64 monotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Slices of a long wait: short enough that timers and repaints go on during
// a long rest in a tune.
constexpr int kEventSliceMs = 50;
// Slices of a tone's wait: a window shown just before a tune paints at once.
constexpr int kPaintSliceMs = 20;

} // namespace

QDateTime SystemClockSource::now() const {
    return QDateTime::currentDateTime();
}

// The local offset from UTC changes on a whole minute if at all: the C
// library looks it up once a minute, and the seconds between are added.
QTime SystemClockSource::timeOfDay() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const qint64 minute = qint64(ts.tv_sec) / 60;
    if (minute != m_offsetMinute) {
        tm local{};
        localtime_r(&ts.tv_sec, &local);
        m_offset = local.tm_gmtoff;
        m_offsetMinute = minute;
    }
    const qint64 secs = ((qint64(ts.tv_sec) + m_offset) % 86400 + 86400) % 86400;
    return QTime(int(secs / 3600), int(secs / 60 % 60), int(secs % 60), int(ts.tv_nsec / 1000000));
}

quint32 SystemClockSource::tickCount() const {
    return quint32(quint64(monotonicMs()));
}

void SystemClockSource::sleep(int ms) {
    if (ms <= 0)
        return;
    timespec request{ms / 1000, long(ms % 1000) * 1000000L};
    timespec remaining{};
    while (clock_nanosleep(CLOCK_MONOTONIC, 0, &request, &remaining) != 0)
        request = remaining; // interrupted by a signal: sleep the rest
}

namespace {

WaitPainter* g_waitPainter = nullptr;

} // namespace

WaitPainter* waitPainter() {
    return g_waitPainter;
}

WaitPainterInstall::WaitPainterInstall(WaitPainter& painter) : m_previous(g_waitPainter) {
    g_waitPainter = &painter;
}

WaitPainterInstall::~WaitPainterInstall() {
    g_waitPainter = m_previous;
}

void PaintPending() {
    if (WaitPainter* painter = g_waitPainter) {
        painter->paintPending();
        painter->waitEnded();
    }
}

void WaitPainting(int ms) {
    WaitPainter* painter = g_waitPainter;
    Clock& c = clock();
    if (!painter) {
        if (ms > 0)
            c.sleep(ms);
        return;
    }
    const quint32 start = c.tickCount();
    while (true) {
        painter->paintPending();
        const quint32 elapsed = c.tickCount() - start;
        if (ms <= 0 || elapsed >= quint32(ms))
            break;
        c.sleep(std::min<int>(kPaintSliceMs, ms - int(elapsed)));
    }
    painter->waitEnded();
}

void Delay(int ms) {
    if (ms <= 0)
        return;
    Clock& c = clock();
    if (ms <= 1000 || !QCoreApplication::instance()) {
        WaitPainting(ms);
        return;
    }
    const quint32 start = c.tickCount();
    while (true) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const quint32 elapsed = c.tickCount() - start;
        if (elapsed >= quint32(ms))
            break;
        c.sleep(std::min<int>(kEventSliceMs, ms - int(elapsed)));
    }
}

} // namespace arkivo::platform
