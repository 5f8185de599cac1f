/*
 * Checks CalendarSetupDay, which takes a grid cell's colour and tooltip text by reference. For a
 * date with a rule it sets both; for other dates it leaves both as given. Movable holidays appear
 * only once the registry value LaskeLiikkuvatPyhat is "True".
 */
#include "calendar/day_hook.h"
#include "common/colors.h"
#include "fakes.h"
#include "qt_application.h"

#include <gtest/gtest.h>

using namespace arkivo;

namespace {

TEST(HolidayHook, SetsGridColorAndTooltipTextOrLeavesBoth) {
    test::ensureApplication();
    test::TestServices services;
    const QColor dayColor(Qt::white);
    const struct {
        QDate date;
        QColor color;
        const char* text;
    } cases[] = {
        {QDate(2003, 4, 27), QColor(238, 103, 100),
         "1. sunnuntai pääsiäisestä ja Kansallinen veteraanipäivä (liputus)"},
        {QDate(2004, 4, 27), colors::toQColor(colors::clInfoBk), "Kansallinen veteraanipäivä (liputus)"},
        {QDate(1945, 4, 27), QColor(128, 128, 128),
         "Lapin Sota päättyi, kun saksalaiset poistuivat "
         "Kilpisjärven alueelta. JR1:n komentaja, eversti Haapakumpu sai "
         "vahvistuksen asiasta saksalaisilta Norjan rajalla."},
        {QDate(2026, 4, 5), dayColor, ""},
    };
    for (const auto& c : cases) {
        // Both are reset for each case, because the call changes them in place.
        QColor color = dayColor;
        QString text;
        calendar::CalendarSetupDay(color, c.date, text);
        EXPECT_EQ(color, c.color) << c.date.toString().toStdString();
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }

    // With the value set, Easter Sunday 2026, which stayed blank above, gets its name and the red
    // colour.
    services.registry.writeString(QStringLiteral("Software\\Arkivo\\Kalenteri"), QStringLiteral("LaskeLiikkuvatPyhat"),
                                  QStringLiteral("True"));
    QColor color = dayColor;
    QString text;
    calendar::CalendarSetupDay(color, QDate(2026, 4, 5), text);
    EXPECT_EQ(text, QStringLiteral("Pääsiäispäivä"));
    EXPECT_EQ(color, QColor(238, 103, 100));
}

} // namespace
