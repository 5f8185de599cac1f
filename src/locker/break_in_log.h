#pragma once

#include <QDateTime>
#include <QString>

// The locker's log of tampering ("Lokikirja"): one line per event, the local
// date and time as "12.12.2026 9:05:07". The whole text, trimmed, is kept in
// one registry value and written at every change.
namespace arkivo::locker {

class BreakInLog {
public:
    static const QString kKey;  // "Software\Arkivo\WindowState\Paneeli\Lukitsin"
    static const QString kName; // "TextFiles"

    static QString lineFor(const QDateTime& when);

    // Reads the stored text (empty when there is none).
    void load();
    QString text() const { return m_text; }
    // Appends a line for the current time (through the clock) and stores the text.
    void addLine();
    void clear();
    // The log text as the user left it in the memo.
    void setText(const QString& text);

private:
    void store();
    QString m_text;
};

} // namespace arkivo::locker
