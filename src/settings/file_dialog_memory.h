#pragma once

#include <QFont>
#include <QObject>
#include <QString>

namespace arkivo::settings {

// What a file dialog remembers between openings, for its window's form
// storage to keep: the folder it opens in (`InitialDir`), the file last chosen
// (`FileName`), its filter (`Filter`) and its own name (`Name`). A window
// stores only the properties it lists.
class FileDialogMemory : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString InitialDir MEMBER initialDir)
    Q_PROPERTY(QString FileName MEMBER fileName)
    Q_PROPERTY(QString Filter MEMBER filter)
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)

public:
    FileDialogMemory(const QString& name, QObject* parent, const QString& filter = {})
        : QObject(parent), filter(filter) {
        setObjectName(name);
    }

    QString initialDir;
    QString fileName;
    QString filter;
};

// The font dialog's starting font (`Font`), kept between runs.
class FontDialogMemory : public QObject {
    Q_OBJECT
    Q_PROPERTY(QFont Font MEMBER font)

public:
    FontDialogMemory(const QString& name, QObject* parent, const QFont& font = {}) : QObject(parent), font(font) {
        setObjectName(name);
    }

    QFont font;
};

} // namespace arkivo::settings
