/*
 * Tests small value conversions in arkivo. Day numbers count from 30 December 1899, with the time
 * of day as a fraction. DOS date-times are packed with a two-second step and a 1980 floor. Stored
 * colour numbers map to and from QColor, including system colours. Font values are converted to
 * and from QFont, with their bracketed style text. Each test checks known numbers and round trips.
 */
#include "common/colors.h"
#include "common/day_number.h"
#include "common/dos_datetime.h"
#include "common/font_value.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

using namespace arkivo;

TEST(DayNumber, EpochFractionAndBeforeTheEpoch) {
    EXPECT_DOUBLE_EQ(toDayNumber(QDate(1899, 12, 30)), 0.0);
    // 1 January 1900 is two days after the epoch, and 18:00 is 0.75 of a day, giving 2.75.
    EXPECT_DOUBLE_EQ(toDayNumber(QDate(2026, 12, 11)), 46367.0);
    EXPECT_DOUBLE_EQ(toDayNumber(QDateTime(QDate(1900, 1, 1), QTime(18, 0))), 2.75);
    // Before the epoch the whole part is the signed day (-1) and the time's fraction 0.25 is added
    // away from zero, giving -1.25 rather than -0.75.
    EXPECT_DOUBLE_EQ(toDayNumber(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    for (const QDateTime& dt :
         {QDateTime(QDate(2026, 4, 5), QTime(9, 5, 7)), QDateTime(QDate(1899, 12, 29), QTime(6, 0)),
          QDateTime(QDate(2000, 2, 29), QTime(23, 59, 59, 999))})
        EXPECT_EQ(fromDayNumber(toDayNumber(dt)), dt);
}

TEST(DosDateTime, RoundTripTwoSecondStepsAndImpossibleValues) {
    const QDateTime dt(QDate(2026, 12, 11), QTime(13, 45, 31));
    const quint32 packed = toDosDateTime(dt);
    // The high word holds year minus 1980 in bits 9–15, the month in bits 5–8 and the day in bits
    // 0–4, so 2026 stores 46.
    EXPECT_EQ(packed >> 16, quint32((46 << 9) | (12 << 5) | 11));
    // The low word holds the hour in bits 11–15, the minute in bits 5–10 and seconds halved in
    // bits 0–4, so 31 s packs as 15 and reads back as 30.
    EXPECT_EQ(packed & 0xFFFF, quint32((13 << 11) | (45 << 5) | 15));
    EXPECT_EQ(fromDosDateTime(packed), QDateTime(QDate(2026, 12, 11), QTime(13, 45, 30)));
    // 1975 lies before the 1980 base, so it packs as midnight on 1 January 1980.
    EXPECT_EQ(fromDosDateTime(toDosDateTime(QDateTime(QDate(1975, 6, 1), QTime(12, 0)))),
              QDateTime(QDate(1980, 1, 1), QTime(0, 0)));
    EXPECT_FALSE(fromDosDateTime(0).isValid());                                           // month and day 0
    EXPECT_FALSE(fromDosDateTime((quint32((1 << 5) | 1) << 16) | (24u << 11)).isValid()); // hour 24
    EXPECT_FALSE(fromDosDateTime((quint32((2 << 5) | 30) << 16)).isValid());              // 30 February
}

// A file's time in seconds, as stat() gives it, packs as its local QDateTime does.
TEST(DosDateTime, SecondsSinceTheEpochPackAsTheirLocalDateTime) {
    // Covers a plain date, summer time, a date before 1980 and one far ahead; the seconds overload
    // must give the same packing as the local QDateTime in each.
    for (const QDateTime& dt : {QDateTime(QDate(2026, 12, 11), QTime(13, 45, 31)),
                                QDateTime(QDate(2024, 7, 1), QTime(0, 0, 1)), // summer time
                                QDateTime(QDate(1975, 6, 1), QTime(12, 0)), QDateTime(QDate(2110, 1, 1), QTime(8, 0))})
        EXPECT_EQ(toDosDateTime(dt.toSecsSinceEpoch()), toDosDateTime(dt)) << dt.toString(Qt::ISODate).toStdString();
}

TEST(Colors, StoredNumbersAndSystemColors) {
    // 8388608 is 0x800000: the stored number keeps red in the low byte and blue in the high, as
    // the 0x00336699 pair below shows.
    EXPECT_EQ(colors::clNavy, 8388608);
    EXPECT_EQ(colors::toQColor(colors::clNavy), QColor(0, 0, 128));
    EXPECT_EQ(colors::toQColor(0x00336699), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(colors::fromQColor(QColor(0x99, 0x66, 0x33)), 0x00336699);
    // The desktop's palette when a GUI application runs, else the classic scheme.
    const QColor infoBk = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                              ? QGuiApplication::palette().color(QPalette::ToolTipBase)
                              : QColor(0xFF, 0xFF, 0xE1);
    EXPECT_EQ(colors::toQColor(colors::clInfoBk), infoBk);
    // clNone must survive the trip to QColor and back.
    EXPECT_EQ(colors::fromQColor(colors::toQColor(colors::clNone)), colors::clNone);
}

TEST(FontValues, StoredValuesRoundTrip) {
    QFont font(QStringLiteral("DejaVu Sans"), 12);
    font.setBold(true);
    font.setItalic(true);
    const FontValue v = FontValue::fromQFont(font, colors::clNavy);
    EXPECT_EQ(v.name, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(v.size, 12);
    // The height is stored as a negative number, here -16 for the 12-point font.
    EXPECT_EQ(v.height, -16);
    EXPECT_EQ(v.style, QStringLiteral("[fsBold,fsItalic]"));
    EXPECT_EQ(v.color, colors::clNavy);
    const QFont back = v.toQFont();
    EXPECT_EQ(back.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(back.pointSize(), 12);
    EXPECT_TRUE(back.bold() && back.italic() && !back.underline());

    QFont f;
    EXPECT_TRUE(applyFontStyle(f, QStringLiteral("[fsUnderline,fsStrikeOut]")));
    EXPECT_EQ(fontStyleText(f), QStringLiteral("[fsUnderline,fsStrikeOut]"));
    EXPECT_TRUE(applyFontStyle(f, QStringLiteral("[]")));
    EXPECT_EQ(fontStyleText(f), QStringLiteral("[]"));
    // An unknown style name and text without brackets are both refused.
    EXPECT_FALSE(applyFontStyle(f, QStringLiteral("[fsBlink]")));
    EXPECT_FALSE(applyFontStyle(f, QStringLiteral("fsBold")));
}
