/*
 * Checks that, once the Finnish Qt translations are installed, Qt's own month and weekday names,
 * file dialog texts and file type names come out in Finnish. It also checks that the file dialog's
 * size and date formatters give Finnish forms, and that a message box shown over an always-on-top
 * window gets the same flag. Tests that create widgets call test::ensureApplication first, so that
 * a QApplication exists.
 */
#include "platform/qt_dialogs.h"

#include "qt_application.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace arkivo;

// The machine's locale under the tests is C or English: Qt's own texts must
// still come out in Finnish.
TEST(FinnishQtTexts, DialogsCalendarsAndFileTypesWhateverTheLocale) {
    test::ensureApplication();
    platform::installFinnishQtTranslations();

    // The default-constructed QLocale is Finnish after the install, as these names show;
    // dayName(1) is Monday.
    EXPECT_EQ(QLocale().standaloneMonthName(12), QStringLiteral("joulukuu"));
    EXPECT_EQ(QLocale().dayName(1, QLocale::ShortFormat), QStringLiteral("ma"));
    const QString open = QCoreApplication::translate("QFileDialog", "&Open");
    EXPECT_FALSE(open.isEmpty());
    // Only a difference from the source text is required, so any Finnish wording of the
    // translation passes.
    EXPECT_NE(open, QStringLiteral("&Open"));
    QTemporaryDir dir;
    // A plain folder's type, as the file dialog shows it, must read in Finnish.
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(dir.path())), QStringLiteral("Kansio"));
}

// The file dialog's size and date columns are Finnish whatever the machine's locale.
TEST(FinnishQtTexts, FileDialogSizesAndDates) {
    // Byte counts are written in words, and the singular form is used for exactly one byte.
    EXPECT_EQ(platform::fileDialogSize(32), QStringLiteral("32 tavua"));
    EXPECT_EQ(platform::fileDialogSize(1), QStringLiteral("1 tavu"));
    // 1536 bytes is 1.5 × 1024, written with a decimal comma and one decimal.
    EXPECT_EQ(platform::fileDialogSize(1536), QStringLiteral("1,5 kt"));
    // An exact 5 × 1024 × 1024 bytes still keeps its one decimal, giving "5,0".
    EXPECT_EQ(platform::fileDialogSize(5 * 1024 * 1024), QStringLiteral("5,0 Mt"));
    // The date and time use dots, in the order day.month.year, with a dot between hours and
    // minutes.
    EXPECT_EQ(platform::fileDialogTime(QDateTime(QDate(2026, 12, 13), QTime(19, 29))),
              QStringLiteral("13.12.2026 19.29"));

    test::ensureApplication();
    QTemporaryDir dir;
    QFileDialog dialog(nullptr, QString(), dir.path());
    // Preparing the dialog must leave it with a proxy model and with the Qt-drawn, non-native
    // dialog forced.
    platform::prepareFileDialog(dialog);
    EXPECT_NE(dialog.proxyModel(), nullptr);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
}

// A box over a window that stays on top stays on top too.
TEST(QtDialogsOnTop, ABoxOverAWindowOnTopIsOnTop) {
    test::ensureApplication();
    QWidget panel(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    panel.show();
    QApplication::setActiveWindow(&panel);
    bool onTop = false;
    bool seen = false;
    // message() blocks in its own event loop, so the check is queued first with a zero timer. It
    // runs once the box is the active modal widget, and it closes the box so that message()
    // returns.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        seen = box != nullptr;
        if (box) {
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            box->close();
        }
    });
    platform::QtDialogs().message(QStringLiteral("Koe"), QStringLiteral("Arkivo-info"), platform::Dialogs::Icon::None);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(onTop);
}
