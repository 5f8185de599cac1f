/*
 * Tests the holiday rules. dayRules() is a table of 162 date rules. dayInfo() gives the first rule
 * matching a date, with its 1-based number, colour and text, or nothing when none matches. With
 * its second argument true, dayInfo also names movable days such as Easter and Midsummer, but only
 * on dates that no table rule matches, and such results carry rule 0. The table cases are
 * parameterised by date and named after the ISO date.
 */
#include "calendar/holiday_rules.h"

#include "test_names.h"

#include <gtest/gtest.h>

using namespace arkivo::calendar;

namespace {

// One table case: the date, the expected 1-based rule number, and the colour, which is not checked
// when the rule is 0.
struct Case {
    QDate date;
    int rule; // 0: no text
    HolidayColor color;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a failing case
// as its date in d.M.yyyy form.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.date.toString(QStringLiteral("d.M.yyyy")).toStdString();
}

class TableDays : public testing::TestWithParam<Case> {};

TEST_P(TableDays, FirstMatchingRuleGivesColorAndText) {
    const Case& c = GetParam();
    const std::optional<DayInfo> info = dayInfo(c.date);
    if (c.rule == 0) {
        // The streamed message is built only when the expectation fails, that is when info holds a
        // value, so info->text is read only then.
        EXPECT_FALSE(info.has_value()) << info->text.toStdString();
        return;
    }
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->rule, c.rule) << info->text.toStdString();
    EXPECT_EQ(info->color, c.color);
    // Rule numbers start at 1, so the rule's text is at index rule - 1.
    EXPECT_EQ(info->text, QString::fromUtf8(dayRules()[c.rule - 1].text));
}

// One-letter aliases keep the case list short.
constexpr auto R = HolidayColor::Red;
constexpr auto I = HolidayColor::Info;
constexpr auto G = HolidayColor::Grey;

// Several cases share a day and month across years, so which rule matches first depends on the
// year. For 6 December that gives rule 129 in 1917, 1 in 2001, 41 in 2002, 124 in 2017, 2 in 2018
// and nothing in 1900. Year 1 and year 9999 check that far dates still match.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, TableDays,
    testing::Values(Case{QDate(1917, 12, 6), 129, G}, Case{QDate(2001, 12, 6), 1, R}, Case{QDate(2002, 12, 6), 41, R},
                    Case{QDate(2017, 12, 6), 124, R}, Case{QDate(2018, 12, 6), 2, R}, Case{QDate(1900, 12, 6), 0, R},
                    Case{QDate(1995, 1, 1), 158, G}, Case{QDate(2002, 1, 1), 160, G}, Case{QDate(2003, 1, 1), 3, R},
                    Case{QDate(1, 1, 1), 3, R}, Case{QDate(1991, 12, 25), 155, G}, Case{QDate(1990, 12, 25), 45, R},
                    Case{QDate(2026, 12, 25), 45, R}, Case{QDate(2003, 4, 27), 71, R}, Case{QDate(2004, 4, 27), 7, I},
                    Case{QDate(1945, 4, 27), 146, G}, Case{QDate(2002, 5, 12), 17, R}, Case{QDate(2003, 5, 12), 9, I},
                    Case{QDate(2002, 5, 9), 15, R}, Case{QDate(2003, 5, 9), 16, I}, Case{QDate(2003, 3, 2), 58, R},
                    Case{QDate(2004, 4, 11), 0, R}, Case{QDate(2002, 7, 27), 24, I}, Case{QDate(2003, 7, 27), 86, R},
                    Case{QDate(2001, 9, 11), 162, G}, Case{QDate(2001, 9, 10), 0, R}, Case{QDate(9999, 12, 26), 46, R},
                    Case{QDate(1986, 4, 27), 0, R}),
    [](const auto& info) { return arkivo::test::testName(info.param.date.toString(Qt::ISODate).toStdString()); });

TEST(DayRules, TableHoldsAllRulesWordForWord) {
    ASSERT_EQ(dayRules().size(), 162u);
    // Index 123 is rule 124, the rule that the 2017 case expects.
    EXPECT_STREQ(dayRules()[123].text, "HYVÄÄ 100-VUOTISSYNTYMÄPÄIVÄÄ SUOMI!!! (liputus)");
    EXPECT_STREQ(dayRules()[56].text, "3. sunnuntai ennen paastonaikaa");
    // Every rule names a day that exists.
    for (const DayRule& rule : dayRules())
        EXPECT_TRUE(QDate(rule.fromYear ? rule.fromYear : 2000, rule.month, rule.day).isValid()) << rule.text;
}

TEST(MovableDays, EasterOfKnownYears) {
    EXPECT_EQ(easterSunday(2026), QDate(2026, 4, 5));
    EXPECT_EQ(easterSunday(2004), QDate(2004, 4, 11));
    EXPECT_EQ(easterSunday(2002), QDate(2002, 3, 31));
    EXPECT_EQ(easterSunday(2003), QDate(2003, 4, 20));
    EXPECT_EQ(easterSunday(2038), QDate(2038, 4, 25)); // the latest possible
    EXPECT_EQ(easterSunday(2285), QDate(2285, 3, 22)); // the earliest possible
}

TEST(MovableDays, ComputedOnlyWhenAskedAndOnlyWhereNoRuleHolds) {
    const struct {
        QDate date;
        const char* text; // nullptr: the table's own text stays, or none
        HolidayColor color;
    } cases[] = {
        {QDate(2026, 4, 3), "Pitkäperjantai", R},
        {QDate(2026, 4, 5), "Pääsiäispäivä", R},
        {QDate(2026, 4, 6), "2. pääsiäispäivä", R},
        {QDate(2026, 5, 14), "Helatorstai", R},
        {QDate(2026, 5, 24), "Helluntaipäivä", R},
        {QDate(2026, 6, 19), "Juhannusaatto", R},
        {QDate(2026, 6, 20), "Juhannuspäivä ja Suomen lipun päivä (liputus)", R},
        {QDate(2026, 10, 31), "Pyhäinpäivä", R},
        {QDate(2026, 5, 10), "Äitienpäivä (liputus)", I},
        {QDate(2026, 11, 8), "Isänpäivä (liputus)", I},
        {QDate(2004, 4, 11), "Pääsiäispäivä", R},
        {QDate(2003, 6, 20), "Juhannusaatto", R}, // no rule on that day
        // Pentecost on Mother's Day: both days are named.
        {QDate(2008, 5, 11), "Helluntaipäivä ja Äitienpäivä (liputus)", R},
        {QDate(2084, 5, 14), "Helluntaipäivä ja Äitienpäivä (liputus)", R},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString());
        // Computed days carry rule 0 and appear only when the second argument is true.
        const std::optional<DayInfo> computed = dayInfo(c.date, true);
        ASSERT_TRUE(computed.has_value());
        EXPECT_EQ(computed->text, QString::fromUtf8(c.text));
        EXPECT_EQ(computed->color, c.color);
        EXPECT_EQ(computed->rule, 0);
        EXPECT_FALSE(dayInfo(c.date, false).has_value());
    }
    // Where the table speaks (Easter and Midsummer of 2002 and 2003), it keeps its own words.
    for (const QDate date : {QDate(2002, 3, 31), QDate(2003, 4, 20), QDate(2002, 6, 21), QDate(2002, 6, 22),
                             QDate(2003, 6, 21), QDate(2002, 11, 2), QDate(2003, 11, 1), QDate(2002, 5, 9)}) {
        const std::optional<DayInfo> info = dayInfo(date, true);
        ASSERT_TRUE(info.has_value()) << date.toString().toStdString();
        EXPECT_GT(info->rule, 0) << date.toString().toStdString();
        EXPECT_EQ(info, dayInfo(date, false));
    }
    // The day before Easter 2026 has neither a rule nor a computed name.
    EXPECT_FALSE(dayInfo(QDate(2026, 4, 4), true).has_value());
}

} // namespace
