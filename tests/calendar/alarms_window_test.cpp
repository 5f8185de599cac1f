/*
 * Tests the calendar's dated alarm slots and the repeating reminder on the alarms page. Each slot
 * keeps a date, a text and an on switch in the registry; storeSlot writes them before create()
 * builds the window. The tests then click switches, edit texts and dates, move the fake clock and
 * tick the day watch. A slot fires when its date is reached: the pop-up shows, a tune plays, the
 * switch turns off and the text turns red. A reminder interval makes the fake panel's timer bring
 * the pop-up back until it is stopped.
 */
#include "calendar/alarms_page.h"
#include "calendar/dated_alarms.h"
#include "calendar/reminder.h"
#include "calendar/reminder_windows.h"
#include "calendar_fixture.h"
#include "controls/date_drop_down_edit.h"
#include "controls/state_controls.h"
#include "fake_panel.h"
#include "sound/nuotit.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using namespace arkivo;
using namespace arkivo::test;
using calendar::DatedAlarms;

namespace {

// Dates and texts sit under the calendar key; switches sit one level down in a section of their
// own, as storeSlot writes them.
const QString kKey = QStringLiteral("Software\\Arkivo\\Kalenteri");
const QString kSwitches = QStringLiteral("Software\\Arkivo\\Kalenteri\\Hälytykset");
const QString kSection = QStringLiteral("Hälytys päällä");

// The control panel's reminder timer and flag are the fake panel's.
class AlarmTest : public CalendarTest {
protected:
    // Sets the named tune played on firing, so each firing adds one tone that the fake tone
    // service counts.
    void SetUp() override { sound::SetNamedTune(QStringLiteral("Voice"), QStringLiteral("O4N4C")); }

    DatedAlarms* alarms() const { return window->alarms()->alarms(); }
    QString stored(const QString& name) const { return services.registry.readString(kKey, name); }
    // The date is written as day.month.year without leading zeros, the form the later checks read
    // back.
    void storeSlot(int slot, const QDate& date, bool on, const QString& text = {}) {
        services.registry.writeString(kKey, QStringLiteral("HälyAika%1").arg(slot), date.toString("d.M.yyyy"));
        services.registry.writeString(kKey, QStringLiteral("Teksti%1").arg(slot), text);
        services.registry.writeBool(kSwitches, kSection, QStringLiteral("Häly%1").arg(slot), on);
    }
    int tunes() const { return int(services.tone.tones().size()); }
    void chooseInterval(const char* radio) { window->findChild<QRadioButton*>(QString::fromLatin1(radio))->click(); }
    QDate today() const { return services.clock.now().date(); }

    FakePanel panel;
};

// Text is stored trimmed of blanks and tabs on every edit. Switching on a slot dated today fires
// it at once: the pop-up appears in its alarm layout, the window shows the alarms page, one tune
// plays, the switch and its stored copy go off, and the date is kept.
TEST_F(AlarmTest, SlotDatedTodayFiresWhenSwitchedOn) {
    create();
    window->alarms()->memo(3)->setPlainText(QStringLiteral("  Hammaslääkäri\t "));
    EXPECT_EQ(stored("Teksti3"), QStringLiteral("Hammaslääkäri"));
    window->alarms()->switchBox(3)->click();

    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->windowTitle(), QStringLiteral("Kalenterin hälytys - Tänään on 22.5.2002"));
    EXPECT_FALSE(popup->isReminderLayout());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->activePage(), TKalenteriAlarm::Page::Alarms);
    EXPECT_EQ(tunes(), 1);
    EXPECT_FALSE(window->alarms()->switchBox(3)->isChecked());
    EXPECT_TRUE(alarms()->isRed(3));
    EXPECT_EQ(window->alarms()->memo(3)->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(stored("HälyAika3"), QStringLiteral("22.5.2002"));
    EXPECT_EQ(services.registry.value(kSwitches + "\\" + kSection, QStringLiteral("Häly3")), QStringLiteral("0"));
    EXPECT_FALSE(panel.reminderRunning); // "Ei muistutusta"

    // The next edit makes the text black again; blanks alone are stored empty.
    window->alarms()->memo(3)->setPlainText(QStringLiteral("   "));
    EXPECT_FALSE(alarms()->isRed(3));
    EXPECT_EQ(stored("Teksti3"), QString());
}

// A slot dated tomorrow only starts its day watch; a tick on the same day keeps it armed, and the
// first tick after midnight fires it and stops the watch.
TEST_F(AlarmTest, SlotForTomorrowFiresAfterMidnight) {
    create();
    window->alarms()->dateEdit(5)->setDate(today().addDays(1));
    window->alarms()->switchBox(5)->click();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(alarms()->isWatching(5));
    alarms()->dayCheck(5); // a tick of its day watch
    EXPECT_TRUE(alarms()->isOn(5));

    services.clock.set(QDateTime(today().addDays(1), QTime(0, 0, 1)));
    alarms()->dayCheck(5); // a tick of its day watch
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(alarms()->isOn(5));
    EXPECT_FALSE(alarms()->isWatching(5));
    EXPECT_EQ(tunes(), 1);
}

// Of the slots stored before start-up, 0 (past) and 7 (today) are armed and fire while the window
// is created, each with its own tune; 9 is off, and 12 lies ahead and is watched. Slot 4's date
// text is no date and its switch is off, so it shows today while the stored text stays.
TEST_F(AlarmTest, ArmedSlotsDueAtStartFireOneAfterAnother) {
    storeSlot(0, QDate(2002, 5, 20), true, QStringLiteral("eilen"));
    storeSlot(7, QDate(2002, 5, 22), true);
    storeSlot(9, QDate(2002, 5, 21), false);
    storeSlot(12, QDate(2002, 6, 1), true);
    services.registry.writeString(kKey, QStringLiteral("HälyAika4"), QStringLiteral("ei päivä"));
    storeSlot(15, QDate(2002, 5, 19), true);
    services.registry.writeString(kKey, QStringLiteral("HälyAika15"), QStringLiteral("32.5.2002"));
    // The window's own copy of the switches, as the last run left them.
    for (int slot : {0, 7, 12, 15})
        services.registry.writeString(kKey + QStringLiteral("\\Mitat"), QStringLiteral("CheckBox%1_Checked").arg(slot),
                                      QStringLiteral("True"));
    create();

    EXPECT_EQ(tunes(), 2); // slots 0 and 7
    EXPECT_TRUE(popup->isVisible());
    for (int slot : {0, 7}) {
        EXPECT_FALSE(alarms()->isOn(slot)) << slot;
        EXPECT_TRUE(alarms()->isRed(slot)) << slot;
    }
    // Slot 15's date could not be read: it stays armed and stored as it was,
    // never fires on a guessed day, and is shown for the user to correct.
    EXPECT_TRUE(alarms()->isOn(15));
    EXPECT_FALSE(alarms()->isRed(15));
    EXPECT_EQ(stored("HälyAika15"), QStringLiteral("32.5.2002"));
    EXPECT_EQ(alarms()->unreadableDate(15), QStringLiteral("32.5.2002"));
    EXPECT_TRUE(window->alarms()->dateEdit(15)->toolTip().contains(QStringLiteral("32.5.2002")));
    EXPECT_EQ(alarms()->date(4), today());
    EXPECT_EQ(stored("HälyAika4"), QStringLiteral("ei päivä"));
    EXPECT_EQ(alarms()->text(0), QStringLiteral("eilen"));
    EXPECT_EQ(alarms()->date(9), QDate(2002, 5, 21));
    EXPECT_TRUE(alarms()->isOn(12));
    EXPECT_TRUE(alarms()->isWatching(12));
    EXPECT_FALSE(alarms()->isWatching(9));

    // The fired slots stay off when the window shows again and after a restart.
    window->close();
    window->show();
    EXPECT_EQ(tunes(), 2);
    EXPECT_FALSE(alarms()->isOn(0));
    window->close();
    restart();
    window->show();
    EXPECT_EQ(tunes(), 2);
    EXPECT_FALSE(window->alarms()->switchBox(0)->isChecked());
    EXPECT_TRUE(window->alarms()->switchBox(12)->isChecked());
    EXPECT_TRUE(window->alarms()->switchBox(15)->isChecked());
    EXPECT_EQ(stored("HälyAika15"), QStringLiteral("32.5.2002"));

    // A date chosen by the user replaces the unreadable one, and the slot works again.
    window->alarms()->dateEdit(15)->setDate(today().addDays(2));
    // The chosen date, two days ahead, is stored as day.month.year, and the unreadable text is
    // cleared.
    EXPECT_EQ(stored("HälyAika15"), QStringLiteral("24.5.2002"));
    EXPECT_TRUE(alarms()->unreadableDate(15).isEmpty());
    EXPECT_TRUE(alarms()->isWatching(15));
}

// Switching on slot 1 with a reminder interval starts the panel timer at once. Closing with Sulje
// hides the pop-up and the window, sets the panel flag and turns the pop-up to its reminder
// layout. Each tick then shows it again with the reminder title and a tune, and Jatka keeps the
// timer running.
TEST_F(AlarmTest, ReminderRepeatsAndSurvivesARestart) {
    create();
    chooseInterval("Radio3h");
    window->alarms()->switchBox(1)->click();
    EXPECT_TRUE(panel.reminderRunning);
    EXPECT_EQ(panel.reminderInterval, 14400000);
    EXPECT_FALSE(panel.reminderOn); // pending until acknowledged

    popup->Sulje->click();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(panel.reminderOn);
    EXPECT_TRUE(popup->isReminderLayout());

    calendar::reminder().tick();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->windowTitle(), QStringLiteral("Muistuttaja - Tänään on 22.5.2002"));
    EXPECT_EQ(window->activePage(), TKalenteriAlarm::Page::Alarms);
    EXPECT_EQ(tunes(), 2);
    popup->Jatka->click();
    EXPECT_TRUE(panel.reminderRunning);

    // Quit and start again: the pop-up's flag is the panel's stored value.
    restart();
    panel.reminderRunning = false;
    // The fake panel keeps nothing across restart(), so the test sets its flag from the stored
    // checkbox value before resume.
    panel.reminderOn = (services.registry.readString(QStringLiteral("Software\\Arkivo\\WindowState\\Paneeli\\Koko"),
                                                     QStringLiteral("CheckMuistuttaja_Checked")) == "True");
    // With the flag on, resume shows the reminder pop-up, plays a tune and starts the timer again
    // with the stored interval.
    calendar::reminder().resume();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->isReminderLayout());
    EXPECT_EQ(tunes(), 3);
    EXPECT_TRUE(panel.reminderRunning);
    EXPECT_EQ(panel.reminderInterval, 14400000);

    // Lopeta stops the timer and clears the flag and the reminder layout, so a later resume plays
    // no tune.
    popup->Lopeta->click();
    EXPECT_FALSE(panel.reminderRunning);
    EXPECT_FALSE(panel.reminderOn);
    EXPECT_FALSE(popup->isReminderLayout());
    calendar::reminder().resume();
    EXPECT_EQ(tunes(), 3);
}

// Choosing no reminder while a pop-up is pending stops the timer at once; closing the pop-up then
// neither sets the flag nor switches to the reminder layout.
TEST_F(AlarmTest, NoReminderChoiceStopsTheTimerAtOnce) {
    create();
    chooseInterval("Radio1min");
    window->alarms()->switchBox(2)->click();
    EXPECT_EQ(panel.reminderInterval, 60000);
    chooseInterval("RadioEiMuistutusta");
    EXPECT_FALSE(panel.reminderRunning);
    popup->Sulje->click();
    EXPECT_FALSE(panel.reminderOn);
    EXPECT_FALSE(popup->isReminderLayout());
}

} // namespace
