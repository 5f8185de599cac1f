/*
 * The page shows the clipboard in a viewer that fills it, with a context menu offering help and
 * saving a picture. savePicture is reached from the menu, from the menu's Ctrl+B, or from the
 * window's Ctrl+B through windowKey while this page is active. It takes the viewer's image, asks
 * for a path, encodes the image as BMP in memory and writes the file whole. It warns on failure
 * and says nothing on success.
 */
#include "calendar/clipboard_page.h"

#include "calendar/kalenteri.h"
#include "common/whole_file.h"
#include "controls/clipboard_viewer.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/services.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace arkivo::calendar {

ClipboardPage::ClipboardPage(TKalenteriAlarm* window) : CalendarPage(QStringLiteral("TabLeikepoyta"), window) {
    setToolTip(QStringLiteral("Valikko (Alt+Ö)"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ClipboardViewer1 = new controls::ClipboardViewer(QStringLiteral("ClipboardViewer1"), this);
    ClipboardViewer1->setToolTip(
        QStringLiteral("Löydät ohjeet klikkaamalla tähän hiiren oikealla painikkeella (Näp:Alt+Ö)"));
    layout->addWidget(ClipboardViewer1);
    m_menu = new QMenu(this);
    QAction* help = m_menu->addAction(QStringLiteral("Ohje"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WidgetShortcut); // F1 reaches the window's help of the active page
    connect(help, &QAction::triggered, this, [] { platform::help().show(QStringLiteral("Leikepöytä")); });
    QAction* save = m_menu->addAction(QStringLiteral("Tallenna &bittikarttakuva "));
    // With WidgetShortcut, the menu's Ctrl+B acts only while the menu itself has focus; the
    // window's Ctrl+B comes through windowKey.
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
    save->setShortcutContext(Qt::WidgetShortcut);
    connect(save, &QAction::triggered, this, &ClipboardPage::savePicture);
    ClipboardViewer1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ClipboardViewer1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_menu->popup(ClipboardViewer1->mapToGlobal(pos)); });
}

bool ClipboardPage::windowKey(QKeyEvent* event) {
    // windowKey is offered to every page whatever page is active, so Ctrl+B saves only when this
    // page is the active one.
    if (event->key() == Qt::Key_B && event->modifiers() == Qt::ControlModifier &&
        calendar()->activePage() == TKalenteriAlarm::Page::Clipboard) {
        savePicture();
        return true;
    }
    return false;
}

void ClipboardPage::savePicture() {
    const QImage picture = ClipboardViewer1->image();
    const QString notPicture = QStringLiteral("Tiedosto ei ole bittikarttakuva!");
    // A null image means the clipboard holds no picture, so the user gets the not-a-picture notice
    // and nothing is asked for.
    if (picture.isNull()) {
        platform::dialogs().information(notPicture);
        return;
    }
    const QString path = platform::dialogs().saveFileName(QStringLiteral("Tallenna bittikarttakuva"),
                                                          QDir::home().filePath(QStringLiteral("Arkivo.bmp")),
                                                          QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("bmp"));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    // Made whole in memory, then written as every save of the program: a full
    // disk leaves the old file as it was, never a cut picture.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    QString error;
    // An encoding error is reported before any file is touched; only a successful encoding reaches
    // writeWholeFile.
    if (!writer.write(picture))
        error = writer.errorString();
    else if (const WriteResult written = writeWholeFile(path, bytes); !written.ok)
        error = written.reason;
    if (error.isEmpty())
        return;
    platform::dialogs().message(
        QStringLiteral("Kuvaa ei voitu tallentaa tiedostoon %1: %2.%3")
            .arg(QDir::toNativeSeparators(path), error,
                 QFileInfo::exists(path) ? QStringLiteral(" Aiempi tiedosto on ennallaan.") : QString()),
        QStringLiteral("Arkivo-viesti"), platform::Dialogs::Icon::Warning);
}

} // namespace arkivo::calendar
