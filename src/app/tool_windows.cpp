#include "app/tool_windows.h"

#include <QTimer>

#include <malloc.h>

namespace arkivo::app {

ToolWindow ToolWindow::madeBy(std::function<QWidget*()> make) {
    ToolWindow t;
    t.m_make = std::move(make);
    return t;
}

QWidget* ToolWindow::get() {
    if (!m_window && m_make)
        m_window = m_make();
    return m_window;
}

void giveBackFreedMemory() {
    // Once the event that closed the window is done: what the window freed
    // goes back to the system rather than staying with the allocator.
    QTimer::singleShot(0, [] { malloc_trim(0); });
}

void showOnce(QWidget* window, bool modal) {
    if (!window)
        return;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, [] { giveBackFreedMemory(); });
    if (modal)
        window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace arkivo::app
