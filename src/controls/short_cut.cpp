/*
 * Converts menu short cuts between their stored integer code, the text shown for them, a
 * QKeySequence and a key press. keyOf and vkOf map the supported keys in the two directions: F1 to
 * F12, letters, digits and Delete. Each public function adds or strips the modifier bits around
 * that mapping. Any other key gives an empty string or sequence, 0 or nullopt.
 */
#include "controls/short_cut.h"

#include <QKeyEvent>

namespace arkivo::controls {

namespace {

// These are the only modifier bits the code knows. Masking them off leaves the virtual-key part.
constexpr int kModifiers = kShortCutShift | kShortCutCtrl | kShortCutAlt;

// The virtual-key code's Qt key and its name; 0 when no menu uses the key.
std::pair<int, QString> keyOf(int vk) {
    // For example, vk 116 is F5: it maps to Qt::Key_F1 + 4 and the name "F5".
    if (vk >= vkF(1) && vk <= vkF(12))
        return {Qt::Key_F1 + (vk - vkF(1)), QStringLiteral("F%1").arg(vk - vkF(1) + 1)};
    // The virtual-key codes of upper-case letters and digits equal Qt's key values; for example,
    // 'A' is 65, which is Qt::Key_A.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return {vk, QString(QChar(vk))};
    if (vk == kVkDelete)
        return {Qt::Key_Delete, QStringLiteral("Del")};
    return {0, QString()};
}

int vkOf(int qtKey) {
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return vkF(1) + (qtKey - Qt::Key_F1);
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    if (qtKey == Qt::Key_Delete)
        return kVkDelete;
    return 0;
}

} // namespace

QString shortCutText(int code) {
    // For example, 32836 is 32768 + 68: Alt and the key 'D', shown as "Alt+D".
    const auto [key, name] = keyOf(code & ~kModifiers);
    if (!key)
        return QString();
    QString text;
    if (code & kShortCutShift)
        text += QStringLiteral("Vaihto+");
    if (code & kShortCutCtrl)
        text += QStringLiteral("Ctrl+");
    if (code & kShortCutAlt)
        text += QStringLiteral("Alt+");
    return text + name;
}

QKeySequence shortCutKeys(int code) {
    const int key = keyOf(code & ~kModifiers).first;
    if (!key)
        return {};
    int mods = 0;
    if (code & kShortCutShift)
        mods |= Qt::SHIFT;
    if (code & kShortCutCtrl)
        mods |= Qt::CTRL;
    if (code & kShortCutAlt)
        mods |= Qt::ALT;
    return QKeySequence(key | mods);
}

int shortCutCode(const QKeyEvent& event) {
    const int vk = vkOf(event.key());
    if (!vk)
        return 0;
    const Qt::KeyboardModifiers mods = event.modifiers();
    int code = vk;
    // Modifiers other than Shift, Ctrl and Alt, such as Meta, are dropped.
    if (mods & Qt::ShiftModifier)
        code |= kShortCutShift;
    if (mods & Qt::ControlModifier)
        code |= kShortCutCtrl;
    if (mods & Qt::AltModifier)
        code |= kShortCutAlt;
    return code;
}

std::optional<int> shortCutFromText(const QString& stored) {
    bool ok = false;
    const int code = stored.trimmed().toInt(&ok);
    // Rejects text that is not a number, values of 0 or less, values above 16 bits, and codes
    // whose key part is not a supported key.
    if (!ok || code <= 0 || code > 0xFFFF || !keyOf(code & ~kModifiers).first)
        return std::nullopt;
    return code;
}

} // namespace arkivo::controls
