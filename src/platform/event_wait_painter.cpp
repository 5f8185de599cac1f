#include "platform/event_wait_painter.h"

#include "platform/clock.h"
#include "platform/services.h"
#include "platform/wait_painter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

#include <typeinfo>

namespace arkivo::platform {

namespace {

constexpr quint32 kExposeWaitMs = 500;
constexpr int kExposeSliceMs = 10;

// What showing, exposing, laying out and painting a window takes.
bool paints(QEvent::Type type) {
    switch (type) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Expose:
    case QEvent::PlatformSurface:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::LayoutRequest:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::WinIdChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::ZOrderChange:
    case QEvent::DeferredDelete: // Qt runs these only at the loop level that asked
        return true;
    default:
        return false;
    }
}

} // namespace

EventWaitPainter::EventWaitPainter() = default;

EventWaitPainter::~EventWaitPainter() {
    waitEnded();
}

void EventWaitPainter::paintPending() {
    if (m_painting || !QCoreApplication::instance())
        return;
    m_painting = true;
    // The window system's requests (a window just shown, a frame just
    // painted) wait in Qt's buffer until the event loop is about to block,
    // which it never is during a tune: the same signal sends them, before
    // and after. (QGuiApplication::sync() would also run every pending event.)
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher)
        emit dispatcher->aboutToBlock();
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    QCoreApplication::instance()->removeEventFilter(this);
    if (dispatcher)
        emit dispatcher->aboutToBlock();
    m_painting = false;
}

void EventWaitPainter::waitEnded() {
    std::vector<Held> held;
    held.swap(m_held);
    for (Held& h : held) {
        if (h.receiver)
            QCoreApplication::postEvent(h.receiver, h.event.release());
    }
}

bool EventWaitPainter::holds(const QObject* receiver, const QEvent* event) const {
    if (event->type() != QEvent::Timer)
        return false;
    const int id = static_cast<const QTimerEvent*>(event)->timerId();
    for (const Held& h : m_held) {
        if (h.receiver == receiver && h.event->type() == QEvent::Timer &&
            static_cast<const QTimerEvent*>(h.event.get())->timerId() == id)
            return true;
    }
    return false;
}

bool EventWaitPainter::eventFilter(QObject* watched, QEvent* event) {
    if (!m_painting || paints(event->type()))
        return false;
    // A window's own timer delivers its update requests.
    if (event->type() == QEvent::Timer && watched->isWindowType())
        return false;
    if (holds(watched, event))
        return true; // the same timer again: handed on once
    std::unique_ptr<QEvent> copy(event->clone());
    // An event Qt cannot copy whole (a queued call) goes through as it is.
    if (typeid(*copy) != typeid(*event))
        return false;
    m_held.push_back({watched, std::move(copy)});
    return true;
}

void PaintBeforeTune(QWidget* window) {
    WaitPainter* painter = waitPainter();
    if (!painter || !window || !window->isVisible())
        return;
    Clock& c = clock();
    const quint32 start = c.tickCount();
    while (true) {
        painter->paintPending();
        const QWindow* handle = window->window()->windowHandle();
        if (handle && handle->isExposed()) {
            window->window()->repaint();
            break;
        }
        if (c.tickCount() - start >= kExposeWaitMs)
            break;
        c.sleep(kExposeSliceMs);
    }
    painter->waitEnded();
}

} // namespace arkivo::platform
