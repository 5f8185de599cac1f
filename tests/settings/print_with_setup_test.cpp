/*
 * Tests printWithSetup, which runs a page set-up dialog, then a print dialog, then prints the
 * document its callback builds. The fixture's dialog answers record the layout the set-up started
 * from, may choose Letter with 10, 20, 30, 40 mm margins, and send the print to a PDF file only
 * when pdf is set. PageSetupMemory keeps the choice between calls, the margins as text in
 * hundredths of a millimetre and the paper by name.
 */
#include "settings/print_with_setup.h"

#include "fakes.h"
#include "qt_application.h"
#include "settings/file_dialog_memory.h"
#include "test_names.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace arkivo;

namespace {

struct PaperCase {
    const char* name;
    const char* stored;
    QPageSize::PageSizeId expected;
};

class PaperNames : public testing::TestWithParam<PaperCase> {};

TEST_P(PaperNames, FindAnySizeWhateverItsCase) {
    EXPECT_EQ(settings::pageSizeNamed(QString::fromUtf8(GetParam().stored)).id(), GetParam().expected);
}

// Any QPageSize name is found whatever its letter case, and an unknown or empty name falls back to
// A4.
INSTANTIATE_TEST_SUITE_P(Stored, PaperNames,
                         testing::Values(PaperCase{"A4", "A4", QPageSize::A4},
                                         PaperCase{"LetterInSmallLetters", "letter", QPageSize::Letter},
                                         PaperCase{"BeyondTheCommonSeven", "Tabloid", QPageSize::Tabloid},
                                         PaperCase{"UnknownIsA4", "Arkki", QPageSize::A4},
                                         PaperCase{"EmptyIsA4", "", QPageSize::A4}),
                         test::ByName());

class PrintWithSetup : public testing::Test {
protected:
    // The page set-up may choose a paper and margins, the print dialog sends to a PDF file.
    PrintWithSetup() {
        services.dialogs.pageSetupAnswer = [this](QPrinter& printer) {
            seenInSetup = printer.pageLayout();
            if (!setupChoice)
                return false;
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageMargins(QMarginsF(10, 20, 30, 40), QPageLayout::Millimeter);
            return true;
        };
        services.dialogs.printDialogAnswer = [this](QPrinter& printer) {
            if (pdf.isEmpty())
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
    }
    // Prints one line; the layout the document was made for is kept.
    void print() {
        settings::printWithSetup(setup, [this](QPrinter& printer) {
            printedOn = printer.pageLayout();
            docName = printer.docName();
            auto document = std::make_unique<QTextDocument>();
            document->setPlainText(QStringLiteral("Päivyri"));
            return document;
        });
    }
    // Declared first, so the application exists before the printer, dialogs and QObject members
    // are built.
    struct Application {
        Application() { test::ensureApplication(); }
    } application;
    test::TestServices services;
    bool setupChoice = false;
    QPageLayout seenInSetup;
    QString pdf;
    QObject owner;
    settings::PageSetupMemory setup{QStringLiteral("PrintDialog1"), &owner};
    std::optional<QPageLayout> printedOn;
    QString docName = QStringLiteral("-");
    QTemporaryDir dir;
};

} // namespace

TEST_F(PrintWithSetup, ConfirmedSetUpIsRememberedAndPrinted) {
    setupChoice = true;
    pdf = dir.filePath(QStringLiteral("tuloste.pdf"));
    print();
    EXPECT_EQ(setup.margins(), QStringLiteral("1000,2000,3000,4000"));
    EXPECT_EQ(setup.paperSize, QStringLiteral("Letter"));
    ASSERT_TRUE(printedOn.has_value());
    EXPECT_EQ(printedOn->pageSize().id(), QPageSize::Letter);
    // The print leaves the printer's document name empty.
    EXPECT_TRUE(docName.isEmpty());
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    // The next set-up starts from what was chosen; a cancel keeps it.
    setupChoice = false;
    print();
    // The second set-up starts from the remembered Letter and margins, and after its cancel the
    // print still uses them.
    EXPECT_EQ(seenInSetup.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(seenInSetup.margins(QPageLayout::Millimeter).toMargins(), QMargins(10, 20, 30, 40));
    EXPECT_EQ(printedOn->margins(QPageLayout::Millimeter).toMargins(), QMargins(10, 20, 30, 40));
    EXPECT_EQ(setup.paperSize, QStringLiteral("Letter"));
}

TEST_F(PrintWithSetup, CancelledPrintDialogPrintsNothing) {
    // Spaces after the commas are accepted; 500 hundredths is 5 mm.
    setup.setMargins(QStringLiteral("500, 600, 700, 800"));
    setup.paperSize = QStringLiteral("a5");
    print();
    // The set-up dialog always comes first; cancelling the print dialog ends the call before the
    // document callback runs, so printedOn stays empty.
    EXPECT_EQ(services.dialogs.log, (QStringList{"pagesetup", "print"}));
    EXPECT_EQ(seenInSetup.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(seenInSetup.margins(QPageLayout::Millimeter).toMargins(), QMargins(5, 6, 7, 8));
    EXPECT_FALSE(printedOn.has_value());
    // Margins stored as text that does not read as four numbers leave them.
    setup.setMargins(QStringLiteral("1,2,3"));
    setup.setMargins(QStringLiteral("1,2,x,4"));
    EXPECT_EQ(setup.margins(), QStringLiteral("500,600,700,800"));
    EXPECT_EQ(setup.property("MarginRight").toInt(), 700);
}
