/*
 * Drives the TLukitsin window through its widgets under a QApplication, with fake services and a
 * FakePanel in place of the dialogs, tone, clock, registry and the panel. Each test builds its
 * window through make(), which gives the seal a TestGrabs so that grabs can be refused and counted
 * without taking the real keyboard. That object reads the fixture's refuse flag and counters
 * through pointers, so flipping refuse in the middle of a test takes effect at the next grab.
 * Widgets are found by object name, and the modem variable names a device that is missing.
 */
#include "locker/lukitsin.h"

#include "controls/analog_clock.h"
#include "controls/mark_action.h"
#include "controls/scrolling_titles.h"
#include "controls/timer.h"
#include "fake_panel.h"
#include "fakes.h"
#include "locker/break_in_log.h"
#include "locker/screen_seal.h"
#include "locker/telefon.h"
#include "platform/registry_store.h"
#include "platform/signal_flush.h"
#include "qt_application.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

using arkivo::locker::Part;

// Grabs that hold or are refused as the test says, and count.
struct TestGrabs : arkivo::locker::InputGrabs {
    // These point into the fixture, so the test can flip refuse and read the counts while the seal
    // owns this object.
    bool* refuse;
    int* grabs;
    int* releases;
    TestGrabs(bool* r, int* g, int* rel) : refuse(r), grabs(g), releases(rel) {}
    // Counts every attempt and succeeds unless refuse is set; the widget argument is ignored.
    bool grab(QWidget*) override {
        ++*grabs;
        return !*refuse;
    }
    void release() override { ++*releases; }
};

class LockerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The modem is a missing device: every dial ends at Abort.
        qputenv("ARKIVO_COM2", QByteArray("/nonexistent/modem"));
    }
    // Unset after each test so the variable does not carry over to later tests in the same
    // process.
    void TearDown() override { qunsetenv("ARKIVO_COM2"); }

    // The fresh TestGrabs is installed before any lock, so the first grab already goes through the
    // test object.
    std::unique_ptr<TLukitsin> make() {
        auto w = std::make_unique<TLukitsin>();
        w->seal().setGrabs(std::make_unique<TestGrabs>(&refuse, &grabs, &releases));
        return w;
    }
    // Finds a child by type and object name; it returns null when no child of that type has the
    // name.
    template <typename T = QWidget> T* part(TLukitsin& w, const char* name) {
        return w.findChild<T*>(QString::fromLatin1(name));
    }
    // Sets a line edit's text directly, with no key events.
    void type(TLukitsin& w, const char* field, const QString& text) { part<QLineEdit>(w, field)->setText(text); }

    QApplication* app = arkivo::test::ensureApplication(); // before the panel's picture
    // By declaration order, the services are built after the application and destroyed after the
    // panel.
    arkivo::test::TestServices services;
    arkivo::test::FakePanel panel;
    // Read through TestGrabs' pointers: refuse decides each grab, and the counters grow with every
    // grab and release.
    bool refuse = false;
    int grabs = 0, releases = 0;
};

// The locker is sealed and shown, and it refuses a close. A password differing only in case keeps
// the seal and reports both the wrong-password message and the failed dial. The password typed
// into Edit1 then hides the window, releases the grabs, uncovers the panel clock and clears the
// pending-lock mark.
TEST_F(LockerWindowTest, LockedWindowIsSealedUntilTheRightPassword) {
    auto w = make();
    type(*w, "Edit1", QStringLiteral("Salainen"));
    w->lockAndShow();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->seal().sealed());
    EXPECT_TRUE(panel.clockCovered) << "the panel's clock rests under the locker";
    EXPECT_FALSE(part(*w, "Panel1")->isVisible());
    EXPECT_TRUE(part(*w, "ProImage2")->isVisible());

    // A close from outside is refused while locked.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());

    // A left click on the clock opens the unlock field, like clockClicked in the engine walk.
    QTest::mouseClick(part(*w, "RxClock1"), Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_TRUE(part(*w, "Edit2")->isVisible());
    type(*w, "Edit2", QStringLiteral("salainen"));
    w->SalaSanaNappiClick();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->seal().sealed());
    EXPECT_TRUE(services.dialogs.log.contains(QStringLiteral("message: Arkivo-viesti | VÄÄRÄ SALASANA?!")));
    // The wrong password also dials. The port of the missing modem cannot be opened, which shows
    // as a second message.
    EXPECT_TRUE(services.dialogs.log.contains(QStringLiteral("message: Arkivo-viesti | Not able to open port ")));

    type(*w, "Edit2", QStringLiteral("Salainen"));
    w->SalaSanaNappiClick();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->seal().sealed());
    EXPECT_FALSE(panel.clockCovered);
    EXPECT_GE(releases, 1);
    EXPECT_FALSE(panel.markChecked(arkivo::PanelMark::LockPending));
}

// While locked, a dialog shown with no parent gets the locker's window as its transient parent and
// so stacks over it; a plain top-level widget keeps none.
TEST_F(LockerWindowTest, OwnerlessBoxOpensOverTheLocker) {
    auto w = make();
    type(*w, "Edit1", QStringLiteral("Salainen"));
    w->lockAndShow();
    // A box made while no window of ours is active has no owner of its own.
    QDialog box;
    box.show();
    ASSERT_NE(box.windowHandle(), nullptr);
    EXPECT_EQ(box.windowHandle()->transientParent(), w->windowHandle());
    // A window that is not a dialog is left alone.
    QWidget other(nullptr, Qt::Window);
    other.show();
    EXPECT_EQ(other.windowHandle()->transientParent(), nullptr);
}

// The grab refused by lockAndShow and 25 refused keep() calls leave the engine locked, and the
// first grab that then holds seals the window. After a fresh TestGrabs that refuses, 30 refused
// retries make the seal give up: the engine unlocks, the seal lifts and the last message tells the
// user.
TEST_F(LockerWindowTest, RefusedGrabIsRetriedThenTheUserIsTold) {
    auto w = make();
    refuse = true;
    w->lockAndShow();
    EXPECT_TRUE(w->engine().locked());
    for (int i = 0; i < 25; ++i)
        w->seal().keep();
    EXPECT_TRUE(w->engine().locked());
    refuse = false; // the other program let go in time
    w->seal().keep();
    EXPECT_TRUE(w->seal().sealed());

    refuse = true;
    // The new TestGrabs shares the same flag and counters as the first.
    w->seal().setGrabs(std::make_unique<TestGrabs>(&refuse, &grabs, &releases));
    for (int i = 0; i < 30; ++i)
        w->seal().keep();
    EXPECT_FALSE(w->engine().locked());
    EXPECT_FALSE(w->seal().sealed());
    EXPECT_TRUE(services.dialogs.messages().last().startsWith(QStringLiteral("Näyttöä ei voitu lukita")));
}

// Alt in the password field locks the window and enables Timer1, and one tick of the timer plays a
// tone. The hand icon opens the silence box with its message. The silence password with a trailing
// space is refused and the timer keeps running, while the exact password stops the timer and
// leaves the engine unlocked.
TEST_F(LockerWindowTest, AlarmStartsOnTamperingAndStopsOnTheSilencePassword) {
    auto w = make();
    type(*w, "Edit1", QStringLiteral("x y"));
    w->show();
    QTest::keyClick(part(*w, "Edit1"), Qt::Key_Alt);
    EXPECT_TRUE(w->engine().locked());
    EXPECT_TRUE(w->Timer1->isEnabled());
    w->Timer1Timer();
    EXPECT_FALSE(services.tone.tones().empty()); // "O7MLB1"

    w->HandClick();
    EXPECT_TRUE(part(*w, "KatkaisuBox")->isVisible());
    EXPECT_TRUE(services.dialogs.log.contains(QStringLiteral("message: Arkivo-viesti | MURTOHÄLYTYS!")));
    type(*w, "Edit3", QStringLiteral("x y "));
    w->KatkaisuSalasanaClick();
    EXPECT_TRUE(w->Timer1->isEnabled());
    type(*w, "Edit3", QStringLiteral("x y"));
    w->KatkaisuSalasanaClick();
    EXPECT_FALSE(w->Timer1->isEnabled());
    EXPECT_EQ(services.tone.events.back().first, -3); // silenced
    EXPECT_FALSE(w->engine().locked());
}

// Two log lines, one from the Ctrl press and one from the hand icon, both carry the fixed clock's
// time. A second window, built after the first is destroyed, reads them back from the fake
// registry. The clear button empties both the memo and the stored value.
TEST_F(LockerWindowTest, LogSurvivesARestartAndTyhjennaEmptiesTheStoredValue) {
    services.clock.set(QDateTime(QDate(2026, 12, 12), QTime(8, 0, 1)));
    {
        // This window is destroyed at the closing brace, so the next make() starts from what was
        // stored and not from a live window.
        auto w = make();
        w->show();
        QTest::keyClick(part(*w, "Edit1"), Qt::Key_Control);
        w->HandClick();
        EXPECT_EQ(part<QPlainTextEdit>(*w, "Memo1")->toPlainText(),
                  QStringLiteral("12.12.2026 8:00:01\n12.12.2026 8:00:01"));
    }
    auto w = make();
    EXPECT_EQ(part<QPlainTextEdit>(*w, "Memo1")->toPlainText(),
              QStringLiteral("12.12.2026 8:00:01\n12.12.2026 8:00:01"));
    part<QPushButton>(*w, "TyhjennaNappi")->click();
    EXPECT_EQ(part<QPlainTextEdit>(*w, "Memo1")->toPlainText(), QString());
    EXPECT_EQ(services.registry.value(arkivo::locker::BreakInLog::kKey, QStringLiteral("TextFiles")), QString());
}

// With a Lukitus entry in the panel's marks, a new window reports NoPassword as checked; one
// character typed into the empty password field clears that mark.
TEST_F(LockerWindowTest, PasswordChangeClearsTheQuickLockMark) {
    panel.marks.insert(QStringLiteral("Lukitus"));
    auto w = make();
    EXPECT_TRUE(panel.markChecked(arkivo::PanelMark::NoPassword));
    QTest::keyClicks(part(*w, "Edit1"), QStringLiteral("a"));
    EXPECT_FALSE(panel.markChecked(arkivo::PanelMark::NoPassword));
}

// Menu choices, the modem number, the note text and the checkbox are stored when the first window
// closes and restored by the next one. A stored border style that names no known value is skipped,
// so the clock still has no border.
TEST_F(LockerWindowTest, StoredLookModemAndNoteComeBackAtTheNextShow) {
    {
        auto w = make();
        w->show();
        part<arkivo::controls::MarkAction>(*w, "Laskettu1")->trigger();
        part<arkivo::controls::MarkAction>(*w, "N31")->trigger();
        part<arkivo::controls::MarkAction>(*w, "Pulssitaajuus1")->trigger();
        part<arkivo::controls::MarkAction>(*w, "Atx21")->trigger();
        part<arkivo::controls::MarkAction>(*w, "Com41")->trigger();
        type(*w, "Edit4", QStringLiteral("09 123"));
        part<QTextEdit>(*w, "Memo2")->setPlainText(QStringLiteral("Kahvilla\n5 min"));
        part<QCheckBox>(*w, "CheckBox1")->setChecked(true);
        w->close();
    }
    // A stored look that does not convert is ignored.
    services.registry.setValue(QStringLiteral("Software\\Arkivo\\WindowState\\Paneeli\\Lomake"),
                               QStringLiteral("RxClock1_BorderStyle"), QStringLiteral("bsWavy"));
    auto w = make();
    w->show();
    auto* clock = part<arkivo::controls::AnalogClock>(*w, "RxClock1");
    EXPECT_EQ(clock->bevelInner(), arkivo::controls::AnalogClock::bvLowered);
    EXPECT_EQ(clock->bevelWidth(), 3);
    EXPECT_EQ(clock->borderStyle(), arkivo::controls::AnalogClock::bsNone);
    EXPECT_TRUE(part<arkivo::controls::MarkAction>(*w, "Laskettu1")->isChecked());
    EXPECT_FALSE(part<arkivo::controls::MarkAction>(*w, "Eimitn1")->isChecked());
    EXPECT_EQ(w->Puh->dMethod(), TTelefon::dmPulse);
    EXPECT_EQ(w->Puh->initStr(), QStringLiteral("ATX2"));
    EXPECT_EQ(w->Puh->cPort(), TTelefon::COM4);
    EXPECT_EQ(w->Puh->telNumber(), QStringLiteral("09 123"));
    // The note's two lines come back as two separate titles, split at the newline.
    EXPECT_EQ(part<arkivo::controls::ScrollingTitles>(*w, "Titler1")->titles(),
              QStringList({QStringLiteral("Kahvilla"), QStringLiteral("5 min")}));
    EXPECT_TRUE(part(*w, "PanelViestiLappu")->isVisible());
}

// The lock button with an empty password field leaves the engine unlocked and shows exactly one
// message, the same text the engine test expects for Ctrl with no password.
TEST_F(LockerWindowTest, EmptyPasswordFieldRefusesToLock) {
    auto w = make();
    type(*w, "Edit1", QString());
    w->show();
    part<QPushButton>(*w, "LukitseNappi")->click();
    EXPECT_FALSE(w->engine().locked());
    EXPECT_EQ(services.dialogs.messages(), QStringList(QStringLiteral("Kirjoita tekstiruutuun salasana!")));
}

// A session that ends ends the program, locked or not: the signal's quit and
// the session manager's quit leave the event loop although the locked window
// refuses every close, and the signal writes the settings file first.
TEST_F(LockerWindowTest, SignalAndSessionQuitEndTheProgramWhileLocked) {
    QTemporaryDir dir;
    arkivo::platform::RegistryStore file(dir.filePath(QStringLiteral("Arkivo.reg")));
    file.setValue(QStringLiteral("Software\\Arkivo"), QStringLiteral("Koe"), QStringLiteral("1"));
    // The test never calls save, so the file check at the end depends on the flush the signal
    // triggers.
    arkivo::platform::installRegistryFlushOnSignals(file);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"SIGTERM", [] { ::raise(SIGTERM); }},
        {"session manager",
         [] {
             // What the session manager's "die" does.
             QEvent quit(QEvent::Quit);
             // sendEvent delivers the Quit to the application object at once, inside the running
             // loop.
             QCoreApplication::sendEvent(qApp, &quit);
         }},
    };
    for (const auto& [name, end] : ways) {
        SCOPED_TRACE(name);
        auto w = make();
        type(*w, "Edit1", QStringLiteral("Salainen"));
        w->lockAndShow();
        // A zero-delay timer fires only once exec has started the loop, so the quit arrives while
        // the window is locked and shown.
        QTimer::singleShot(0, end);
        // Should the quit be cancelled, the test ends the loop itself.
        QTimer guard;
        guard.setSingleShot(true);
        // Exiting with 7 makes the check below fail instead of waiting forever when the quit is
        // swallowed.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(5000);
        // A result of 0 means the quit ended the loop. The next line shows the window was still
        // locked, so the loop ended without any close.
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_TRUE(w->engine().locked());
    }
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Arkivo.reg"))));
}

// Screens added, removed or resized while locked stay covered: the locker
// over the primary one, a cover over each of the others.
TEST_F(LockerWindowTest, ScreensChangedWhileLockedStayCovered) {
    // The primary screen's rectangle and a list of the others.
    TLukitsin::ScreenPlaces screens{QRect(0, 0, 1280, 1024), {}};
    auto w = make();
    // Captured by reference: screens is declared before w and so outlives the window that holds
    // the callback.
    w->setScreenPlaces([&screens] { return screens; });
    type(*w, "Edit1", QStringLiteral("Salainen"));
    w->lockAndShow();
    EXPECT_EQ(w->seal().coveredAreas(), QList<QRect>({QRect(0, 0, 1280, 1024)}));

    const struct {
        const char* name;
        TLukitsin::ScreenPlaces screens;
    } steps[] = {
        {"a screen added", {QRect(0, 0, 1280, 1024), {QRect(1280, 0, 1920, 1080)}}},
        {"a third one", {QRect(0, 0, 1280, 1024), {QRect(1280, 0, 1920, 1080), QRect(-800, 0, 800, 600)}}},
        {"the primary resized", {QRect(0, 0, 1600, 1200), {QRect(1600, 0, 1920, 1080), QRect(-800, 0, 800, 600)}}},
        {"one removed", {QRect(0, 0, 1600, 1200), {QRect(-800, 0, 800, 600)}}},
        {"back to one", {QRect(0, 0, 1280, 1024), {}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        screens = step.screens;
        w->followScreens();
        // Areas are expected in order, with the primary first and then the others in list order.
        // For example, with a third screen the expected list is three rectangles, and the one at x
        // -800 comes last.
        EXPECT_EQ(w->seal().coveredAreas(), QList<QRect>{screens.primary} + screens.others);
        EXPECT_TRUE(w->seal().sealed());
    }
    // Unlocked and hidden, a new screen gets no cover until the next show.
    type(*w, "Edit2", QStringLiteral("Salainen"));
    w->SalaSanaNappiClick();
    screens.others = {QRect(1280, 0, 1920, 1080)};
    w->followScreens();
    // Once unlocked and hidden, followScreens leaves no cover at all.
    EXPECT_TRUE(w->seal().coveredAreas().isEmpty());
}

} // namespace
