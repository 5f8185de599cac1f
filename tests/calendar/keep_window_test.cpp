// What the user types or keeps in the calendar is not lost: keys in text
// fields, day files only written on a change, planner marks and their files,
// unwritable day files and pictures.

#include "calendar/calendar_print.h"
#include "calendar/clipboard_page.h"
#include "calendar/diary_page.h"
#include "calendar/marks_file.h"
#include "calendar/month_page.h"
#include "calendar/week_page.h"
#include "calendar/year_page.h"
#include "calendar_fixture.h"
#include "controls/highlighted_memo.h"
#include "controls/month_grid.h"
#include "controls/state_controls.h"
#include "controls/year_planner.h"
#include "fake_panel.h"
#include "test_names.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

using namespace arkivo;
using namespace arkivo::test;
using Page = TKalenteriAlarm::Page;
using Answer = platform::Dialogs::Answer;

namespace {

// Fixture for the tests of kept input, with typed accessors for the window's pages and helpers for
// focus, keys, planner cells and field text.
class KeepTest : public CalendarTest {
protected:
    void SetUp() override {
        create();
        window->show();
    }
    // qobject_cast gives null if the page at p is not a T.
    template <class T> T* page(Page p) const { return qobject_cast<T*>(window->page(p)); }
    calendar::YearPage* year() const { return page<calendar::YearPage>(Page::Year); }
    calendar::MonthPage* month() const { return page<calendar::MonthPage>(Page::Month); }
    calendar::WeekPage* week() const { return page<calendar::WeekPage>(Page::Week); }
    controls::HighlightedMemo* diaryEditor() const { return window->diary()->editor(); }
    // The focus as the user gives it: the window active, the control focused.
    void focus(QWidget* w) {
        window->activateWindow();
        // Pending events are handled, so the activation is in place before the focus is set.
        QApplication::processEvents();
        w->setFocus(Qt::OtherFocusReason);
        // An ASSERT in a helper ends only this helper, not the calling test. A wrong focus shows
        // as a failure, and the test carries on.
        ASSERT_EQ(QApplication::focusWidget(), w);
    }
    void key(QWidget* w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(w, Qt::Key(k), mods); }
    void type(QWidget* w, const QString& text) { QTest::keyClicks(w, text); }
    // Maps a month and day to a planner cell's centre. The month's row starts at column
    // firstColumn(year, month), which depends on the year, so day d sits at firstColumn + d - 1,
    // and day 1 at firstColumn itself.
    QPoint plannerCell(int month, int day) const {
        const int column = controls::PlannerGrid::firstColumn(year()->planner()->year(), month) + day - 1;
        return year()->planner()->cellRect(month, column).center();
    }
    // Reads the text of the three kinds of text field that the cases use.
    QString text(QWidget* w) const {
        if (auto* line = qobject_cast<QLineEdit*>(w))
            return line->text();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            return plain->toPlainText();
        return qobject_cast<QTextEdit*>(w)->toPlainText();
    }
};

// ---- Home, End, Insert, Page Up and Page Down in text fields ---------------------------------

struct FieldCase {
    const char* name;
    const char* field; // object name
    Page page;
    const char* first;  // typed, then Home
    const char* second; // typed at the start, then End
    const char* third;  // typed at the end
    // The field's text after the three steps. For example, "abc", Home, "X", End, "Y" gives
    // "XabcY" when Home and End act inside the field.
    const char* result;
    int plannerYear; // the year field moves the planner by what is typed
};

class TextFieldKeys : public KeepTest, public testing::WithParamInterface<FieldCase> {};

TEST_P(TextFieldKeys, BelongToTheFieldAndMoveNothingElse) {
    const FieldCase& c = GetParam();
    window->showPage(c.page);
    auto* field = window->findChild<QWidget*>(QString::fromLatin1(c.field));
    ASSERT_NE(field, nullptr);
    focus(field);
    // A line edit is emptied first, so the year field holds only what is typed: "01", then "2" at
    // the start and "3" at the end, gives "2013".
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->clear();
    type(field, QString::fromUtf8(c.first));
    key(field, Qt::Key_Home);
    type(field, QString::fromUtf8(c.second));
    key(field, Qt::Key_End);
    type(field, QString::fromUtf8(c.third));
    EXPECT_EQ(text(field), QString::fromUtf8(c.result));
    // Insert, Page Up and Page Down are the field's too: no date, month or year moves.
    key(field, Qt::Key_Insert);
    key(field, Qt::Key_PageUp);
    key(field, Qt::Key_PageDown);
    EXPECT_EQ(window->selectedDate(), QDate(2002, 5, 22));
    // Only the year field may move the planner, to the year typed; every other case expects 2002.
    EXPECT_EQ(year()->planner()->year(), c.plannerYear);
    if (c.plannerYear == 2002) {
        EXPECT_EQ(month()->grid()->shownMonth(), QDate(2002, 5, 1));
    }
    // No question or message may appear; on failure the whole log is printed.
    EXPECT_TRUE(services.dialogs.log.isEmpty()) << services.dialogs.log.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, TextFieldKeys,
    testing::Values(FieldCase{"Diary", "HighlightedMemo1", Page::Diary, "abc", "X", "Y", "XabcY", 2002},
                    FieldCase{"WeekMonday", "RichEdit3", Page::Week, "abc", "X", "Y", "XabcY", 2002},
                    FieldCase{"Notes", "RichEdit1", Page::Notes, "abc", "X", "Y", "XabcY", 2002},
                    FieldCase{"PlannerText", "Teksti", Page::Year, "abc", "X", "Y", "XabcY", 2002},
                    FieldCase{"AlarmText", "Memo0", Page::Alarms, "abc", "X", "Y", "XabcY", 2002},
                    FieldCase{"YearField", "Vuosiluku", Page::Month, "01", "2", "3", "2013", 2013}),
    ByName());

// On the month grid, with no text field focused, the same keys move the calendar. Page Down goes a
// month forward, End a year forward, Insert a year back, and Home goes to today.
TEST_F(KeepTest, CalendarKeysWorkWhereNoTextFieldHasTheFocus) {
    window->showPage(Page::Month);
    auto* button = window->findChild<controls::MonthGrid*>();
    focus(button);
    key(button, Qt::Key_PageDown);
    EXPECT_EQ(month()->grid()->shownMonth(), QDate(2002, 6, 1));
    key(button, Qt::Key_End);
    EXPECT_EQ(year()->planner()->year(), 2003);
    key(button, Qt::Key_Insert);
    EXPECT_EQ(year()->planner()->year(), 2002);
    // The date moves to 1 May first, so that Home has something to undo.
    window->setSelectedDate(QDate(2002, 5, 1));
    key(button, Qt::Key_Home);
    EXPECT_EQ(window->selectedDate(), QDate(2002, 5, 22));
}

TEST_F(KeepTest, EndAsksBeforeDroppingUnsavedMarks) {
    window->showPage(Page::Year);
    // Double-clicking 1 May selects it for the Teksti field, and typing Vappu there leaves an
    // unsaved mark.
    QTest::mouseDClick(year()->planner(), Qt::LeftButton, {}, plannerCell(5, 1));
    type(year()->Teksti, QStringLiteral("Vappu"));
    // From a page where the planner cannot be seen, and with the focus on no text field.
    window->showPage(Page::Diary);
    auto* today = window->findChild<QWidget*>(QStringLiteral("LEDButton2")); // "A&ikataulu"
    focus(today);
    // No answers the question about unsaved marks, so End changes neither the year nor the month,
    // and the mark stays.
    services.dialogs.answers = {Answer::No};
    key(today, Qt::Key_End);
    ASSERT_EQ(services.dialogs.log.size(), 1);
    EXPECT_TRUE(services.dialogs.log[0].contains(QStringLiteral("tallentamattomia merkintöjä")));
    EXPECT_EQ(year()->planner()->year(), 2002);
    EXPECT_EQ(month()->grid()->shownMonth(), QDate(2002, 5, 1));
    EXPECT_EQ(year()->planner()->marks().at(5, 1).text, QStringLiteral("Vappu"));
    // Saved marks go without a question.
    year()->saveSlot(1);
    key(today, Qt::Key_End);
    EXPECT_EQ(services.dialogs.log.size(), 1);
    EXPECT_EQ(year()->planner()->year(), 2003);
    EXPECT_TRUE(year()->planner()->marks().at(5, 1).text.isEmpty());
}

// ---- The planner's "Teksti:" and year change ----------------------------------------------------

TEST_F(KeepTest, PlannerTextIsStoredBeforeThePlannerMovesToAnotherDay) {
    window->showPage(Page::Year);
    QTest::mouseDClick(year()->planner(), Qt::LeftButton, {}, plannerCell(5, 1));
    type(year()->Teksti, QStringLiteral("Vappu"));
    // Double-clicking another day stores the text typed for the day before.
    QTest::mouseDClick(year()->planner(), Qt::LeftButton, {}, plannerCell(5, 2));
    type(year()->Teksti, QStringLiteral("Toinen"));
    year()->Paiva->setValue(3); // the selector's arrows
    type(year()->Teksti, QStringLiteral("Kolmas"));
    // The last double-click stores Kolmas on 3 May and empties Teksti for 24 June, which has no
    // mark.
    QTest::mouseDClick(year()->planner(), Qt::LeftButton, {}, plannerCell(6, 24));
    EXPECT_EQ(year()->planner()->marks().at(5, 1).text, QStringLiteral("Vappu"));
    EXPECT_EQ(year()->planner()->marks().at(5, 2).text, QStringLiteral("Toinen"));
    EXPECT_EQ(year()->planner()->marks().at(5, 3).text, QStringLiteral("Kolmas"));
    EXPECT_TRUE(year()->Teksti->text().isEmpty());
}

TEST_F(KeepTest, YearChangeEmptiesOnlyTheMarksOfTheDaysTheYearHad) {
    controls::PlannerMarks& marks = year()->planner()->marks();
    marks.at(2, 29).text = QStringLiteral("karkauspäivä"); // 2002 has no 29 February
    marks.at(2, 30).text = QStringLiteral("ei ole");
    marks.at(5, 1).text = QStringLiteral("Vappu");
    marks.at(5, 1).useColor = true;
    marks.at(5, 1).picture = 3;
    marks.at(5, 1).spare = 7;
    services.dialogs.answers = {Answer::Yes};
    // moveToYear returns true once the move is done. The queued Yes answers its question about the
    // unsaved marks.
    ASSERT_TRUE(year()->moveToYear(2003));
    EXPECT_EQ(services.dialogs.log.size(), 1); // asked: the marks were never saved
    // Days that 2002 does not have, 29 and 30 February, keep their text. 1 May loses its text and
    // colour flag but keeps its picture and spare values.
    EXPECT_EQ(marks.at(2, 29).text, QStringLiteral("karkauspäivä"));
    EXPECT_EQ(marks.at(2, 30).text, QStringLiteral("ei ole"));
    EXPECT_TRUE(marks.at(5, 1).text.isEmpty());
    EXPECT_FALSE(marks.at(5, 1).useColor);
    EXPECT_EQ(marks.at(5, 1).picture, 3);
    EXPECT_EQ(marks.at(5, 1).spare, 7);
}

// ---- Damaged marks files --------------------------------------------------------------------------

struct DamagedCase {
    const char* name;
    QByteArray data;
    const char* reason;
};

// A valid marks file for 2002 with one mark, on 2 January, from which the damaged cases are cut or
// extended.
QByteArray goodMarks() {
    controls::PlannerMarks marks;
    marks.at(1, 2).text = QStringLiteral("tiedostosta");
    return calendar::writeMarks(marks, 2002);
}

class DamagedMarksFiles : public KeepTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedMarksFiles, SayWhatIsWrongLoadNothingAndAskBeforeASaveReplacesThem) {
    const DamagedCase& c = GetParam();
    year()->planner()->marks().at(1, 1).text = QStringLiteral("pysyy");
    // The damaged bytes go into slot 2's file, which the message names as Data2.dat.
    write(year()->slotPath(2), c.data);
    year()->openSlot(2);
    ASSERT_EQ(services.dialogs.messages().size(), 1);
    const QString message = services.dialogs.messages()[0];
    EXPECT_TRUE(message.contains(QStringLiteral("Data2.dat"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
    // Nothing is loaded: the mark set before stays, and the mark from the file does not appear.
    EXPECT_EQ(year()->planner()->marks().at(1, 1).text, QStringLiteral("pysyy"));
    EXPECT_TRUE(year()->planner()->marks().at(1, 2).text.isEmpty());
    // The beep goes through the program's own tone output.
    EXPECT_EQ(services.tone.tones().size(), 1u);

    // Saving over a damaged file asks first, and No leaves its bytes as they were.
    services.dialogs.answers = {Answer::No};
    year()->saveSlot(2);
    EXPECT_TRUE(services.dialogs.log.last().contains(QStringLiteral("Korvataanko")));
    EXPECT_EQ(bytes(year()->slotPath(2)), c.data);
    services.dialogs.answers = {Answer::Yes};
    year()->saveSlot(2);
    // After Yes the file is rewritten. For marks whose only text is "pysyy", it is 11532 bytes
    // plus its 5 UTF-8 bytes, 11537 in all.
    EXPECT_EQ(QFileInfo(year()->slotPath(2)).size(), 11532 + QByteArray("pysyy").size());
}

// A cut file, a valid file with 100 extra zero bytes, 20000 bytes of one repeated value, and an
// empty file. Each comes with the reason its message must give.
INSTANTIATE_TEST_SUITE_P(Calendar, DamagedMarksFiles,
                         testing::Values(DamagedCase{"Truncated", goodMarks().left(5000), "katkennut"},
                                         DamagedCase{"Oversized", goodMarks() + QByteArray(100, '\0'),
                                                     "100 tavua ylimääräistä"},
                                         DamagedCase{"Garbage", QByteArray(20000, '\x7F'), "katkennut"},
                                         DamagedCase{"Empty", QByteArray(), "tyhjä"}),
                         ByName());

// ---- Day files --------------------------------------------------------------------------------------

TEST_F(KeepTest, ViewingACutUtf8DayLeavesItByteForByteAndSaysItOnce) {
    // The file ends inside a multi-byte UTF-8 sequence. The test expects it shown with a
    // replacement character and never rewritten.
    const QByteArray cut("Hammasl\xC3\xA4\xC3\xA4k\xC3\xA4ri\r\nP\xC3\xA4iv\xC3");
    write(dayFile("20020523"), cut);
    window->setSelectedDate(QDate(2002, 5, 23));
    EXPECT_EQ(diaryEditor()->lines(), (QStringList{"Hammaslääkäri", "Päiv\uFFFD"}));
    window->showPage(Page::Week); // the week view opens it too
    window->setSelectedDate(QDate(2002, 5, 24));
    window->showPage(Page::Diary);
    // After the diary and the week view have both opened it, the file is byte for byte as written.
    EXPECT_EQ(bytes(dayFile("20020523")), cut);
    ASSERT_EQ(services.dialogs.log.size(), 1); // one note, though the diary and the week view both opened it
    EXPECT_TRUE(services.dialogs.log[0].startsWith(QStringLiteral("notice:")));
    EXPECT_TRUE(services.dialogs.log[0].contains(QStringLiteral("20020523.tim")));
}

TEST_F(KeepTest, ScheduleOptionAsksBeforeReplacingTheDaysText) {
    window->diary()->editor()->setPlainText(QStringLiteral("oma"));
    auto* option = window->findChild<controls::CheckBox*>(QStringLiteral("SRCheckBox1"));
    // No to the question keeps "oma", and the day file already holds it with a CRLF end.
    services.dialogs.answers = {Answer::No};
    option->click();
    EXPECT_EQ(diaryEditor()->toPlainText(), QStringLiteral("oma"));
    ASSERT_EQ(services.dialogs.log.size(), 1);
    EXPECT_TRUE(services.dialogs.log[0].contains(
        QStringLiteral("Aikataulu poistaa kaikki aikaisemmat merkinnät tämän päivän osalta! Haluatko jatkaa?")));
    EXPECT_EQ(bytes(dayFile("20020522")), QByteArray("oma\r\n"));
    // An empty day takes the template without a question.
    window->setSelectedDate(QDate(2002, 5, 23));
    window->findChild<controls::CheckBox*>(QStringLiteral("SRCheckBox3"))->click();
    EXPECT_EQ(diaryEditor()->lineCount(), 33);
    EXPECT_EQ(services.dialogs.log.size(), 1);
}

// A day file that can be read but not written, even by root: its folder (/proc) takes no new file.
bool linkToUnwritable(const QString& dayFile) {
    return QFileInfo(QStringLiteral("/proc/version")).isReadable() &&
           QFile::link(QStringLiteral("/proc/version"), dayFile);
}

TEST_F(KeepTest, DiaryWarnsOnceWithoutTakingKeysAndRetriesOnLeavingTheDay) {
    ASSERT_TRUE(linkToUnwritable(dayFile("20020523")));
    window->setSelectedDate(QDate(2002, 5, 23));
    // Only viewed: nothing to save, nothing to warn about.
    EXPECT_TRUE(services.dialogs.log.isEmpty());
    focus(diaryEditor());
    key(diaryEditor(), Qt::Key_End, Qt::ControlModifier);
    // Typing starts a save, which fails on the linked file, and one notice is logged.
    type(diaryEditor(), QStringLiteral("Hammas"));
    EXPECT_TRUE(diaryEditor()->toPlainText().endsWith(QStringLiteral("Hammas")));
    ASSERT_EQ(services.dialogs.log.size(), 1);
    // A notice, not a modal box: the keys after it stay in the editor.
    EXPECT_TRUE(services.dialogs.log[0].startsWith(QStringLiteral("notice:")));
    // The folder can be written again: leaving the day saves it.
    QFile::remove(dayFile("20020523"));
    write(dayFile("20020523"), "x");
    // The editor's lines are taken before the date change that saves them.
    const QStringList typed = diaryEditor()->lines();
    window->setSelectedDate(QDate(2002, 5, 24));
    // The saved lines are joined with CRLF and end with one, and no second notice appears.
    EXPECT_EQ(bytes(dayFile("20020523")), typed.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    EXPECT_EQ(services.dialogs.log.size(), 1);
}

TEST_F(KeepTest, WeekViewWarnsOnceAndRetriesWhenTheWeekIsBuiltAgain) {
    ASSERT_TRUE(linkToUnwritable(dayFile("20020521")));
    window->showPage(Page::Week);
    EXPECT_TRUE(services.dialogs.log.isEmpty());
    // editor(1) is the week's second day, Tuesday 21 May, the day whose file is linked.
    QPlainTextEdit* tuesday = week()->editor(1);
    focus(tuesday);
    key(tuesday, Qt::Key_End, Qt::ControlModifier);
    type(tuesday, QStringLiteral("Hammas"));
    EXPECT_TRUE(tuesday->toPlainText().endsWith(QStringLiteral("Hammas")));
    ASSERT_EQ(services.dialogs.log.size(), 1);
    EXPECT_TRUE(services.dialogs.log[0].startsWith(QStringLiteral("notice:")));
    QFile::remove(dayFile("20020521"));
    const QString typed = tuesday->toPlainText();
    // 29 May is in the next week, so the week is built again and the typed Tuesday is saved, with
    // LF turned into CRLF.
    window->setSelectedDate(QDate(2002, 5, 29));
    EXPECT_EQ(bytes(dayFile("20020521")), typed.toUtf8().replace("\n", "\r\n") + "\r\n");
}

// ---- Clipboard picture ----------------------------------------------------------------------------

TEST_F(KeepTest, AClipboardPictureThatCannotBeWrittenSaysWhyAndLeavesTheOldFile) {
    // A 10 by 7 picture is put on the clipboard to be saved.
    QImage picture(10, 7, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QApplication::clipboard()->setImage(picture);
    const QString path = home.filePath(QStringLiteral("kuva.bmp"));
    ASSERT_TRUE(linkToUnwritable(path));
    // before holds what reading through the link gives, so the test can later show that nothing
    // was written.
    const QByteArray before = bytes(path);
    // The queued file name answers the save dialog.
    services.dialogs.fileNames = {path};
    page<calendar::ClipboardPage>(Page::Clipboard)->savePicture();
    ASSERT_EQ(services.dialogs.messages().size(), 1);
    const QString message = services.dialogs.messages()[0];
    EXPECT_TRUE(message.contains(QStringLiteral("kuva.bmp"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Aiempi tiedosto on ennallaan"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("bittikarttakuva!")));
    EXPECT_EQ(bytes(path), before);
}

} // namespace

namespace {

// ---- The notes page's bar and the tab strip -------------------------------------------------------

TEST_F(KeepTest, NotesBarShowsThePanelsPictureAsTheAlarmPageDoes) {
    // A fake panel with a 40 by 10 picture, the size that both bars are expected to show.
    FakePanel panel;
    panel.picture = QPixmap(40, 10);
    panel.picture.fill(Qt::darkGreen);
    // F7 also puts the cursor in the notes.
    focus(window->diary()->editor());
    // F7 sent through the diary editor opens the notes page and focuses RichEdit1.
    QTest::keyClick(window->diary()->editor(), Qt::Key_F7);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window->findChild<QWidget*>(QStringLiteral("RichEdit1")));
    const auto* notesPicture = window->findChild<QLabel*>(QStringLiteral("Image2"));
    ASSERT_NE(notesPicture, nullptr);
    EXPECT_EQ(notesPicture->pixmap().size(), QSize(40, 10));
    // Image1 on the alarm page shows the same picture.
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().size(), QSize(40, 10));
    // Behind the buttons, across the whole bar.
    const auto* bar = window->findChild<QWidget*>(QStringLiteral("Panel9"));
    // Image2 covers Panel9 exactly.
    EXPECT_EQ(notesPicture->geometry(), bar->geometry());
}

TEST_F(KeepTest, EveryTabCaptionIsReadableAtTheDesignSize) {
    // The longest diary caption: "PÄIVYRI: keskiviikko, 30.marraskuuta, 2005".
    window->resize(685, 512);
    window->setSelectedDate(QDate(2005, 11, 30));
    const QTabBar* tabs = window->pages()->tabBar();
    for (int page = 0; page < TKalenteriAlarm::kPageCount; ++page) {
        window->showPage(Page(page));
        QApplication::processEvents();
        // On every page the whole tab strip must fit inside the tab widget.
        EXPECT_LE(tabs->sizeHint().width(), window->pages()->width()) << page;
        for (int i = 0; i < tabs->count(); ++i) {
            // The & is removed because it is not drawn, and each tab must be at least as wide as
            // its caption's text.
            const QString caption = tabs->tabText(i).remove(QLatin1Char('&'));
            EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(caption))
                << tabs->tabText(i).toStdString();
        }
    }
}

} // namespace

namespace {

// ---- Printing -------------------------------------------------------------------------------------

TEST_F(KeepTest, PrintedTextStartsAtThePageSetupMarginsWithNoPageNumber) {
    // A PDF printer with A4 paper and 15 mm margins on each side, so the printable area is 210 -
    // 30 = 180 mm wide.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(home.filePath(QStringLiteral("sivu.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QTextDocument text;
    text.setPlainText(QStringLiteral("*** 22.5.2002, keskiviikko ***\nklo 9 kokous"));
    // printableCopy builds a copy of the text with the given font, laid out for this printer.
    const std::unique_ptr<QTextDocument> copy = calendar::printableCopy(text, QFont(), printer);
    // Laid out as pages of its own: Qt prints such a document as it is, without
    // its 2 cm margin on top of the printer's and without page numbers.
    EXPECT_TRUE(copy->pageSize().isValid());
    EXPECT_EQ(copy->pageCount(), 1);
    // The first letter sits at the page's corner, and the page is the area inside the margins.
    EXPECT_EQ(copy->documentLayout()->blockBoundingRect(copy->firstBlock()).topLeft(), QPointF(0, 0));
    // The test treats the page width as screen logical pixels. Dividing by the logical DPI gives
    // inches, and 25.4 turns them into millimetres, which must come out near 180.
    const qreal mmWide = copy->pageSize().width() / QGuiApplication::primaryScreen()->logicalDotsPerInchX() * 25.4;
    EXPECT_NEAR(mmWide, 210 - 30, 0.5);
}

} // namespace
