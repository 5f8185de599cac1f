/*
 * Formats and reads dates, times and numbers in Finnish form regardless of the machine's locale,
 * and turns file error texts into Finnish. The name tables feed dayName and monthName, which
 * shortDate, longDate and formatDateTime build on. Number output goes through a Decimal digit
 * string: toDecimal renders the value, roundDigits rounds it to the wanted digit count, and
 * formatGeneral or formatFixed lay the digits out with a decimal comma. The parsers work on
 * trimmed text and give an empty optional for any form they do not accept.
 */
#include "common/finnish_format.h"

#include <QIODevice>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <string>

namespace arkivo::fi {

namespace {

// Indexed by dayOfWeek - 1, so Qt's day 1, Monday, comes first.
const char* const kDayNames[] = {"maanantai", "tiistai",  "keskiviikko", "torstai",
                                 "perjantai", "lauantai", "sunnuntai"};
const char* const kShortDayNames[] = {"ma", "ti", "ke", "to", "pe", "la", "su"};
// Held as UTF-8 bytes, so the lookups convert with QString::fromUtf8 to keep the ä of the names.
const char* const kMonthNames[] = {"tammikuu", "helmikuu", "maaliskuu", "huhtikuu", "toukokuu",  "kesäkuu",
                                   "heinäkuu", "elokuu",   "syyskuu",   "lokakuu",  "marraskuu", "joulukuu"};
const char* const kShortMonthNames[] = {"tammi", "helmi", "maalis", "huhti", "touko",  "kesä",
                                        "heinä", "elo",   "syys",   "loka",  "marras", "joulu"};

// Zero-pads to at least two characters: 5 gives "05"; longer numbers are not cut, so 123 stays
// "123".
QString pad2(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Decimal digits of |value| rounded half away from zero. `digits` holds the
// significant digits without leading zeros, `exponent` the power of ten of the
// first digit (123.4 -> "1234", 2). Rounding works on an 18-digit rendering so
// that 0,125 rounds to 0,13 as a person counting by hand expects.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Renders |value| in scientific form with 17 digits after the point, 18 significant digits in all,
// then drops the point and reads the exponent after 'e'. The sign is lost here; callers add it
// from the value. Example: 0,125 gives "1.25000000000000000e-01", so digits "125000000000000000"
// and exponent -1.
Decimal toDecimal(long double value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17);
    std::string text(buf, res.ptr);
    Decimal d;
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.digits += text[i];
    d.exponent = std::stoi(text.substr(e + 1));
    return d;
}

// Keeps `keep` leading digits (may be 0 or negative: everything rounds away
// or to one unit), rounding half up on the digit string.
void roundDigits(Decimal& d, int keep) {
    // A negative keep means even the first digit lies below the kept place, so the result is zero.
    // With keep 0 the first digit alone decides: 0,6 (digits "6", exponent -1) becomes "1" with
    // exponent 0, while 0,4 ends empty and becomes "0".
    if (keep < 0) {
        d.digits = "0";
        d.exponent = 0;
        return;
    }
    // No more digits than asked for, so nothing to round.
    if (keep >= int(d.digits.size()))
        return;
    // Half up, decided by the first dropped digit only; the digits after it do not matter.
    const bool up = d.digits[std::size_t(keep)] >= '5';
    d.digits.resize(std::size_t(keep));
    if (up) {
        int i = keep - 1;
        // Carry: trailing nines turn to zeros, and when every kept digit was a nine a leading 1 is
        // added and the exponent grows, so "999" kept to two digits becomes "1" with the exponent
        // one higher.
        while (i >= 0 && d.digits[std::size_t(i)] == '9') {
            d.digits[std::size_t(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[std::size_t(i)];
        }
    }
    // Trailing zeros carry no value because the exponent fixes the place of the first digit;
    // stripping them is what keeps formatGeneral free of trailing zeros.
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) {
        d.digits = "0";
        d.exponent = 0;
    }
}

// True for an all-zero or empty digit string.
bool isZero(const Decimal& d) {
    return d.digits.find_first_not_of('0') == std::string::npos;
}

// Puts a blank before each full group of three counted from the right: "1234567" becomes "1 234
// 567". It expects digits only, no sign.
QString groupThousands(const QString& integer) {
    QString out;
    const int n = integer.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(' ');
        out += integer[i];
    }
    return out;
}

// Text for NaN and the infinities, which have no digit string.
QString nonFinite(long double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

// Each name lookup gives an empty string for a number out of range.
QString dayName(int dayOfWeek) {
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? QString::fromUtf8(kDayNames[dayOfWeek - 1]) : QString();
}

QString shortDayName(int dayOfWeek) {
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? QString::fromUtf8(kShortDayNames[dayOfWeek - 1]) : QString();
}

QString monthName(int month) {
    return month >= 1 && month <= 12 ? QString::fromUtf8(kMonthNames[month - 1]) : QString();
}

QString shortMonthName(int month) {
    return month >= 1 && month <= 12 ? QString::fromUtf8(kShortMonthNames[month - 1]) : QString();
}

// Adds the partitive ending to the month name: 4 gives "huhtikuuta", the form the long date uses.
QString monthPartitive(int month) {
    return month >= 1 && month <= 12 ? monthName(month) + QStringLiteral("ta") : QString();
}

QString shortDate(const QDate& date) {
    if (!date.isValid())
        return {};
    // No zero padding: 5 April 2026 gives "5.4.2026".
    return QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString longDate(const QDate& date) {
    if (!date.isValid())
        return {};
    return QStringLiteral("%1 %2. %3 %4")
        .arg(dayName(date.dayOfWeek()))
        .arg(date.day())
        .arg(monthPartitive(date.month()))
        .arg(date.year());
}

QString longTime(const QTime& time) {
    if (!time.isValid())
        return {};
    return QStringLiteral("%1:%2:%3").arg(time.hour()).arg(pad2(time.minute()), pad2(time.second()));
}

QString shortTime(const QTime& time) {
    if (!time.isValid())
        return {};
    return QStringLiteral("%1:%2").arg(time.hour()).arg(pad2(time.minute()));
}

QString formatDateTime(const QString& format, const QDateTime& dt) {
    const QDate date = dt.date();
    // An invalid time counts as 0:00, so the time fields still print digits.
    const QTime time = dt.time().isValid() ? dt.time() : QTime(0, 0);
    QString out;
    bool afterHour = false; // an m right after h/hh means minutes
    int i = 0;
    const int n = format.size();
    // Counts how many characters from i on equal c once lowered; c is always lowercase here, so
    // "Dd" counts as a run of two.
    auto runLength = [&](QChar c) {
        int k = i;
        while (k < n && format[k].toLower() == c)
            ++k;
        return k - i;
    };
    while (i < n) {
        const QChar c = format[i];
        const QChar lc = c.toLower();
        // Quoted text is copied without its quotes; an unclosed quote takes the rest of the
        // format.
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = format.indexOf(c, i + 1);
            const int stop = end < 0 ? n : end;
            out += format.mid(i + 1, stop - i - 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (lc == QLatin1Char('d')) {
            const int len = runLength(lc);
            // Runs longer than six are split: "ddddddd" gives the long date followed by the plain
            // day.
            const int use = std::min(len, 6);
            switch (use) {
            case 1:
                out += QString::number(date.day());
                break;
            case 2:
                out += pad2(date.day());
                break;
            case 3:
                out += shortDayName(date.dayOfWeek());
                break;
            case 4:
                out += dayName(date.dayOfWeek());
                break;
            case 5:
                out += shortDate(date);
                break;
            default:
                out += longDate(date);
                break;
            }
            i += use;
            afterHour = false;
            continue;
        }
        if (lc == QLatin1Char('m')) {
            const int len = std::min(runLength(lc), 4);
            // Minutes only when the run follows an hour field with nothing but pass-through
            // characters between, since those leave afterHour set: in "hh:mm" the colon keeps it,
            // so mm are minutes. "mmm" and "mmmm" stay month names even there.
            if (afterHour && len <= 2)
                out += len == 1 ? QString::number(time.minute()) : pad2(time.minute());
            else if (len == 1)
                out += QString::number(date.month());
            else if (len == 2)
                out += pad2(date.month());
            else if (len == 3)
                out += shortMonthName(date.month());
            else
                out += monthName(date.month());
            i += len;
            afterHour = false;
            continue;
        }
        if (lc == QLatin1Char('y')) {
            // One or two y give the two-digit year ("26"); three or more give the year padded to
            // four digits and consume at most four letters, so "yyyyy" leaves one y for a further
            // two-digit year.
            const int len = runLength(lc);
            out +=
                len <= 2 ? pad2(date.year() % 100) : QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
            i += len <= 2 ? len : std::min(len, 4);
            afterHour = false;
            continue;
        }
        // h, n and s are hour, minute and second; runs over two are split, and only an h sets
        // afterHour for a following m.
        if (lc == QLatin1Char('h') || lc == QLatin1Char('n') || lc == QLatin1Char('s')) {
            const int len = std::min(runLength(lc), 2);
            const int v = lc == QLatin1Char('h') ? time.hour() : lc == QLatin1Char('n') ? time.minute() : time.second();
            out += len == 1 ? QString::number(v) : pad2(v);
            i += len;
            afterHour = lc == QLatin1Char('h');
            continue;
        }
        if (lc == QLatin1Char('z')) {
            const int len = runLength(lc);
            // Three or more z give the milliseconds padded to three digits and consume three
            // letters; one or two give them unpadded.
            out += len >= 3 ? QString::number(time.msec()).rightJustified(3, QLatin1Char('0'))
                            : QString::number(time.msec());
            i += len >= 3 ? std::min(len, 3) : len;
            afterHour = false;
            continue;
        }
        if (lc == QLatin1Char('t')) {
            const int len = std::min(runLength(lc), 2);
            // t gives the short time H:mm, tt the long time H:mm:ss.
            out += len == 1 ? shortTime(time) : longTime(time);
            i += len;
            afterHour = false;
            continue;
        }
        // The date separator of the Finnish formats is the full stop.
        out += c == QLatin1Char('/') ? QChar(QLatin1Char('.')) : c;
        ++i;
    }
    return out;
}

QString formatGeneral(long double value, int digits) {
    if (!std::isfinite(value))
        return nonFinite(value);
    // Clamped to 1 .. 18, the number of significant digits toDecimal renders.
    digits = std::clamp(digits, 1, 18);
    if (value == 0)
        return QStringLiteral("0");
    Decimal d = toDecimal(value);
    roundDigits(d, digits);
    if (isZero(d))
        return QStringLiteral("0");
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const QString digitText = QString::fromStdString(d.digits);
    // Plain form while the integer part fits in the digits and the value is
    // at least 0,00001; otherwise 1,5E20 or 1E-6.
    if (d.exponent < digits && d.exponent >= -5) {
        QString text;
        // Below one, the first digit sits -exponent places after the comma: digits "123" with
        // exponent -3 get two zeros before them, "0,00123".
        if (d.exponent < 0) {
            text = QStringLiteral("0,") + QString(-d.exponent - 1, QLatin1Char('0')) + digitText;
        } else {
            // The integer part is the first exponent + 1 digits, padded with zeros when the digit
            // string is shorter: digits "15" with exponent 3 give "1500"; any remaining digits
            // follow the comma.
            const int intLen = d.exponent + 1;
            QString intPart = digitText.left(intLen);
            if (intPart.size() < intLen)
                intPart += QString(intLen - intPart.size(), QLatin1Char('0'));
            const QString frac = digitText.mid(intLen);
            text = frac.isEmpty() ? intPart : intPart + QLatin1Char(',') + frac;
        }
        return sign + text;
    }
    // Exponent form: the first digit, the rest after a comma, then E and the exponent: digits "15"
    // with exponent 20 give "1,5E20"; 0,000001 gives "1E-6".
    QString mantissa = digitText.left(1);
    if (digitText.size() > 1)
        mantissa += QLatin1Char(',') + digitText.mid(1);
    return sign + mantissa + QLatin1Char('E') + QString::number(d.exponent);
}

QString formatFixed(long double value, int decimals, bool grouped) {
    if (!std::isfinite(value))
        return nonFinite(value);
    decimals = std::clamp(decimals, 0, 18);
    Decimal d = toDecimal(value);
    // Zero gets a single "0" digit at exponent 0.
    if (value == 0)
        d = Decimal{"0", 0};
    // Keeps the digits down to the last decimal place: for 0,125 with two decimals the exponent is
    // -1, so keep is 2 and "125" rounds to "13", printed as "0,13". For 0,006 keep is 0, giving
    // "1" at exponent -2, printed as "0,01"; 0,004 rounds to "0".
    roundDigits(d, d.exponent + 1 + decimals);
    // Lay the digits out on a fixed grid: integer part, then `decimals` digits.
    QString intPart;
    QString frac;
    const QString digitText = QString::fromStdString(d.digits);
    if (isZero(d)) {
        intPart = QStringLiteral("0");
    } else if (d.exponent < 0) {
        intPart = QStringLiteral("0");
        frac = QString(-d.exponent - 1, QLatin1Char('0')) + digitText;
    } else {
        const int intLen = d.exponent + 1;
        intPart = digitText.left(intLen);
        if (intPart.size() < intLen)
            intPart += QString(intLen - intPart.size(), QLatin1Char('0'));
        frac = digitText.mid(intLen);
    }
    // Cuts or pads the fraction to exactly decimals places, so 1,5 with three decimals prints
    // "1,500".
    frac = frac.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    // A negative value that rounds to zero prints without a minus sign.
    const bool negative = value < 0 && !isZero(d);
    QString text = grouped ? groupThousands(intPart) : intPart;
    if (decimals > 0)
        text += QLatin1Char(',') + frac;
    return negative ? QLatin1Char('-') + text : text;
}

// Rebuilds the text as a plain ASCII number for std::from_chars: group blanks are dropped, the one
// comma or full stop becomes '.', a plus sign is dropped, so "-1 234,5" becomes "-1234.5".
std::optional<long double> parseNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    std::string plain;
    bool seenDigit = false, seenSeparator = false, seenExponent = false;
    // Blanks and the decimal separator are accepted only before the exponent, and a sign only at
    // the start or right after the e.
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            plain += char(c.unicode());
            seenDigit = true;
        } else if ((c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F)) && !seenSeparator &&
                   !seenExponent) {
            // A group blank must sit between two digits.
            if (i == 0 || i + 1 >= t.size() || !t[i - 1].isDigit() || !t[i + 1].isDigit())
                return std::nullopt;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !seenSeparator && !seenExponent) {
            plain += '.';
            seenSeparator = true;
        } else if ((c == QLatin1Char('+') || c == QLatin1Char('-')) &&
                   (i == 0 || (seenExponent && (t[i - 1] == QLatin1Char('e') || t[i - 1] == QLatin1Char('E'))))) {
            if (c == QLatin1Char('-'))
                plain += '-';
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && seenDigit && !seenExponent) {
            // An exponent needs a digit before it, and only one e is allowed.
            plain += 'e';
            seenExponent = true;
        } else {
            return std::nullopt;
        }
    }
    // Text of signs and separators alone, such as "-,", gives nothing.
    if (!seenDigit)
        return std::nullopt;
    long double value = 0;
    const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // The whole plain text must be consumed: "1e" parses only the 1 and is refused; results out of
    // range, such as "1e99999", fail too.
    if (res.ec != std::errc() || res.ptr != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A trailing full stop is allowed ("5.4.2026."). The parts are day, month and year; signs are
// refused even though toInt accepts them. A year of one or two characters falls in the 2000s:
// "5.4.26" gives 2026. QDate refuses impossible dates such as 31.2.
std::optional<QDate> parseShortDate(const QString& text) {
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    const QStringList parts = t.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;
    int values[3];
    for (int k = 0; k < 3; ++k) {
        bool ok = false;
        const QString p = parts[k].trimmed();
        values[k] = p.toInt(&ok);
        if (!ok || p.isEmpty() || p.startsWith(QLatin1Char('+')) || p.startsWith(QLatin1Char('-')))
            return std::nullopt;
    }
    int year = values[2];
    if (parts[2].trimmed().size() <= 2)
        year += 2000;
    const QDate date(year, values[1], values[0]);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QTime> parseTime(const QString& text) {
    const QString t = text.trimmed();
    QStringList parts = t.split(QLatin1Char(':'));
    // Without a colon the full stop separates, so "9.05" reads as 9:05; text with neither is the
    // hour alone, "9" giving 9:00:00.
    if (parts.size() == 1)
        parts = t.split(QLatin1Char('.'));
    if (parts.isEmpty() || parts.size() > 3)
        return std::nullopt;
    int values[3] = {0, 0, 0};
    for (int k = 0; k < parts.size(); ++k) {
        bool ok = false;
        const QString p = parts[k].trimmed();
        values[k] = p.toInt(&ok);
        // Each part is one or two digits without a sign; QTime then checks the ranges, so "24:00"
        // is refused.
        if (!ok || p.isEmpty() || p.size() > 2 || p.startsWith(QLatin1Char('+')) || p.startsWith(QLatin1Char('-')))
            return std::nullopt;
    }
    const QTime time(values[0], values[1], values[2]);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

// Compares the trimmed text with Qt's wording of each known errno code and returns the Finnish
// text of the first match; unmatched text comes back untrimmed, as given.
QString fileError(const QString& systemText) {
    // Qt words a system error with qt_error_string(), so comparing with its
    // text for each code finds the code whatever the machine's language.
    static const struct {
        int code;
        const char* text;
    } known[] = {
        {ENOENT, "Tiedostoa tai kansiota ei ole"},
        {EACCES, "Ei käyttöoikeutta"},
        {EPERM, "Toiminto ei ole sallittu"},
        {EROFS, "Levy on vain luettavissa"},
        {ENOSPC, "Levy on täynnä"},
        {EDQUOT, "Levytilan kiintiö on täynnä"},
        {EISDIR, "Kyseessä on kansio"},
        {EIO, "Laitteen luku- tai kirjoitusvirhe"},
        {EFBIG, "Tiedosto on liian suuri"},
    };
    const QString text = systemText.trimmed();
    for (const auto& k : known)
        if (text == qt_error_string(k.code))
            return QString::fromUtf8(k.text);
    // Qt's own wording for opening a folder as a file, untranslated or translated.
    static const char openDirectory[] = "file to open is a directory";
    if (text == QLatin1String(openDirectory) || text == QIODevice::tr(openDirectory))
        return QStringLiteral("Kyseessä on kansio");
    return systemText;
}

} // namespace arkivo::fi
