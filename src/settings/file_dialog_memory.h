#pragma once

#include <QObject>
#include <QString>

namespace arkivo::settings {

// What a file dialog remembers between openings: the folder it opens in and
// the file last chosen, stored with its window as `InitialDir` and `FileName`.
class FileDialogMemory : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString InitialDir MEMBER initialDir)
    Q_PROPERTY(QString FileName MEMBER fileName)

public:
    FileDialogMemory(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }

    QString initialDir;
    QString fileName;
};

} // namespace arkivo::settings
