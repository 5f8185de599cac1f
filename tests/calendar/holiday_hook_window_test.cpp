#include "calendar/day_hook.h"
#include "common/colors.h"
#include "fakes.h"
#include "qt_application.h"

#include <gtest/gtest.h>

using namespace arkivo;

namespace {

TEST(HolidayHook, SetsGridColourAndTooltipTextOrLeavesBoth) {
    test::ensureApplication();
    test::TestServices services;
    const QColor dayColour(Qt::white);
    const struct {
        QDate date;
        QColor colour;
        const char* text;
    } cases[] = {
        {QDate(2003, 4, 27), QColor(238, 103, 100),
         "1. sunnuntai pääsiäisestä ja Kansallinen veteraanipäivä (liputus)"},
        {QDate(2004, 4, 27), colors::toQColor(colors::clInfoBk), "Kansallinen veteraanipäivä (liputus)"},
        {QDate(1945, 4, 27), QColor(128, 128, 128),
         "Lapin Sota päättyi, kun saksalaiset poistuivat "
         "Kilpisjärven alueelta. JR1:n komentaja, eversti Haapakumpu sai "
         "vahvistuksen asiasta saksalaisilta Norjan rajalla."},
        {QDate(2026, 4, 5), dayColour, ""},
    };
    for (const auto& c : cases) {
        QColor colour = dayColour;
        QString text;
        calendar::CalendarSetupDay(colour, c.date, text);
        EXPECT_EQ(colour, c.colour) << c.date.toString().toStdString();
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }

    services.registry.writeString(QStringLiteral("Software\\Arkivo\\Kalenteri"), QStringLiteral("LaskeLiikkuvatPyhat"),
                                  QStringLiteral("True"));
    QColor colour = dayColour;
    QString text;
    calendar::CalendarSetupDay(colour, QDate(2026, 4, 5), text);
    EXPECT_EQ(text, QStringLiteral("Pääsiäispäivä"));
    EXPECT_EQ(colour, QColor(238, 103, 100));
}

} // namespace
