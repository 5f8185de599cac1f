/*
 * Joins alarms to their windows. ringAlarm fetches or makes the pop-up and the alarm clock through
 * settings::longLived, shows the alarm and enables the clock's Timer1. windowHost bundles
 * ringAlarm, the default beep and a panel-indicator callback into an AlarmHost.
 */
#include "alarms/alarm_bell.h"

#include "alarms/kello.h"
#include "alarms/piip.h"
#include "controls/timer.h"
#include "platform/services.h"
#include "settings/panel_link.h"
#include "settings/window_registry.h"
#include "sound/kaiutin.h"
#include "sound/nuotit.h"

namespace arkivo::alarms {

bool ringAlarm(const QString& title, quint32 rgb) {
    // Neither window need have been opened before: the ring makes them.
    auto* piip = settings::longLived<TPiip>(settings::LongLived::AlarmPopup);
    auto* kello = settings::longLived<TKello>(settings::LongLived::AlarmClock);
    if (!piip || !kello)
        return false;
    piip->showAlarm(title, QColor::fromRgb(rgb));
    kello->Timer1->setEnabled(true);
    return true;
}

void defaultBeep() {
    sound::DefaultBeep();
}

AlarmHost windowHost() {
    AlarmHost host;
    host.ring = ringAlarm;
    host.beep = defaultBeep;
    // Does nothing when there is no panel link; the int is cast to AlarmIndicator.
    host.indicator = [](int image, bool visible) {
        if (PanelLink* link = panelLink())
            link->setAlarmIndicator(AlarmIndicator(image), visible);
    };
    return host;
}

} // namespace arkivo::alarms
