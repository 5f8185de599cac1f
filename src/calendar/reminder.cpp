#include "calendar/reminder.h"

#include "calendar/alarms_page.h"
#include "calendar/kalenteri.h"
#include "calendar/muistuttaja.h"
#include "common/finnish_format.h"
#include "controls/timer.h"
#include "platform/clock.h"
#include "platform/event_wait_painter.h"
#include "platform/services.h"
#include "sound/nuotit.h"

#include <QAbstractButton>
#include <QPointer>

namespace arkivo::calendar {

namespace {

QPointer<controls::Timer> g_timer;
QPointer<QAbstractButton> g_flag;

int chosenInterval() {
    TKalenteriAlarm* calendar = TKalenteriAlarm::instance();
    return calendar ? calendar->alarms()->reminderInterval() : 0;
}

void setFlag(bool on) {
    if (g_flag)
        g_flag->setChecked(on);
    if (TMuistuttaja* popup = TMuistuttaja::instance())
        popup->setReminderFlag(on);
}

void startTimer(int ms) {
    if (!g_timer)
        return;
    g_timer->setIntervalKeepingState(ms);
    g_timer->setEnabled(true);
}

void showPopup(const QString& captionStart) {
    TMuistuttaja* popup = TMuistuttaja::instance();
    if (!popup)
        return;
    popup->setWindowTitle(captionStart + fi::shortDate(platform::clock().now().date()));
    popup->showPopup();
}

// The calendar and the pop-up are on the screen, painted, before the tune
// holds the program.
void playTune() {
    if (TKalenteriAlarm* calendar = TKalenteriAlarm::instance())
        platform::PaintBeforeTune(calendar);
    if (TMuistuttaja* popup = TMuistuttaja::instance())
        platform::PaintBeforeTune(popup);
    sound::PlayNotationReported(sound::NamedTune(QStringLiteral("Voice")));
}

void closeBoth() {
    if (TKalenteriAlarm* calendar = TKalenteriAlarm::instance())
        calendar->close();
    if (TMuistuttaja* popup = TMuistuttaja::instance())
        popup->close();
}

} // namespace

void setReminderControls(controls::Timer* timer, QAbstractButton* flag) {
    g_timer = timer;
    g_flag = flag;
}

bool reminderActive() {
    return g_flag ? g_flag->isChecked() : false;
}

void stopReminderTimer() {
    if (g_timer)
        g_timer->setEnabled(false);
}

void alarmFiring() {
    const int interval = chosenInterval();
    if (interval > 0)
        startTimer(interval);
    else
        stopReminderTimer();
    if (TKalenteriAlarm* calendar = TKalenteriAlarm::instance())
        calendar->showOnAlarms();
    showPopup(QStringLiteral("Kalenterin hälytys - Tänään on "));
    playTune();
}

void reminderTick() {
    if (TMuistuttaja* popup = TMuistuttaja::instance())
        popup->setReminderLayout(true);
    showPopup(QStringLiteral("Muistuttaja - Tänään on "));
    if (TKalenteriAlarm* calendar = TKalenteriAlarm::instance())
        calendar->showOnAlarms();
    playTune();
}

void resumeReminder() {
    if (!reminderActive())
        return;
    const int interval = chosenInterval();
    if (interval > 0)
        startTimer(interval);
    else if (g_timer)
        g_timer->setEnabled(true);
    if (TMuistuttaja* popup = TMuistuttaja::instance())
        popup->showPopup();
    playTune();
}

void SuljeClick() {
    const int interval = chosenInterval();
    if (interval > 0) {
        startTimer(interval);
        setFlag(true);
        if (TMuistuttaja* popup = TMuistuttaja::instance())
            popup->setReminderLayout(true);
    }
    closeBoth();
}

void LopetaClick() {
    stopReminderTimer();
    setFlag(false);
    if (TMuistuttaja* popup = TMuistuttaja::instance())
        popup->setReminderLayout(false);
    closeBoth();
}

void JatkaClick() {
    closeBoth();
}

} // namespace arkivo::calendar
