/*
 * Converts fonts between QFont and FontValue, a record of family, point size, negative pixel
 * height, pitch name and a bracketed style list, using a fixed 96 pixels per inch. kStyles ties
 * each style name to its QFont getter and setter, so fontStyleText and applyFontStyle read and
 * write the same four names in the same order. installedFontFamily and windowsFontFamily map three
 * Windows families to metric-compatible twins and back.
 */
#include "common/font_value.h"

#include <QFontDatabase>

#include <QStringList>

#include <cmath>

namespace arkivo {

namespace {

// Pairs a stored style name with QFont's getter and setter for it, called through pointers to
// members.
struct StyleName {
    const char* name;
    bool (QFont::*get)() const;
    void (QFont::*set)(bool);
};

const StyleName kStyles[] = {
    {"fsBold", &QFont::bold, &QFont::setBold},
    {"fsItalic", &QFont::italic, &QFont::setItalic},
    {"fsUnderline", &QFont::underline, &QFont::setUnderline},
    {"fsStrikeOut", &QFont::strikeOut, &QFont::setStrikeOut},
};

// Pixels per inch for every point and pixel conversion here: 12 pt is 16 px.
constexpr int kScreenPpi = 96;

} // namespace

FontValue FontValue::fromQFont(const QFont& font, qint32 color) {
    FontValue v;
    v.color = color;
    v.name = font.family();
    // Point size first; a pixel-sized font is converted (16 px gives 12 pt), and the rounded
    // fractional point size is the last resort.
    int size = font.pointSize();
    if (size <= 0 && font.pixelSize() > 0)
        size = int(std::lround(font.pixelSize() * 72.0 / kScreenPpi));
    if (size <= 0)
        size = int(std::lround(font.pointSizeF()));
    v.size = size;
    // Stored as a negative pixel height: 12 pt gives -16.
    v.height = -int(std::lround(size * double(kScreenPpi) / 72.0));
    v.pitch = font.fixedPitch() ? QStringLiteral("fpFixed") : QStringLiteral("fpDefault");
    v.style = fontStyleText(font);
    return v;
}

QFont FontValue::toQFont() const {
    QFont font;
    if (!name.isEmpty())
        font.setFamily(name);
    // Size wins; a height alone (negative: character pixels) also gives it.
    int points = size;
    // A height alone gives the size: -16 gives 12 pt. With neither, QFont's default size stays.
    if (points <= 0 && height != 0)
        points = int(std::lround(std::abs(height) * 72.0 / kScreenPpi));
    if (points > 0)
        font.setPointSize(points);
    if (pitch == QLatin1String("fpFixed")) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    applyFontStyle(font, style);
    return font;
}

// Accepts style text such as "[fsBold,fsItalic]", names compared without regard to case. Every
// member is checked before anything is set, so an unknown name returns false with the font
// unchanged; "[]" turns all four styles off.
bool applyFontStyle(QFont& font, const QString& style) {
    const QString t = style.trimmed();
    if (!t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return false;
    const QString inner = t.mid(1, t.size() - 2).trimmed();
    bool on[std::size(kStyles)] = {};
    if (!inner.isEmpty()) {
        for (const QString& member : inner.split(QLatin1Char(','))) {
            bool known = false;
            for (std::size_t k = 0; k < std::size(kStyles); ++k)
                if (member.trimmed().compare(QLatin1String(kStyles[k].name), Qt::CaseInsensitive) == 0) {
                    on[k] = known = true;
                }
            if (!known)
                return false;
        }
    }
    for (std::size_t k = 0; k < std::size(kStyles); ++k)
        (font.*kStyles[k].set)(on[k]);
    return true;
}

// Lists the styles that are on in kStyles order, e.g. "[fsBold,fsUnderline]", or "[]" for none.
QString fontStyleText(const QFont& font) {
    QStringList members;
    for (const StyleName& s : kStyles)
        if ((font.*s.get)())
            members << QLatin1String(s.name);
    return QLatin1Char('[') + members.join(QLatin1Char(',')) + QLatin1Char(']');
}

namespace {

struct MetricTwins {
    const char* windows;
    const char* twins[2];
};

const MetricTwins kMetricTwins[] = {
    {"Arial", {"Liberation Sans", "Arimo"}},
    {"Times New Roman", {"Liberation Serif", "Tinos"}},
    {"Courier New", {"Liberation Mono", "Cousine"}},
};

} // namespace

// An installed Windows family is kept; otherwise the first installed twin replaces it. Families
// not in the table, or with no twin installed, come back unchanged.
QString installedFontFamily(const QString& family) {
    for (const MetricTwins& m : kMetricTwins) {
        if (family.compare(QLatin1String(m.windows), Qt::CaseInsensitive) != 0)
            continue;
        if (QFontDatabase::hasFamily(family))
            return family;
        for (const char* twin : m.twins)
            if (QFontDatabase::hasFamily(QLatin1String(twin)))
                return QLatin1String(twin);
    }
    return family;
}

// Maps a twin back to its Windows family by name, case ignored; any other family comes back as
// given.
QString windowsFontFamily(const QString& family) {
    for (const MetricTwins& m : kMetricTwins)
        for (const char* twin : m.twins)
            if (family.compare(QLatin1String(twin), Qt::CaseInsensitive) == 0)
                return QLatin1String(m.windows);
    return family;
}

} // namespace arkivo
