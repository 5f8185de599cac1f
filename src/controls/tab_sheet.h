#pragma once

#include <QWidget>

class QTabWidget;

namespace arkivo::controls {

// A page of a tab widget whose tab text is its stored `Caption`.
class TabSheet : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

public:
    explicit TabSheet(const QString& name, QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);

private:
    QTabWidget* tabs() const;
    QString m_caption;
};

} // namespace arkivo::controls
