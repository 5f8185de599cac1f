#pragma once

#include <QPageSize>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QTextDocument;

namespace arkivo::settings {

class PageSetupMemory;

// Any of Qt's paper sizes by its name ("A4", "Letter"), case ignored; A4 for
// a name it does not know.
QPageSize pageSizeNamed(const QString& name);

// The print path of every window that prints a text: the page set-up starts
// from `setup` and, when confirmed, is kept there (a cancel keeps the
// previous one); then the print dialog, and the document that `printable`
// makes for the chosen printer is printed with no job title. Nothing is
// printed when the print dialog is cancelled.
void printWithSetup(PageSetupMemory& setup, const std::function<std::unique_ptr<QTextDocument>(QPrinter&)>& printable);

} // namespace arkivo::settings
