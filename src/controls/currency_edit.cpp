/*
 * Keeps a money amount in m_value and shows it in one of two forms, chosen by m_editing. Focus-in
 * switches to the plain number; focus-out rounds the value to the edit's decimals and switches to
 * the grouped two-decimal form. Typed keys pass keyPressEvent's filter, after which textEdited
 * updates m_value, while set values go through setValue. showValue blocks signals while it
 * rewrites the text, so a reformat reaches neither textEdited nor changed.
 */
#include "controls/currency_edit.h"

#include "common/finnish_format.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include <cmath>

namespace arkivo::controls {

namespace {

constexpr int kMaxTyped = 10;

} // namespace

CurrencyEdit::CurrencyEdit(const QString& name, int decimals, QWidget* parent)
    : QLineEdit(parent), m_decimals(decimals) {
    setObjectName(name);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // An unreadable non-empty text such as a lone "-" leaves m_value at its last readable amount,
    // yet changed is still emitted.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (const auto v = fi::parseNumber(text.trimmed()))
            m_value = *v;
        else if (text.trimmed().isEmpty())
            m_value = 0;
        emit changed();
    });
}

// Rounds half away from zero at m_decimals places: with 2 decimals, 0.125 scales to 12.5, rounds
// to 13 and gives 0.13.
long double CurrencyEdit::rounded(long double v) const {
    const long double scale = std::pow(10.0L, m_decimals);
    return std::round(v * scale) / scale;
}

void CurrencyEdit::setValue(long double value) {
    // NaN and infinities become 0, which shows as an empty field.
    m_value = std::isfinite(value) ? rounded(value) : 0;
    showValue();
    emit changed();
}

void CurrencyEdit::setAmountText(const QString& text) {
    const auto v = fi::parseNumber(text.trimmed());
    setValue(v ? *v : 0);
}

void CurrencyEdit::clearAmount() {
    setValue(0);
}

std::optional<long double> CurrencyEdit::amount() const {
    if (text().trimmed().isEmpty())
        return std::nullopt;
    // Outside editing the held, rounded value is returned; while editing, the text is parsed
    // afresh, so an unreadable text gives nothing.
    if (!m_editing)
        return m_value;
    return fi::parseNumber(text().trimmed());
}

void CurrencyEdit::showValue() {
    QString shown;
    // Zero shows as empty text. Otherwise the field shows up to 15 significant digits while
    // editing, or two grouped decimals when not.
    if (m_value != 0)
        shown = m_editing ? fi::formatGeneral(m_value, 15) : fi::formatFixed(m_value, 2, true);
    if (shown != text()) {
        const QSignalBlocker block(this);
        setText(shown);
    }
}

void CurrencyEdit::focusInEvent(QFocusEvent* event) {
    m_editing = true;
    showValue();
    QLineEdit::focusInEvent(event);
}

void CurrencyEdit::focusOutEvent(QFocusEvent* event) {
    // What was typed is kept to the edit's decimals.
    m_value = rounded(m_value);
    m_editing = false;
    showValue();
    QLineEdit::focusOutEvent(event);
}

void CurrencyEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    emit clicked();
}

void CurrencyEdit::keyPressEvent(QKeyEvent* event) {
    // Only what a number can hold; a full stop is taken as the decimal comma.
    // At most 10 characters are typed. The limit is on typing only: a value
    // set or shown grouped ("1 189 146,00") may be longer.
    const QString t = event->text();
    if (t.size() == 1 && t.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Replacing a selection frees its length: with 10 characters and 3 of them selected, a key
        // is still accepted.
        if (text().size() - selectedText().size() >= kMaxTyped)
            return;
        const QChar c = t.at(0);
        if (c == QLatin1Char('.')) {
            insert(QStringLiteral(","));
            // insert() does not emit textEdited, so it is emitted here by hand to update m_value
            // and emit changed.
            emit textEdited(text());
            return;
        }
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('-'))
            return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace arkivo::controls
