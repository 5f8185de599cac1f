/*
 * Gives each tool window shared behaviour through event filters. attachToolWindow() can centre the
 * window on the primary screen's available area, then parents a ToolWindowFilter to it, so the
 * filter lives and dies with the window and handles F1, activation and show. installProgramHints()
 * sets the tooltip palette and adds one application-wide HintPause filter that shows tooltips for
 * a fixed time. bringToFront() and isMinimiseOrRestore() are small helpers used by the windows'
 * commands and filters.
 */
#include "settings/attach_tool_window.h"

#include "platform/help.h"
#include "platform/services.h"
#include "settings/panel_link.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

namespace arkivo {

namespace {

constexpr int kHintPauseMs = 5000;

class ToolWindowFilter : public QObject {
public:
    ToolWindowFilter(QWidget* window, ToolWindowSetup setup) : QObject(window), m_setup(std::move(setup)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only events sent to the window itself are handled; F1 reaches it when no child control
        // takes the key.
        if (watched != parent())
            return false;
        // helpNow is called at the key press, so the topic follows the page shown then; returning
        // true keeps F1 from going further.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            (!m_setup.help.isEmpty() || m_setup.helpNow)) {
            // Keys no control takes come up to the window, F1 among them.
            platform::help().show(m_setup.helpNow ? m_setup.helpNow() : m_setup.help);
            return true;
        }
        if (event->type() == QEvent::WindowActivate) {
            if (PanelLink* link = panelLink())
                link->setHandleGrey();
        } else if (event->type() == QEvent::Show && !isMinimiseOrRestore(event) && m_setup.picture) {
            if (PanelLink* link = panelLink()) {
                const QPixmap picture = link->backgroundPicture();
                if (!picture.isNull())
                    m_setup.picture(picture);
            }
        }
        // Everything else goes on to the window unchanged.
        return false;
    }

private:
    ToolWindowSetup m_setup;
};

class HintPause : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // As an application-wide filter this sees every object's events; it takes only tooltips of
        // widgets that have text and a negative (default) duration.
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->toolTip().isEmpty() || widget->toolTipDuration() >= 0)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        // The tooltip is shown here with a 5-second duration; returning true stops Qt from showing
        // its own with the default duration.
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), kHintPauseMs);
        return true;
    }
};

} // namespace

void attachToolWindow(QWidget* window, ToolWindowSetup setup) {
    // Centring happens here, before the caller attaches stored placement, so a stored position
    // moves the window afterwards.
    if (setup.centre)
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
    // The filter's QObject parent is the window, which owns and deletes it.
    new ToolWindowFilter(window, std::move(setup));
}

bool isMinimiseOrRestore(const QEvent* event) {
    // Qt marks events coming from the window system as spontaneous; a show from show() is not.
    return event->spontaneous();
}

void bringToFront(QWidget* window) {
    if (!window)
        return;
    // A minimised window is restored, any other is shown; raising and activating then bring it to
    // the front.
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

void installProgramHints() {
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0x80)); // $80FFFF
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);
    // The static QPointer keeps a second call from installing another filter, while the palette is
    // still set on every call.
    static QPointer<HintPause> pause;
    if (!pause) {
        pause = new HintPause;
        pause->setParent(qApp);
        qApp->installEventFilter(pause);
    }
}

} // namespace arkivo
