/*
 * Keeps the log text in memory and writes all of it to one registry value after each change; load
 * replaces the memory copy with the stored one.
 */
#include "locker/break_in_log.h"

#include "common/finnish_format.h"
#include "platform/clock.h"
#include "platform/registry_store.h"
#include "platform/services.h"

namespace arkivo::locker {

const QString BreakInLog::kKey = QStringLiteral("Software\\Arkivo\\WindowState\\Paneeli\\Lukitsin");
const QString BreakInLog::kName = QStringLiteral("TextFiles");

QString BreakInLog::lineFor(const QDateTime& when) {
    return fi::shortDate(when.date()) + QLatin1Char(' ') + fi::longTime(when.time());
}

void BreakInLog::load() {
    m_text = platform::registry().readString(kKey, kName);
}

void BreakInLog::addLine() {
    const QString line = lineFor(platform::clock().now());
    // Newlines only go between lines, so the first line starts the text without one.
    m_text = m_text.isEmpty() ? line : m_text + QLatin1Char('\n') + line;
    store();
}

void BreakInLog::clear() {
    m_text.clear();
    store();
}

void BreakInLog::setText(const QString& text) {
    // Unchanged text skips the registry write.
    if (text == m_text)
        return;
    m_text = text;
    store();
}

void BreakInLog::store() {
    // Only the stored copy is trimmed; m_text keeps its spaces until the next load.
    platform::registry().writeString(kKey, kName, m_text.trimmed());
}

} // namespace arkivo::locker
