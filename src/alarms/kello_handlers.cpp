// The alarm clock's show, close and key handling, its timers and the countdown page switch.

#include "alarms/kello.h"

#include "alarms/ajastin_page.h"
#include "alarms/alarm_bell.h"
#include "alarms/alarm_page.h"
#include "alarms/piip.h"
#include "alarms/three_step_alarm.h"
#include "common/finnish_format.h"
#include "controls/bevel_panel.h"
#include "controls/dot_matrix_display.h"
#include "controls/timer.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "settings/attach_tool_window.h"
#include "settings/window_registry.h"
#include "sound/nuotit.h"

#include <QCloseEvent>
#include <QLabel>

using namespace arkivo;

void TKello::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A minimise or restore keeps the page, the height and the pickers as they were.
    if (isMinimiseOrRestore(event))
        return; // a restore keeps the page and the pickers as the user left them
    // Any other show comes back on the alarm page at full height, even if the window was closed on
    // the countdown page.
    resize(width(), 421);
    m_ajastin->hide();
    m_toolbar->show();
    m_displayFrame->show();
    m_alarmPage->show();
    setWindowTitle(QStringLiteral("Herätyskello"));
    Timer3->setEnabled(true);
    // An alarm that is switched on keeps its moment; otherwise the pickers start from the current
    // time.
    if (!m_alarm->switchOn())
        m_alarm->setMoment(platform::clock().now());
}

void TKello::closeEvent(QCloseEvent* event) {
    // Closing only stops the clock tick and the countdown comparison; Timer1 keeps ringing.
    Timer3->setEnabled(false);
    m_ajastin->windowClosed();
    QWidget::closeEvent(event);
}

void TKello::Timer3Timer() {
    LCDLabel1->setCaption(fi::formatDateTime(QStringLiteral("hh:mm:ss dd.mm.yy"), platform::clock().now()));
}

void TKello::Timer1Timer() {
    // The pop-up appears only for the countdown page, but the tune plays on every tick.
    if (m_ajastin->isVisible())
        if (auto* piip = settings::madeLongLived<TPiip>(settings::LongLived::AlarmPopup))
            piip->showAlarm(QStringLiteral("AJASTIN"));
    sound::PlayNotationReported(sound::NamedTune(QStringLiteral("Kello")));
}

void TKello::silence() {
    Timer1->setEnabled(false);
    // Unlike stopRinging, silencing also sets the countdown back to zero.
    m_ajastin->silenced();
}

void TKello::stopRinging() {
    Timer1->setEnabled(false);
}

void TKello::openAjastin() {
    m_toolbar->hide();
    m_displayFrame->hide();
    m_alarmPage->hide();
    m_ajastin->show();
    m_ajastin->raise();
    resize(width(), 280);
    setWindowTitle(QStringLiteral("Ajastin"));
    // The background goes flat here; closeAjastin raises it again.
    ProPanel1->setBevel3D(false);
    ProPanel1->setOuterBevel(controls::BevelPanel::Bevel::None);
}

void TKello::closeAjastin() {
    m_ajastin->hide();
    m_toolbar->show();
    m_displayFrame->show();
    m_alarmPage->show();
    resize(width(), 421);
    setWindowTitle(QStringLiteral("Herätyskello"));
    ProPanel1->setBevel3D(true);
    ProPanel1->setOuterBevel(controls::BevelPanel::Bevel::Raised);
}
