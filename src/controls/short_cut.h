#pragma once

#include <QKeySequence>
#include <QString>

#include <optional>

class QKeyEvent;

// Menu short cuts in their stored numeric form: the key's virtual-key code
// plus 8192 for Shift, 16384 for Ctrl and 32768 for Alt. Shift+Ctrl+F2 is
// 113 + 8192 + 16384 = 24689. Shown with the Finnish key names ("Vaihto+Ctrl+F2").

namespace arkivo::controls {

inline constexpr int kShortCutShift = 8192;
inline constexpr int kShortCutCtrl = 16384;
inline constexpr int kShortCutAlt = 32768;
inline constexpr int kVkDelete = 46;
constexpr int vkF(int n) {
    return 111 + n; // VK_F1 is 112
}
constexpr int vkKey(char letterOrDigit) {
    return letterOrDigit >= 'a' && letterOrDigit <= 'z' ? letterOrDigit - 32 : letterOrDigit;
}

// "Vaihto+Ctrl+F2", "Alt+D", "Del"; empty for 0 and for codes of keys no menu uses.
QString shortCutText(int code);
QKeySequence shortCutKeys(int code);
// The code of a key press; 0 for keys no menu short cut uses.
int shortCutCode(const QKeyEvent& event);
// A stored code: a decimal number of a known key, else nothing.
std::optional<int> shortCutFromText(const QString& stored);

} // namespace arkivo::controls
