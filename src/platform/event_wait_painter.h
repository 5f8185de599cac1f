#pragma once

#include "platform/wait_painter.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QEvent;
class QWidget;

namespace arkivo::platform {

// The program's WaitPainter: while a tune holds the program, windows shown
// just before it (an alarm's pop-up) and windows uncovered during it are
// painted. Only expose, paint and the window-system events that painting
// needs are handled; user input waits in the window system's queue, and every
// other event (timers, queued calls, focus and activation) is held back and
// posted again, in its order, when the wait ends. A timer that fires several
// times meanwhile is handed on once.
class EventWaitPainter final : public QObject, public WaitPainter {
public:
    EventWaitPainter();
    ~EventWaitPainter() override;
    void paintPending() override;
    void waitEnded() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    bool holds(const QObject* receiver, const QEvent* event) const;

    std::vector<Held> m_held;
    bool m_painting = false;
};

// For a window shown just before a tune: waits, painting, until the window
// system has exposed it and it has been painted, at most half a second.
// Nothing without an installed WaitPainter.
void PaintBeforeTune(QWidget* window);

} // namespace arkivo::platform
