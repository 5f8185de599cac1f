// Menu short-cut codes, their Finnish texts, and the look rules of the popup menu.

#include "controls/mark_action.h"
#include "controls/popup_menu.h"
#include "controls/short_cut.h"

#include "qt_application.h"

#include <QKeyEvent>
#include <QStyleOptionMenuItem>

#include <gtest/gtest.h>

using namespace arkivo::controls;

namespace {

TEST(ShortCutCodes, CodesTextsAndKeys) {
    struct Case {
        int code;
        const char* text;
        QKeySequence keys;
    };
    const Case cases[] = {
        {kShortCutShift + kShortCutCtrl + vkF(2), "Vaihto+Ctrl+F2", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F2)},
        {kShortCutShift + vkF(7), "Vaihto+F7", QKeySequence(Qt::SHIFT | Qt::Key_F7)},
        {kShortCutCtrl + vkKey('E'), "Ctrl+E", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {kShortCutAlt + vkKey('D'), "Alt+D", QKeySequence(Qt::ALT | Qt::Key_D)},
        {kShortCutCtrl + vkKey('2'), "Ctrl+2", QKeySequence(Qt::CTRL | Qt::Key_2)},
        {kVkDelete, "Del", QKeySequence(Qt::Key_Delete)},
    };
    // The code is the sum of the modifier flags and the key's code. The fixed value 24689 pins
    // that sum, which is also the decimal text that shortCutFromText reads back below.
    EXPECT_EQ(kShortCutShift + kShortCutCtrl + vkF(2), 24689);
    // Each case is checked three ways: the code to its Finnish display text, the code to a Qt key
    // sequence, and a key press rebuilt from that sequence back to the same code.
    for (const Case& c : cases) {
        EXPECT_EQ(shortCutText(c.code), QString::fromLatin1(c.text)) << c.code;
        EXPECT_EQ(shortCutKeys(c.code), c.keys) << c.code;
        const QKeySequence seq = c.keys;
        // Only the first key of the sequence is used, and its key and modifiers build the press
        // event.
        QKeyEvent press(QEvent::KeyPress, seq[0].key(), seq[0].keyboardModifiers());
        EXPECT_EQ(shortCutCode(press), c.code) << c.text;
    }
    // The stored form: a decimal number of a known key, anything else is ignored.
    EXPECT_EQ(shortCutFromText(QStringLiteral("24689")), 24689);
    // Blanks around the number are trimmed before it is read.
    EXPECT_EQ(shortCutFromText(QStringLiteral(" 32836 ")), 32836);
    // Each of these yields no short-cut: empty text, a display name instead of a number, trailing
    // letters, a negative number, and numbers that name no known key.
    for (const char* bad : {"", "Vaihto+F7", "12a", "-5", "99999", "8192"})
        EXPECT_FALSE(shortCutFromText(QString::fromLatin1(bad))) << bad;
}

// Exposes what the style is asked to draw for an item.
class InspectedMenu : public PopupMenu {
public:
    using PopupMenu::PopupMenu;
    // Fills, through the protected initStyleOption, the option the menu hands the style for this
    // action.
    QStyleOptionMenuItem option(QAction* action) const {
        QStyleOptionMenuItem o;
        initStyleOption(&o, action);
        return o;
    }
};

TEST(PopupMenuLook, CheckMarksOnlyWhenCheckedAndShortCutsInFinnish) {
    arkivo::test::ensureApplication();
    InspectedMenu menu(QStringLiteral("Menu"), nullptr);
    auto* unchecked = new MarkAction(QStringLiteral("Tarkista"), QStringLiteral("AV - Tarkistuta Kello"), &menu, true);
    unchecked->setShortCut(kVkDelete);
    auto* checked = new MarkAction(QStringLiteral("Ei"), QStringLiteral("Ei lukita"), &menu, true, true);
    auto* separator = new MarkAction(QStringLiteral("N1"), QString(), &menu);
    separator->setSeparator(true);
    menu.addActions({unchecked, checked, separator});

    // Only a checked item gets a check type, so the style draws no empty box beside unchecked
    // items.
    EXPECT_EQ(menu.option(unchecked).checkType, QStyleOptionMenuItem::NotCheckable);
    EXPECT_NE(menu.option(checked).checkType, QStyleOptionMenuItem::NotCheckable);
    EXPECT_EQ(menu.option(separator).menuItemType, QStyleOptionMenuItem::Separator);
    EXPECT_TRUE(menu.option(separator).text.isEmpty());
    // The short-cut's Finnish text follows a tab, which Qt menus lay out as the key column, while
    // the caption itself stays without it.
    EXPECT_EQ(menu.option(unchecked).text, QStringLiteral("AV - Tarkistuta Kello\tDel"));
    EXPECT_EQ(unchecked->caption(), QStringLiteral("AV - Tarkistuta Kello"));

    // Raised buttons never show check marks.
    menu.setRaisedButtons(true);
    // With raised buttons even a checked item reports no check type.
    EXPECT_EQ(menu.option(checked).checkType, QStyleOptionMenuItem::NotCheckable);

    // Each channel is divided by four and rounded down, so 0xFF becomes 0x3F and 0 stays 0.
    EXPECT_EQ(PopupMenu::marginDark(QColor(0, 0xFF, 0)), QColor(0, 0x3F, 0));
    EXPECT_EQ(PopupMenu::marginDark(QColor(0xFF, 0, 0)), QColor(0x3F, 0, 0));
}

TEST(PopupMenuKeys, TheFirstVisibleItemWithTheKeyAnswers) {
    arkivo::test::ensureApplication();
    PopupMenu first(QStringLiteral("A"), nullptr);
    PopupMenu second(QStringLiteral("B"), nullptr);
    const int shiftF8 = kShortCutShift + vkF(8);
    auto* hidden = new MarkAction(QStringLiteral("Piilotettu"), QStringLiteral("x"), &first);
    hidden->setShortCut(shiftF8);
    hidden->setVisible(false);
    auto* internet = new MarkAction(QStringLiteral("Internet1"), QStringLiteral("y"), &first);
    internet->setShortCut(shiftF8);
    auto* display = new MarkAction(QStringLiteral("Nytt1"), QStringLiteral("z"), &first);
    display->setShortCut(shiftF8);
    first.addActions({hidden, internet, display});
    auto* other = new MarkAction(QStringLiteral("Muu"), QStringLiteral("w"), &second);
    other->setShortCut(shiftF8);
    second.addAction(other);

    // Menus are searched in the order given and items in their menu's order. The hidden item is
    // passed over, so the second item of the first menu answers.
    EXPECT_EQ(itemForShortCut({&first, &second}, shiftF8), internet);
    // A disabled item is passed over too, so the next item in the same menu answers before the
    // second menu is tried.
    internet->setEnabled(false);
    EXPECT_EQ(itemForShortCut({&first, &second}, shiftF8), display);
    // With the menus swapped, the second menu's item comes first.
    EXPECT_EQ(itemForShortCut({&second, &first}, shiftF8), other);
    // No item holds Alt+Q, so the search yields null.
    EXPECT_EQ(itemForShortCut({&first, &second}, kShortCutAlt + vkKey('Q')), nullptr);
}

} // namespace
