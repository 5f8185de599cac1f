/*
 * Checks the locker's state machine and its break-in log without any window. A Recorder stands in
 * for the LockerActions that a LockEngine calls, so the effects of each event can be read back as
 * words, in the order the engine set them off. The transition test runs one engine, after
 * setPassword, through a fixed series of events, so each step starts from the state the earlier
 * steps left. At every step it compares the Parts bitset the engine reports and the recorded
 * effects. The log test points the shared services' registry at a file-backed store and reloads
 * that store to show that the lines persist.
 */
#include "locker/break_in_log.h"
#include "locker/lock_engine.h"

#include "engine_fakes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using arkivo::locker::LockEngine;
using arkivo::locker::Part;
using arkivo::locker::Parts;

// Records the effects in order, one word each.
struct Recorder : arkivo::locker::LockerActions {
    QStringList effects;
    // partsChanged records nothing, so an effects list names only the visible actions, and a
    // change of parts is checked through parts() instead.
    void partsChanged() override {}
    void dial() override { effects << "dial"; }
    void addLogLine() override { effects << "log"; }
    void message(const QString& text) override { effects << "message " + text; }
    void startAlarm() override { effects << "alarm on"; }
    void stopAlarm() override { effects << "alarm off"; }
    void closeWindow() override { effects << "close"; }
    void showWindow() override { effects << "show"; }
};

// Sets the bit at each Part's enum value; an empty list gives an empty set, and a repeated Part
// sets the same bit only once.
Parts partsOf(std::initializer_list<Part> list) {
    Parts p;
    for (Part part : list)
        p.set(size_t(part));
    return p;
}

// The parts shown right after lock(), as the second row of the walk expects; the later expected
// sets are built from it by adding and removing bits.
const Parts kLocked = partsOf({Part::AVLabel2, Part::HandOnClock, Part::HandInBar});
// Taken from the engine itself; the walk expects these parts before the first lock and again after
// the alarm is silenced.
const Parts kSettings = LockEngine::designParts();

// A walk through the states: each step's event, the parts shown after it and
// the effects it set off.
TEST(LockEngineTest, TransitionTable) {
    // Every row runs on the same engine as the rows above it, so a row's expected parts hold only
    // after all earlier rows have run.
    struct Step {
        const char* event;
        std::function<void(LockEngine&)> run;
        Parts shown;
        QStringList effects;
    };
    // The expected sets are built by set algebra: bar adds the password panel to the locked parts,
    // and wrong adds the log on top of bar.
    const Parts bar = kLocked | partsOf({Part::Panel1, Part::Edit2, Part::SalaSanaNappi});
    const Parts wrong = bar | partsOf({Part::Log});
    // The unlocked set drops the locked label and the log and adds the settings controls.
    const Parts unlocked = (wrong | partsOf({Part::ProLabel1, Part::AsetuksetLabel, Part::SuljeButton})) &
                           ~partsOf({Part::AVLabel2, Part::Log});
    // The settings page hides the hand icons, the locked label and the unlock field and shows the
    // settings controls and the first edit; Panel1 from bar stays.
    const Parts afterSettingsPage =
        (bar | partsOf({Part::AsetuksetLabel, Part::SuljeButton, Part::LogIcon, Part::OhjeButton, Part::ProLabel1,
                        Part::Edit1, Part::LukitseNappi})) &
        ~partsOf({Part::HandOnClock, Part::HandInBar, Part::AVLabel2, Part::Edit2, Part::SalaSanaNappi});
    // Each refused password differs from the set one only by case or by a trailing space. The
    // unlock and settings-page refusals record dial, log and message, while the silence refusal
    // records the message and then the log, with no dial.
    const Step steps[] = {
        {"click on the clock, unlocked",
         [](LockEngine& e) { e.clockClicked(); },
         kSettings,
         {"message Valikko avautuu klikkaamalla kelloa hiiren oikealla painikkeella!"}},
        {"lock", [](LockEngine& e) { e.lock(); }, kLocked, {}},
        {"click on the clock, locked", [](LockEngine& e) { e.clockClicked(); }, bar, {}},
        {"wrong unlock password",
         [](LockEngine& e) { e.unlockPassword("Salainen"); },
         wrong,
         {"dial", "log", "message VÄÄRÄ SALASANA?!"}},
        {"right unlock password",
         [](LockEngine& e) { e.unlockPassword("salainen"); },
         unlocked,
         {"close", "alarm off"}},
        {"lock again",
         [](LockEngine& e) { e.lock(); },
         (unlocked | kLocked) & ~partsOf({Part::ProLabel1, Part::AsetuksetLabel, Part::SuljeButton, Part::Panel1}),
         {}},
        {"hand icon",
         [](LockEngine& e) { e.handClicked(); },
         (unlocked | kLocked | partsOf({Part::Log, Part::SilenceBox})) &
             ~partsOf({Part::ProLabel1, Part::AsetuksetLabel, Part::SuljeButton, Part::Panel1}),
         {"dial", "log", "alarm on", "message MURTOHÄLYTYS!"}},
        {"wrong silence password",
         [](LockEngine& e) { e.silencePassword("salainen "); },
         (unlocked | kLocked | partsOf({Part::Log, Part::SilenceBox})) &
             ~partsOf({Part::ProLabel1, Part::AsetuksetLabel, Part::SuljeButton, Part::Panel1}),
         {"message VÄÄRÄ SALASANA?!", "log"}},
        {"right silence password", [](LockEngine& e) { e.silencePassword("salainen"); }, kSettings, {"alarm off"}},
        {"Ctrl in the settings state",
         [](LockEngine& e) { e.ctrlOrAltPressed(); },
         kLocked,
         {"show", "alarm on", "log"}},
        {"click on the clock", [](LockEngine& e) { e.clockClicked(); }, bar, {}},
        {"click on the locked label",
         [](LockEngine& e) { e.avLabelClicked(); },
         bar | partsOf({Part::SettingsBox}),
         {}},
        {"wrong settings-page password",
         [](LockEngine& e) { e.settingsPassword("SALAINEN"); },
         bar | partsOf({Part::SettingsBox, Part::Log}),
         {"dial", "log", "message VÄÄRÄ SALASANA?!"}},
        {"right settings-page password",
         [](LockEngine& e) { e.settingsPassword("salainen"); },
         afterSettingsPage,
         {"alarm off"}},
    };
    Recorder r;
    // The engine reports to r, which is declared before it and so is destroyed after it.
    LockEngine engine(r);
    engine.setPassword(QStringLiteral("salainen"));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.event);
        // Cleared before each step, so the comparison sees only the effects of that step.
        r.effects.clear();
        s.run(engine);
        // On a mismatch, both bitsets are streamed into the failure text so the differing bits can
        // be seen.
        EXPECT_EQ(engine.parts(), s.shown) << "shown " << engine.parts() << " expected " << s.shown;
        EXPECT_EQ(r.effects, s.effects);
    }
}

// With no password, lock() returns false and the settings parts stay. A Ctrl or Alt press then
// shows a message, shows the window and logs, but never records alarm on, which the same press
// records in the walk above.
TEST(LockEngineTest, EmptyPasswordRefusesTheLockAndStartsNoAlarm) {
    Recorder r;
    LockEngine engine(r);
    engine.setPassword(QString());
    EXPECT_FALSE(engine.lock());
    EXPECT_EQ(engine.parts(), kSettings);
    r.effects.clear();
    engine.ctrlOrAltPressed();
    EXPECT_EQ(r.effects, QStringList({"message Kirjoita tekstiruutuun salasana!", "show", "log"}));
    EXPECT_FALSE(engine.alarmOn());
}

// Each candidate differs from the set password only by case, a leading or trailing space, a
// removed space, or by being empty, and each is refused.
TEST(LockEngineTest, PasswordsMatchOnlyExactly) {
    Recorder r;
    LockEngine engine(r);
    engine.setPassword(QStringLiteral("Kissa 7"));
    for (const char* other : {"kissa 7", "KISSA 7", "Kissa 7 ", " Kissa 7", "Kissa7", ""})
        EXPECT_FALSE(engine.matches(QString::fromUtf8(other))) << other;
    EXPECT_TRUE(engine.matches(QStringLiteral("Kissa 7")));
}

// After lock() and a click on the clock, a direct call to openSettingsPage unlocks the engine and
// hides the unlock field and the hand icons. The help keyword changes with the page shown.
TEST(LockEngineTest, OpeningTheSettingsPageLeavesTheLockedParts) {
    Recorder r;
    LockEngine engine(r);
    engine.setPassword(QStringLiteral("x"));
    engine.lock();
    engine.clockClicked();
    engine.openSettingsPage();
    EXPECT_FALSE(engine.locked());
    EXPECT_TRUE(engine.shows(Part::LukitseNappi));
    EXPECT_FALSE(engine.shows(Part::Edit2) || engine.shows(Part::HandOnClock) || engine.shows(Part::HandInBar));
    EXPECT_EQ(engine.helpKeyword(), QStringLiteral("Näytönlukitsija"));
    engine.showNoteEditor();
    EXPECT_EQ(engine.helpKeyword(), QStringLiteral("ViestiLappu"));
}

// Each addLine stamps the fake clock's current time. The first block writes two lines and saves
// the file. A fresh store and a fresh log on the same path then read the same text back, and clear
// empties the stored value.
TEST(BreakInLogTest, LinesAreTheShortDateAndLongTimeAndSurviveARestart) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Arkivo.reg");
    {
        arkivo::test::EngineTestServices services;
        arkivo::platform::RegistryStore store(file);
        (void)store.load();
        // The services point at this local store only for the block; the pointer is set back to
        // the fake registry before the brace destroys the store.
        arkivo::platform::services().registry = &store;
        services.clock.set(QDateTime(QDate(2026, 3, 5), QTime(9, 5, 7)));
        arkivo::locker::BreakInLog log;
        log.load();
        log.addLine();
        services.clock.set(QDateTime(QDate(2026, 12, 24), QTime(23, 59, 0)));
        log.addLine();
        // Lines are joined by one newline, with none after the last. The date parts have no
        // leading zeros, and the hour has none, but minutes and seconds always have two digits.
        EXPECT_EQ(log.text(), QStringLiteral("5.3.2026 9:05:07\n24.12.2026 23:59:00"));
        ASSERT_TRUE(store.save());
        arkivo::platform::services().registry = &services.registry;
    }
    arkivo::test::EngineTestServices services;
    arkivo::platform::RegistryStore store(file);
    (void)store.load();
    arkivo::platform::services().registry = &store;
    arkivo::locker::BreakInLog log;
    log.load();
    EXPECT_EQ(log.text(), QStringLiteral("5.3.2026 9:05:07\n24.12.2026 23:59:00"));
    log.clear();
    // The store is read without a save after clear(), so the value under kKey is emptied in the
    // store at once.
    EXPECT_EQ(store.readString(arkivo::locker::BreakInLog::kKey, "TextFiles"), QString());
    arkivo::platform::services().registry = &services.registry;
}

} // namespace
