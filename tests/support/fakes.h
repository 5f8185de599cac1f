#pragma once

// The scripted dialogs, and the fixture helper that installs every test double.

#include "engine_fakes.h"
#include "platform/dialogs.h"

#include <QColor>
#include <QFont>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace arkivo::test {

// Answers dialogs from queues; an empty queue gives the "cancel" answer.
// Every call is logged as "kind: title | text".
class ScriptedDialogs final : public platform::Dialogs {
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
    std::optional<QString> inputBox(const QString& title, const QString& prompt, const QString& text) override;
    bool print(QPrinter& printer) override;
    bool pageSetup(QPrinter& printer) override;

    std::deque<Answer> answers;
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<QFont>> fonts; // a font of the family kUnchangedFont: OK on the font shown
    std::vector<QFont> fontsShown;          // the font each font dialog started on
    static inline const QString kUnchangedFont = QStringLiteral("<unchanged>");
    std::deque<QString> fileNames; // open, save and folder answers, in order
    QStringList dirs;              // the starting folder or file each of them was given
    std::deque<std::optional<QString>> inputs;
    bool printAnswer = false;
    // When set, these answer the page set-up and print dialogs in place of
    // printAnswer, as a user who changes the printer there.
    std::function<bool(QPrinter&)> pageSetupAnswer, printDialogAnswer;
    QStringList log;
    QStringList messages() const; // the texts of message(), notice() and error() calls
};

// Installs a complete set of doubles, the scripted dialogs included, and puts
// the previous set back when it goes out of scope.
class TestServices : public EngineTestServices {
public:
    TestServices();

    ScriptedDialogs dialogs;
};

} // namespace arkivo::test
