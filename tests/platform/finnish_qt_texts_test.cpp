#include "platform/qt_dialogs.h"

#include "qt_application.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace arkivo;

// The machine's locale under the tests is C or English: Qt's own texts must
// still come out in Finnish.
TEST(FinnishQtTexts, DialogsCalendarsAndFileTypesWhateverTheLocale) {
    test::ensureApplication();
    platform::installFinnishQtTranslations();

    EXPECT_EQ(QLocale().standaloneMonthName(12), QStringLiteral("joulukuu"));
    EXPECT_EQ(QLocale().dayName(1, QLocale::ShortFormat), QStringLiteral("ma"));
    const QString open = QCoreApplication::translate("QFileDialog", "&Open");
    EXPECT_FALSE(open.isEmpty());
    EXPECT_NE(open, QStringLiteral("&Open"));
    QTemporaryDir dir;
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(dir.path())), QStringLiteral("Kansio"));
}
