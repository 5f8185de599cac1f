/*
 * Implements the program's dialogs with Qt widgets and puts Qt's own texts into Finnish. Each
 * modal box and dialog takes the active window as parent and, through keepAboveParent, takes on
 * its stay-on-top flag. Message boxes get their buttons added by hand and map the clicked button
 * back to a Dialogs answer. File dialogs go through prepareFileDialog, which forces Qt's own
 * dialog so that the FinnishFileColumns proxy can rewrite its size and date columns.
 * installFinnishQtTranslations must run after the application exists for the Finnish texts to
 * reach the dialogs.
 */
#include "platform/qt_dialogs.h"

#include "common/finnish_format.h"
#include "platform/clock.h"
#include "platform/services.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>

namespace arkivo::platform {

namespace {

// Null when no window of the program is active, and each box is then a top-level window with no
// parent.
QWidget* parentWindow() {
    return QApplication::activeWindow();
}

// A box or dialog over a window that stays on top (the panel, or the settings
// dialog while the panel does) stays on top too: never hidden under it.
void keepAboveParent(QWidget& dialog) {
    const QWidget* parent = dialog.parentWidget();
    // Reads the flags of the parent's top-level window, so it only works once the parent has been
    // given in the constructor.
    if (parent && parent->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

// The file dialog's size and date columns in Finnish: Qt takes them from the
// machine's locale ("13 Dec", "32 bytes"), whatever the program's own is.
class FinnishFileColumns final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        // In QFileSystemModel column 1 is the size and column 3 the date modified. Other columns
        // and roles pass through unchanged.
        if (role == Qt::DisplayRole && (index.column() == 1 || index.column() == 3)) {
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QFileInfo info = files->fileInfo(mapToSource(index));
                if (index.column() == 3)
                    return fileDialogTime(info.lastModified());
                // Only files get the Finnish size. A folder's size cell falls through to the
                // model's own text.
                if (info.isFile())
                    return fileDialogSize(info.size());
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

QMessageBox::Icon boxIcon(Dialogs::Icon icon) {
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Warning:
        return QMessageBox::Warning;
    case Dialogs::Icon::Error:
        return QMessageBox::Critical;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::None:
        break;
    }
    // None gives a box without an icon.
    return QMessageBox::NoIcon;
}

void showOk(const QString& text, const QString& title, QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parentWindow());
    keepAboveParent(box);
    // The button is added as a fixed text rather than a standard button, so its label does not
    // depend on any installed translator.
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

Dialogs::Answer ask(const QString& text, const QString& title, bool withCancel) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parentWindow());
    keepAboveParent(box);
    QPushButton* yes = box.addButton(QStringLiteral("&Kyllä"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Ei"), QMessageBox::NoRole);
    QPushButton* cancel = withCancel ? box.addButton(QStringLiteral("Peruuta"), QMessageBox::RejectRole) : nullptr;
    // Enter picks Yes. Escape picks Cancel when there is a Cancel button, and No otherwise.
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel ? cancel : no);
    box.exec();
    if (box.clickedButton() == yes)
        return Dialogs::Answer::Yes;
    if (box.clickedButton() == no)
        return Dialogs::Answer::No;
    // Any close that reports neither Yes nor No counts as Cancel, or as No in the two-button box.
    return withCancel ? Dialogs::Answer::Cancel : Dialogs::Answer::No;
}

// Texts that Qt's own Finnish catalogue leaves in English.
class MissingQtTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;
    // Reports itself as non-empty, since it loads no catalogue file yet has texts to give.
    bool isEmpty() const override { return false; }
    // Matches on context and source text alone and ignores disambiguation and plural count. An
    // empty result means no translation, so Qt asks the next translator or keeps the English text.
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        static const struct {
            const char* context;
            const char* source;
            const char* finnish;
        } texts[] = {
            {"QAbstractFileIconProvider", "Folder", "Kansio"},
            {"QAbstractFileIconProvider", "Drive", "Asema"},
            {"QAbstractFileIconProvider", "Shortcut", "Pikakuvake"},
            {"QAbstractFileIconProvider", "Unknown", "Tuntematon"},
            {"QAbstractFileIconProvider", "File", "Tiedosto"},
        };
        for (const auto& t : texts)
            if (qstrcmp(context, t.context) == 0 && qstrcmp(sourceText, t.source) == 0)
                return QString::fromUtf8(t.finnish);
        return {};
    }
};

} // namespace

void installFinnishQtTranslations() {
    // Later calls do nothing. A call made before the application exists returns without setting
    // the flag, so a later call still installs the translators.
    static bool done = false;
    if (done || !QCoreApplication::instance())
        return;
    done = true;
    // Month and day names of Qt's date pickers and calendars.
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    QCoreApplication* app = QCoreApplication::instance();
    auto* translator = new QTranslator(app);
    // If Qt's catalogue is not found under Qt's translations path, that translator is deleted and
    // only MissingQtTexts is installed.
    if (translator->load(QStringLiteral("qtbase_fi"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new MissingQtTexts(app));
}

void QtDialogs::message(const QString& text, const QString& title, Icon icon) {
    showOk(text, title, boxIcon(icon));
}

void QtDialogs::notice(const QString& text, const QString& title, Icon icon) {
    // Not modal and not activated: the window being typed in keeps the keyboard.
    auto* box = new QMessageBox(boxIcon(icon), title, text, QMessageBox::NoButton, parentWindow());
    box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->show();
}

Dialogs::Answer QtDialogs::askYesNoCancel(const QString& text, const QString& title) {
    return ask(text, title, true);
}

Dialogs::Answer QtDialogs::askYesNo(const QString& text, const QString& title) {
    return ask(text, title, false);
}

void QtDialogs::information(const QString& body) {
    showOk(body, informationCaption(), QMessageBox::Information);
}

void QtDialogs::error(const QString& text) {
    showOk(text, QStringLiteral("Arkivo"), QMessageBox::Critical);
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& initial) {
    QColorDialog dialog(initial, parentWindow());
    dialog.setWindowTitle(QStringLiteral("Väri"));
    keepAboveParent(dialog);
    // An invalid colour is treated like Cancel.
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<QFont> QtDialogs::chooseFont(const QFont& initial) {
    QFontDialog dialog(initial, parentWindow());
    dialog.setWindowTitle(QStringLiteral("Fontti"));
    keepAboveParent(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

QString fileDialogSize(qint64 bytes) {
    // Below 1024 the count is exact, and only 1 takes the singular, so 0 gives "0 tavua".
    if (bytes < 1024)
        return bytes == 1 ? QStringLiteral("1 tavu") : QStringLiteral("%1 tavua").arg(bytes);
    static const char* const units[] = {"kt", "Mt", "Gt", "Tt"};
    double value = double(bytes) / 1024;
    // Divides by 1024 until the value is below 1024 or the last unit is reached. For example, 1536
    // bytes give 1.5 in kt, shown with one decimal. Sizes of 1024 Tt and more stay in Tt.
    int unit = 0;
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    return fi::formatFixed(value, 1, false) + u' ' + QLatin1String(units[unit]);
}

QString fileDialogTime(const QDateTime& time) {
    // The pattern is read by fi::formatDateTime, not by QDateTime, so its letters follow that
    // function's rules.
    return fi::formatDateTime(QStringLiteral("d.m.yyyy h.nn"), time);
}

void prepareFileDialog(QFileDialog& dialog) {
    // Qt uses a proxy model only in its own dialog, never in a native one, so the Finnish columns
    // need this option.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // The dialog is the proxy's parent and deletes it along with itself.
    dialog.setProxyModel(new FinnishFileColumns(&dialog));
    keepAboveParent(dialog);
}

void setFileDialogFilter(QFileDialog& dialog, const QString& filter) {
    // Matches an entry that ends in two parenthesised groups with no parentheses inside them, such
    // as "Kuvaus (*.a, *.b) (*.a *.b)".
    static const QRegularExpression twoLists(QStringLiteral("\\([^()]*\\)\\s*\\([^()]*\\)\\s*$"));
    const QStringList entries = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    // The details are hidden only when every entry has the two-list form. A single entry with one
    // list, such as "Kuvat (*.png)", keeps the patterns visible for all entries.
    const bool shownText = !entries.isEmpty() && std::all_of(entries.begin(), entries.end(), [](const QString& e) {
        return twoLists.match(e).hasMatch();
    });
    dialog.setOption(QFileDialog::HideNameFilterDetails, shownText);
    // An empty filter leaves the dialog's default filter in place.
    if (!entries.isEmpty())
        dialog.setNameFilters(entries);
}

QString QtDialogs::openFileName(const QString& title, const QString& dir, const QString& filter) {
    QFileDialog dialog(parentWindow(), title, dir);
    prepareFileDialog(dialog);
    setFileDialogFilter(dialog, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancel, or no selected file, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::saveFileName(const QString& title, const QString& dir, const QString& filter,
                                const QString& defaultSuffix) {
    QFileDialog dialog(parentWindow(), title, dir);
    prepareFileDialog(dialog);
    setFileDialogFilter(dialog, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A leading dot is dropped, so ".txt" and "txt" both set the suffix txt.
    if (!defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(defaultSuffix.startsWith(QLatin1Char('.')) ? defaultSuffix.mid(1) : defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QStringList QtDialogs::openFileNames(const QString& title, const QString& dir, const QString& filter) {
    QFileDialog dialog(parentWindow(), title, dir);
    prepareFileDialog(dialog);
    setFileDialogFilter(dialog, filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // Cancel gives an empty list.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

Dialogs::Answer QtDialogs::askOkCancel(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parentWindow());
    keepAboveParent(box);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Peruuta"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    box.exec();
    // Anything but the OK button, Escape included, counts as Cancel.
    return box.clickedButton() == ok ? Answer::Ok : Answer::Cancel;
}

bool QtDialogs::askRetry(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parentWindow());
    keepAboveParent(box);
    QPushButton* abort = box.addButton(QStringLiteral("&Keskeytä"), QMessageBox::RejectRole);
    QPushButton* retry = box.addButton(QStringLiteral("&Yritä uudelleen"), QMessageBox::AcceptRole);
    box.setDefaultButton(retry);
    box.setEscapeButton(abort);
    box.exec();
    // True only when Retry was clicked. Escape and closing count as abort.
    return box.clickedButton() == retry;
}

QString QtDialogs::chooseFolder(const QString& title, const QString& dir) {
    QFileDialog dialog(parentWindow(), title, dir);
    prepareFileDialog(dialog);
    // Directory mode together with ShowDirsOnly lists folders alone, and no name filter is set.
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::inputBox(const QString& title, const QString& prompt, const QString& text) {
    QInputDialog dialog(parentWindow());
    keepAboveParent(dialog);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(text);
    // Fixed button texts, as in the message boxes, rather than the translator's.
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Peruuta"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

bool QtDialogs::print(QPrinter& printer) {
    QPrintDialog dialog(&printer, parentWindow());
    keepAboveParent(dialog);
    dialog.setWindowTitle(QStringLiteral("Tulosta"));
    // On acceptance the dialog has already written the chosen settings into printer.
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::pageSetup(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parentWindow());
    keepAboveParent(dialog);
    dialog.setWindowTitle(QStringLiteral("Sivun asetukset"));
    return dialog.exec() == QDialog::Accepted;
}

QString informationCaption() {
    // Uses the system date when no clock service is installed.
    const QDate today = services().clock ? clock().now().date() : QDate::currentDate();
    return QStringLiteral("Arkivo-info: Tänään on ") + fi::shortDate(today);
}

} // namespace arkivo::platform
