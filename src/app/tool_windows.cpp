#include "app/tool_windows.h"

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

void showOnce(QWidget* window, bool modal) {
    if (!window)
        return;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (modal)
        window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace arkivo::app
