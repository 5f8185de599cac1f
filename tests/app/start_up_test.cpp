// The program's start: only the control panel (and the settings dialog it
// reads) is made; every stored alarm, note alarm, dated alarm, reminder and
// automatic lock still acts from the first second, making the window it needs.

#include "alarms/alarm_page.h"
#include "alarms/kello.h"
#include "alarms/piip.h"
#include "alarms/standing_alarms.h"
#include "alarms/three_step_alarm.h"
#include "app/control_panel.h"
#include "app/startup.h"
#include "calendar/kalenteri.h"
#include "calendar/muistuttaja.h"
#include "common/finnish_format.h"
#include "controls/timer.h"
#include "fakes.h"
#include "locker/lukitsin.h"
#include "qt_application.h"
#include "settings/window_registry.h"
#include "sound/nuotit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimerEvent>

#include <gtest/gtest.h>

namespace {

using arkivo::alarms::AlarmOwner;
using arkivo::alarms::ThreeStepAlarm;
using arkivo::settings::LongLived;

// Registry key that the panel reads its stored control states from. Tests write its "_Checked" and
// "_Enabled" values before start(), so createWindows finds them as choices left by an earlier run.
const QString kPanelKey = QStringLiteral("Software\\Arkivo\\WindowState\\Paneeli\\Koko");

// Each test owns its fake services (registry, clock, tone and shell), a notation player and a
// temporary folder. panel stays null until start(), so TearDown tears down only windows that were
// actually made.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        arkivo::test::ensureApplication();
        // Both named tunes get a short notation, so that alarms which play them by name produce
        // tones that the fake tone service can count.
        arkivo::sound::SetNamedTune(QStringLiteral("Voice"), QStringLiteral("O4N4C4"));
        arkivo::sound::SetNamedTune(QStringLiteral("Kello"), QStringLiteral("O4N4D4"));
        // A later start: the help animation has run.
        services.registry.writeString(kPanelKey, QStringLiteral("Timer1_Enabled"), QStringLiteral("False"));
    }
    void TearDown() override {
        // The stored-alarm test destroys the windows itself each round and sets panel to null.
        // This check keeps those windows from being destroyed a second time.
        if (panel)
            arkivo::app::destroyWindows();
    }

    // Only the window that createWindows returns is kept. Every other long-lived window is looked
    // up through madeLongLived, which gives null for one not made yet.
    void start() { panel = arkivo::app::createWindows(); }
    void showPanel() {
        panel->show();
        // Events from show are handled here, before any check, because some windows, such as the
        // locker, are made only when the panel is first shown.
        QCoreApplication::processEvents();
    }

    // An alarm stored switched on for `moment`, whose form `form` names an existing file.
    void storeAlarm(const AlarmOwner& owner, const QDateTime& moment, int form) {
        // The form number goes into the file name, so each form's file is distinct. The file gets
        // some content, and its path is stored under the value that kPathValues names for that
        // form.
        const QString file = dir.filePath(QStringLiteral("hälytys%1.txt").arg(form));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("herää");
        f.close();
        auto& reg = services.registry;
        reg.writeString(owner.key, QString::fromLatin1(ThreeStepAlarm::kPathValues[form]), file);
        // The moment is stored in ThreeStepAlarm's own text form and the switch is then turned on,
        // so the start reads an armed alarm.
        reg.writeString(owner.key, QStringLiteral("AlarmTime"), ThreeStepAlarm::momentText(moment));
        reg.writeBool(owner.key, owner.switchValue, owner.switchValue, true);
    }

    // One tick of the alarm's once-a-second poll.
    static void tick(ThreeStepAlarm* alarm) {
        // An inactive trigger would mean the alarm is not polling at all, and sending the event
        // anyway would hide that.
        ASSERT_TRUE(alarm->trigger().isActive());
        // The timer event goes straight to the trigger with its own id. One poll runs at once, and
        // the fake clock alone decides whether the moment has come.
        QTimerEvent event(alarm->trigger().timerId());
        QCoreApplication::sendEvent(&alarm->trigger(), &event);
    }

    int tones() const { return int(services.tone.tones().size()); }

    arkivo::test::TestServices services;
    arkivo::sound::NotationPlayer player;
    arkivo::sound::PlayerInstall install{player};
    QTemporaryDir dir;
    TForm1* panel = nullptr;
};

TEST_F(StartUpTest, OnlyThePanelIsMadeWhenNothingIsDueAndItReadsTheSettingsDialogsStoredChoices) {
    // The StayOnTop choice is stored under the settings dialog's key. The panel applies it on
    // activation without that dialog being made, which the loop below checks.
    services.registry.writeString(QStringLiteral("Software\\Arkivo\\WindowState\\Valikot"),
                                  QStringLiteral("StayOnTop_Checked"), QStringLiteral("True"));
    start();
    showPanel();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(panel, &activate);
    EXPECT_TRUE(panel->windowFlags() & Qt::WindowStaysOnTopHint) << "the dialog's stored choice";
    // Every long-lived window kind is checked, not just those with stored state. Nothing is due,
    // so none of them may exist yet.
    for (LongLived w :
         {LongLived::Reminder, LongLived::AlarmClock, LongLived::Note2, LongLived::Note1, LongLived::Settings,
          LongLived::Tape, LongLived::AlarmPopup, LongLived::Calendar, LongLived::TimeCheck, LongLived::Locker})
        EXPECT_EQ(arkivo::settings::madeLongLived(w), nullptr) << int(w);
    EXPECT_EQ(arkivo::settings::madeLongLived<TKalenteriAlarm>(LongLived::Calendar), nullptr);

    // The first opening makes the window, the next one shows the same.
    panel->showCalendar();
    QWidget* calendar = arkivo::settings::madeLongLived(LongLived::Calendar);
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    calendar->close();
    panel->showCalendar();
    EXPECT_EQ(arkivo::settings::madeLongLived(LongLived::Calendar), calendar);
}

TEST_F(StartUpTest, TheOpenCalendarNotesAndAlarmClockTickWithThePanelClockOnTheWholeSecond) {
    start();
    showPanel();
    panel->showAlarmClock();
    panel->showNote1();
    panel->showNote2();
    panel->showCalendar();
    QCoreApplication::processEvents();
    // A one-second timer of its own phase would wake the idle program once
    // more every second.
    int seconds = 0;
    // Every top-level widget's Timer children are walked, not only those of the windows just
    // opened. Any active one-second timer anywhere must therefore be aligned to whole seconds.
    for (QWidget* window : QApplication::topLevelWidgets())
        for (auto* timer : window->findChildren<arkivo::controls::Timer*>())
            if (timer->isActive() && timer->period() == 1000) {
                ++seconds;
                EXPECT_TRUE(timer->onWholeSeconds())
                    << window->objectName().toStdString() << " " << timer->objectName().toStdString();
            }
    EXPECT_GE(seconds, 5) << "the calendar's frame timers and the clocks of the notes and the alarm clock run";
}

TEST_F(StartUpTest, StoredAlarmsActWithoutTheirWindowsBeingOpened) {
    struct Case {
        const char* name;
        AlarmOwner owner;
        // A pointer to a StandingAlarms getter lets one loop reach the clock, note 1 and note 2
        // alarms through the same code.
        ThreeStepAlarm* (arkivo::alarms::StandingAlarms::*alarm)() const;
        LongLived window;
    };
    const Case cases[] = {
        {"alarm clock", AlarmOwner::alarmClock(), &arkivo::alarms::StandingAlarms::clock, LongLived::AlarmClock},
        {"note 1", AlarmOwner::note1(), &arkivo::alarms::StandingAlarms::note1, LongLived::Note1},
        {"note 2", AlarmOwner::note2(), &arkivo::alarms::StandingAlarms::note2, LongLived::Note2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Due a minute before the start: it rings as the start reads its switch.
        storeAlarm(c.owner, services.clock.now().addSecs(-60), 2);
        start();
        ThreeStepAlarm* alarm = (arkivo::alarms::standingAlarms()->*c.alarm)();
        // Whichever of the three alarms rang, firing makes the shared pop-up, titled from the
        // owner, and the alarm clock window, whose Timer1 plays the tune again.
        TPiip* piip = arkivo::settings::madeLongLived<TPiip>(LongLived::AlarmPopup);
        ASSERT_NE(piip, nullptr);
        EXPECT_TRUE(piip->isVisible());
        EXPECT_EQ(piip->ProLabel1->text(), c.owner.popupTitle);
        ASSERT_NE(arkivo::settings::madeLongLived<TKello>(LongLived::AlarmClock), nullptr);
        EXPECT_TRUE(arkivo::settings::madeLongLived<TKello>(LongLived::AlarmClock)->Timer1->isEnabled())
            << "the repeating tune";
        // An alarm that has rung is switched off, and exactly one open request reaches the fake
        // shell.
        EXPECT_FALSE(alarm->switchOn());
        EXPECT_EQ(services.shell.opened.size(), 1);
        // In the alarm clock's own case its window was already checked as made above, so only the
        // note cases are checked as unmade.
        if (c.window != LongLived::AlarmClock) {
            EXPECT_EQ(arkivo::settings::madeLongLived(c.window), nullptr) << "the note itself stays unmade";
        }
        // Each round starts with no windows, as a fresh program would. panel is nulled so TearDown
        // does not destroy again, and the shell log is cleared so the count of one holds for each
        // round.
        arkivo::app::destroyWindows();
        panel = nullptr;
        services.shell.opened.clear();
    }
}

TEST_F(StartUpTest, AnAlarmSetForLaterRingsAtItsMomentAndTheWindowMadeThenShowsItsState) {
    // The moment is an hour ahead, so the first tick, at the fake clock's present time, finds the
    // alarm not yet due.
    const QDateTime moment = services.clock.now().addSecs(3600);
    storeAlarm(AlarmOwner::note1(), moment, 1);
    start();
    ThreeStepAlarm* alarm = arkivo::alarms::standingAlarms()->note1();
    tick(alarm);
    EXPECT_TRUE(alarm->switchOn()) << "not yet";

    // Opened in between, the note shows what the running alarm holds.
    panel->showNote1();
    QWidget* note = arkivo::settings::madeLongLived(LongLived::Note1);
    ASSERT_NE(note, nullptr);
    auto* page = note->findChild<arkivo::alarms::AlarmPage*>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->switchBox()->isChecked());
    EXPECT_EQ(page->pathEdit(1)->text(), alarm->path(1));
    // Closing the note leaves the alarm running, and the next tick still fires it.
    note->close();

    // The clock moves to one second past the moment (for example, 12:00:00 gives 12:00:01), so the
    // next tick finds the alarm due, fires it and switches it off.
    services.clock.set(moment.addSecs(1));
    tick(alarm);
    EXPECT_FALSE(alarm->switchOn());
    EXPECT_EQ(services.shell.opened.size(), 1) << "form 1 shows its file";
}

TEST_F(StartUpTest, ADueDatedAlarmFiresAtStartAndMakesTheCalendarAndThePopUp) {
    // Today's date by the fake clock, in the short Finnish date form, is stored as alarm 7's date,
    // so that alarm is already due at start.
    const QString today = arkivo::fi::shortDate(services.clock.now().date());
    services.registry.writeString(QStringLiteral("Software\\Arkivo\\Kalenteri"), QStringLiteral("HälyAika7"), today);
    services.registry.writeString(QStringLiteral("Software\\Arkivo\\Kalenteri"), QStringLiteral("Teksti7"),
                                  QStringLiteral("Hammaslääkäri"));
    // The switch lives in its own key, under section "Hälytys päällä" and value "Häly7". It is
    // read back below as false, so firing clears it and a later start would not fire the alarm
    // again.
    services.registry.writeBool(QStringLiteral("Software\\Arkivo\\Kalenteri\\Hälytykset"),
                                QStringLiteral("Hälytys päällä"), QStringLiteral("Häly7"), true);
    start();
    TKalenteriAlarm* calendar = arkivo::settings::madeLongLived<TKalenteriAlarm>(LongLived::Calendar);
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    // The calendar opens on its alarms page, and the reminder window is also made and shown.
    EXPECT_EQ(calendar->activePage(), TKalenteriAlarm::Page::Alarms);
    ASSERT_NE(arkivo::settings::madeLongLived<TMuistuttaja>(LongLived::Reminder), nullptr);
    EXPECT_TRUE(arkivo::settings::madeLongLived<TMuistuttaja>(LongLived::Reminder)->isVisible());
    EXPECT_GT(tones(), 0) << "the tune Voice";
    EXPECT_FALSE(services.registry.readBool(QStringLiteral("Software\\Arkivo\\Kalenteri\\Hälytykset"),
                                            QStringLiteral("Hälytys päällä"), QStringLiteral("Häly7")));
}

TEST_F(StartUpTest, AStoredReminderRepeatsAtTheStoredIntervalWithoutTheCalendar) {
    // The panel's reminder box and the calendar's ten-minute choice are stored. The 600000 ms
    // checked below is 10 × 60 × 1000.
    services.registry.writeString(kPanelKey, QStringLiteral("CheckMuistuttaja_Checked"), QStringLiteral("True"));
    services.registry.writeString(QStringLiteral("Software\\Arkivo\\Kalenteri\\Mitat"),
                                  QStringLiteral("Radio10min_Checked"), QStringLiteral("True"));
    start();
    showPanel();
    auto* timer6 = panel->part<arkivo::controls::Timer>(QStringLiteral("Timer6"));
    ASSERT_NE(timer6, nullptr);
    EXPECT_TRUE(timer6->isEnabled());
    EXPECT_EQ(timer6->period(), 600000);
    ASSERT_NE(arkivo::settings::madeLongLived<TMuistuttaja>(LongLived::Reminder), nullptr);
    EXPECT_TRUE(arkivo::settings::madeLongLived<TMuistuttaja>(LongLived::Reminder)->isVisible());
    EXPECT_GT(tones(), 0);
    EXPECT_EQ(arkivo::settings::madeLongLived<TKalenteriAlarm>(LongLived::Calendar), nullptr)
        << "the calendar comes up at the first repetition";

    // The handler is called directly to run the first repetition without a ten-minute wait. Only
    // then is the calendar made and shown.
    panel->Timer6Timer();
    ASSERT_NE(arkivo::settings::madeLongLived<TKalenteriAlarm>(LongLived::Calendar), nullptr);
    EXPECT_TRUE(arkivo::settings::madeLongLived<TKalenteriAlarm>(LongLived::Calendar)->isVisible());
}

TEST_F(StartUpTest, TheAutomaticLockMakesAndShowsTheLockerAtTheFirstShow) {
    // All three lock choices are written so that none is left to a default: automatic lock on, the
    // two other options off.
    services.registry.writeString(kPanelKey, QStringLiteral("Lukitaan_Checked"), QStringLiteral("True"));
    services.registry.writeString(kPanelKey, QStringLiteral("LukitaanEi_Checked"), QStringLiteral("False"));
    services.registry.writeString(kPanelKey, QStringLiteral("Lukitus_Checked"), QStringLiteral("False"));
    start();
    // start() alone does not make the locker. It appears only once the panel has been shown, and
    // it is already locked at that point.
    EXPECT_EQ(arkivo::settings::madeLongLived(LongLived::Locker), nullptr);
    showPanel();
    auto* locker = qobject_cast<TLukitsin*>(arkivo::settings::madeLongLived(LongLived::Locker));
    ASSERT_NE(locker, nullptr);
    EXPECT_TRUE(locker->isVisible());
    EXPECT_TRUE(locker->engine().locked());
}

} // namespace
