/*
 * Implements ScriptedDialogs. Each call appends a "kind: title | text" line to log, and questions
 * are answered from queues the test fills. An empty queue gives the answer of a dismissed dialog:
 * Cancel, No, nullopt or an empty name. messages() turns the log back into the texts shown to the
 * user, and TestServices installs this double as the dialogs service.
 */
#include "fakes.h"

#include "platform/qt_dialogs.h"

namespace arkivo::test {

void ScriptedDialogs::notice(const QString& text, const QString& title, Icon) {
    log << QStringLiteral("notice: %1 | %2").arg(title, text);
}

void ScriptedDialogs::message(const QString& text, const QString& title, Icon) {
    log << QStringLiteral("message: %1 | %2").arg(title, text);
}

platform::Dialogs::Answer ScriptedDialogs::askYesNoCancel(const QString& text, const QString& title) {
    log << QStringLiteral("yesnocancel: %1 | %2").arg(title, text);
    // With nothing scripted, the three-way question counts as cancelled.
    if (answers.empty())
        return Answer::Cancel;
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

platform::Dialogs::Answer ScriptedDialogs::askYesNo(const QString& text, const QString& title) {
    log << QStringLiteral("yesno: %1 | %2").arg(title, text);
    // With nothing scripted, the yes/no question answers No.
    if (answers.empty())
        return Answer::No;
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

void ScriptedDialogs::information(const QString& body) {
    log << QStringLiteral("information: %1 | %2").arg(platform::informationCaption(), body);
}

void ScriptedDialogs::error(const QString& text) {
    // The title is fixed, so error lines parse like the other message lines.
    log << QStringLiteral("error: Arkivo | %1").arg(text);
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor&) {
    log << QStringLiteral("color");
    if (colors.empty())
        return std::nullopt;
    auto c = colors.front();
    colors.pop_front();
    return c;
}

std::optional<QFont> ScriptedDialogs::chooseFont(const QFont& initial) {
    log << QStringLiteral("font");
    fontsShown.push_back(initial);
    if (fonts.empty())
        return std::nullopt;
    auto f = fonts.front();
    // A scripted font with family kUnchangedFont stands for accepting the dialog's initial font
    // unchanged.
    if (f && f->family() == kUnchangedFont)
        f = initial;
    fonts.pop_front();
    return f;
}

// Pops the next scripted name. An empty queue returns an empty string, the way a cancelled file
// dialog does.
static QString takeName(std::deque<QString>& names) {
    if (names.empty())
        return {};
    QString n = names.front();
    names.pop_front();
    return n;
}

QString ScriptedDialogs::openFileName(const QString& title, const QString& dir, const QString& filter) {
    // The starting folder of every file dialog is kept for tests to check.
    dirs << dir;
    log << QStringLiteral("open: %1 | %2").arg(title, filter);
    return takeName(fileNames);
}

QString ScriptedDialogs::saveFileName(const QString& title, const QString& dir, const QString& filter, const QString&) {
    dirs << dir;
    log << QStringLiteral("save: %1 | %2").arg(title, filter);
    return takeName(fileNames);
}

QString ScriptedDialogs::chooseFolder(const QString& title, const QString& dir) {
    dirs << dir;
    log << QStringLiteral("folder: %1").arg(title);
    return takeName(fileNames);
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& title, const QString& prompt, const QString&) {
    log << QStringLiteral("input: %1 | %2").arg(title, prompt);
    if (inputs.empty())
        return std::nullopt;
    // A scripted cancel is an empty optional.
    const bool cancelled = !inputs.front().has_value();
    const QString text = inputs.front().value_or(QString());
    inputs.pop_front();
    if (cancelled)
        return std::nullopt;
    return text;
}

bool ScriptedDialogs::print(QPrinter& printer) {
    log << QStringLiteral("print");
    // A test-supplied function can inspect or change the printer. Without one, the fixed answer is
    // used.
    return printDialogAnswer ? printDialogAnswer(printer) : printAnswer;
}

bool ScriptedDialogs::pageSetup(QPrinter& printer) {
    log << QStringLiteral("pagesetup");
    return pageSetupAnswer ? pageSetupAnswer(printer) : printAnswer;
}

// Keeps only notice, message and error lines, and returns what follows the first " | ". For
// example, "error: Arkivo | Virhe nuotituksessa!" yields "Virhe nuotituksessa!".
QStringList ScriptedDialogs::messages() const {
    QStringList out;
    for (const QString& line : log)
        if (line.startsWith(QLatin1String("message: ")) || line.startsWith(QLatin1String("error: ")) ||
            line.startsWith(QLatin1String("notice: ")))
            out << line.section(QLatin1String(" | "), 1);
    return out;
}

// Only the dialogs entry is set here. The engine services handled elsewhere leave it null.
TestServices::TestServices() {
    platform::services().dialogs = &dialogs;
}

} // namespace arkivo::test
