#include "calendar/calendar_print.h"

#include "common/finnish_format.h"
#include "settings/print_with_setup.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace arkivo::calendar {

namespace {
const QString kBlankLine = QString(25, QLatin1Char(' '));
}

QStringList dayPrintLines(const QDate& date, const QStringList& lines) {
    return QStringList{QStringLiteral("*** ") + fi::shortDate(date) + QStringLiteral(", ") +
                           fi::dayName(date.dayOfWeek()) + QStringLiteral(" ***"),
                       kBlankLine} +
           lines;
}

QStringList weekPrintLines(const QList<std::pair<QString, QStringList>>& days) {
    QStringList out;
    for (qsizetype i = 0; i < days.size(); ++i) {
        if (i > 0)
            out << kBlankLine;
        out << QStringLiteral("*** ") + days[i].first + QStringLiteral(" ***") << kBlankLine << days[i].second;
    }
    return out;
}

void printLines(QTextEdit* buffer, const QStringList& lines, settings::PageSetupMemory* setup) {
    buffer->setPlainText(lines.join(QLatin1Char('\n')));
    printDocument(*buffer->document(), buffer->font(), setup);
}

void printDocument(const QTextDocument& document, const QFont& font, settings::PageSetupMemory* setup) {
    settings::printWithSetup(*setup, [&](QPrinter& printer) { return printableCopy(document, font, printer); });
}

std::unique_ptr<QTextDocument> printableCopy(const QTextDocument& document, const QFont& font,
                                             const QPagedPaintDevice& printer) {
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setDefaultFont(font);
    // A document with a page size of its own is printed as it is laid out:
    // Qt adds its 2 cm margin and the page numbers only to one without. The
    // page is the printer's area inside the chosen margins, in the screen
    // pixels the text is laid out in, and the text starts at its corner.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const qreal dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    copy->setDocumentMargin(0);
    copy->setPageSize(
        QSizeF(printer.width() * dpiX / printer.logicalDpiX(), printer.height() * dpiY / printer.logicalDpiY()));
    return copy;
}

} // namespace arkivo::calendar
