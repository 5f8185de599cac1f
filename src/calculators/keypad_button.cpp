#include "calculators/keypad_button.h"

namespace arkivo::calculators {

// Keeps the common keypad look in one place. Callers such as the tape calculator then set each
// key's own font, text colour and hot colour over it.
controls::KamButton* makeKeypadButton(const QString& name, const QString& caption, int tag, QWidget* parent) {
    auto* button = new controls::KamButton(name, caption, tag, parent);
    button->setColor(Qt::darkBlue);
    button->setHotColor(QColor(0xE3, 0xE3, 0xE3));
    button->setHotTextColor(Qt::darkBlue);
    button->setFontColor(Qt::white);
    button->setShadedEdges(true);
    button->setPreferredSize({40, 30});
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace arkivo::calculators
