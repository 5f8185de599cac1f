#include "controls/caret_blink.h"

#include <QApplication>
#include <QEvent>

namespace arkivo::controls {

CaretBlink::CaretBlink(QObject* app) : m_flashMs(QApplication::cursorFlashTime()) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kTimeoutMs);
    connect(&m_timer, &QTimer::timeout, this, &CaretBlink::stop);
    app->installEventFilter(this);
    m_timer.start();
}

CaretBlink::~CaretBlink() {
    if (!m_blinking)
        QApplication::setCursorFlashTime(m_flashMs);
}

void CaretBlink::stop() {
    m_timer.stop();
    if (!m_blinking)
        return;
    m_blinking = false;
    // The text controls follow the change at once: the caret stays on, still.
    QApplication::setCursorFlashTime(0);
}

void CaretBlink::input() {
    if (!m_blinking) {
        m_blinking = true;
        QApplication::setCursorFlashTime(m_flashMs);
    }
    m_timer.start();
}

bool CaretBlink::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the program passes here: only the type is looked at.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::InputMethod:
    case QEvent::Wheel:
        // One event reaches each widget up the chain; the window's is enough.
        if (watched->isWidgetType() || watched->isWindowType())
            input();
        break;
    default:
        break;
    }
    return false;
}

} // namespace arkivo::controls
