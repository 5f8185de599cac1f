#include "calendar/reminder.h"

#include "calendar/alarm_registry_store.h"
#include "calendar/alarms_page.h"
#include "calendar/dated_alarms.h"
#include "calendar/kalenteri.h"
#include "calendar/muistuttaja.h"
#include "common/finnish_format.h"
#include "controls/timer.h"
#include "platform/clock.h"
#include "platform/event_wait_painter.h"
#include "platform/services.h"
#include "settings/window_registry.h"
#include "sound/nuotit.h"

#include <QAbstractButton>
#include <QPointer>

namespace arkivo::calendar {

namespace {

QPointer<controls::Timer> g_timer;
QPointer<QAbstractButton> g_flag;
QPointer<DatedAlarms> g_datedAlarms;

// The thirty dated alarms over the registry, for the run.
class StandingDatedAlarms : public QObject {
public:
    explicit StandingDatedAlarms(QObject* parent) : QObject(parent) {}
    AlarmRegistryStore store;
    DatedAlarms alarms{store, [] { return platform::clock().now().date(); }, this};
};

int chosenInterval() {
    if (TKalenteriAlarm* calendar = TKalenteriAlarm::instance())
        return calendar->alarms()->reminderInterval();
    return AlarmsPage::storedReminderInterval();
}

// The window made when it does not exist yet (null without a maker: tests).
TKalenteriAlarm* calendarWindow() {
    if (TKalenteriAlarm* calendar = TKalenteriAlarm::instance())
        return calendar;
    return settings::longLived<TKalenteriAlarm>(settings::LongLived::Calendar);
}

TMuistuttaja* popupWindow() {
    if (TMuistuttaja* popup = TMuistuttaja::instance())
        return popup;
    return settings::longLived<TMuistuttaja>(settings::LongLived::Reminder);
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
    TMuistuttaja* popup = popupWindow();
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

DatedAlarms* startDatedAlarms(QObject* parent) {
    auto* standing = new StandingDatedAlarms(parent);
    g_datedAlarms = &standing->alarms;
    QObject::connect(g_datedAlarms, &DatedAlarms::firing, g_datedAlarms, [](int) { alarmFiring(); });
    g_datedAlarms->load();
    return g_datedAlarms;
}

DatedAlarms* datedAlarms() {
    return g_datedAlarms;
}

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
    if (TKalenteriAlarm* calendar = calendarWindow())
        calendar->showOnAlarms();
    showPopup(QStringLiteral("Kalenterin hälytys - Tänään on "));
    playTune();
}

void reminderTick() {
    if (TMuistuttaja* popup = popupWindow())
        popup->setReminderLayout(true);
    showPopup(QStringLiteral("Muistuttaja - Tänään on "));
    if (TKalenteriAlarm* calendar = calendarWindow())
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
    if (TMuistuttaja* popup = popupWindow())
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
