/*
 * Runs the calendar's dated alarms and the reminder on the real windows. startDatedAlarms makes
 * the alarms once, routes their firing into the single Reminder returned by reminder(), and then
 * loads them. WindowActions carries out the reminder's steps: the timer and the active flag go
 * through the control panel link, and the calendar and the pop-up through the window registry.
 * Each step does nothing where its panel or window is missing.
 */
#include "calendar/reminder_windows.h"

#include "calendar/alarm_registry_store.h"
#include "calendar/alarms_page.h"
#include "calendar/dated_alarms.h"
#include "calendar/kalenteri.h"
#include "calendar/muistuttaja.h"
#include "calendar/reminder.h"
#include "platform/clock.h"
#include "platform/event_wait_painter.h"
#include "platform/services.h"
#include "settings/panel_link.h"
#include "settings/window_registry.h"
#include "sound/nuotit.h"

#include <QPointer>

namespace arkivo::calendar {

namespace {

using settings::LongLived;

// Guarded pointer: it turns null when the parent destroys the StandingDatedAlarms that holds the
// alarms.
QPointer<DatedAlarms> g_datedAlarms;

QDate today() {
    return platform::clock().now().date();
}

// The thirty dated alarms over the registry, for the run.
class StandingDatedAlarms : public QObject {
public:
    explicit StandingDatedAlarms(QObject* parent) : QObject(parent) {}
    // store is declared before alarms, so it is built first; alarms is built from it.
    AlarmRegistryStore store;
    DatedAlarms alarms{store, &today, this};
};

TKalenteriAlarm* madeCalendar() {
    return qobject_cast<TKalenteriAlarm*>(settings::madeLongLived(LongLived::Calendar));
}

TMuistuttaja* madePopup() {
    return qobject_cast<TMuistuttaja*>(settings::madeLongLived(LongLived::Reminder));
}

class WindowActions final : public ReminderActions {
public:
    // When the calendar has been made, its alarm page gives the live choice; otherwise the stored
    // choice is read.
    int chosenInterval() const override {
        if (TKalenteriAlarm* calendar = madeCalendar())
            return calendar->alarms()->reminderInterval();
        return AlarmsPage::storedReminderInterval();
    }
    bool active() const override {
        const PanelLink* panel = panelLink();
        // Without a panel link the reminder counts as inactive.
        return panel && panel->reminderActive();
    }
    void setActive(bool on) override {
        // The panel's flag and the pop-up's twin are set together, so both show the same state.
        if (PanelLink* panel = panelLink())
            panel->setReminderActive(on);
        if (TMuistuttaja* popup = madePopup())
            popup->setReminderFlag(on);
    }
    void startTimer(int ms) override {
        if (PanelLink* panel = panelLink())
            panel->startReminderTimer(ms);
    }
    void stopTimer() override {
        if (PanelLink* panel = panelLink())
            panel->stopReminderTimer();
    }
    void showCalendar() override {
        if (auto* calendar = settings::longLived<TKalenteriAlarm>(LongLived::Calendar))
            calendar->showOnAlarms();
    }
    void setPopupLayout(bool reminder) override {
        if (auto* popup = settings::longLived<TMuistuttaja>(LongLived::Reminder))
            popup->setReminderLayout(reminder);
    }
    void showPopup(const QString& caption) override {
        auto* popup = settings::longLived<TMuistuttaja>(LongLived::Reminder);
        if (!popup)
            return;
        if (!caption.isEmpty())
            popup->setWindowTitle(caption);
        popup->showPopup();
    }
    // The calendar and the pop-up are on the screen, painted, before the tune
    // holds the program.
    void playTune() override {
        if (TKalenteriAlarm* calendar = madeCalendar())
            platform::PaintBeforeTune(calendar);
        if (TMuistuttaja* popup = madePopup())
            platform::PaintBeforeTune(popup);
        sound::PlayNotationReported(sound::NamedTune(QStringLiteral("Voice")));
    }
    void closeWindows() override {
        if (TKalenteriAlarm* calendar = madeCalendar())
            calendar->close();
        if (TMuistuttaja* popup = madePopup())
            popup->close();
    }
};

} // namespace

DatedAlarms* startDatedAlarms(QObject* parent) {
    auto* standing = new StandingDatedAlarms(parent);
    g_datedAlarms = &standing->alarms;
    // The connection is made before load, so a due slot that fires while loading already reaches
    // the reminder. Using the alarms object as context ends the connection with it. The slot
    // number is not used.
    QObject::connect(g_datedAlarms, &DatedAlarms::firing, g_datedAlarms, [](int) { reminder().alarmFiring(); });
    g_datedAlarms->load();
    return g_datedAlarms;
}

DatedAlarms* datedAlarms() {
    return g_datedAlarms;
}

Reminder& reminder() {
    // Made on the first call and kept for the run. actions is declared first, so it is destroyed
    // after the Reminder that refers to it.
    static WindowActions actions;
    static Reminder run(actions, &today);
    return run;
}

} // namespace arkivo::calendar
