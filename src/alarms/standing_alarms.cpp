#include "alarms/standing_alarms.h"

#include "alarms/alarm_bell.h"
#include "alarms/three_step_alarm.h"
#include "platform/clock.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "settings/panel_link.h"
#include "sound/nuotit.h"

#include <QPointer>

namespace arkivo::alarms {

namespace {

QPointer<StandingAlarms> g_installed;

void ringChime(HourlyChime::Sound sound) {
    if (sound == HourlyChime::Sound::Tune) {
        sound::PlayNotationReported(sound::NamedTune(QStringLiteral("Tasa")));
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            platform::Delay(100);
        defaultBeep();
    }
}

// A failing step ends that alarm's start-up; the program goes on.
void startUp(ThreeStepAlarm* alarm) {
    if (alarm->startUpSteps(platform::programFolder()))
        alarm->readStoredSwitch();
}

} // namespace

StandingAlarms::StandingAlarms(QObject* parent) : QObject(parent) {
    // Installed before any start-up step: an alarm that rings now makes the
    // alarm clock, which must find its alarm here.
    g_installed = this;
    m_chime = new HourlyChime([] { return platform::clock().now(); }, ringChime, this);
    m_clock = new ThreeStepAlarm(AlarmOwner::alarmClock(), windowHost(), this);
    m_note2 = new ThreeStepAlarm(AlarmOwner::note2(), windowHost(), this);
    m_note1 = new ThreeStepAlarm(AlarmOwner::note1(), windowHost(), this);
    // In the order their windows were made at start before.
    startUp(m_clock);
    applyChimeMarks();
    startUp(m_note2);
    if (PanelLink* link = panelLink())
        if (link->markChecked(PanelMark::LayoutWithoutNote2))
            m_note2->trigger().stop(); // out of service in this layout
    startUp(m_note1);
}

StandingAlarms::~StandingAlarms() {
    if (g_installed == this)
        g_installed = nullptr;
}

void StandingAlarms::applyChimeMarks() {
    // The panel's three marks act as one choice, read in the order "none",
    // sound 1, sound 2, so the later one wins should stored marks ever disagree.
    PanelLink* link = panelLink();
    if (!link)
        return;
    const bool big = link->markChecked(PanelMark::ChimeSound2);
    const bool small = !big && link->markChecked(PanelMark::ChimeSound1);
    if (!big && !small && !link->markChecked(PanelMark::NoChime))
        return;
    m_chime->setSound(big ? HourlyChime::Sound::Tune : small ? HourlyChime::Sound::Beeps : HourlyChime::Sound::None);
}

StandingAlarms* standingAlarms() {
    return g_installed;
}

} // namespace arkivo::alarms
