/*
 * Builds a QPushButton from a caption and a ButtonParts, changing only the settings that differ
 * from Qt's defaults.
 */
#include "controls/push_button.h"

#include <QPushButton>

namespace arkivo::controls {

QPushButton* makeButton(QWidget* parent, const QString& caption, const ButtonParts& parts) {
    auto* button = new QPushButton(caption, parent);
    if (!parts.name.isEmpty())
        button->setObjectName(parts.name);
    if (!parts.hint.isEmpty())
        button->setToolTip(parts.hint);
    // A null rectangle leaves the geometry alone, so a layout can place the button.
    if (!parts.place.isNull())
        button->setGeometry(parts.place);
    // Turning off auto-default stops Enter from pressing the focused button.
    if (!parts.enterClicks)
        button->setAutoDefault(false);
    if (parts.focus != Qt::StrongFocus)
        button->setFocusPolicy(parts.focus);
    return button;
}

} // namespace arkivo::controls
