#pragma once

#include "controls/kam_button.h"

namespace arkivo::calculators {

// A keypad key: a flat button in the keypad's colours (white on navy, navy on
// light grey under the mouse) with shaded edges, a 40 x 30 size hint and no
// keyboard focus; `tag` is the key code it sends.
controls::KamButton* makeKeypadButton(const QString& name, const QString& caption, int tag, QWidget* parent);

} // namespace arkivo::calculators
