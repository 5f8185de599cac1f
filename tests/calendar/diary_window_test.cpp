/*
 * Drives the calendar window's diary page with GoogleTest. Each test builds and shows the window
 * through the CalendarTest fixture. It then sends key clicks with QTest, or calls the page's click
 * and timer slots directly. Afterwards it checks the selected date, the tab captions, the day-file
 * bytes, the highlighted line and what the fake services recorded. Answers for question dialogs
 * are pushed onto services.dialogs.answers before the action that asks. services.dialogs.log and
 * messages() hold what was shown. The expected values assume the window opens on Wednesday 22 May
 * 2002.
 */
#include "calendar/diary_page.h"
#include "calendar_fixture.h"
#include "controls/highlighted_memo.h"
#include "controls/state_controls.h"
#include "controls/timer.h"

#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <unistd.h>

using namespace arkivo;
using namespace arkivo::test;
using calendar::DiaryPage;

namespace {

// Fixture with shortcuts to the diary page, its editor, the option check boxes and key clicks.
class DiaryTest : public CalendarTest {
protected:
    // The window is shown before every test, so the focus that the tests give with setFocus lands
    // on visible widgets.
    void SetUp() override {
        create();
        window->show();
    }
    // Both accessors ask the window again on each call, so they keep working after restart() has
    // built a new window.
    DiaryPage* diary() const { return window->diary(); }
    controls::HighlightedMemo* editor() const { return diary()->editor(); }
    // Looks a check box up by object name. findChild gives null when no such child exists, so a
    // misspelt name fails at the first call on the result.
    controls::CheckBox* box(const char* name) const {
        return window->findChild<controls::CheckBox*>(QString::fromLatin1(name));
    }
    // Sends a press and release to the editor, whatever widget has the focus. The int is cast to
    // Qt::Key, so both letters and the F-keys of the tables fit.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(editor(), Qt::Key(k), mods); }
};

TEST_F(DiaryTest, OpensOnTodayWithTitleAndCaptions) {
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Kalenteri - Tänään on keskiviikko, 22. toukokuuta 2002  -  Viikko 21"));
    EXPECT_EQ(window->selectedDate(), QDate(2002, 5, 22));
    // dayKey is the date as yyyyMMdd, the same form as the day file names such as 20020521 used
    // below.
    EXPECT_EQ(window->dayKey(), QStringLiteral("20020522"));
    const QTabWidget* tabs = window->pages();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("PÄIVYRI: keskiviikko, 22.toukokuuta, 2002"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Viikko  F3"));
    // tabText keeps the ampersand, because it is the mnemonic mark and not a drawn letter.
    EXPECT_EQ(tabs->tabText(6), QStringLiteral("Leikep&öytä  F8"));
    // The button named Tanaan is disabled while the selected date is today. The next test expects
    // it enabled as soon as the date moves.
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("Tanaan"))->isEnabled());
}

// Ctrl with keypad digits moves the date: 4 is a day back, 6 a day forward, 8 a week back and 2 a
// week forward. Traced here, the date goes 22 → 21 → 28 → 21 → 22.
TEST_F(DiaryTest, KeysMoveTheDateAndChangePages) {
    editor()->setFocus();
    key(Qt::Key_4, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(window->selectedDate(), QDate(2002, 5, 21));
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("Tanaan"))->isEnabled());
    key(Qt::Key_2, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(window->selectedDate(), QDate(2002, 5, 28));
    key(Qt::Key_8, Qt::ControlModifier | Qt::KeypadModifier);
    key(Qt::Key_6, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(window->selectedDate(), QDate(2002, 5, 22));
    // Keypad digits alone are typing.
    key(Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("4"));
    EXPECT_EQ(window->selectedDate(), QDate(2002, 5, 22));
    // Ctrl with keypad 8 moves from 22 to 15 May. The Home keys below can then be seen to leave
    // the date alone in the editor and to restore today only from the button.
    key(Qt::Key_8, Qt::ControlModifier | Qt::KeypadModifier);
    // Home in the editor moves its cursor; where no text field has the focus it goes to today.
    key(Qt::Key_Home);
    EXPECT_EQ(window->selectedDate(), QDate(2002, 5, 15));
    auto* forward = window->findChild<QWidget*>(QStringLiteral("Tanaan"));
    // The Tanaan button, enabled now that the date is not today, takes the focus, so no text field
    // holds it.
    forward->setFocus();
    QTest::keyClick(forward, Qt::Key_Home);
    EXPECT_EQ(window->selectedDate(), QDate(2002, 5, 22));
    // The focus goes back to the editor, so the F-key presses below are sent through it.
    editor()->setFocus();

    // Each F-key, the tab index it must open, and that tab's caption. The active week, month and
    // year tabs show the date in their caption.
    const struct {
        int key;
        int page;
        const char* caption;
    } pages[] = {{Qt::Key_F3, 1, "VIIKKO: Viikko 21"},
                 {Qt::Key_F4, 2, "KUUKAUSI: Toukokuu"},
                 {Qt::Key_F5, 3, "VUOSI: 2002"},
                 {Qt::Key_F6, 4, "Hälytykset  F6"},
                 {Qt::Key_F7, 5, "Muistiinpanoja  F7"},
                 {Qt::Key_F8, 6, "Leikep&öytä  F8"},
                 {Qt::Key_F2, 0, "PÄIVYRI: keskiviikko, 22.toukokuuta, 2002"}};
    for (const auto& p : pages) {
        key(p.key);
        EXPECT_EQ(window->pages()->currentIndex(), p.page);
        EXPECT_EQ(window->pages()->tabText(p.page), QString::fromUtf8(p.caption));
        // When another tab is current, the week tab goes back to its short caption with the F3
        // hint.
        if (p.page != 1) {
            EXPECT_EQ(window->pages()->tabText(1), QStringLiteral("Viikko  F3"));
        }
    }
    // F1 on the alarms page asks help for that page's keyword. The keyword is recorded as the last
    // entry of the fake help service.
    key(Qt::Key_F6);
    key(Qt::Key_F1);
    EXPECT_EQ(services.help.keywords.last(), QStringLiteral("a30hälytyspäivämäärää"));
}

TEST_F(DiaryTest, DayFilesFollowTheSaveRules) {
    // The day file for 21 May is written with LF line ends, so any save on loading would show up
    // as changed bytes.
    write(dayFile("20020521"), "eilinen\nrivi");
    editor()->setFocus();
    key(Qt::Key_4, Qt::ControlModifier | Qt::KeypadModifier);
    // Loading only shows the file: looking at a day never writes it.
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("eilinen\nrivi"));
    EXPECT_EQ(bytes(dayFile("20020521")), QByteArray("eilinen\nrivi"));

    // Emptied with "T&yhjennä": the file stays and its text comes back on the next load.
    services.dialogs.answers.push_back(platform::Dialogs::Answer::Yes);
    diary()->TyhjennaClick();
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
    EXPECT_EQ(bytes(dayFile("20020521")), QByteArray("eilinen\nrivi"));
    // A day forward and back again reloads 21 May from its file.
    key(Qt::Key_6, Qt::ControlModifier | Qt::KeypadModifier);
    key(Qt::Key_4, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("eilinen\nrivi"));

    // One character typed after emptying replaces the file.
    services.dialogs.answers.push_back(platform::Dialogs::Answer::Yes);
    diary()->TyhjennaClick();
    key(Qt::Key_X);
    // The save writes CRLF line ends, with one after the last line too.
    EXPECT_EQ(bytes(dayFile("20020521")), QByteArray("x\r\n"));

    // Anything but yes keeps the page.
    services.dialogs.answers.push_back(platform::Dialogs::Answer::No);
    diary()->TyhjennaClick();
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("x"));
    // The last log entry is the question itself, which carries the "Arkivo-varoitus" caption.
    EXPECT_TRUE(services.dialogs.log.last().contains(QStringLiteral("Arkivo-varoitus")));
}

TEST_F(DiaryTest, Windows1252DayFileOpensWithItsLetters) {
    // These bytes are not valid UTF-8. The test expects them read as Windows-1252, with the
    // trailing CRLF not shown as an empty line.
    write(dayFile("20020523"), "Hammasl\xE4\xE4k\xE4ri 50 \x80\r\n");
    window->setSelectedDate(QDate(2002, 5, 23));
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("Hammaslääkäri 50 €"));
}

TEST_F(DiaryTest, UnwritableDayFileIsToldOnceAndTheTextStays) {
    // A folder in the day file's place: as with a read-only folder or a full disk, no write can work.
    QDir(home.path()).mkpath(QStringLiteral("20020524.tim"));
    window->setSelectedDate(QDate(2002, 5, 24));
    editor()->setFocus();
    // Two keys mean two attempted saves. The test expects the text kept and only one message.
    key(Qt::Key_A);
    key(Qt::Key_B);
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("ab"));
    ASSERT_EQ(services.dialogs.messages().size(), 1);
    // The message names the file that could not be written.
    EXPECT_TRUE(services.dialogs.messages()[0].contains(QStringLiteral("20020524.tim")));

    // A file that can be read but not replaced: the same, once, and a save works again later.
    write(dayFile("20020525"), "vanha\r\n");
    window->setSelectedDate(QDate(2002, 5, 25));
    // Only the home folder loses its write permission; the day file keeps its own.
    QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // A root process is not stopped by permission bits. So when running as root with the folder
    // still writable, the message count is not checked.
    const bool enforced = !QFileInfo(home.path()).isWritable() || getuid() != 0;
    // Ctrl+End puts the cursor after "vanha", so c and d are appended to it.
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_C);
    // Write permission comes back before D, so the save that D starts can succeed.
    QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (enforced) {
        EXPECT_EQ(services.dialogs.messages().size(), 2);
    }
    key(Qt::Key_D);
    // The one save after D writes both letters, since c stayed in the editor after its failed
    // save.
    EXPECT_EQ(bytes(dayFile("20020525")), QByteArray("vanhacd\r\n"));
}

TEST_F(DiaryTest, FrameFollowsTheScheduleAndTheClock) {
    // 30 minutes is the default: at 10.45 the frame is on 10.30, line 7.
    diary()->Timer2Timer();
    EXPECT_EQ(editor()->highlightedLine(), 7);
    // Timer2's handler leaves the timer stopped.
    EXPECT_FALSE(diary()->Timer2->isActive());

    // SRCheckBox3 and SRCheckBox2 exclude each other: checking 3 unchecks 2.
    box("SRCheckBox3")->click();
    EXPECT_FALSE(box("SRCheckBox2")->isChecked());
    EXPECT_EQ(editor()->lineCount(), 33); // the template is the day's text now
    // The template is saved at once: the file has one CRLF per editor line, 33 in all.
    EXPECT_EQ(bytes(dayFile("20020522")).count("\r\n"), 33);
    diary()->Timer4Timer();
    EXPECT_EQ(editor()->highlightedLine(), 7);
    services.clock.set(QDateTime(QDate(2002, 5, 22), QTime(17, 30, 0)));
    // After a TimerEx1 tick at the new time, the test expects Timer4 running again.
    diary()->TimerEx1Timer();
    EXPECT_TRUE(diary()->Timer4->isActive());
    diary()->Timer4Timer();
    EXPECT_EQ(editor()->highlightedLine(), 32);
    // After noon the 15-minute day scrolls to its end.
    editor()->verticalScrollBar()->setValue(0);
    diary()->Timer5Timer();
    EXPECT_GT(editor()->verticalScrollBar()->value(), 0);
    // While its option is off, a frame timer does nothing and runs on.
    diary()->Timer2->setEnabled(true);
    diary()->Timer2Timer();
    EXPECT_EQ(editor()->highlightedLine(), 32);
    EXPECT_TRUE(diary()->Timer2->isActive());

    // The frame switch: on hides the frame in the background colour.
    box("SRCheckBox4")->click();
    // The check box's caption changes with its state.
    EXPECT_EQ(box("SRCheckBox4")->text(), QStringLiteral("Älä &näytä rivin korostusta"));
    // The frame is drawn in the editor's own background colour, so it cannot be seen, and Timer5
    // is stopped.
    EXPECT_EQ(editor()->frameColor(), editor()->color());
    EXPECT_FALSE(diary()->Timer5->isActive());
    // A date change starts the scroll timer, but the hidden frame keeps the editor still.
    window->setSelectedDate(QDate(2002, 5, 23));
    window->setSelectedDate(QDate(2002, 5, 22));
    editor()->verticalScrollBar()->setValue(0);
    diary()->Timer5Timer();
    EXPECT_EQ(editor()->verticalScrollBar()->value(), 0);
}

TEST_F(DiaryTest, MissingTemplateLeavesTheTextAndNoFrame) {
    // With Jakso30m.tim gone from the home folder, AikatauluClick leaves the text as it was, even
    // after a Yes.
    QFile::remove(home.filePath(QStringLiteral("Jakso30m.tim")));
    editor()->setPlainText(QStringLiteral("oma"));
    services.dialogs.answers.push_back(platform::Dialogs::Answer::Yes);
    diary()->AikatauluClick();
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("oma"));
    // With the template there, the schedule replaces the text after the question.
    services.dialogs.answers.push_back(platform::Dialogs::Answer::Yes);
    // SRCheckBox1 is the Schedule::OneHour option (see SettingsSurviveARestart), whose template
    // fills 24 lines.
    box("SRCheckBox1")->click();
    EXPECT_EQ(editor()->lineCount(), 24);
}

TEST_F(DiaryTest, PrintsTheDayUnderItsHeader) {
    editor()->setPlainText(QStringLiteral("klo 9 kokous\nklo 12 lounas"));
    // Printing asks for the page setup first and then prints, so these are the last two log
    // entries in that order.
    diary()->TulostaClick();
    EXPECT_EQ(services.dialogs.log.mid(services.dialogs.log.size() - 2), (QStringList{"pagesetup", "print"}));
    // RichEdit2 is the buffer that the printout is built in.
    const auto* buffer = window->findChild<QTextEdit*>(QStringLiteral("RichEdit2"));
    // The header is followed by a line of 25 spaces before the day's text.
    const QString blanks(25, QLatin1Char(' '));
    EXPECT_EQ(buffer->toPlainText(), QStringLiteral("*** 22.5.2002, keskiviikko ***\n") + blanks +
                                         QStringLiteral("\nklo 9 kokous\nklo 12 lounas"));

    // Ctrl+T: Monday to Sunday from the day files, a blank line between days.
    write(dayFile("20020526"), "sunnuntai\r\n");
    key(Qt::Key_T, Qt::ControlModifier);
    const QStringList week = buffer->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(week.size(), 7 * 2 + 6 + 3);
    EXPECT_EQ(week[0], QStringLiteral("*** Maanantai 20.5.2002 ***"));
    EXPECT_EQ(week[1], blanks);
    // Monday has no text, so its separator follows the blanks line at once, and it too is 25
    // spaces.
    EXPECT_EQ(week[2], blanks);
    EXPECT_EQ(week[6], QStringLiteral("*** Keskiviikko 22.5.2002 ***"));
    EXPECT_EQ(week[8], QStringLiteral("klo 9 kokous"));
    EXPECT_EQ(week.last(), QStringLiteral("sunnuntai"));
}

TEST_F(DiaryTest, EditorColorAndFontFromF10AndF11AreKept) {
    services.dialogs.colors.push_back(QColor(Qt::yellow));
    key(Qt::Key_F10);
    EXPECT_EQ(editor()->color(), QColor(Qt::yellow));
    services.dialogs.colors.push_back(std::nullopt); // cancelled: the colour stays
    key(Qt::Key_F10);
    EXPECT_EQ(editor()->color(), QColor(Qt::yellow));
    // The font answer is queued the same way, and F11 consumes it.
    services.dialogs.fonts.push_back(QFont(QStringLiteral("Liberation Mono"), 14));
    key(Qt::Key_F11);
    EXPECT_EQ(editor()->font().pointSize(), 14);
    window->close();
    // restart() builds a new window. SetUp showed only the first one, so this one is shown here.
    restart();
    window->show();
    EXPECT_EQ(editor()->color(), QColor(Qt::yellow));
    EXPECT_EQ(editor()->font().pointSize(), 14);
}

TEST_F(DiaryTest, SettingsSurviveARestart) {
    box("SRCheckBox1")->click();
    box("SRCheckBox4")->click();
    window->close();
    restart();
    window->show();
    EXPECT_TRUE(box("SRCheckBox1")->isChecked());
    // Checking SRCheckBox1 cleared SRCheckBox2, and that state is kept too.
    EXPECT_FALSE(box("SRCheckBox2")->isChecked());
    EXPECT_TRUE(box("SRCheckBox4")->isChecked());
    // SRCheckBox1 is the option for Schedule::OneHour.
    EXPECT_EQ(window->diary()->schedule(), calendar::Schedule::OneHour);
}

} // namespace
