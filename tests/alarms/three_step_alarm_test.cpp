/*
 * Tests ThreeStepAlarm directly. World supplies an AlarmHost whose lambdas record rings, beeps and
 * indicator changes. tick advances the fake clock one second at a time and fires only while the
 * trigger is enabled, as the polling timer would. The tests cover the strict comparison with the
 * moment, the switch-off after a ring, and the info panel when no form can ring. They also cover
 * path trimming and storage, the stored moment text, and start-up from values already in the
 * registry, where a missing pop-up turns the ring into one beep.
 */
#include "alarms/three_step_alarm.h"

#include "alarm_test_support.h"
#include "engine_fakes.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using arkivo::alarms::AlarmHost;
using arkivo::alarms::AlarmOwner;
using arkivo::alarms::ThreeStepAlarm;

// Records what the alarm does outside itself, in order, as "open:<name>",
// "ring:<title>", "beep" and "indicator:<n>:<0|1>".
struct World {
    arkivo::test::EngineTestServices services;
    arkivo::test::AlarmFiles files;
    QStringList events;
    bool popupExists = true;

    // ring returns false while popupExists is false; the start-up test shows the alarm then beeps
    // instead.
    AlarmHost host() {
        AlarmHost h;
        h.ring = [this](const QString& title, quint32) {
            if (!popupExists)
                return false;
            events << QStringLiteral("ring:") + title;
            return true;
        };
        h.beep = [this] { events << QStringLiteral("beep"); };
        h.indicator = [this](int image, bool on) {
            events << QStringLiteral("indicator:%1:%2").arg(image).arg(on ? 1 : 0);
        };
        return h;
    }
    // Shell opens, by file name, merged into the event list.
    QStringList timeline() const {
        QStringList out = events;
        for (const QString& p : services.shell.opened)
            out << QStringLiteral("open:") + p.section(u'/', -1);
        return out;
    }
    QString stored(const AlarmOwner& o) const {
        return services.registry.readString(o.key + u'\\' + o.switchValue, o.switchValue);
    }
    void tick(ThreeStepAlarm& alarm, int seconds) {
        for (int i = 0; i < seconds; ++i) {
            services.clock.advance(1000);
            if (alarm.triggerEnabled())
                alarm.fire();
        }
    }
};

class ThreeStepAlarmTest : public ::testing::Test {
protected:
    World w;
};

// Only form index 0 is set, so a ring opens that file and records no pop-up ring, just the
// indicator on at switch-on and off after the ring.
TEST_F(ThreeStepAlarmTest, MomentOneMinuteAheadRingsOnceThenSwitchesOff) {
    ThreeStepAlarm alarm(AlarmOwner::alarmClock(), w.host());
    alarm.setPath(0, w.files.make("herätys.wav"));
    alarm.changeTime(w.services.clock.now().time().addSecs(60));
    alarm.setSwitch(true);
    EXPECT_TRUE(alarm.triggerEnabled());
    EXPECT_EQ(alarm.switchCaption(), QStringLiteral("&Hälytys päällä"));
    EXPECT_EQ(w.stored(alarm.owner()), QStringLiteral("1"));

    // 60 ticks reach the moment exactly; the 61st passes it.
    w.tick(alarm, 60); // at the moment itself nothing rings: the comparison is strict
    EXPECT_TRUE(w.services.shell.opened.isEmpty());
    w.tick(alarm, 1);
    EXPECT_EQ(w.services.shell.opened.size(), 1);
    // Switched off after the ring, so further ticks fire nothing.
    w.tick(alarm, 5);
    EXPECT_EQ(w.services.shell.opened.size(), 1);

    EXPECT_FALSE(alarm.switchOn());
    EXPECT_FALSE(alarm.triggerEnabled());
    EXPECT_EQ(alarm.switchCaption(), QStringLiteral("&Hälytys päälle"));
    EXPECT_EQ(w.stored(alarm.owner()), QStringLiteral("0"));
    EXPECT_EQ(w.events, (QStringList{"indicator:5:1", "indicator:5:0"}));
}

// A moment already passed rings at once when switched on, and the switch goes straight back off.
TEST_F(ThreeStepAlarmTest, PassedMomentRingsAtSwitchOn) {
    ThreeStepAlarm alarm(AlarmOwner::note1(), w.host());
    alarm.setPath(1, w.files.make("muistio.txt"));
    alarm.changeTime(w.services.clock.now().time().addSecs(-60));
    alarm.setSwitch(true);
    EXPECT_EQ(w.services.shell.opened.size(), 1);
    EXPECT_FALSE(alarm.switchOn());
    EXPECT_EQ(w.stored(alarm.owner()), QStringLiteral("0"));
    EXPECT_EQ(w.events, (QStringList{"indicator:3:1", "indicator:3:0"}));
}

// When no form has a usable file, whether paths are empty or files are missing, switching on is
// refused. The info panel shows, the stored switch stays "0" and nothing polls.
TEST_F(ThreeStepAlarmTest, NoAvailableFormBringsUpTheInfoPanel) {
    struct Case {
        const char* name;
        QString path; // given to every form
    };
    const Case cases[] = {{"all empty", QString()}, {"missing files", w.files.missing("poissa.wav")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreeStepAlarm alarm(AlarmOwner::note2(), w.host());
        for (int form = 0; form < 3; ++form)
            alarm.setPath(form, c.path);
        alarm.changeTime(w.services.clock.now().time().addSecs(600));
        alarm.setSwitch(true);
        EXPECT_FALSE(alarm.switchOn());
        EXPECT_TRUE(alarm.infoPanelVisible());
        EXPECT_EQ(w.stored(alarm.owner()), QStringLiteral("0"));
        EXPECT_FALSE(alarm.triggerEnabled());
        alarm.hideInfoPanel(); // a browse button
        EXPECT_FALSE(alarm.infoPanelVisible());
    }
}

// A test button's state is decided when the path is set, not when the file goes. Setting the
// trimmed path again checks the file and disables the button. Switching off with no button enabled
// shows the info panel.
TEST_F(ThreeStepAlarmTest, SwitchingOffWithNoTestButtonEnabledAlsoShowsTheInfoPanel) {
    ThreeStepAlarm alarm(AlarmOwner::alarmClock(), w.host());
    const QString file = w.files.make("a.wav");
    alarm.setPath(0, file);
    alarm.changeTime(w.services.clock.now().time().addSecs(600));
    alarm.setSwitch(true);
    ASSERT_TRUE(alarm.switchOn());
    QFile::remove(file);
    EXPECT_TRUE(alarm.testEnabled(0)) << "a deleted file keeps its button until the path changes";
    alarm.setPath(0, QStringLiteral("  ") + file + QStringLiteral("  "));
    EXPECT_FALSE(alarm.testEnabled(0));
    EXPECT_FALSE(alarm.infoPanelVisible());
    alarm.setSwitch(false);
    EXPECT_TRUE(alarm.infoPanelVisible());
}

// The sound file is deleted after switch-on, so the ring skips form 0 and only opens b.txt.
TEST_F(ThreeStepAlarmTest, DeletedFileIsSkippedAtFiring) {
    ThreeStepAlarm alarm(AlarmOwner::alarmClock(), w.host());
    const QString sound = w.files.make("a.wav");
    alarm.setPath(0, sound);
    alarm.setPath(1, w.files.make("b.txt"));
    alarm.changeTime(w.services.clock.now().time().addSecs(5));
    alarm.setSwitch(true);
    QFile::remove(sound);
    w.tick(alarm, 6);
    EXPECT_EQ(w.timeline(), (QStringList{"indicator:5:1", "indicator:5:0", "open:b.txt"}));
}

TEST_F(ThreeStepAlarmTest, AllThreeFormsRingInOrder) {
    ThreeStepAlarm alarm(AlarmOwner::alarmClock(), w.host());
    alarm.setPath(0, w.files.make("1.wav"));
    alarm.setPath(1, w.files.make("2.txt"));
    alarm.setPath(2, w.files.make("3.htm"));
    // Cleared after the paths are set, and events after switch-on, so only what the firing does is
    // left.
    w.services.shell.opened.clear();
    alarm.changeTime(w.services.clock.now().time().addSecs(2));
    alarm.setSwitch(true);
    w.events.clear();
    // The pop-up comes after the third file opens: the shell log is merged after the
    // events, so check the order within each and the ring against the opens.
    w.tick(alarm, 3);
    EXPECT_EQ(w.services.shell.opened.size(), 3);
    QStringList opened;
    for (const QString& p : w.services.shell.opened)
        opened << p.section(u'/', -1);
    EXPECT_EQ(opened, (QStringList{"1.wav", "2.txt", "3.htm"}));
    // The pop-up ring is recorded before the indicator goes off.
    EXPECT_EQ(w.events, (QStringList{"ring:HERÄTYSKELLO", "indicator:5:0"}));
}

// Leading and trailing spaces are dropped before the path is stored under SoundFileName. The
// dialog folder becomes the file's own folder.
TEST_F(ThreeStepAlarmTest, PathsAreTrimmedStoredAndDialogFolderFollows) {
    ThreeStepAlarm alarm(AlarmOwner::alarmClock(), w.host());
    const QString file = w.files.make("soitto.mp3");
    alarm.setPath(0, QStringLiteral("   ") + file + QStringLiteral(" "));
    EXPECT_EQ(w.services.registry.readString(alarm.owner().key, "SoundFileName"), file);
    EXPECT_EQ(alarm.dialogFolder(0), w.files.folder());
    EXPECT_TRUE(alarm.testEnabled(0));
    alarm.test(0);
    EXPECT_EQ(w.services.shell.opened, QStringList{file});
}

// Changing the date keeps the time of day and stores the new moment in the d.M.yyyy H:mm:ss text.
TEST_F(ThreeStepAlarmTest, DateChangeKeepsTheTimeAndStoresTheMoment) {
    ThreeStepAlarm alarm(AlarmOwner::alarmClock(), w.host());
    alarm.setMoment(QDateTime(QDate(2026, 12, 11), QTime(7, 30)));
    alarm.changeDate(QDate(2026, 12, 24));
    EXPECT_EQ(alarm.moment(), QDateTime(QDate(2026, 12, 24), QTime(7, 30)));
    EXPECT_EQ(w.services.registry.readString(alarm.owner().key, "AlarmTime"), QStringLiteral("24.12.2026 7:30:00"));
    EXPECT_FALSE(alarm.triggerEnabled()) << "no form available: nothing to poll for";
}

// A moment at midnight is written as the date alone; both forms parse back to the same QDateTime,
// and an ISO-style text does not parse.
TEST_F(ThreeStepAlarmTest, MomentTextLeavesMidnightOutAndReadsBack) {
    const QDateTime cases[] = {QDateTime(QDate(2027, 1, 5), QTime(0, 0)),
                               QDateTime(QDate(2026, 3, 9), QTime(18, 4, 5))};
    EXPECT_EQ(ThreeStepAlarm::momentText(cases[0]), QStringLiteral("5.1.2027"));
    EXPECT_EQ(ThreeStepAlarm::momentText(cases[1]), QStringLiteral("9.3.2026 18:04:05"));
    for (const QDateTime& dt : cases)
        EXPECT_EQ(ThreeStepAlarm::parseMomentText(ThreeStepAlarm::momentText(dt)), dt);
    EXPECT_FALSE(ThreeStepAlarm::parseMomentText(QStringLiteral("2026-03-09 18:04")));
}

// Each owner gets a stored on switch, a passed moment and a pop-up file, while the pop-up does not
// exist. startUpSteps with the program folder runs its check while the switch still reads off.
// readStoredSwitch then switches on and rings, which opens the pop-up file, beeps once and stores
// "0".
TEST_F(ThreeStepAlarmTest, StoredOnWithPassedMomentBeepsOnceAndSwitchesOffAtStartUp) {
    // Form 3 at start-up: the pop-up does not exist yet. Every owner answers
    // with a single beep and switches off, so the alarm does not stay on.
    struct Case {
        AlarmOwner owner;
        QStringList events;
    };
    const Case cases[] = {
        {AlarmOwner::alarmClock(), {"indicator:5:1", "beep", "indicator:5:0"}},
        {AlarmOwner::note1(), {"indicator:3:1", "beep", "indicator:3:0"}},
        {AlarmOwner::note2(), {"indicator:4:1", "beep", "indicator:4:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner.popupTitle.toStdString());
        w.events.clear();
        w.services.shell.opened.clear();
        w.popupExists = false;
        auto& reg = w.services.registry;
        const QString piip = w.files.make("muistutus.txt");
        reg.writeString(c.owner.key, "PiipTextFileName", piip);
        reg.writeString(c.owner.key, "AlarmTime", "11.12.2026 6:00:00");
        reg.writeBool(c.owner.key, c.owner.switchValue, c.owner.switchValue, true);

        ThreeStepAlarm alarm(c.owner, w.host());
        ASSERT_TRUE(alarm.startUpSteps(QStringLiteral("/ohjelma")));
        // With no path stored, the dialog folder falls back to the folder given to startUpSteps.
        EXPECT_EQ(alarm.dialogFolder(0), QStringLiteral("/ohjelma"));
        EXPECT_TRUE(w.services.shell.opened.isEmpty()) << "the switch is still off at the first check";
        alarm.readStoredSwitch();
        EXPECT_FALSE(alarm.switchOn());
        EXPECT_EQ(w.stored(c.owner), QStringLiteral("0"));
        EXPECT_EQ(w.services.shell.opened, QStringList{piip});
        EXPECT_EQ(w.events, c.events);
    }
}

// startUpSteps stops with false at an AlarmTime it cannot read. The path step before it has
// already trimmed and re-stored SoundFileName and enabled its test button.
TEST_F(ThreeStepAlarmTest, StartUpStopsAtAMomentThatDoesNotRead) {
    auto& reg = w.services.registry;
    const AlarmOwner owner = AlarmOwner::alarmClock();
    reg.writeString(owner.key, "SoundFileName", "  " + w.files.make("s.wav"));
    reg.writeString(owner.key, "AlarmTime", "12/11/2026 06:00 PM");
    ThreeStepAlarm alarm(owner, w.host());
    EXPECT_FALSE(alarm.startUpSteps(QString()));
    EXPECT_TRUE(alarm.testEnabled(0));
    EXPECT_FALSE(reg.readString(owner.key, "SoundFileName").startsWith(u' '));
}

} // namespace
