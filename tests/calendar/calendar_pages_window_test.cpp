// The week, month, year, notes, clipboard and work-time pages in the real calendar window.

#include "calendar/clipboard_page.h"
#include "calendar/diary_page.h"
#include "calendar/marks_file.h"
#include "calendar/month_page.h"
#include "calendar/month_rules.h"
#include "calendar/notes_page.h"
#include "calendar/week_page.h"
#include "calendar/worktime_page.h"
#include "calendar/year_page.h"
#include "calendar_fixture.h"
#include "controls/month_grid.h"
#include "controls/state_controls.h"
#include "controls/time_panel.h"
#include "controls/year_planner.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace arkivo;
using namespace arkivo::test;
using Page = TKalenteriAlarm::Page;

namespace {

class PagesTest : public CalendarTest {
protected:
    void SetUp() override {
        create();
        window->show();
    }
    // Gives null when the window's page for p is not a T, since qobject_cast checks the type; the
    // three helpers below rely on each page having its own class.
    template <class T> T* page(Page p) const { return qobject_cast<T*>(window->page(p)); }
    calendar::WeekPage* week() const { return page<calendar::WeekPage>(Page::Week); }
    calendar::MonthPage* month() const { return page<calendar::MonthPage>(Page::Month); }
    calendar::YearPage* year() const { return page<calendar::YearPage>(Page::Year); }
    controls::CheckBox* box(const char* name) const {
        return window->findChild<controls::CheckBox*>(QString::fromLatin1(name));
    }
    // Sends the key to the widget that has focus, or to the window when none does, so shortcuts
    // reach the page the way a user's key press would.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window.get(), Qt::Key(k), mods);
    }
};

TEST_F(PagesTest, WeekOfSundayTwentySixthOfMayShowsItsHeadersAndDayTexts) {
    write(dayFile("20020520"), "maanantain teksti\r\n");
    write(dayFile("20020526"), "sunnuntai\r\n");
    window->setSelectedDate(QDate(2002, 5, 26));
    window->showPage(Page::Week);
    EXPECT_EQ(window->pages()->tabText(1), QStringLiteral("VIIKKO: Viikko 21"));
    EXPECT_EQ(week()->header(0)->text(), QStringLiteral("Maanantai 20.5.2002"));
    EXPECT_EQ(week()->header(6)->text(), QStringLiteral("Sunnuntai 26.5.2002"));
    // Sunday's header is drawn white on red, which the test reads from the header's palette.
    EXPECT_EQ(week()->header(6)->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(week()->header(6)->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(week()->editor(0)->toPlainText(), QStringLiteral("maanantain teksti"));
    EXPECT_EQ(week()->editor(6)->toPlainText(), QStringLiteral("sunnuntai"));
    EXPECT_TRUE(week()->editor(3)->toPlainText().isEmpty());
    // Typing into an empty day creates its file.
    QTest::keyClicks(week()->editor(3), QStringLiteral("x"));
    EXPECT_EQ(bytes(dayFile("20020523")), QByteArray("x\r\n"));
}

// The selected date stays at the clock's 22.5.2002, so the week shown is 20.–26.5. Ctrl+2 changes
// to the layout with short day names and moves the editors, and Ctrl+1 goes back; through both
// switches the seven texts stay as set.
TEST_F(PagesTest, LayoutSwitchKeepsEveryEditorsText) {
    window->showPage(Page::Week);
    for (int j = 0; j < 7; ++j)
        week()->editor(j)->setPlainText(QStringLiteral("päivä %1").arg(j));
    const QRect mondayBefore = week()->editor(0)->parentWidget()->geometry();
    key(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(week()->weekLayout(), calendar::WeekLayout::Malli2);
    EXPECT_EQ(week()->header(6)->text(), QStringLiteral("Su 26.5.2002"));
    EXPECT_EQ(week()->header(0)->text(), QStringLiteral("Ma 20.5.2002"));
    EXPECT_NE(week()->editor(0)->parentWidget()->geometry(), mondayBefore);
    key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(week()->header(0)->text().startsWith(QStringLiteral("Maanantai ")));
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(week()->editor(j)->toPlainText(), QStringLiteral("päivä %1").arg(j)) << j;
}

// The clock's week is 20.–26.5.2002. Monday, Tuesday, Thursday and Friday have no file and get the
// bytes of Jakso30m.tim. Wednesday 22.5 keeps its own text, and Saturday and Sunday get no file.
TEST_F(PagesTest, AutoScheduleFillsEmptyWeekdaysAndLeavesTheWeekendAlone) {
    box("SRAutoAikaMaPe")->setChecked(true); // the 30-minute schedule is on by default
    write(dayFile("20020522"), "oma teksti\r\n");
    window->showPage(Page::Week);
    const QByteArray schedule = bytes(home.filePath(QStringLiteral("Jakso30m.tim")));
    ASSERT_NE(schedule, QByteArray("<missing>"));
    for (const char* day : {"20020520", "20020521", "20020523", "20020524"})
        EXPECT_EQ(bytes(dayFile(day)), schedule) << day;
    EXPECT_EQ(bytes(dayFile("20020522")), QByteArray("oma teksti\r\n"));
    EXPECT_FALSE(QFile::exists(dayFile("20020525")));
    EXPECT_FALSE(QFile::exists(dayFile("20020526")));
}

// The two edits each try to save the same file, but the dialog log must hold only one message, and
// the editor must keep the last text even though nothing was written.
TEST_F(PagesTest, WeekEditorThatCannotSaveSaysSoOnceAndKeepsItsText) {
    window->showPage(Page::Week);
    // A folder in the place of Tuesday's day file: it cannot be written.
    QDir(home.path()).mkdir(QStringLiteral("20020521.tim"));
    week()->editor(1)->setPlainText(QStringLiteral("a"));
    week()->editor(1)->setPlainText(QStringLiteral("ab"));
    ASSERT_EQ(services.dialogs.log.size(), 1);
    EXPECT_TRUE(services.dialogs.log[0].contains(QStringLiteral("20020521.tim")));
    EXPECT_EQ(week()->editor(1)->toPlainText(), QStringLiteral("ab"));
}

// Answering No keeps the old text after the warning. Answering Yes fills the day from the
// 30-minute template, which is checked only by its first four bytes.
TEST_F(PagesTest, HeaderClickAsksBeforeReplacingAText) {
    window->showPage(Page::Week);
    week()->editor(1)->setPlainText(QStringLiteral("vanha"));
    services.dialogs.answers = {platform::Dialogs::Answer::No};
    week()->headerClicked(1);
    EXPECT_EQ(week()->editor(1)->toPlainText(), QStringLiteral("vanha"));
    ASSERT_EQ(services.dialogs.log.size(), 1);
    EXPECT_TRUE(services.dialogs.log[0].contains(QStringLiteral("Aikataulu poistaa kaikki aikaisemmat merkinnät")));
    services.dialogs.answers = {platform::Dialogs::Answer::Yes};
    week()->headerClicked(1);
    EXPECT_TRUE(
        week()->editor(1)->toPlainText().startsWith(bytes(home.filePath(QStringLiteral("Jakso30m.tim"))).left(4)));
}

// F1 is caught only for a modal dialog whose parent is the calendar window; a parentless dialog
// adds no help keyword, so the count stays at one.
TEST_F(PagesTest, F1InTheCalendarsOwnDialogOpensThePagesHelp) {
    window->showPage(Page::Week);
    QDialog own(window.get());
    own.setModal(true);
    own.show();
    QTest::keyClick(&own, Qt::Key_F1);
    ASSERT_EQ(services.help.keywords.size(), 1);
    EXPECT_EQ(services.help.keywords.last(), QStringLiteral("Viikkokalenteri"));
    // A dialog of another window is none of the calendar's business.
    own.hide();
    QDialog other;
    other.setModal(true);
    other.show();
    QTest::keyClick(&other, Qt::Key_F1);
    EXPECT_EQ(services.help.keywords.size(), 1);
}

// Replacing the text with "0" takes both the month grid and the year planner to year 1. A fifth
// digit is kept out of the field without a beep, and a letter beeps once and leaves both views at
// 2003.
TEST_F(PagesTest, YearFieldMovesGridAndPlannerAndRefusesWhatIsNotAYear) {
    window->showPage(Page::Month);
    int beeps = 0;
    month()->beep = [&] { ++beeps; };
    QLineEdit* field = month()->Vuosiluku;
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("0"));
    EXPECT_EQ(month()->grid()->shownMonth().year(), 1);
    EXPECT_EQ(year()->planner()->year(), 1);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("20031"));
    EXPECT_EQ(field->text(), QStringLiteral("2003"));
    EXPECT_EQ(month()->grid()->shownMonth().year(), 2003);
    EXPECT_EQ(beeps, 0);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("x"));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(month()->grid()->shownMonth().year(), 2003);
    EXPECT_EQ(year()->planner()->year(), 2003);
}

// PageDown goes from May to June 2002 and renames the tab. Month button 1 followed by PageUp ends
// in December 2001, and End goes to December 2002 while the planner shows 2003. YearForward, with
// the clock at 15.3.2004, sets the period to 15.3.2004 – 16.3.2005.
TEST_F(PagesTest, MonthKeysButtonsAndPeriod) {
    window->showPage(Page::Month);
    EXPECT_EQ(window->pages()->tabText(2), QStringLiteral("KUUKAUSI: Toukokuu"));
    key(Qt::Key_PageDown);
    EXPECT_EQ(month()->grid()->shownMonth(), QDate(2002, 6, 1));
    EXPECT_EQ(window->pages()->tabText(2), QStringLiteral("KUUKAUSI: Kesäkuu"));
    month()->monthButtonClicked(1);
    key(Qt::Key_PageUp);
    EXPECT_EQ(month()->grid()->shownMonth(), QDate(2001, 12, 1));
    key(Qt::Key_End);
    EXPECT_EQ(month()->grid()->shownMonth(), QDate(2002, 12, 1));
    EXPECT_EQ(year()->planner()->year(), 2003);
    services.clock.set(QDateTime(QDate(2004, 3, 15), QTime(12, 0)));
    month()->periodClicked(calendar::PeriodButton::YearForward);
    EXPECT_EQ(month()->grid()->periodStart(), QDate(2004, 3, 15));
    EXPECT_EQ(month()->grid()->periodFinish(), QDate(2005, 3, 16));
    EXPECT_EQ(month()->grid()->shownMonth(), QDate(2004, 3, 1));
    // 6 December 2002: the tooltip comes from the holiday rules.
    month()->grid()->showDate(QDate(2002, 12, 1));
    const QPoint independenceDay = month()->grid()->dayRect(QDate(2002, 12, 6)).center();
    EXPECT_EQ(month()->grid()->toolTipAt(independenceDay),
              QStringLiteral("Hyvää 85-vuotissyntymäpäivää Suomi! (liputus)"));
    // A double click on the grid hides the left panel.
    month()->gridDoubleClicked();
    EXPECT_TRUE(month()->leftPanel()->isHidden());
}

// Two marks are saved into slot 1: 1.5 and 30.2, a date that does not exist but is still accepted.
TEST_F(PagesTest, MarksAreClearedOnAYearChangeAndComeBackWithAvaa) {
    window->showPage(Page::Year);
    year()->planner()->setYear(2002);
    year()->setCurrent(5, 1);
    year()->Teksti->setText(QStringLiteral("Vappu"));
    year()->TekstiExit();
    year()->setCurrent(2, 30);
    year()->Teksti->setText(QStringLiteral("ei ole"));
    year()->TekstiExit();
    year()->saveSlot(1);
    // The file has a fixed part of 11532 bytes plus the text bytes, so "Vappu" (5) and "ei ole"
    // (6) give 11543.
    EXPECT_EQ(QFileInfo(home.filePath(QStringLiteral("Data.dat"))).size(),
              11532 + QByteArray("Vappu").size() + QByteArray("ei ole").size());
    // End moves the planner to 2003, and the marks are cleared. Opening slot 1 brings them back
    // and shows the last current mark, 30.2.
    key(Qt::Key_End);
    EXPECT_EQ(year()->planner()->year(), 2003);
    EXPECT_EQ(window->pages()->tabText(3), QStringLiteral("Vuosi: 2003"));
    EXPECT_TRUE(year()->planner()->marks().at(5, 1).text.isEmpty());
    year()->openSlot(1);
    EXPECT_EQ(year()->planner()->marks().at(5, 1).text, QStringLiteral("Vappu"));
    EXPECT_EQ(year()->planner()->marks().at(2, 30).text, QStringLiteral("ei ole"));
    EXPECT_EQ(year()->Teksti->text(), QStringLiteral("ei ole")); // the current mark is shown
}

// An empty slot file is refused with one beep, leaves the planner's marks and the file as they
// were, and a missing slot is passed over without a beep.
TEST_F(PagesTest, BadMarksFilesBeepAndKeepThePlannersMarks) {
    int beeps = 0;
    year()->beep = [&] { ++beeps; };
    year()->planner()->marks().at(1, 1).text = QStringLiteral("pysyy");
    write(year()->slotPath(2), QByteArray());
    year()->openSlot(2);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(year()->planner()->marks().at(1, 1).text, QStringLiteral("pysyy"));
    EXPECT_EQ(bytes(year()->slotPath(2)), QByteArray());
    year()->openSlot(3); // missing: nothing happens
    EXPECT_EQ(beeps, 1);
    // A file in a folder that takes no new file cannot be replaced: a beep, and the marks stay.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/version"), year()->slotPath(3)));
    services.dialogs.answers = {platform::Dialogs::Answer::Yes}; // replace what could not be read
    year()->saveSlot(3);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(year()->planner()->marks().at(1, 1).text, QStringLiteral("pysyy"));
    // The failed save is also said: the marks are lost if the user goes on believing them saved.
    ASSERT_EQ(services.dialogs.messages().size(), 2);
    EXPECT_TRUE(services.dialogs.messages()[1].contains(QStringLiteral("Merkintöjä ei voitu tallentaa")));
}

// Clicking the second choice after the first unchecks the first, since only one slot can open on
// its own. With slot 2 chosen, showing the window again after the marks were cleared reloads them.
// A double click sets the choice back to 0, and that 0 lasts through a restart, after which no
// marks are loaded.
TEST_F(PagesTest, AutoOpenChoicesAreExclusiveAndADoubleClickClearsThem) {
    year()->planner()->marks().at(3, 3).text = QStringLiteral("auki");
    year()->saveSlot(2);
    QTest::mouseClick(year()->AutoAvaa[1], Qt::LeftButton);
    QTest::mouseClick(year()->AutoAvaa[0], Qt::LeftButton);
    EXPECT_TRUE(year()->AutoAvaa[0]->isChecked());
    EXPECT_FALSE(year()->AutoAvaa[1]->isChecked());
    QTest::mouseClick(year()->AutoAvaa[1], Qt::LeftButton);
    EXPECT_EQ(year()->autoOpenSlot(), 2);
    window->hide();
    year()->planner()->clearMarks();
    window->show();
    EXPECT_EQ(year()->planner()->marks().at(3, 3).text, QStringLiteral("auki"));
    QTest::mouseDClick(year()->AutoAvaa[1], Qt::LeftButton);
    EXPECT_EQ(year()->autoOpenSlot(), 0);
    window->close();
    restart();
    window->show();
    EXPECT_EQ(year()->autoOpenSlot(), 0);
    EXPECT_TRUE(year()->planner()->marks().at(3, 3).text.isEmpty());
}

// A double click on 22.5.2002 makes it the current mark and shows week 21. The colour button stays
// disabled until Aktivoi is checked.
TEST_F(PagesTest, PlannerDoubleClickNamesTheCurrentMarkAndColorsIt) {
    window->showPage(Page::Year);
    year()->planner()->setYear(2002);
    year()->plannerDoubleClicked(5, 22);
    EXPECT_EQ(year()->currentMonth(), 5);
    EXPECT_EQ(year()->currentDay(), 22);
    EXPECT_EQ(year()->Viikko->text(), QStringLiteral("21"));
    EXPECT_FALSE(year()->Varit->isEnabled());
    services.dialogs.colors = {QColor(0x20, 0x40, 0x60)};
    year()->Aktivoi->click();
    EXPECT_TRUE(year()->Varit->isEnabled());
    year()->VaritClick();
    const controls::PlannerMark& mark = year()->planner()->marks().at(5, 22);
    EXPECT_TRUE(mark.useColor);
    // The chosen colour has red 0x20, green 0x40 and blue 0x60, and it is stored with red in the
    // lowest byte: 0x604020.
    EXPECT_EQ(mark.color, 0x604020);
    // Removing the marks turns the colour off and unchecks Aktivoi.
    year()->PoistaMerkitClick();
    EXPECT_FALSE(year()->planner()->marks().at(5, 22).useColor);
    EXPECT_FALSE(year()->Aktivoi->isChecked());
}

// The notes text is saved when the window closes and read back after the restart. Avaa then
// replaces it with a file in the Windows encoding (ä as byte E4), and Tallenna to a .rtf path
// writes RTF.
TEST_F(PagesTest, NotesSurviveARestartAndOpenReplacesThem) {
    auto* notes = page<calendar::NotesPage>(Page::Notes);
    notes->editor()->setPlainText(QStringLiteral("muista maito"));
    window->close();
    restart();
    window->show();
    notes = page<calendar::NotesPage>(Page::Notes);
    EXPECT_EQ(notes->editor()->toPlainText(), QStringLiteral("muista maito"));
    const QString text = home.filePath(QStringLiteral("muistio.txt"));
    write(text, "p\xe4iv\xe4n asiat\r\n");
    services.dialogs.fileNames = {text};
    notes->AvaaClick();
    EXPECT_EQ(notes->editor()->toPlainText().trimmed(), QStringLiteral("päivän asiat"));
    const QString saved = home.filePath(QStringLiteral("muistio.rtf"));
    services.dialogs.fileNames = {saved};
    notes->TallennaClick();
    EXPECT_TRUE(bytes(saved).startsWith("{\\rtf"));
}

// Text on the clipboard only brings the "not a bitmap" message. A 10×7 picture is saved to the
// chosen path as a BMP, which starts with "BM".
TEST_F(PagesTest, ClipboardPageSavesAPictureAndSaysWhenThereIsNone) {
    auto* clip = page<calendar::ClipboardPage>(Page::Clipboard);
    QApplication::clipboard()->setText(QStringLiteral("tekstiä"));
    clip->savePicture();
    ASSERT_EQ(services.dialogs.log.size(), 1);
    EXPECT_TRUE(services.dialogs.log[0].contains(QStringLiteral("Tiedosto ei ole bittikarttakuva!")));
    QImage picture(10, 7, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QApplication::clipboard()->setImage(picture);
    const QString path = home.filePath(QStringLiteral("kuva.bmp"));
    services.dialogs.fileNames = {path};
    clip->savePicture();
    EXPECT_EQ(QImage(path).size(), QSize(10, 7));
    EXPECT_TRUE(bytes(path).startsWith("BM"));
}

// Precision 15 and start 7 on the spin boxes reach the time panel at once. A click changes the
// panel from grey C0C0C0, with the margin following it, and a double click brings the grey back.
// The values come back after a restart.
TEST_F(PagesTest, WorkTimeSettingsReachTheCalculatorAndAreKept) {
    auto* work = window->findChild<calendar::WorkTimePage*>();
    ASSERT_NE(work, nullptr);
    work->TTarkka->setValue(15);
    work->TAlku->setValue(7);
    EXPECT_EQ(work->panel()->timeShift(), 15);
    EXPECT_EQ(work->panel()->workStart(), 7);
    work->TimePanel1Click();
    EXPECT_NE(work->panel()->color(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(work->panel()->marginColor(), work->panel()->color());
    work->TimePanel1DblClick();
    EXPECT_EQ(work->panel()->color(), QColor(0xC0, 0xC0, 0xC0));
    window->close();
    restart();
    work = window->findChild<calendar::WorkTimePage*>();
    EXPECT_EQ(work->TTarkka->value(), 15);
    EXPECT_EQ(work->panel()->timeShift(), 15);
    EXPECT_EQ(work->panel()->workStart(), 7);
}

// Boxes for a work time that starts at the top hour and ends at the last minute in view must both
// lie inside the panel's rectangle, at the 300×400 size set here.
TEST_F(PagesTest, WorkTimeBoxesStayInSightAtTheEdgesOfTheScale) {
    auto* panel = window->findChild<controls::TimePanel*>();
    ASSERT_NE(panel, nullptr);
    panel->resize(300, 400);
    // The start on the top hour, the finish on the last minute in view.
    panel->workTime().setStart(panel->topHour() * 60);
    panel->workTime().setFinish(panel->minutesAt(panel->height() - 1));
    const controls::TimePanel::Boxes boxes = panel->boxes();
    EXPECT_TRUE(panel->rect().contains(boxes.start)) << boxes.start.y();
    EXPECT_TRUE(panel->rect().contains(boxes.finish)) << boxes.finish.y();
}

} // namespace
