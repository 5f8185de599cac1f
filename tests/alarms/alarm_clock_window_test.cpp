/*
 * Tests the alarm clock window TKello together with the pop-up TPiip, the standing alarms and the
 * countdown page, all over fake services and a fake panel. The fixture sets two one-note tunes and
 * installs a notation player, so tones() can count one entry per playing. makeWindows registers
 * both windows as long-lived, so an alarm that rings can find the pop-up. A test that leaves it
 * out, like the start-up one, checks what happens when no pop-up exists. The stored switch is read
 * back from the fake registry to check that a ring also switches the alarm off.
 */
#include "alarms/ajastin_page.h"
#include "alarms/alarm_page.h"
#include "alarms/kello.h"
#include "alarms/piip.h"
#include "alarms/standing_alarms.h"
#include "alarms/three_step_alarm.h"
#include "controls/bevel_panel.h"
#include "controls/dot_matrix_display.h"
#include "controls/kam_button.h"
#include "controls/led_button.h"
#include "controls/timer.h"
#include "sound/nuotit.h"

#include "alarm_test_support.h"
#include "fake_panel.h"
#include "fakes.h"
#include "long_lived.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

using arkivo::alarms::AlarmOwner;

// Members are destroyed in reverse order, so the windows go first, then the player install and the
// player, and the services last.
class AlarmClockWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each tune is a single note, so one playing adds exactly one tone to the fake tone log.
        arkivo::sound::SetNamedTune(QStringLiteral("Kello"), QStringLiteral("O4N4C4"));
        arkivo::sound::SetNamedTune(QStringLiteral("Tasa"), QStringLiteral("O4N4C8"));
    }
    // Registers the new windows under their long-lived slots, so the alarm code finds these
    // instances when it looks for the alarm clock or the pop-up.
    void makeWindows() {
        kello = std::make_unique<TKello>();
        piip = std::make_unique<TPiip>();
        arkivo::test::enterLongLived(arkivo::settings::LongLived::AlarmClock, kello.get());
        arkivo::test::enterLongLived(arkivo::settings::LongLived::AlarmPopup, piip.get());
    }
    int tones() const { return int(services.tone.tones().size()); }
    // The switch lives under the owner's key plus a backslash and the switch value name; after a
    // ring it reads "0".
    QString stored() const {
        const AlarmOwner o = AlarmOwner::alarmClock();
        return services.registry.readString(o.key + u'\\' + o.switchValue, o.switchValue);
    }

    arkivo::test::TestServices services;
    arkivo::sound::NotationPlayer player; // the start values, whatever earlier tests played
    // Needs player constructed first, which the declaration order above ensures.
    arkivo::sound::PlayerInstall install{player};
    arkivo::test::FakePanel panel;
    arkivo::test::AlarmFiles files;
    std::unique_ptr<TKello> kello;
    std::unique_ptr<TPiip> piip;
};

// With only the third path set, a ring opens that file, shows the pop-up titled for the alarm
// clock and starts Timer1. Each tick of Timer1 then plays the tune, until the pop-up's button
// stops it.
TEST_F(AlarmClockWindowTest, FormThreeRingsWithThePopUpAndTheTuneEveryTwoSecondsUntilStopped) {
    makeWindows();
    arkivo::alarms::AlarmPage* page = kello->alarmPage();
    // The file exists, so setting the path enables the third test button at once.
    page->pathEdit(2)->setText(files.make("herätys.txt"));
    EXPECT_TRUE(page->testButton(2)->isEnabled());
    // One second ahead: the moment must be passed, not just reached, before it rings, so the clock
    // is moved two seconds below.
    kello->alarm()->changeTime(services.clock.now().time().addSecs(1));
    page->switchBox()->setChecked(true);
    EXPECT_EQ(page->switchBox()->text(), QStringLiteral("&Hälytys päällä"));
    EXPECT_EQ(panel.indicators, QStringList{"Image5:1"});

    services.clock.advance(2000);
    // The test drives the alarm's polling by hand instead of waiting for a real timer.
    kello->alarm()->fire();
    EXPECT_EQ(services.shell.opened.size(), 1);
    EXPECT_TRUE(piip->isVisible());
    EXPECT_EQ(piip->ProLabel1->text(), QStringLiteral("HERÄTYSKELLO"));
    // Ringing switches the alarm off: the box unchecks, its caption changes, the indicator goes
    // off and the registry stores "0".
    EXPECT_FALSE(page->switchBox()->isChecked());
    EXPECT_EQ(page->switchBox()->text(), QStringLiteral("&Hälytys päälle"));
    EXPECT_EQ(panel.indicators, (QStringList{"Image5:1", "Image5:0"}));
    EXPECT_EQ(stored(), QStringLiteral("0"));

    // The ring only starts the repeat timer; the tune waits for the first tick.
    ASSERT_TRUE(kello->Timer1->isEnabled());
    EXPECT_EQ(kello->Timer1->interval(), 2000);
    EXPECT_EQ(tones(), 0) << "the first play comes with the first tick";
    for (int tick = 1; tick <= 3; ++tick) {
        kello->Timer1Timer();
        EXPECT_EQ(tones(), tick);
    }

    // The mouse over the button silences; the click also closes.
    emit piip->SammutaButton->hovered();
    EXPECT_FALSE(kello->Timer1->isEnabled());
    EXPECT_TRUE(piip->isVisible());
    // Turned back on, so the click's own stop can be seen.
    kello->Timer1->setEnabled(true);
    piip->SammutaButton->click();
    EXPECT_FALSE(kello->Timer1->isEnabled());
    EXPECT_FALSE(piip->isVisible());
}

// Writes an on switch with a passed moment before the window exists and without registering a
// pop-up. Constructing the window then opens the pop-up file once, beeps once instead of ringing,
// and switches off, leaving Timer1 stopped.
TEST_F(AlarmClockWindowTest, StoredOnWithPassedMomentRingsAtStartWithASingleBeep) {
    const AlarmOwner o = AlarmOwner::alarmClock();
    services.registry.writeString(o.key, "PiipTextFileName", files.make("aamu.txt"));
    // The same d.M.yyyy H:mm:ss text that the alarm itself stores.
    services.registry.writeString(o.key, "AlarmTime", "11.12.2026 7:00:00");
    services.registry.writeBool(o.key, o.switchValue, o.switchValue, true);
    kello = std::make_unique<TKello>(); // the pop-up does not exist yet
    EXPECT_EQ(services.shell.opened.size(), 1);
    EXPECT_EQ(tones(), 1) << "the guard's one beep";
    EXPECT_FALSE(kello->Timer1->isEnabled());
    EXPECT_EQ(stored(), QStringLiteral("0"));
    EXPECT_EQ(panel.indicators, (QStringList{"Image5:1", "Image5:0"}));
}

// For each panel mark, a StandingAlarms object made at 10:30 takes the matching chime sound. At
// 11:00 the chime's check gives four beeps, one tune or nothing. A TKello made afterwards shares
// the standing clock alarm instead of making its own.
TEST_F(AlarmClockWindowTest, TheStandingChimeFollowsThePanelMarksAndSoundsAtTheFullHour) {
    struct Case {
        const char* mark;
        arkivo::alarms::HourlyChime::Sound sound;
        int tones; // four beeps, or the tune "Tasa"
    };
    const Case cases[] = {{"nimerkkitasatunnein1", arkivo::alarms::HourlyChime::Sound::Beeps, 4},
                          {"AlarmIso", arkivo::alarms::HourlyChime::Sound::Tune, 1},
                          {"Einimerkki1", arkivo::alarms::HourlyChime::Sound::None, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        panel.marks = {QString::fromLatin1(c.mark)};
        services.clock.set(QDateTime(QDate(2026, 12, 11), QTime(10, 30, 0)));
        // Registers itself as the standing alarms while it lives; the check after the loop shows
        // that leaving each iteration unregisters it.
        arkivo::alarms::StandingAlarms standing;
        EXPECT_EQ(arkivo::alarms::standingAlarms(), &standing);
        EXPECT_EQ(standing.chime()->sound(), c.sound);
        // No window is needed, and none is made.
        EXPECT_EQ(arkivo::settings::madeLongLived(arkivo::settings::LongLived::AlarmClock), nullptr);
        services.clock.set(QDateTime(QDate(2026, 12, 11), QTime(11, 0, 0)));
        // Cleared so only the full hour's sound is counted.
        services.tone.clear();
        standing.chime()->check();
        EXPECT_EQ(tones(), c.tones);
        // A window made now drives the standing alarm.
        TKello window;
        EXPECT_EQ(window.alarm(), standing.clock());
    }
    EXPECT_EQ(arkivo::alarms::standingAlarms(), nullptr);
}

// Opening the countdown page reshapes the window: 280 high, its own title and a flat background.
// Closing the page restores 421, the other title and the raised bevel.
TEST_F(AlarmClockWindowTest, CountdownRingsAsAjastinAndStopEndsItForGood) {
    makeWindows();
    kello->show();
    kello->openAjastin();
    EXPECT_EQ(kello->height(), 280);
    EXPECT_EQ(kello->windowTitle(), QStringLiteral("Ajastin"));
    EXPECT_FALSE(kello->backgroundPanel()->bevel3D());
    EXPECT_EQ(kello->backgroundPanel()->outerBevel(), arkivo::controls::BevelPanel::Bevel::None);
    arkivo::alarms::AjastinPage* page = kello->ajastinPage();
    // The two timers fire in the order the page starts them: the comparison first.
    auto second = [&] {
        services.clock.advance(1000);
        page->TimerEx1Timer();
        page->CounterTimer();
    };

    EXPECT_FALSE(page->counterTimer()->isEnabled()) << "a stopped count needs no tick";
    page->button(0)->click(); // &Käynnistä
    EXPECT_TRUE(page->counterTimer()->isEnabled());
    EXPECT_TRUE(page->button(0)->lightOn());
    EXPECT_TRUE(page->comparisonTimer()->isEnabled());
    // After 60 seconds the display reads 0:01:00, but the comparison last saw 0:00:59. The 61st
    // second's comparison finds the minute and enables Timer1.
    for (int i = 0; i < 60; ++i)
        second();
    EXPECT_FALSE(kello->Timer1->isEnabled()) << "the comparison has not yet seen the shown minute";
    second();
    ASSERT_TRUE(kello->Timer1->isEnabled());
    EXPECT_EQ(page->display()->caption(), QStringLiteral("0:01:00"));
    // The ring itself comes with Timer1's tick: the pop-up, its countdown title and one tone.
    kello->Timer1Timer();
    EXPECT_TRUE(piip->isVisible());
    EXPECT_EQ(piip->ProLabel1->text(), QStringLiteral("AJASTIN"));
    EXPECT_EQ(tones(), 1);

    // Stop ends the repeats, puts out the start light and halts the count. The display stays equal
    // to the duration, but the comparison does not ring again.
    page->button(1)->click(); // &Pysäytä
    EXPECT_FALSE(kello->Timer1->isEnabled());
    EXPECT_FALSE(page->button(0)->lightOn());
    for (int i = 0; i < 5; ++i)
        second();
    EXPECT_FALSE(kello->Timer1->isEnabled()) << "the frozen display still equals the duration";
    EXPECT_FALSE(page->counterTimer()->isEnabled());
    EXPECT_EQ(page->display()->caption(), QStringLiteral("0:01:00"));
    page->button(2)->click(); // &Nollaa shows the zero at once
    EXPECT_EQ(page->display()->caption(), QStringLiteral("0:00:00"));
    // Restarting from zero after a ring counts on without a new ring at the first second.
    page->button(0)->click(); // a start after the ring counts on from zero without ringing again
    EXPECT_EQ(page->display()->caption(), QStringLiteral("0:00:00"));
    second();
    EXPECT_FALSE(kello->Timer1->isEnabled());
    EXPECT_EQ(page->display()->caption(), QStringLiteral("0:00:01"));

    page->button(3)->click(); // &Sulje
    EXPECT_EQ(kello->height(), 421);
    EXPECT_EQ(kello->windowTitle(), QStringLiteral("Herätyskello"));
    EXPECT_TRUE(kello->backgroundPanel()->bevel3D());
    EXPECT_EQ(kello->backgroundPanel()->outerBevel(), arkivo::controls::BevelPanel::Bevel::Raised);
    // Closing also stops the page's comparison timer.
    EXPECT_FALSE(page->comparisonTimer()->isEnabled());
    kello->close();
}

// Clicking the pop-up's button after a countdown ring leaves the countdown showing zero at its
// next display tick.
TEST_F(AlarmClockWindowTest, SammutaAfterACountdownRingResetsTheDisplay) {
    makeWindows();
    kello->openAjastin();
    arkivo::alarms::AjastinPage* page = kello->ajastinPage();
    page->KaynnistaClick();
    for (int i = 0; i < 61; ++i) {
        services.clock.advance(1000);
        page->TimerEx1Timer();
        page->CounterTimer();
    }
    ASSERT_TRUE(kello->Timer1->isEnabled());
    piip->SammutaButton->click();
    page->CounterTimer();
    EXPECT_EQ(page->countdown().display(), QStringLiteral("0:00:00"));
}

} // namespace
