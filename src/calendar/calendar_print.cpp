#include "calendar/calendar_print.h"

#include "common/finnish_format.h"
#include "platform/dialogs.h"
#include "platform/services.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace arkivo::calendar {

namespace {
const QString kBlankLine = QString(25, QLatin1Char(' '));
}

PageSetupState::PageSetupState(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("PageSetupDialog1"));
}

QString PageSetupState::margins() const {
    return QStringLiteral("%1,%2,%3,%4").arg(left).arg(top).arg(right).arg(bottom);
}

void PageSetupState::setMargins(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || values[i] < 0)
            return;
    }
    left = values[0], top = values[1], right = values[2], bottom = values[3];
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

void printLines(QTextEdit* buffer, const QStringList& lines, PageSetupState* setup) {
    buffer->setPlainText(lines.join(QLatin1Char('\n')));
    printDocument(*buffer->document(), buffer->font(), setup);
}

void printDocument(const QTextDocument& document, const QFont& font, PageSetupState* setup) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id)
        if (QPageSize::key(QPageSize::PageSizeId(id)) == setup->paperSize) {
            printer.setPageSize(QPageSize(QPageSize::PageSizeId(id)));
            break;
        }
    printer.setPageMargins(
        QMarginsF(setup->left / 100.0, setup->top / 100.0, setup->right / 100.0, setup->bottom / 100.0),
        QPageLayout::Millimeter);
    if (platform::dialogs().pageSetup(printer)) {
        const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
        setup->left = qRound(m.left() * 100);
        setup->top = qRound(m.top() * 100);
        setup->right = qRound(m.right() * 100);
        setup->bottom = qRound(m.bottom() * 100);
        setup->paperSize = printer.pageLayout().pageSize().key();
    } else {
        // Cancelling the page set-up keeps the previous margins.
        printer.setPageMargins(
            QMarginsF(setup->left / 100.0, setup->top / 100.0, setup->right / 100.0, setup->bottom / 100.0),
            QPageLayout::Millimeter);
    }
    if (!platform::dialogs().print(printer))
        return;
    printer.setDocName(QString());
    std::unique_ptr<QTextDocument> copy = printableCopy(document, font, printer);
    copy->print(&printer);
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
