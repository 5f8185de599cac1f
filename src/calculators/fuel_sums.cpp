/*
 * Reads the fuel calculator's Finnish number texts and works out fuel consumption or trip cost.
 * Each sum first parses every input into one shared error string, which keeps the first unreadable
 * text only. A failed parse returns that message; otherwise finish() formats the product or
 * reports it as too large.
 */
#include "fuel_sums.h"

#include "common/finnish_format.h"

#include <cmath>
#include <optional>

namespace arkivo::calculators::fuel {

namespace {

// Infinite values count as unreadable. With the inputs "a" and "b", the message names "a", because
// the second call finds the error already set.
std::optional<long double> number(const QString& text, QString* error) {
    // Only the comma separates decimals here: "1.500" may mean fifteen
    // hundred, so it is reported rather than read as 1,5.
    const auto value = text.contains(u'.') ? std::nullopt : fi::parseNumber(text.trimmed());
    if (!value || !std::isfinite(*value)) {
        if (error->isEmpty())
            *error = QStringLiteral("\"%1\" ei ole kelvollinen luku.").arg(text);
        return std::nullopt;
    }
    return value;
}

Result finish(long double value) {
    if (!std::isfinite(value))
        return {false, {}, QStringLiteral("Tulos on liian suuri näytettäväksi.")};
    return {true, fi::formatGeneral(value, 15), {}};
}

} // namespace

Result consumption(const QString& km, const QString& litres) {
    QString error;
    const auto distance = number(km, &error);
    const auto filled = number(litres, &error);
    if (!distance || !filled)
        return {false, {}, error};
    // Only a zero distance is refused; zero litres simply give 0.
    if (*distance == 0)
        return {false, {}, QStringLiteral("Jako nollalla: ajetun matkan täytyy olla suurempi kuin 0 km.")};
    // Example: 450 km and 30 litres give 30 × (100 / 450) = 6,66666666666667.
    return finish(*filled * (100.0L / *distance));
}

Result tripCost(const QString& km, const QString& litresPer100, const QString& pricePerLitre) {
    QString error;
    const auto distance = number(km, &error);
    const auto per100 = number(litresPer100, &error);
    const auto price = number(pricePerLitre, &error);
    if (!distance || !per100 || !price)
        return {false, {}, error};
    // Example: 200 km at 6 litres per 100 km and 1,8 per litre give (200 × 0,01) × 6 × 1,8 = 21,6.
    return finish(((*distance * 0.01L) * *per100) * *price);
}

} // namespace arkivo::calculators::fuel
