#pragma once

#include <QDate>
#include <QStringList>

#include <memory>
#include <utility>

class QFont;
class QPagedPaintDevice;
class QTextDocument;
class QTextEdit;

namespace arkivo::settings {
class PageSetupMemory;
}

namespace arkivo::calendar {

// What is printed for a day: "*** 22.5.2002, keskiviikko ***", a line of 25 blanks, the day's lines.
QStringList dayPrintLines(const QDate& date, const QStringList& lines);
// The week: for each day "*** " + its header + " ***", 25 blanks, its lines; 25 blanks between days.
QStringList weekPrintLines(const QList<std::pair<QString, QStringList>>& days);

// Puts the lines into the print buffer, asks for the page set-up (cancel
// keeps the previous one) and the printer, and prints with no job title.
void printLines(QTextEdit* buffer, const QStringList& lines, settings::PageSetupMemory* setup);
// The same for a whole document (the notes page), in `font` where the document sets none.
void printDocument(const QTextDocument& document, const QFont& font, settings::PageSetupMemory* setup);
// The copy of a document that is printed on `printer`: its text starts at the
// page-setup margins (no margin of its own) and no page number is added.
std::unique_ptr<QTextDocument> printableCopy(const QTextDocument& document, const QFont& font,
                                             const QPagedPaintDevice& printer);

} // namespace arkivo::calendar
