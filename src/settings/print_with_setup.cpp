/*
 * Keeps a window's page set-up between prints and drives the print path through two dialogs.
 * PageSetupMemory holds four margins in hundredths of a millimetre and a paper-size name, and
 * turns the margins into and from one comma-separated text. printWithSetup loads that memory into
 * a QPrinter and lets the page set-up dialog change it. A confirmed set-up is written back; then
 * the caller's document is printed, but only if the print dialog is accepted.
 */
#include "settings/print_with_setup.h"

#include "platform/dialogs.h"
#include "platform/services.h"
#include "settings/file_dialog_memory.h"

#include <QPageLayout>
#include <QPrinter>
#include <QStringList>
#include <QTextDocument>

namespace arkivo::settings {

PageSetupMemory::PageSetupMemory(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
}

QString PageSetupMemory::margins() const {
    return QStringLiteral("%1,%2,%3,%4").arg(left).arg(top).arg(right).arg(bottom);
}

// Only four comma-separated non-negative integers are accepted, with spaces allowed around each.
// Nothing is assigned until all four have parsed, so "1000,1500,x,1500" or three parts leave every
// margin as it was.
void PageSetupMemory::setMargins(const QString& text) {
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

QPageSize pageSizeNamed(const QString& name) {
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id)
        if (QPageSize::key(QPageSize::PageSizeId(id)).compare(name, Qt::CaseInsensitive) == 0)
            return QPageSize(QPageSize::PageSizeId(id));
    return QPageSize(QPageSize::A4);
}

void printWithSetup(PageSetupMemory& setup, const std::function<std::unique_ptr<QTextDocument>(QPrinter&)>& printable) {
    QPrinter printer(QPrinter::HighResolution);
    const auto remembered = [&setup, &printer] {
        // Stored margins are hundredths of a millimetre, so a stored 1500 becomes 15 mm.
        printer.setPageSize(pageSizeNamed(setup.paperSize));
        printer.setPageMargins(
            QMarginsF(setup.left / 100.0, setup.top / 100.0, setup.right / 100.0, setup.bottom / 100.0),
            QPageLayout::Millimeter);
    };
    remembered();
    if (platform::dialogs().pageSetup(printer)) {
        const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
        // Rounded back to hundredths: a 12.7 mm margin is stored as 1270.
        setup.left = qRound(m.left() * 100);
        setup.top = qRound(m.top() * 100);
        setup.right = qRound(m.right() * 100);
        setup.bottom = qRound(m.bottom() * 100);
        setup.paperSize = printer.pageLayout().pageSize().key();
    } else {
        // A cancelled page set-up leaves the remembered one in force.
        remembered();
    }
    if (!platform::dialogs().print(printer))
        return;
    printer.setDocName(QString());
    printable(printer)->print(&printer);
}

} // namespace arkivo::settings
