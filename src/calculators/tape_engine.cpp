/*
 * Implements the adding machine. press() sends each key code to one handler, which updates the
 * entry, accumulator, pending operator and display text, and appends tape lines to the returned
 * outcome. The entry is kept twice: as the typed text with a comma separator, and as its parsed
 * 80-bit value. Each key that edits the entry reparses the text so the two agree. An operator key
 * applies the operator that was pending before it and then becomes the pending one itself. So in 5
 * + 3 =, the addition happens at the equals key, giving the lines "5 +", "3 +" and "8 =".
 */
#include "tape_engine.h"

#include "common/finnish_format.h"

#include <charconv>
#include <cmath>

namespace arkivo::calculators {

namespace {

constexpr QChar kComma = QLatin1Char(',');

bool isOperatorCode(int code) {
    return code == TapeEngine::kTimes || code == TapeEngine::kPlus || code == TapeEngine::kMinus ||
           code == TapeEngine::kDivide || code == TapeEngine::kEquals;
}

} // namespace

TapeEngine::TapeEngine() {
    resetCalculator();
}

void TapeEngine::setDecimals(int n) {
    // Out-of-range counts are pulled to the nearest bound: 20 becomes 14 and -1 becomes 0.
    m_decimals = std::clamp(n, 0, 14);
}

QString TapeEngine::formatValue(long double value, int decimals) {
    // The fixed form holds 18 significant digits of an 80-bit value; past that
    // the general form keeps the magnitude readable.
    if (std::isfinite(value) && std::fabs(value) < 1e18L)
        return fi::formatFixed(value, decimals, true);
    return fi::formatGeneral(value, 18);
}

QString TapeEngine::alignRight(const QString& text) {
    // Text of 22 characters or more is returned whole, never cut. "12" gets 20 leading blanks.
    return text.size() >= kTapeWidth ? text : QString(kTapeWidth - text.size(), QLatin1Char(' ')) + text;
}

QStringList TapeEngine::header(const QString& caption) {
    return {alignRight(caption), alignRight(QString()), starLine()};
}

QStringList TapeEngine::dateLines(const QDateTime& now) {
    return {QStringLiteral("  ") + fi::shortDate(now.date()) + QLatin1Char(' ') + fi::longTime(now.time()), starLine()};
}

void TapeEngine::addLine(QStringList& lines, const QString& text, bool stars) const {
    lines << alignRight(text);
    if (stars)
        lines << starLine();
}

void TapeEngine::showValue(long double value) {
    m_displayedValue = value;
    // The trailing blank plus the blank at the start of each mark, as in " +", gives the two
    // blanks before an operator line's mark.
    m_displayText = formatValue(value, m_decimals) + QLatin1Char(' ');
}

long double TapeEngine::parsedEntry() const {
    // The entry text holds only digits, at most one separator and possibly a
    // leading blank (after percent); a lone separator reads as 0.
    QByteArray text = m_entryText.trimmed().toLatin1();
    // from_chars reads only a dot as the separator, so the comma from separator() is swapped
    // first: "12,5" reads as 12.5.
    text.replace(',', '.');
    if (text.isEmpty() || text == ".")
        return 0;
    long double value = 0;
    // If the parse fails, from_chars leaves value untouched, so the result is 0.
    std::from_chars(text.constData(), text.constData() + text.size(), value);
    return value;
}

void TapeEngine::resetCalculator() {
    m_integerPart = true;
    m_fractionDigits = 0;
    m_pending = QLatin1Char(' ');
    m_displayedValue = m_accumulator = m_entry = m_previousEntry = 0;
    showValue(0);
    m_entryText.clear();
}

TapeEngine::Outcome TapeEngine::press(int code) {
    // Enter and equals behave identically from here on.
    if (code == kEnter)
        code = kEquals;
    // The history shifts before dispatch, so each handler sees in m_previousKey the key before
    // this one. operation() and clearDisplay() depend on it.
    m_previousKey = m_key;
    m_key = code;
    // The error flag lasts only until the next key.
    m_error = false;

    Outcome out;
    if (code >= '0' && code <= '9')
        digit(code);
    else if (code == kSeparator)
        separator();
    else if (code == kBackspace)
        backspace();
    else if (isOperatorCode(code))
        operation(code, out.lines);
    else if (code == kPercent)
        percent(out.lines);
    else if (code == kMemoryAdd || code == kMemorySubtract)
        memoryAddSubtract(code, out.lines);
    else if (code == kMemoryTotal) {
        // The recalled memory becomes the entry, so the next operator works
        // with the number the display and the tape show.
        showValue(m_memory);
        addLine(out.lines, m_displayText + QStringLiteral("MY"));
        m_entry = m_memory;
        m_entryText.clear();
        m_integerPart = true;
        m_fractionDigits = 0;
    } else if (code == kMemoryClear) {
        addLine(out.lines, QStringLiteral("MT"));
        clearMemory();
    } else if (code == kClearDisplay)
        clearDisplay(out.lines);
    else if (code == kDecimals)
        out.request = Request::DecimalsEditor;
    else if (code == kClose || code == 1)
        out.request = Request::Close;
    else if (code == kPrint)
        out.request = Request::Print;
    return out;
}

void TapeEngine::digit(int code) {
    // Digits in the integer part never count as decimals. After the separator, each digit counts
    // one more, and a digit beyond m_decimals is refused and the count restored. With 2 decimals,
    // a 4 typed after "1,23" is dropped.
    if (m_integerPart)
        m_fractionDigits = 0;
    else
        ++m_fractionDigits;
    if (m_fractionDigits > m_decimals) {
        m_fractionDigits = m_decimals;
        return;
    }
    // At most 23 characters; a digit past that is dropped.
    if (m_entryText.size() <= kTapeWidth)
        m_entryText += QChar(char16_t(code));
    m_entry = parsedEntry();
    showValue(m_entry);
}

void TapeEngine::separator() {
    // A second separator is ignored, so the entry holds at most one.
    if (!m_integerPart)
        return;
    m_integerPart = false;
    m_fractionDigits = 0;
    m_entryText += kComma;
    m_entry = parsedEntry();
    showValue(m_entry);
}

void TapeEngine::backspace() {
    if (!m_entryText.isEmpty()) {
        if (m_entryText.endsWith(kComma)) {
            // Only the separator goes: "12," becomes "12", not "1".
            m_entryText.chop(1);
            m_integerPart = true;
        } else {
            m_entryText.chop(1);
            // The decimal count drops with the removed digit, so that place can be typed again.
            if (m_fractionDigits > 0)
                --m_fractionDigits;
        }
    }
    // Emptying the text returns the entry to 0.
    m_entry = m_entryText.isEmpty() ? 0 : parsedEntry();
    showValue(m_entry);
}

void TapeEngine::operation(int code, QStringList& lines) {
    // Every operator ends the current entry; the next digit starts a new number in its integer
    // part.
    m_integerPart = true;
    m_fractionDigits = 0;
    // An operator right after an operator (or "=") repeats the last entry: 5 + = gives 10.
    if (isOperatorCode(m_previousKey)) {
        m_entry = m_previousEntry;
        showValue(m_entry);
    }
    // The pending operator, not the key just pressed, chooses the arithmetic. The key only becomes
    // pending at the end.
    switch (m_pending.unicode()) {
    case '+':
        addLine(lines, m_displayText + QStringLiteral(" +"));
        m_accumulator += m_entry;
        break;
    case '-':
        addLine(lines, m_displayText + QStringLiteral(" -"));
        m_accumulator -= m_entry;
        break;
    case '*':
        addLine(lines, m_displayText + QStringLiteral(" x"));
        m_accumulator *= m_entry;
        break;
    case '/':
        addLine(lines, m_displayText + QStringLiteral(" ÷"));
        if (m_entry == 0) {
            // The divisor's line stays on the tape; the operation ends here.
            m_accumulator = 0;
            m_error = true;
            return;
        }
        m_accumulator /= m_entry;
        break;
    default:
        // Nothing pending: the entry starts a new chain. The line takes the pressed key's mark,
        // and equals writes no line here.
        if (code == kPlus)
            addLine(lines, m_displayText + QStringLiteral(" +"));
        else if (code == kMinus)
            addLine(lines, m_displayText + QStringLiteral(" -"));
        else if (code == kTimes)
            addLine(lines, m_displayText + QStringLiteral(" x"));
        else if (code == kDivide)
            addLine(lines, m_displayText + QStringLiteral(" ÷"));
        m_accumulator = m_entry;
        break;
    }
    // The entry is kept for the repeat rule, then cleared so the next digits start afresh.
    m_previousEntry = m_entry;
    m_entry = 0;
    m_entryText.clear();
    m_pending = code == kEquals ? QLatin1Char(' ') : QChar(char16_t(code));
    showValue(m_accumulator);
    if (code == kEquals)
        addLine(lines, m_displayText + QStringLiteral(" ="), true);
}

void TapeEngine::percent(QStringList& lines) {
    m_integerPart = true;
    m_fractionDigits = 0;
    switch (m_pending.unicode()) {
    case '+':
        addLine(lines, m_displayText + QStringLiteral("%+"));
        m_accumulator = m_accumulator + m_accumulator * m_entry * 0.01L;
        break;
    case '-':
        addLine(lines, m_displayText + QStringLiteral("%-"));
        m_accumulator = m_accumulator - m_accumulator * m_entry * 0.01L;
        break;
    case '*':
        addLine(lines, m_displayText + QStringLiteral("%x"));
        m_accumulator = m_accumulator * m_entry * 0.01L;
        break;
    case '/':
        addLine(lines, m_displayText + QStringLiteral("%÷"));
        if (m_entry == 0) {
            // As with the division key: the line stays, the result is an error.
            m_accumulator = 0;
            m_error = true;
            return;
        }
        m_accumulator = (m_accumulator / m_entry) * 0.01L;
        break;
    default:
        addLine(lines, m_displayText + QStringLiteral("% "));
        m_accumulator = m_entry;
        break;
    }
    m_pending = QLatin1Char(' ');
    // The entry text becomes a single blank. A digit typed next appends to it, as in " 5", which
    // parsedEntry trims before reading.
    m_entryText = QStringLiteral(" ");
    showValue(m_accumulator);
    // The result becomes the entry, ready to be the next operator's first operand.
    m_previousEntry = m_entry;
    m_entry = m_accumulator;
    // With nothing pending, the next operator's default case copies this entry into the
    // accumulator. For example, 200 + 10 % leaves 220 as the entry.
    m_accumulator = 0;
    addLine(lines, m_displayText + QStringLiteral("%="), true);
}

void TapeEngine::memoryAddSubtract(int code, QStringList& lines) {
    if (code == kMemoryAdd) {
        // These keys use the displayed value, which may be a result rather than the entry. After 2
        // + 3 = the display holds 5, and M+ adds 5.
        m_memory += m_displayedValue;
        addLine(lines, m_displayText + QStringLiteral("M+"));
    } else {
        m_memory -= m_displayedValue;
        addLine(lines, m_displayText + QStringLiteral("M-"));
    }
    // A pending operation is dropped, not completed; the entry ends here, as
    // with every other key that ends one.
    m_pending = QLatin1Char(' ');
    m_entryText.clear();
    m_integerPart = true;
    m_fractionDigits = 0;
}

void TapeEngine::clearDisplay(QStringList& lines) {
    m_integerPart = true;
    m_fractionDigits = 0;
    // Two clear presses in a row reset everything except the memory and write a blank line with
    // stars. A single press clears only the entry, keeping the accumulator and the pending
    // operator.
    if (m_previousKey == kClearDisplay) {
        resetCalculator();
        addLine(lines, QString(), true);
        return;
    }
    m_entry = 0;
    m_entryText.clear();
    showValue(0);
}

} // namespace arkivo::calculators
