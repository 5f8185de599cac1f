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

// The page set-up's margins in hundredths of a millimetre (1500 on every side
// at first) and the paper size by its name ("A4"). A window stores them either
// as one text "left,top,right,bottom" (`Margins`) or one by one
// (`MarginLeft` ...), whichever it lists.
class PageSetupMemory : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Margins READ margins WRITE setMargins)
    Q_PROPERTY(int MarginLeft MEMBER left)
    Q_PROPERTY(int MarginTop MEMBER top)
    Q_PROPERTY(int MarginRight MEMBER right)
    Q_PROPERTY(int MarginBottom MEMBER bottom)
    Q_PROPERTY(QString PaperSize MEMBER paperSize)

public:
    PageSetupMemory(const QString& name, QObject* parent);
    QString margins() const;
    void setMargins(const QString& text); // text that does not read as four numbers is ignored

    int left = 1500, top = 1500, right = 1500, bottom = 1500;
    QString paperSize = QStringLiteral("A4");
};

} // namespace arkivo::settings
