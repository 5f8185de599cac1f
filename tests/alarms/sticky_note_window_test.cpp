/*
 * Tests the two sticky note windows, TMuistilappua and TMuistilappub, both used as Muistilappu,
 * over scripted fake dialogs. The queue fileNames answers file dialogs in order, answers answers
 * questions, and log records every dialog shown. The tests cover opening rich or plain text, the
 * question before opening that only the second note asks, saving RTF whatever the extension, and
 * text that comes back after a restart. They also cover the note alarms, and a panel mark that
 * puts the second note out of service. Two further tests check the conversion of file dialog
 * filters and the calculator drop-down edit.
 */
#include "alarms/alarm_page.h"
#include "alarms/file_filter.h"
#include "alarms/kello.h"
#include "alarms/muistilappu.h"
#include "alarms/piip.h"
#include "alarms/three_step_alarm.h"
#include "controls/calculator_drop_down_edit.h"
#include "controls/timer.h"
#include "platform/qt_dialogs.h"
#include "settings/form_storage.h"

#include "alarm_test_support.h"
#include "fake_panel.h"
#include "fakes.h"
#include "long_lived.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using Answer = arkivo::platform::Dialogs::Answer;

class StickyNoteTest : public ::testing::Test {
protected:
    QString text(const Muistilappu& note) const { return note.editor()->toPlainText(); }
    // Marks the document modified so the note treats the text as unsaved.
    void edit(Muistilappu& note, const QString& s) {
        note.editor()->setPlainText(s);
        note.editor()->document()->setModified(true);
    }
    // Counts log lines containing "open", so it counts open dialogs shown.
    int openDialogs() const { return int(services.dialogs.log.filter(QStringLiteral("open")).size()); }

    arkivo::test::TestServices services;
    arkivo::test::FakePanel panel;
    arkivo::test::AlarmFiles files;
};

// A successful open replaces the text and clears the modified flag. A failed one shows one message
// and keeps both the old text and the flag. Line endings are normalised, so "\r\n" reads as "\n".
TEST_F(StickyNoteTest, OpenReadsRichOrPlainTextAndKeepsTheNoteWhenItCannot) {
    struct Case {
        const char* name;
        QString path;
        bool ok;
        QString text; // the note afterwards
    };
    // The path comes from a build-time macro naming the fixture folder.
    const QString fixture = QStringLiteral(ALARMS_FIXTURES "/pandoc_note.rtf");
    const Case cases[] = {
        {"rich text written by another program", fixture, true,
         QStringLiteral("Ostoslista ja lihavoitu sana, kursiivi ja äöå.\nToinen kappale: €uro.")},
        {"plain UTF-8 text", files.make("utf8.txt", "rivi 1\r\nrivi ä\n"), true, QStringLiteral("rivi 1\nrivi ä\n")},
        {"plain text in the Windows code page", files.make("ansi.txt", "p\xe4iv\xe4"), true, QStringLiteral("päivä")},
        {"missing file", files.missing("poissa.rtf"), false, QStringLiteral("vanha teksti")},
        {"a folder", files.folder(), false, QStringLiteral("vanha teksti")},
        {"binary data", files.make("kuva.bmp", QByteArray("BM\0\0\x01\x02", 6)), false, QStringLiteral("vanha teksti")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.dialogs.log.clear();
        TMuistilappua note;
        edit(note, QStringLiteral("vanha teksti"));
        // The next file dialog answers with this path.
        services.dialogs.fileNames.push_back(c.path);
        note.OpenClick();
        EXPECT_EQ(text(note), c.text);
        EXPECT_EQ(services.dialogs.messages().size(), c.ok ? 0 : 1) << services.dialogs.log.join('\n').toStdString();
        EXPECT_EQ(note.editor()->document()->isModified(), !c.ok);
    }
}

TEST_F(StickyNoteTest, RichTextFromAnotherProgramKeepsItsBoldAndItalicRuns) {
    TMuistilappua note;
    services.dialogs.fileNames.push_back(QStringLiteral(ALARMS_FIXTURES "/pandoc_note.rtf"));
    note.OpenClick();
    QTextCursor c(note.editor()->document());
    const QString all = text(note);
    // The +1 places the cursor inside the word: a cursor's charFormat is that of the character
    // before it.
    c.setPosition(int(all.indexOf(QStringLiteral("lihavoitu"))) + 1);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    c.setPosition(int(all.indexOf(QStringLiteral("kursiivi"))) + 1);
    EXPECT_TRUE(c.charFormat().fontItalic());
    c.setPosition(1);
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
}

// Only the second note asks about changed text before opening. Cancel stops everything. Yes runs a
// save first, and a cancelled save stops the open. No opens without saving.
TEST_F(StickyNoteTest, SecondNoteAsksBeforeOpeningOverChangedText) {
    const QString file = files.make("uusi.txt", "uusi");
    {
        SCOPED_TRACE("cancel leaves everything");
        TMuistilappub note;
        edit(note, QStringLiteral("muokattu"));
        services.dialogs.answers = {Answer::Cancel};
        services.dialogs.fileNames = {file};
        note.OpenClick();
        EXPECT_EQ(text(note), QStringLiteral("muokattu"));
        EXPECT_TRUE(note.editor()->document()->isModified());
        // The queued file name is still there, so no file dialog took it.
        EXPECT_EQ(services.dialogs.fileNames.size(), 1u) << "no file dialog";
        EXPECT_TRUE(services.dialogs.log.join('\n').contains(QStringLiteral("Tiedosto muuttunut. Tallennetaanko?")));
    }
    {
        SCOPED_TRACE("yes with a cancelled save opens nothing, and the next open asks again");
        TMuistilappub note;
        edit(note, QStringLiteral("muokattu"));
        services.dialogs.log.clear();
        services.dialogs.answers = {Answer::Yes};
        // The empty name cancels the save dialog; file would answer the open dialog, which never
        // comes.
        services.dialogs.fileNames = {QString(), file}; // the save dialog cancelled
        note.OpenClick();
        EXPECT_EQ(text(note), QStringLiteral("muokattu"));
        EXPECT_TRUE(note.editor()->document()->isModified());
        EXPECT_EQ(services.dialogs.fileNames.size(), 1u) << "no open dialog after the cancelled save";
        services.dialogs.answers = {Answer::No};
        note.OpenClick();
        // The second open asked again, because the text is still modified.
        EXPECT_EQ(services.dialogs.log.join('\n').count(QStringLiteral("Tallennetaanko")), 2);
        EXPECT_EQ(text(note), QStringLiteral("uusi"));
    }
    {
        SCOPED_TRACE("the first note does not ask");
        services.dialogs.log.clear();
        TMuistilappua note;
        edit(note, QStringLiteral("muokattu"));
        services.dialogs.fileNames = {file};
        note.OpenClick();
        EXPECT_EQ(text(note), QStringLiteral("uusi"));
        EXPECT_FALSE(services.dialogs.log.join('\n').contains(QStringLiteral("Tallennetaanko")));
    }
}

// A save into a folder that does not exist shows one message and keeps the text modified. The open
// dialog is then never shown.
TEST_F(StickyNoteTest, SecondNoteKeepsItsTextWhenTheSaveBeforeOpenFails) {
    const QString file = files.make("uusi.txt", "uusi");
    TMuistilappub note;
    edit(note, QStringLiteral("muokattu"));
    services.dialogs.answers = {Answer::Yes};
    // The save goes to a folder that does not exist; the open is never asked.
    services.dialogs.fileNames = {files.missing("ei/ole/lappu.rtf"), file};
    note.OpenClick();
    EXPECT_EQ(text(note), QStringLiteral("muokattu"));
    EXPECT_TRUE(note.editor()->document()->isModified());
    EXPECT_EQ(services.dialogs.messages().size(), 1);
    EXPECT_EQ(openDialogs(), 0);
}

// The save dialog starts at the path of the file just opened. The dirs log holds the open dialog's
// start first and the save dialog's second.
TEST_F(StickyNoteTest, SaveProposesTheOpenedFile) {
    const QString file = files.make("ostokset.txt", "maito");
    TMuistilappua note;
    services.dialogs.fileNames = {file};
    note.OpenClick();
    (void)note.SaveClick();
    ASSERT_EQ(services.dialogs.dirs.size(), 2);
    EXPECT_EQ(services.dialogs.dirs.at(1), file);
}

// dialogFilter turns pipe-separated description|patterns pairs into Qt's "description (patterns)"
// entries joined by ";;". "; " between patterns becomes a space and "*.*" becomes "*". The dialog
// shows only the descriptions and filters on every pattern of the chosen entry.
TEST_F(StickyNoteTest, FileFiltersShowTheirTextAndFilterOnEveryPattern) {
    const QString filter = arkivo::alarms::dialogFilter(
        QStringLiteral("html-tiedosto (*.htm, *.html)|*.htm; *.html|kaikki tiedostot (*.*)|*.*"));
    EXPECT_EQ(filter, QStringLiteral("html-tiedosto (*.htm, *.html) (*.htm *.html);;kaikki tiedostot (*.*) (*)"));

    QFileDialog dialog;
    // The non-native dialog has the Qt child widgets looked up below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    arkivo::platform::setFileDialogFilter(dialog, filter);
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("html-tiedosto (*.htm, *.html)"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("kaikki tiedostot (*.*)"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->nameFilters(), QStringList({QStringLiteral("*.htm"), QStringLiteral("*.html")}));
    dialog.selectNameFilter(dialog.nameFilters().at(1));
    EXPECT_EQ(model->nameFilters(), QStringList({QStringLiteral("*")}));
}

// A fresh note gives its editor the focus once active, so typing goes straight into the text.
TEST_F(StickyNoteTest, FreshNoteTakesTypingIntoItsText) {
    TMuistilappua note;
    note.show();
    note.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&note));
    EXPECT_EQ(QApplication::focusWidget(), note.editor());
    QTest::keyClicks(QApplication::focusWidget(), "abc");
    EXPECT_EQ(text(note), QStringLiteral("abc"));
    note.close();
}

// Whatever the extension, saving writes RTF that starts with "{\rtf1" and clears the modified
// flag. If the unrtf tool is installed, it must read back the bold first word, the ä and the euro
// sign.
TEST_F(StickyNoteTest, SaveWritesRichTextWhateverTheExtension) {
    TMuistilappua note;
    note.editor()->setPlainText(QStringLiteral("Kauppa: maito, leipä\n€ 3,50"));
    QTextCursor c(note.editor()->document());
    // Selects from the start to the next word, so the bold covers "Kauppa".
    c.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold);
    note.editor()->document()->setModified(true);
    const QString path = files.missing("lappu.txt");
    services.dialogs.fileNames = {path};
    (void)note.SaveClick();
    EXPECT_FALSE(note.editor()->document()->isModified());

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));

    // Another reader of rich text gets the same words and the bold run.
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    // Without the tool the rest of the check is skipped, not failed.
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed";
    QProcess p;
    p.start(unrtf, {QStringLiteral("--html"), path});
    ASSERT_TRUE(p.waitForFinished(10000));
    const QString html = QString::fromLatin1(p.readAllStandardOutput());
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Kauppa</b>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("leip&auml;"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("&euro; 3,50"))) << html.toStdString();
}

// A cancelled save leaves the text unsaved, so note 2 still asks before an open replaces it.
TEST_F(StickyNoteTest, SaveCancelledKeepsTheModifiedFlag) {
    const QString file = files.make("uusi.txt", "uusi");
    TMuistilappub note;
    edit(note, QStringLiteral("x"));
    // No file name is queued, so the save dialog gives nothing and SaveClick reports false.
    EXPECT_FALSE(note.SaveClick());
    EXPECT_TRUE(note.editor()->document()->isModified());
    services.dialogs.answers = {Answer::Cancel};
    services.dialogs.fileNames = {file};
    note.OpenClick();
    EXPECT_EQ(text(note), QStringLiteral("x"));
}

// Closing the note stores its text; a new instance of the same note reads it back.
TEST_F(StickyNoteTest, NoteTextIsBackAfterARestart) {
    {
        TMuistilappua note;
        note.show();
        note.editor()->setPlainText(QStringLiteral("muista maito\ntoinen rivi"));
        note.close();
    }
    TMuistilappua again;
    again.show();
    EXPECT_EQ(text(again), QStringLiteral("muista maito\ntoinen rivi"));
    again.close();
}

// Typing after a restart, then minimising and restoring, or hiding and showing
// the note, keeps the new text; the end of the run stores it.
TEST_F(StickyNoteTest, MinimiseRestoreAndHideShowKeepTheTextTypedSince) {
    {
        TMuistilappua note;
        note.show();
        note.editor()->setPlainText(QStringLiteral("vanha"));
        note.close();
    }
    TMuistilappua note;
    note.show();
    note.editor()->setPlainText(QStringLiteral("vanha ja uusi"));
    note.showMinimized();
    note.showNormal();
    EXPECT_EQ(text(note), QStringLiteral("vanha ja uusi"));
    note.hide();
    note.show();
    EXPECT_EQ(text(note), QStringLiteral("vanha ja uusi"));
    note.editor()->setPlainText(QStringLiteral("vielä uudempi"));
    arkivo::settings::FormStorage::saveAll(); // the end of the run
    TMuistilappua again;
    EXPECT_EQ(text(again), QStringLiteral("vielä uudempi"));
}

// Each note's alarm rings its own pop-up title in its own colour and switches its own indicator on
// and off. Timer1 is stopped before each case, so finding it enabled shows that the note's ring
// started it.
TEST_F(StickyNoteTest, NoteAlarmsRingWithTheirOwnTitleAndIndicator) {
    TKello kello;
    TPiip piip;
    arkivo::test::enterLongLived(arkivo::settings::LongLived::AlarmClock, &kello);
    arkivo::test::enterLongLived(arkivo::settings::LongLived::AlarmPopup, &piip);
    struct Case {
        Muistilappu* note;
        QString title;
        QColor color;
        QString indicator;
    };
    TMuistilappua note1;
    TMuistilappub note2;
    const Case cases[] = {{&note1, "MUISTILAPPU 1", QColor(Qt::blue), "Image3"},
                          {&note2, "MUISTILAPPU 2", QColor(0x80, 0, 0), "Image4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        panel.indicators.clear();
        kello.Timer1->setEnabled(false);
        arkivo::alarms::AlarmPage* page = c.note->alarmPage();
        page->pathEdit(2)->setText(files.make("muistutus.htm"));
        c.note->alarm()->changeTime(services.clock.now().time().addSecs(1));
        page->switchBox()->setChecked(true);
        EXPECT_EQ(panel.indicators, QStringList{c.indicator + ":1"});
        services.clock.advance(2000);
        c.note->alarm()->fire();
        EXPECT_EQ(piip.ProLabel1->text(), c.title);
        EXPECT_EQ(piip.ProLabel1->palette().color(QPalette::WindowText), c.color);
        EXPECT_TRUE(kello.Timer1->isEnabled());
        EXPECT_EQ(panel.indicators, (QStringList{c.indicator + ":1", c.indicator + ":0"}));
    }
}

// Under this panel mark the second note is out of service: show() leaves it hidden and its alarm
// never polls. The first note stays in service.
TEST_F(StickyNoteTest, SecondNoteIsOutOfServiceUnderTheOneNoteLayout) {
    panel.marks = {QStringLiteral("ml1klopvmklocdkallas1")};
    TMuistilappub second;
    TMuistilappua first;
    EXPECT_TRUE(second.outOfService());
    second.show();
    EXPECT_FALSE(second.isVisible());
    EXPECT_FALSE(second.alarm()->triggerEnabled());
    EXPECT_FALSE(first.outOfService());
}

} // namespace

namespace {

// Keys go one at a time through press after the drop-down opens, and "=" writes the result into
// the field with a decimal comma.
TEST(CalculatorDropDownTest, KeysComputeAndEqualsFillsTheField) {
    struct Case {
        const char* keys; // space-separated
        QString field;
    };
    const Case cases[] = {
        {"1 2 + 3 0 =", "42"},  {"7 , 5 * 2 =", "15"}, {"1 0 / 4 =", "2,5"}, {"9 - 1 2 ± =", "21"}, // 9 - (-12)
        {"2 + 3 * 4 =", "20"},  // left to right, as a pocket calculator
        {"5 / 0 = C 8 =", "8"}, // division by zero shows an error, clear starts over
        {"1 2 3 ← =", "12"},
    };
    arkivo::test::TestServices services;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        arkivo::controls::CalculatorDropDownEdit edit(QStringLiteral("RxCalcEdit1"));
        edit.dropDown();
        for (const QString& key : QString::fromUtf8(c.keys).split(u' '))
            edit.press(key);
        EXPECT_EQ(edit.text(), c.field);
    }
}

} // namespace
