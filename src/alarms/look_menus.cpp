/*
 * Helpers for the note's menus and look pages. They add menu items that open the platform colour
 * or font dialog and hand the choice on, set a background through a widget's own Color property
 * where it has one, and show help by keyword.
 */
#include "alarms/look_menus.h"

#include "controls/widget_colors.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/services.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace arkivo::alarms {

namespace {
// With "K" as the shortcut, "&Kalenteri" becomes "&Kalenteri\tK"; an empty shortcut leaves the
// caption as it is.
QString itemText(const QString& caption, const QString& shortcutText) {
    return shortcutText.isEmpty() ? caption : caption + u'\t' + shortcutText;
}
} // namespace

QAction* addColorItem(QMenu* menu, const QString& caption, const QString& shortcutText,
                      std::function<void(const QColor&)> apply) {
    QAction* action = menu->addAction(itemText(caption, shortcutText));
    // The dialog starts from an invalid QColor, not from a current colour; a cancelled dialog
    // calls nothing.
    QObject::connect(action, &QAction::triggered, menu, [apply] {
        if (const std::optional<QColor> c = platform::dialogs().chooseColor(QColor()))
            apply(*c);
    });
    return action;
}

QAction* addFontItem(QMenu* menu, const QString& caption, const QString& shortcutText, QList<QWidget*> widgets) {
    QAction* action = menu->addAction(itemText(caption, shortcutText));
    QObject::connect(action, &QAction::triggered, menu, [widgets] {
        if (widgets.isEmpty())
            return;
        // The first widget's font seeds the dialog, and the chosen font goes to every widget in
        // the list.
        if (const std::optional<QFont> f = platform::dialogs().chooseFont(widgets.first()->font()))
            for (QWidget* w : widgets)
                w->setFont(*f);
    });
    return action;
}

void setBackground(QWidget* widget, const QColor& color) {
    // A widget exposing a Color property takes the colour through it; any other widget goes
    // through controls::setBackgroundColor.
    if (widget->metaObject()->indexOfProperty("Color") >= 0) {
        widget->setProperty("Color", color);
        return;
    }
    controls::setBackgroundColor(widget, color);
}

void showHelp(const QString& keyword) {
    platform::help().show(keyword);
}

} // namespace arkivo::alarms
