#pragma once

#include "platform/dialogs.h"

#include <QColor>
#include <QDateTime>
#include <QFont>

class QFileDialog;

namespace arkivo::platform {

// The Qt implementation; parent windows are the active window.
class QtDialogs final : public Dialogs {
public:
    void message(const QString& text, const QString& title, Icon icon) override;
    void notice(const QString& text, const QString& title, Icon icon) override;
    Answer askYesNoCancel(const QString& text, const QString& title) override;
    Answer askYesNo(const QString& text, const QString& title) override;
    void information(const QString& body) override;
    void error(const QString& text) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    QString openFileName(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& dir, const QString& filter,
                         const QString& defaultSuffix) override;
    QString chooseFolder(const QString& title, const QString& dir) override;
    QStringList openFileNames(const QString& title, const QString& dir, const QString& filter) override;
    Answer askOkCancel(const QString& text, const QString& title) override;
    bool askRetry(const QString& text, const QString& title) override;
    std::optional<QString> inputBox(const QString& title, const QString& prompt, const QString& text) override;
    bool print(QPrinter& printer) override;
    bool pageSetup(QPrinter& printer) override;
};

// Puts a filter in Qt form into a file dialog. An entry may carry two
// pattern lists, "Kuvaus (*.a, *.b) (*.a *.b)": the first is text to show,
// the last the blank-separated patterns to filter on. When every entry is
// written so, the dialog shows the text without the patterns.
void setFileDialogFilter(QFileDialog& dialog, const QString& filter);

// The size and modification time columns of the program's file dialogs,
// in Finnish: "32 tavua", "1,5 kt"; "13.12.2026 19.29".
QString fileDialogSize(qint64 bytes);
QString fileDialogTime(const QDateTime& time);
// Makes a file dialog the program's own: Qt's dialog (the same on every
// desktop) with those columns, and on top when its parent window is.
void prepareFileDialog(QFileDialog& dialog);

// The caption of the information dialog for today (through the clock).
QString informationCaption();

// Qt's own texts (colour, font, file and print dialogs, date pickers and
// calendars) in Finnish, whatever the machine's locale. main() calls it once,
// right after making the application, before any dialog can open.
void installFinnishQtTranslations();

} // namespace arkivo::platform
