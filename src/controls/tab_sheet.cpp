#include "controls/tab_sheet.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace arkivo::controls {

TabSheet::TabSheet(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

QTabWidget* TabSheet::tabs() const {
    // A tab widget keeps its pages in a stacked widget of its own.
    QWidget* stack = parentWidget();
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

QString TabSheet::caption() const {
    if (QTabWidget* t = tabs())
        return t->tabText(t->indexOf(const_cast<TabSheet*>(this)));
    return m_caption;
}

void TabSheet::setCaption(const QString& caption) {
    m_caption = caption;
    if (QTabWidget* t = tabs())
        t->setTabText(t->indexOf(this), caption);
}

} // namespace arkivo::controls
