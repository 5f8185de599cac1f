/*
 * Drives TapeEngine one key at a time and checks the tape lines each press returns, the display
 * text and the entry. It also checks the engine's state fields, the key codes that ask the window
 * for something, and the static line formatting. code() turns the letter shorthand of the test
 * strings into the engine's special key codes, and run() feeds a whole string through press(),
 * gathering the lines in order. Expected lines are built with the engine's own alignRight and
 * starLine, so their padding matches what the engine writes.
 */
#include "calculators/tape_engine.h"

#include "test_names.h"

#include <gtest/gtest.h>

using arkivo::calculators::TapeEngine;

namespace {

// Keys as typed: digits, ",", "+-*/%=", 'B' for backspace, 'C' for clear
// display, 'A' memory add, 'S' memory subtract, 'Y' memory total, 'T' memory clear.
int code(QChar c) {
    // Only the six letters are remapped; digits, the comma, operators and any other character go
    // through as their own code, which is how 'x' reaches press as an unknown key.
    switch (c.unicode()) {
    case 'B':
        return TapeEngine::kBackspace;
    case 'C':
        return TapeEngine::kClearDisplay;
    case 'A':
        return TapeEngine::kMemoryAdd;
    case 'S':
        return TapeEngine::kMemorySubtract;
    case 'Y':
        return TapeEngine::kMemoryTotal;
    case 'T':
        return TapeEngine::kMemoryClear;
    default:
        return c.unicode();
    }
}

// Lines from every press are appended in order; a key that writes nothing adds nothing, so an
// empty expected list means no key wrote to the tape.
QStringList run(TapeEngine& engine, const QString& keys) {
    QStringList lines;
    for (QChar c : keys)
        lines += engine.press(code(c)).lines;
    return lines;
}

QString line(const QString& text) {
    return TapeEngine::alignRight(text);
}
const QString stars = TapeEngine::starLine();

// A null entryText skips the entry check; display strings carry a trailing blank after a number
// but none after "Virhe".
struct Case {
    const char* name;
    const char* keys;
    QStringList lines;
    const char* display;
    const char* entryText;
};

class TapeSequences : public ::testing::TestWithParam<Case> {};

TEST_P(TapeSequences, WriteTheTapeAndShowTheResult) {
    const Case& c = GetParam();
    TapeEngine engine;
    EXPECT_EQ(run(engine, QString::fromUtf8(c.keys)), c.lines) << c.name;
    EXPECT_EQ(engine.display(), QString::fromUtf8(c.display)) << c.name;
    if (c.entryText) {
        EXPECT_EQ(engine.entryText(), QString::fromUtf8(c.entryText)) << c.name;
    }
}

// The rows pin these rules. "=" or a second operator with no new entry repeats the last entry (5+=
// gives 10, 5++= gives 15). A percent applies to the accumulator: 200+10% adds 20 for 220, and
// 2*3% gives 0,06. Fraction digits beyond the decimals are ignored. One clear display drops the
// entry but keeps the pending sum (7+8C2= is 9); a second writes a blank line and stars. Memory
// add ends the entry and drops a pending addition. Division by zero writes no "=" line or stars,
// and shows "Virhe" until the next digit.
INSTANTIATE_TEST_SUITE_P(
    Keys, TapeSequences,
    ::testing::Values(
        Case{"add", "5+3=", {line("5,00  +"), line("3,00  +"), line("8,00  ="), stars}, "8,00 ", ""},
        Case{"equals repeats the entry",
             "5+=",
             {line("5,00  +"), line("5,00  +"), line("10,00  ="), stars},
             "10,00 ",
             nullptr},
        Case{"operator repeats the entry", "5++", {line("5,00  +"), line("5,00  +")}, "10,00 ", nullptr},
        Case{"and once more with equals",
             "5++=",
             {line("5,00  +"), line("5,00  +"), line("5,00  +"), line("15,00  ="), stars},
             "15,00 ",
             nullptr},
        Case{"percent added",
             "200+10%",
             {line("200,00  +"), line("10,00 %+"), line("220,00 %="), stars},
             "220,00 ",
             " "},
        Case{"percent result is the next operand",
             "200+10%+5=",
             {line("200,00  +"), line("10,00 %+"), line("220,00 %="), stars, line("220,00  +"), line("5,00  +"),
              line("225,00  ="), stars},
             "225,00 ",
             ""},
        Case{"percent of a product",
             "2*3%",
             {line("2,00  x"), line("3,00 %x"), line("0,06 %="), stars},
             "0,06 ",
             nullptr},
        Case{"fraction digits stop at the decimals", "1,234", {}, "1,23 ", "1,23"},
        Case{"backspace frees a fraction digit", "1,234B5", {}, "1,25 ", "1,25"},
        // Backspace after the separator removes the separator only.
        Case{"backspace after the separator", "12,B", {}, "12,00 ", "12"},
        Case{"separator on an empty entry", ",", {}, "0,00 ", ","},
        Case{"then backspace empties it", ",B", {}, "0,00 ", ""},
        Case{"clear display twice", "7+8CC", {line("7,00  +"), line(""), stars}, "0,00 ", ""},
        Case{"clear display once keeps the pending sum",
             "7+8C2=",
             {line("7,00  +"), line("2,00  +"), line("9,00  ="), stars},
             "9,00 ",
             ""},
        Case{"memory add drops a pending addition", "5+3A", {line("5,00  +"), line("3,00 M+")}, "3,00 ", ""},
        Case{"memory recall is the next operand",
             "4A2*Y=",
             {line("4,00 M+"), line("2,00  x"), line("4,00 MY"), line("4,00  x"), line("8,00  ="), stars},
             "8,00 ",
             ""},
        Case{"memory clear", "4AT", {line("4,00 M+"), line("MT")}, "4,00 ", ""},
        // The memory keys end the entry: the next number starts afresh.
        Case{"a decimal entry after memory add",
             "12,50A7,30AY",
             {line("12,50 M+"), line("7,30 M+"), line("19,80 MY")},
             "19,80 ",
             ""},
        Case{"a sum after memory add",
             "3,25A99+1=",
             {line("3,25 M+"), line("99,00  +"), line("1,00  +"), line("100,00  ="), stars},
             "100,00 ",
             ""},
        Case{"a decimal entry after memory subtract", "0,5S2,25", {line("0,50 M-")}, "2,25 ", "2,25"},
        Case{"grouping and subtraction",
             "1234,5-0,5=",
             {line("1 234,50  -"), line("0,50  -"), line("1 234,00  ="), stars},
             "1 234,00 ",
             ""},
        Case{"division by zero", "5/0=", {line("5,00  ÷"), line("0,00  ÷")}, "Virhe", nullptr},
        Case{"percent division by zero", "5/0%", {line("5,00  ÷"), line("0,00 %÷")}, "Virhe", nullptr},
        Case{"the next value replaces the error", "5/0=3", {line("5,00  ÷"), line("0,00  ÷")}, "3,00 ", nullptr}),
    arkivo::test::ByName());

// Besides the error text, the failed division leaves the accumulator at zero, so the next sum
// starts from nothing.
TEST(TapeEngine, DivisionByZeroZeroesTheAccumulator) {
    TapeEngine engine;
    run(engine, "5/0=");
    EXPECT_EQ(engine.accumulator(), 0);
    EXPECT_EQ(engine.display(), "Virhe");
}

// Two clears reset the accumulator, the entry, the previous entry and the pending operator to a
// blank, while the 9 added to memory beforehand stays.
TEST(TapeEngine, ClearDisplayTwiceKeepsOnlyTheMemory) {
    TapeEngine engine;
    run(engine, "9A7+8CC");
    EXPECT_EQ(engine.accumulator(), 0);
    EXPECT_EQ(engine.entry(), 0);
    EXPECT_EQ(engine.previousEntry(), 0);
    EXPECT_EQ(engine.pendingOperator(), ' ');
    EXPECT_EQ(engine.memory(), 9);
}

// The memory keys follow the memory's value: 3 minus 3 leaves zero, and they turn off again.
TEST(TapeEngine, MemoryKeysOnlyWithSomethingInMemory) {
    TapeEngine engine;
    EXPECT_FALSE(engine.memoryKeysEnabled());
    run(engine, "3A");
    EXPECT_TRUE(engine.memoryKeysEnabled());
    run(engine, "S");
    EXPECT_FALSE(engine.memoryKeysEnabled());
}

// With 14 decimals the fraction could take more digits, but the entry text caps at 23 characters:
// ten digits, the comma and twelve fraction digits. A whole number also stops at 23 nines.
TEST(TapeEngine, EntryStopsGrowingAt23Characters) {
    TapeEngine engine;
    engine.setDecimals(14);
    run(engine, "1234567890,1234567890123456");
    EXPECT_EQ(engine.entryText(), "1234567890,123456789012");
    EXPECT_EQ(engine.entryText().size(), 23);
    TapeEngine whole;
    run(whole, QString(30, QLatin1Char('9')));
    EXPECT_EQ(whole.entryText(), QString(23, QLatin1Char('9')));
}

TEST(TapeEngine, WorksIn80BitPrecision) {
    TapeEngine engine;
    engine.setDecimals(0);
    // 2^63 + 1 is exact in a 64-bit mantissa and lost in a double.
    run(engine, "9223372036854775808+1=");
    // The comparison is exact, so rounding the sum to a double's 53-bit mantissa would fail it.
    EXPECT_EQ(engine.accumulator(), 9223372036854775809.0L);
}

// A new decimals setting is not applied to the value on display; the next key that produces a
// value, here "+", shows 1,5 with no decimals as "2 ".
TEST(TapeEngine, DecimalsShowFromTheNextValue) {
    TapeEngine engine;
    run(engine, "1,5");
    engine.setDecimals(0);
    EXPECT_EQ(engine.display(), "1,50 ");
    run(engine, "+");
    EXPECT_EQ(engine.display(), "2 ");
}

// Control codes 27 and 1 ask to close, 7 asks to print and 9 asks for the decimals editor; an
// unknown key returns no lines and no request. Code 13 finishes the sum like "=", ending with the
// star line.
TEST(TapeEngine, KeysAskTheWindow) {
    TapeEngine engine;
    EXPECT_EQ(engine.press(27).request, TapeEngine::Request::Close);
    EXPECT_EQ(engine.press(1).request, TapeEngine::Request::Close);
    EXPECT_EQ(engine.press(7).request, TapeEngine::Request::Print);
    EXPECT_EQ(engine.press(9).request, TapeEngine::Request::DecimalsEditor);
    const auto ignored = engine.press('x');
    EXPECT_TRUE(ignored.lines.isEmpty());
    EXPECT_EQ(ignored.request, TapeEngine::Request::None);
    // Enter counts as "=".
    run(engine, "4+1");
    EXPECT_EQ(engine.press(13).lines.last(), stars);
    EXPECT_EQ(engine.display(), "5,00 ");
}

// The header indents the title by four blanks and follows it with a line of 22 blanks and the
// stars. The date line has two leading blanks, an hour without a leading zero, and two-digit
// minutes and seconds.
TEST(TapeEngine, HeaderAndDateLines) {
    EXPECT_EQ(TapeEngine::header("Arkivo-nauhalaskin"),
              QStringList({"    Arkivo-nauhalaskin", QString(22, ' '), stars}));
    EXPECT_EQ(TapeEngine::dateLines(QDateTime(QDate(2026, 12, 11), QTime(9, 5, 7))),
              QStringList({"  11.12.2026 9:05:07", stars}));
}

} // namespace
