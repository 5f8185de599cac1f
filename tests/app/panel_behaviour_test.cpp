// The panel's timers, keys, drag and commands, driven directly with the fake clock and doubles.

#include "panel_fixture.h"

#include "alarms/kello.h"
#include "alarms/standing_alarms.h"
#include "app/panel_pictures.h"
#include "controls/bevel_panel.h"
#include "controls/shadow_label.h"
#include "controls/timer.h"
#include "sound/nuotit.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QTest>

using namespace arkivo;
using arkivo::test::PanelTest;

namespace {

controls::BevelPanel* handle(TForm1& panel) {
    return panel.part<controls::BevelPanel>(QStringLiteral("Panel1"));
}

controls::Timer* timer(TForm1& panel, int n) {
    return panel.part<controls::Timer>(QStringLiteral("Timer%1").arg(n));
}

} // namespace

// Each tick of the help animation moves the handle left and shows the next help text, until the
// handle fills the bar and the animation stops.
TEST_F(PanelTest, HelpAnimationGrowsTheHandleWithItsTexts) {
    TForm1& panel = makePanel();
    // A new panel starts the help animation at once, ticking every 50 ms.
    ASSERT_TRUE(timer(panel, 1)->isActive());
    EXPECT_EQ(timer(panel, 1)->interval(), 50);

    QMap<int, QString> texts;
    // The handle starts at left 520 with width 29. Each tick moves its left edge 52 pixels further
    // left, so the ten ticks give lefts 468, 416, ..., 52, 0. The map keeps the caption that was
    // shown at each left.
    for (int tick = 0; tick < 10; ++tick) {
        panel.Timer1Timer();
        texts.insert(handle(panel)->x(), handle(panel)->caption());
    }
    // By the last tick the interval has been raised from 50 to 2000 ms.
    EXPECT_EQ(timer(panel, 1)->interval(), 2000);
    EXPECT_EQ(texts.value(468), QStringLiteral("TERVETULOA! "));
    EXPECT_EQ(texts.value(416), QStringLiteral("ODOTA HETKI..."));
    EXPECT_EQ(texts.value(364), QStringLiteral("ODOTA HETKI...")); // a text stays until the next one
    EXPECT_EQ(texts.value(312), QStringLiteral("Suurennan hiirikahvaa, jotta ohje sopii siihen. "));
    EXPECT_EQ(texts.value(156),
              QStringLiteral("Ohjeessa neuvotaan, miten käyttöpaneelia siirretään näytöllä sopivaan kohtaan. "));
    // Until now each step kept the right edge at 549. The last step instead stretches the handle
    // from left 0 over the whole 591-pixel bar.
    EXPECT_EQ(handle(panel)->x(), 0);
    EXPECT_EQ(handle(panel)->width(), 591);
    EXPECT_TRUE(handle(panel)->caption().startsWith(QStringLiteral("Klikkaa hiirellä tummansinistä aluetta")));
    // Reaching left 0 ends the animation and leaves Timer1 stopped.
    EXPECT_FALSE(timer(panel, 1)->isActive());
}

TEST_F(PanelTest, HelpAnimationContinuesFromAStoredPlace) {
    // The panel reads these three values from the fake registry under this key. They make it
    // resume the animation midway, at left 260 with width 289, so the right edge is at 549.
    const QString koko = QStringLiteral("Software\\Arkivo\\WindowState\\Paneeli\\Koko");
    services.registry.setValue(koko, QStringLiteral("Panel1_Left"), QStringLiteral("260"));
    services.registry.setValue(koko, QStringLiteral("Panel1_Width"), QStringLiteral("289"));
    services.registry.setValue(koko, QStringLiteral("Timer1_Enabled"), QStringLiteral("True"));
    TForm1& panel = makePanel();
    EXPECT_EQ(handle(panel)->x(), 260);
    // One tick gives left 260 − 52 = 208 and width 289 + 52 = 341, so the right edge stays at 549.
    panel.Timer1Timer();
    EXPECT_EQ(handle(panel)->x(), 208);
    EXPECT_EQ(handle(panel)->width(), 341);
    // Four more ticks go 156, 104, 52, 0, and the animation ends there.
    for (int i = 0; i < 4; ++i)
        panel.Timer1Timer();
    EXPECT_EQ(handle(panel)->x(), 0);
    EXPECT_FALSE(timer(panel, 1)->isActive());
}

TEST_F(PanelTest, DragMovesTheBarResetsTheHandleAndPlaysTheHandleTune) {
    // The handle's tune gets a known content so that the first recorded tone can be checked; the
    // test expects its frequency to be 262.
    sound::SetNamedTune(QStringLiteral("Hiiri"), QStringLiteral("O4N4C8"));
    TForm1& panel = makePanel();
    // The bar starts at (100, 200), so the drop place below is that point plus the mouse's way.
    panel.move(100, 200);
    panel.Timer1Timer(); // the animation has begun: the drag stops it
    controls::BevelPanel* h = handle(panel);

    // A left press inside the handle starts a drag.
    QTest::mousePress(h, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(panel.isDragging());
    // The mouse goes from local (5, 5) to (35, 15), which is 30 right and 10 down. While dragging,
    // only an outline follows, shifted by the same 30 and 10.
    const QPoint mouse = h->mapToGlobal(QPoint(35, 15));
    QMouseEvent move(QEvent::MouseMove, QPointF(35, 15), QPointF(mouse), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(h, &move);
    EXPECT_EQ(panel.dragOutline(), panel.frameGeometry().translated(30, 10));
    // The animation moves the handle under the still mouse: the bar moves by the mouse's way only.
    panel.Timer1Timer();
    // The release comes at the same global point, mapped again because the handle has moved inside
    // the bar since the move. The drop puts the bar at (130, 210) and clears the outline.
    QTest::mouseRelease(h, Qt::LeftButton, {}, h->mapFromGlobal(mouse));
    EXPECT_TRUE(panel.dragOutline().isEmpty());

    EXPECT_FALSE(panel.isDragging());
    EXPECT_EQ(panel.pos(), QPoint(130, 210));
    // Dropping puts the handle back at its layout place and width with no caption, and stops the
    // animation.
    EXPECT_EQ(h->x(), 520);
    EXPECT_EQ(h->width(), 29);
    EXPECT_TRUE(h->caption().isEmpty());
    EXPECT_FALSE(timer(panel, 1)->isActive());
    // The drop plays the named tune through the tone double.
    ASSERT_FALSE(services.tone.tones().empty());
    EXPECT_EQ(services.tone.tones().front().first, 262);
    // SetNamedTune is a free function that TearDown does not touch, so the test sets the name back
    // itself.
    sound::SetNamedTune(QStringLiteral("Hiiri"), QString());
}

TEST_F(PanelTest, KeysMoveTheBarAndPutTheHandleBackAtItsLayoutPlace) {
    TForm1& panel = makePanel();
    // Layout 10 puts the handle at left 296, which is where each case expects it to return after a
    // move.
    panel.applyLayout(10);
    panel.move(300, 300);
    // The cases run in order on one panel, so each move starts where the last one ended. Plain or
    // Alt arrows move one pixel, keypad 7, 3 and 6 move ten pixels, and keypad 5 sends the bar to
    // (0, 0).
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        QPoint to;
    } cases[] = {
        {Qt::Key_Left, {}, {299, 300}},
        {Qt::Key_Down, Qt::AltModifier, {299, 301}},
        {Qt::Key_7, Qt::KeypadModifier, {289, 291}},
        {Qt::Key_3, Qt::KeypadModifier, {299, 301}},
        {Qt::Key_6, Qt::KeypadModifier, {309, 301}},
        {Qt::Key_5, Qt::KeypadModifier, {0, 0}},
    };
    for (const auto& c : cases) {
        panel.Timer1Timer(); // the handle has grown: a move resets it
        QTest::keyClick(&panel, Qt::Key(c.key), c.mods);
        EXPECT_EQ(panel.pos(), c.to) << "key " << c.key;
        EXPECT_EQ(handle(panel)->x(), 296);
        EXPECT_EQ(handle(panel)->width(), 29);
        EXPECT_FALSE(timer(panel, 1)->isActive());
    }
}

TEST_F(PanelTest, VolumeKeysStepTheWaveVolumeWithinItsRange) {
    TForm1& panel = makePanel();
    // The steps run in order: '0' sets 0, '-' at 0 stays 0, '+' adds 10, '*' jumps to 1000, '+' at
    // 1000 stays there, and '-' then gives 990. So the volume moves in steps of 10 and is held
    // within 0..1000.
    const struct {
        char key;
        int volume;
    } steps[] = {{'0', 0}, {'-', 0}, {'+', 10}, {'*', 1000}, {'+', 1000}, {'-', 990}};
    for (const auto& s : steps) {
        QTest::keyClick(&panel, s.key);
        EXPECT_EQ(sound::GetWaveVolume(), s.volume) << "after " << s.key;
    }
}

TEST_F(PanelTest, VolumePollMirrorsTheMixerWithoutWritingItBack) {
    TForm1& panel = makePanel();
    services.wave.value = 0x80008000; // about half
    const int before = sound::GetWaveVolume();
    // Timer7's slot is the poll. It sets TrackBar1 to 1000 minus the volume, so the slider runs
    // opposite to the volume.
    panel.Timer7Timer();
    EXPECT_EQ(panel.part<QSlider>(QStringLiteral("TrackBar1"))->value(), 1000 - before);
    // The mixer value is unchanged, so moving the slider from the poll does not feed back into the
    // mixer.
    EXPECT_EQ(services.wave.value, 0x80008000u);
}

TEST_F(PanelTest, WithoutAMixerTheVolumeIsNotPolled) {
    // The mixer double reports itself missing before the panel is made, so Timer7 is never
    // started.
    services.wave.available = false;
    TForm1& panel = makePanel();
    EXPECT_FALSE(timer(panel, 7)->isActive());
    EXPECT_EQ(panel.part<QSlider>(QStringLiteral("TrackBar1"))->value(), 1000); // GetWaveVolume gives 0
}

TEST_F(PanelTest, CloseShowsSuljetaanAndClosesWhenTimer5Fires) {
    TForm1& panel = makePanel();
    panel.show();
    // Counts the closed signal, which must come only when Timer5 fires.
    QSignalSpy closed(&panel, &TForm1::closed);
    // Alt+S only announces the close in ProLabel1 and starts Timer5 at 4000 ms; the panel stays
    // open meanwhile.
    QTest::keyClick(&panel, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(panel.part<controls::ShadowLabel>(QStringLiteral("ProLabel1"))->caption(), QStringLiteral("Suljetaan"));
    EXPECT_TRUE(timer(panel, 5)->isActive());
    EXPECT_EQ(timer(panel, 5)->interval(), 4000);
    EXPECT_EQ(closed.count(), 0);

    // Firing Timer5 hides the panel, emits closed once, and leaves the calendar label's three
    // timers stopped.
    panel.Timer5Timer();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(closed.count(), 1);
    for (int n : {2, 3, 4})
        EXPECT_FALSE(timer(panel, n)->isActive()) << "Timer" << n;
}

TEST_F(PanelTest, CalendarLabelAlternatesWithTheWeekOfTheStartDay) {
    services.clock.set(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 0))); // ISO week 1 of 2025
    TForm1& panel = makePanel();
    services.clock.set(QDateTime(QDate(2025, 1, 8), QTime(0, 1, 0))); // after midnight, a week later
    auto* label = panel.part<controls::ShadowLabel>(QStringLiteral("ProLabelKalenteri"));

    // The label cycles through Timer4, Timer2 and Timer3 and back to Timer4, and each slot starts
    // the next timer in the cycle.
    panel.Timer4Timer();
    EXPECT_TRUE(timer(panel, 2)->isActive());
    EXPECT_FALSE(timer(panel, 3)->isActive());
    EXPECT_FALSE(timer(panel, 4)->isActive()); // handed over: it has nothing more to do
    panel.Timer2Timer();
    EXPECT_EQ(label->caption(), QStringLiteral("&Kalenteri"));
    EXPECT_TRUE(timer(panel, 3)->isActive());
    EXPECT_FALSE(timer(panel, 4)->isActive());
    // The week shown is 01, the week of the day the panel started, not week 02 of the clock's
    // current date a week later.
    panel.Timer3Timer();
    EXPECT_EQ(label->caption(), QStringLiteral("Viikko 01"));
    EXPECT_FALSE(timer(panel, 2)->isActive());
    EXPECT_TRUE(timer(panel, 4)->isActive());
}

// Under a window that covers the whole bar (the screen locker) the
// alternation rests with the clock and goes on as it was when the bar shows.
TEST_F(PanelTest, CalendarLabelAlternationRestsWhileTheBarIsCovered) {
    TForm1& panel = makePanel();
    panel.Timer2Timer(); // "&Kalenteri" shows, Timer3 counts
    ASSERT_TRUE(timer(panel, 3)->isActive());
    // Covering stops all three timers at once.
    panel.setClockCovered(true);
    for (int n : {2, 3, 4})
        EXPECT_FALSE(timer(panel, n)->isActive()) << "Timer" << n;
    // Uncovering restarts only Timer3, the timer that was counting, so the alternation goes on
    // from the step it had reached.
    panel.setClockCovered(false);
    EXPECT_TRUE(timer(panel, 3)->isActive());
    EXPECT_FALSE(timer(panel, 2)->isActive());
    EXPECT_FALSE(timer(panel, 4)->isActive());
}

TEST_F(PanelTest, CommandsReachTheirWindows) {
    TForm1& panel = makePanel();
    // Each short cut goes to the panel itself. The tools are plain widgets, so their visibility is
    // all that shows a command reached them.
    QTest::keyClick(&panel, Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(panel.tools().note1->isVisible());
    QTest::keyClick(&panel, Qt::Key_K, Qt::AltModifier); // hidden accelerator button
    EXPECT_TRUE(panel.tools().calendar->isVisible());
    QTest::keyClick(&panel, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(&panel, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(eurosMade, 2); // every use opens one more euro calculator

    // Delete checks the CheckClockNow mark and also shows the time check window.
    QTest::keyClick(&panel, Qt::Key_Delete);
    EXPECT_TRUE(panel.markChecked(PanelMark::CheckClockNow));
    EXPECT_TRUE(panel.tools().timeCheck->isVisible());

    // F1 asks the help double for the panel's own keyword.
    QTest::keyClick(&panel, Qt::Key_F1);
    EXPECT_EQ(services.help.keywords, QStringList{QStringLiteral("Käyttöpaneeli")});

    // Alt+C opens the door through the CD double and swaps the door buttons: the close button
    // shows and the open button hides.
    QTest::keyClick(&panel, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(services.cdDoor.opens, 1);
    EXPECT_TRUE(panel.part<controls::Control>(QStringLiteral("CDoffButton"))->isShownFlag());
    EXPECT_FALSE(panel.part<controls::Control>(QStringLiteral("CDonbutton"))->isShownFlag());
}

TEST_F(PanelTest, LockNowWithoutAPasswordOnlyTellsSo) {
    TForm1& panel = makePanel();
    // The NoPassword mark is checked on a new panel, so Alt+N only shows one message and leaves
    // the locker hidden.
    QTest::keyClick(&panel, Qt::Key_N, Qt::AltModifier);
    ASSERT_EQ(services.dialogs.messages().size(), 1);
    EXPECT_TRUE(
        services.dialogs.messages().front().startsWith(QStringLiteral("Salasanaa ei ole tietokoneen muistissa!!")));
    EXPECT_FALSE(panel.tools().locker->isVisible());

    // With the mark cleared, the same key shows the locker and its engine locks at once.
    panel.setMarkChecked(PanelMark::NoPassword, false);
    QTest::keyClick(&panel, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(panel.tools().locker->isVisible());
    EXPECT_TRUE(qobject_cast<TLukitsin*>(panel.tools().locker.data())->engine().locked());
}

TEST_F(PanelTest, AutomaticLockRunsOnlyUntilTheLockerClosesOnce) {
    TForm1& panel = makePanel();
    auto* locker = qobject_cast<TLukitsin*>(panel.tools().locker.data());
    // With LockAtStart checked, showing the panel opens the locker already locked.
    panel.setMarkChecked(PanelMark::LockAtStart, true);
    panel.show();
    ASSERT_TRUE(locker->isVisible());
    EXPECT_TRUE(locker->engine().locked());

    // The right password closes the locker; showing the panel again locks no more.
    locker->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(locker->engine().password());
    // The engine's own password typed into Edit2 closes the locker and clears the LockPending
    // mark.
    locker->SalaSanaNappiClick();
    EXPECT_FALSE(locker->isVisible());
    EXPECT_FALSE(panel.markChecked(PanelMark::LockPending));
    // With LockPending clear, hiding and showing the panel again leaves the locker closed.
    panel.hide();
    panel.show();
    EXPECT_FALSE(locker->isVisible());
}

TEST_F(PanelTest, ToolsTakeTheGoldPictureTheBarShowsByDefault) {
    TForm1& panel = makePanel();
    // QPixmap has no equality operator, so both pictures are turned into QImages and compared
    // pixel by pixel.
    EXPECT_EQ(panel.backgroundPicture().toImage(), app::backgroundPicture(QStringLiteral("Kulta")).toImage());
}

TEST_F(PanelTest, ActivationRunsTheAlarmClocksChimeRuleAndSwitchesTheLayerInPlace) {
    TForm1& panel = makePanel();
    alarms::StandingAlarms standing; // the chime as the default marks choose it
    EXPECT_EQ(standing.chime()->sound(), alarms::HourlyChime::Sound::Beeps);
    // Moving the choice from the first chime mark to the second is expected to turn the chime to
    // Tune once the panel is activated.
    panel.setMarkChecked(PanelMark::ChimeSound1, false);
    panel.setMarkChecked(PanelMark::ChimeSound2, true);
    bool onTop = true;
    // The settings window's answer comes from this function, whose on-top value the test flips
    // between activations.
    panel.tools().settingsChoices = [&onTop] { return app::PanelChoices{onTop, QString()}; };
    panel.show();
    int shows = 0;
    // Counts Show and Hide events on the panel, to prove that switching the layer neither hides
    // nor reshows it.
    struct Count : QObject {
        int* n;
        explicit Count(int* n) : n(n) {}
        bool eventFilter(QObject*, QEvent* e) override {
            *n += e->type() == QEvent::Show || e->type() == QEvent::Hide;
            // Returns false so every event still reaches the panel.
            return false;
        }
    } count(&shows);
    panel.installEventFilter(&count);

    // The same activation event is sent twice, once for each on-top answer.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&panel, &activate);
    EXPECT_EQ(standing.chime()->sound(), alarms::HourlyChime::Sound::Tune);
    EXPECT_TRUE(panel.windowFlags() & Qt::WindowStaysOnTopHint);
    onTop = false;
    QApplication::sendEvent(&panel, &activate);
    EXPECT_FALSE(panel.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(shows, 0); // neither hidden nor shown again
}

TEST_F(PanelTest, WithoutATrayHidingMinimisesAndShowBringsItBack) {
    // Only the path without a tray is checked here, so the test is skipped where a tray exists.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "a tray host runs here";
    TForm1& panel = makePanel();
    panel.show();
    // With no tray, Alt+H minimises the panel instead of hiding it, so it stays visible.
    QTest::keyClick(&panel, Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.isMinimized());
    panel.showPanel();
    EXPECT_FALSE(panel.isMinimized());
}
