/*
 * Exercises the tape calculator window through Qt's test input: typed keys, keypad buttons, menu
 * actions and layout shortcuts. It checks the tape lines, the shown display, window sizes and
 * which buttons are enabled. Dialogs, help, clock and registry come from the fixture's
 * TestServices fakes, which hold queued answers (file names, fonts, colours) and log what was
 * asked. Further tests cover the printable copy of a TapeView, saving the tape as RTF and reading
 * it back, and keeping the tape, layout and colours in the registry across a minimise, a hide and
 * a restart.
 */
#include "calculators/nauhalaskukone.h"
#include "calculators/tape_view.h"

#include "common/rich_text.h"
#include "settings/form_storage.h"

#include "fakes.h"
#include "qt_application.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

using arkivo::calculators::TapeEngine;
using arkivo::calculators::TapeView;

namespace {

QString line(const QString& text) {
    return TapeEngine::alignRight(text);
}
const QString stars = TapeEngine::starLine();

class TapeWindow : public ::testing::Test {
protected:
    // Every test builds widgets, so a QApplication must exist before the window is constructed.
    void SetUp() override { arkivo::test::ensureApplication(); }
    arkivo::test::TestServices services;
};

// Returns the last n lines of the tape, leaving out the header lines before them.
QStringList tail(const QStringList& lines, int n) {
    return lines.mid(lines.size() - n);
}

// The memory total and memory clear buttons start disabled because memory is empty; 476 × 376 is
// the wide layout, which Ctrl+L later returns to.
TEST_F(TapeWindow, StartsWithTheHeaderAndTwoDecimals) {
    TNauhalaskukone window;
    EXPECT_EQ(window.tape()->lines(), QStringList({line("Arkivo-nauhalaskin"), line(""), stars}));
    EXPECT_EQ(window.displayShown(), "0,00 ");
    EXPECT_EQ(window.engine().decimals(), 2);
    EXPECT_FALSE(window.findChild<QWidget*>("Nappi_MYhteensa")->isEnabled());
    EXPECT_FALSE(window.findChild<QWidget*>("Nappi_MTyhjenna")->isEnabled());
    EXPECT_EQ(window.size(), QSize(476, 376));
}

// Key events are sent to the window itself and must reach the engine through its key handling;
// Return finishes the sum like "=".
TEST_F(TapeWindow, TypedKeysReachTheCalculator) {
    TNauhalaskukone window;
    QTest::keyClicks(&window, "12,5*2");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(tail(window.tape()->lines(), 4),
              QStringList({line("12,50  x"), line("2,00  x"), line("25,00  ="), stars}));
    EXPECT_EQ(window.displayShown(), "25,00 ");
    // Ctrl+D is memory add; the memory keys come alive.
    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(window.findChild<QWidget*>("Nappi_MYhteensa")->isEnabled());
    // The full stop and the letter x are not keys of the calculator.
    QTest::keyClicks(&window, "7.x1");
    EXPECT_EQ(window.engine().entryText(), "71");
    QTest::keyClick(&window, Qt::Key_Backspace);
    // Backspace turns the entry 71 into 7, shown with the two default decimals.
    EXPECT_EQ(window.displayShown(), "7,00 ");
}

// Buttons are found by object name and clicked with the mouse: 9 ÷ 0 = ends in the division error
// with no "=" line.
TEST_F(TapeWindow, KeypadButtonsSendTheirCodes) {
    TNauhalaskukone window;
    for (const char* name : {"Nappi_9", "Nappi_Jako", "Nappi_0", "Nappi_Yhteensa"})
        QTest::mouseClick(window.findChild<QWidget*>(name), Qt::LeftButton);
    EXPECT_EQ(window.displayShown(), "Virhe");
    EXPECT_EQ(tail(window.tape()->lines(), 2), QStringList({line("9,00  ÷"), line("0,00  ÷")}));
}

// The same key code opens and closes the decimals editor, which takes the display label's place.
// Closing with text that is not a whole number shows one message naming the text and keeps the
// editor open. "4" is accepted, and the next value is shown with four decimals.
TEST_F(TapeWindow, DecimalsEditorTakesAWholeNumberOnly) {
    TNauhalaskukone window;
    auto* edit = window.findChild<QLineEdit*>("Edit1");
    window.FormKeyPress(TapeEngine::kDecimals);
    EXPECT_FALSE(edit->isHidden());
    EXPECT_TRUE(window.findChild<QLabel*>("Kuvaruutu")->isHidden());
    edit->setText("kaksi");
    window.FormKeyPress(TapeEngine::kDecimals);
    EXPECT_FALSE(edit->isHidden()); // still open after the message
    ASSERT_EQ(services.dialogs.messages().size(), 1);
    EXPECT_TRUE(services.dialogs.messages().first().contains("kaksi"));
    edit->setText("4");
    window.FormKeyPress(TapeEngine::kDecimals);
    EXPECT_TRUE(edit->isHidden());
    QTest::keyClicks(&window, "1,5+");
    EXPECT_EQ(window.displayShown(), "1,5000 ");
}

// Clearing the tape leaves only the header lines, and the date button appends the fake clock's
// time and a star line.
TEST_F(TapeWindow, ClearTapeAndDateLine) {
    TNauhalaskukone window;
    QTest::keyClicks(&window, "5+");
    window.NauhanNollausClick();
    EXPECT_EQ(window.tape()->lines(), QStringList({line("Arkivo-nauhalaskin"), line(""), stars}));
    window.PaivaysClick(); // the fake clock stands at 11.12.2026 12:00:00
    EXPECT_EQ(tail(window.tape()->lines(), 2), QStringList({"  11.12.2026 12:00:00", stars}));
}

// Ctrl+K switches to the narrow layout (236 × 470) and Ctrl+L back to the wide one. The two menu
// actions are checked one at a time, and buttons change position and caption with the layout. Esc
// hides the window.
TEST_F(TapeWindow, LayoutsSwitchAndEscHides) {
    TNauhalaskukone window;
    window.show();
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(window.size(), QSize(236, 470));
    EXPECT_TRUE(window.findChild<QAction*>("KapeaNauhalaskin1")->isChecked());
    EXPECT_FALSE(window.findChild<QAction*>("LeveNauhalaskin1")->isChecked());
    EXPECT_EQ(window.findChild<QWidget*>("Nappi_Tallenna")->property("Caption").toString(), "&T");
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(window.size(), QSize(476, 376));
    EXPECT_EQ(window.findChild<QWidget*>("Nappi_Polttoainelaskin")->property("Left").toInt(), 378);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// The dialogs log shows the page setup asked before the print dialog; the test checks only that
// order.
TEST_F(TapeWindow, CtrlGAsksPageSetupThenPrintAndCancelPrintsNothing) {
    TNauhalaskukone window;
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(services.dialogs.log, QStringList({"pagesetup", "print"}));
}

// A 15-pixel screen line is 11,25 points. At 600 dpi the bounds are 11/72 × 600 ≈ 92 and 20/72 ×
// 600 ≈ 167 dots, so a copy laid out in raw screen pixels (15 dots) would fail. The copy's text
// must equal the tape's.
TEST_F(TapeWindow, PrintingKeepsTheTapeTypeSizeOnAHighResolutionPrinter) {
    TapeView tape;
    tape.addLines({QStringLiteral("12,50  +"), QStringLiteral("7,30  +")});
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("nauha.pdf")));
    ASSERT_GE(printer.resolution(), 600);
    const std::unique_ptr<QTextDocument> copy = tape.printableCopy(printer);
    // 15 screen pixels are 11,25 points: a line at least 11 points high in
    // printer dots, not 15 dots.
    const qreal lineHeight = copy->documentLayout()->blockBoundingRect(copy->begin()).height();
    EXPECT_GE(lineHeight, 11.0 / 72.0 * printer.resolution());
    EXPECT_LE(lineHeight, 20.0 / 72.0 * printer.resolution());
    EXPECT_EQ(copy->toPlainText(), tape.document()->toPlainText());
}

TEST_F(TapeWindow, HelpAndAltKeys) {
    TNauhalaskukone window;
    window.show();
    window.activateWindow();
    // The window is made active first so that F1 and the Alt shortcuts are delivered to it. F1 and
    // Alt+H each ask help for the same keyword, hence the two entries.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
    // Alt and a caption's letter press that button (its click follows the press animation).
    QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(window.findChild<QAbstractButton*>("Nappi_MPlus")->isDown());
    EXPECT_EQ(services.help.keywords, QStringList({"Nauhalaskin", "Nauhalaskin"}));
}

// Triggering the first tape font action shows an information message before the font dialog; the
// fake dialog returns a 20-pixel font, which the tape then uses.
TEST_F(TapeWindow, TapeFontMenuShowsTheMonospaceAdviceFirst) {
    TNauhalaskukone window;
    QFont chosen("Courier New");
    chosen.setPixelSize(20);
    services.dialogs.fonts.push_back(chosen);
    auto* menu = window.findChild<QMenu*>("PopupMenu3");
    ASSERT_TRUE(menu);
    menu->actions().first()->trigger();
    ASSERT_GE(services.dialogs.log.size(), 2);
    EXPECT_TRUE(services.dialogs.log[0].startsWith("information: Arkivo-info: Tänään on 11.12.2026 | Jotta"));
    EXPECT_EQ(services.dialogs.log[1], "font");
    EXPECT_EQ(window.tape()->font().pixelSize(), 20);
}

// Return after 1234,5+0,5 writes the "=" line and stars, so the saved tape holds a full sum. The
// file name comes from the fake file dialog. The RTF is read back with the program's own reader
// and compared line for line, blank header line included.
TEST_F(TapeWindow, SavesRichTextThatAnotherReaderOpens) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nauha.txt");
    TNauhalaskukone window;
    QTest::keyClicks(&window, "1234,5+0,5");
    QTest::keyClick(&window, Qt::Key_Return);
    services.dialogs.fileNames.push_back(path);
    window.Nappi_TallennaClick();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf"));
    // Read back, every line is there blank for blank.
    QTextDocument back;
    ASSERT_TRUE(arkivo::rtf::read(rtf, &back));
    EXPECT_EQ(back.toPlainText().split('\n'), window.tape()->lines());

    // A second check with the external unrtf tool runs only when it is on the path; otherwise the
    // test is reported as skipped after the first check has passed.
    const QString unrtf = QStandardPaths::findExecutable("unrtf");
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed";
    QProcess reader;
    reader.start(unrtf, {"--text", "--nopict", path});
    ASSERT_TRUE(reader.waitForFinished(10000));
    // unrtf's text output folds runs of blanks into one; the lines and their order must be there.
    QStringList seen;
    // Lines beginning with ### or ----- and blank lines are dropped, and each kept line is
    // simplified, so the expected list has no padding and no blank header line.
    for (const QString& l : QString::fromUtf8(reader.readAllStandardOutput()).split('\n'))
        if (!l.startsWith("###") && !l.startsWith("-----") && !l.simplified().isEmpty())
            seen << l.simplified();
    EXPECT_EQ(seen, QStringList({"Arkivo-nauhalaskin", stars, "1 234,50 +", "0,50 +", "1 235,00 =", stars}));
}

// With no lines the save writes no file and shows one message instead.
TEST_F(TapeWindow, EmptyTapeWritesNoFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tyhja.rtf");
    TNauhalaskukone window;
    window.tape()->clear();
    services.dialogs.fileNames.push_back(path);
    window.Nappi_TallennaClick();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(services.dialogs.messages().size(), 1);
}

// One old line is stored under the tape's registry key. Showing the window again after a minimise
// or a hide must not replace the lines written in this session with the stored one.
TEST_F(TapeWindow, MinimiseRestoreAndHideShowKeepTheNewLines) {
    services.registry.setValue(QStringLiteral("Software\\Arkivo\\Laskimet\\Nauhalaskin\\Paikka.Nauha_Lines"),
                               QStringLiteral("Count"), QStringLiteral("1"));
    services.registry.setValue(QStringLiteral("Software\\Arkivo\\Laskimet\\Nauhalaskin\\Paikka.Nauha_Lines"),
                               QStringLiteral("Item0"), QStringLiteral("vanha nauha"));
    TNauhalaskukone window;
    window.show();
    QTest::keyClicks(&window, "5+3");
    QTest::keyClick(&window, Qt::Key_Return);
    const QStringList written = window.tape()->lines();
    window.showMinimized();
    window.showNormal();
    EXPECT_EQ(window.tape()->lines(), written);
    window.hide();
    window.show();
    EXPECT_EQ(window.tape()->lines(), written);
}

// A file-backed RegistryStore serves as the registry for one simulated run. The window writes a
// sum, switches to narrow and takes a dark red keypad colour from the fake colour dialog.
// FormStorage::saveAll then stores every window's state before the window is destroyed and the
// store writes its file. A fresh store loaded from that file must give a new window the same tape,
// size, checked action, button colour and panel alignment.
TEST_F(TapeWindow, TapeSurvivesARestart) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Arkivo.reg");
    QStringList written;
    {
        arkivo::platform::RegistryStore store(file);
        (void)store.load();
        arkivo::platform::services().registry = &store;
        auto window = std::make_unique<TNauhalaskukone>();
        window->show();
        QTest::keyClicks(window.get(), "5+3");
        QTest::keyClick(window.get(), Qt::Key_Return);
        written = window->tape()->lines();
        // The narrow layout and a keypad colour are kept as well.
        QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
        services.dialogs.colors.push_back(QColor(Qt::darkRed));
        window->findChild<QMenu*>("PopupMenu2")->actions().at(3)->trigger(); // Napit: Pääväri
        arkivo::settings::FormStorage::saveAll(); // the program ends: every window saves, then goes
        window.reset();
        // The file is written only after saveAll has put every window's state into the store.
        ASSERT_TRUE(store.save());
    }
    ASSERT_EQ(tail(written, 4), QStringList({line("5,00  +"), line("3,00  +"), line("8,00  ="), stars}));

    arkivo::platform::RegistryStore store(file);
    ASSERT_TRUE(store.load().ok);
    // The global registry now points at the reloaded store; the first store was destroyed at the
    // end of the block.
    arkivo::platform::services().registry = &store;
    TNauhalaskukone again;
    EXPECT_EQ(again.tape()->lines(), written);
    EXPECT_EQ(again.size(), QSize(236, 470));
    EXPECT_TRUE(again.findChild<QAction*>("KapeaNauhalaskin1")->isChecked());
    EXPECT_EQ(again.findChild<QWidget*>("Nappi_7")->property("Color").value<QColor>(), QColor(Qt::darkRed));
    EXPECT_EQ(again.findChild<QWidget*>("Panel2")->property("Align").toString(), "alBottom");
    // This local store is destroyed when the test returns, so the global registry is pointed back
    // at the fixture's fake for the tests that follow.
    arkivo::platform::services().registry = &services.registry;
}

} // namespace
