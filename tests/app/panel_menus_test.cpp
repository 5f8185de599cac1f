// The four launcher menus: items, short cuts, what they start, and the menus' stored visibility.

#include "panel_fixture.h"

#include "controls/mark_action.h"
#include "controls/popup_menu.h"
#include "controls/speed_button.h"
#include "settings/form_storage.h"

#include <QKeyEvent>
#include <QTest>

using namespace arkivo;
using arkivo::test::PanelTest;

namespace {

// Returns launcher menu n, named RxPopupMenu<n>. The tests below use 1 for programs, 2 for panel
// items, 3 for the locker and 4 for calculators.
controls::PopupMenu* menu(TForm1& panel, int n) {
    return panel.part<controls::PopupMenu>(QStringLiteral("RxPopupMenu%1").arg(n));
}

// Lists only visible actions, with each separator as "-", so hidden items drop out and the counts
// below depend on visibility.
QStringList captions(QMenu* m) {
    QStringList list;
    for (QAction* a : m->actions())
        if (a->isVisible())
            list << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return list;
}

TEST_F(PanelTest, MenusCarryTheirItemsInOrderWithFinnishShortCuts) {
    TForm1& panel = makePanel();
    // The locker menu begins and ends with separators, and its short cuts write Shift as Vaihto.
    const QStringList locker = captions(menu(panel, 3));
    EXPECT_EQ(locker,
              (QStringList{"-", "Näytönlukituksen Asetukset-sivu\tVaihto+Ctrl+F9",
                           "Tietoja Asetukset-sivusta\tVaihto+Ctrl+F10", "-", "Lukitse näyttö heti\tVaihto+Ctrl+F11",
                           "Tietoja näytön lukitsemisesta\tVaihto+Ctrl+F12", "-"}));
    EXPECT_EQ(captions(menu(panel, 4)),
              (QStringList{"Nauhalaskin\tAlt+L", "Eurolaskin\tCtrl+E", "Polttoainelaskin\tCtrl+P"}));
    const QStringList program = captions(menu(panel, 1));
    // The program menu shows 32 visible entries, separators included; entry 20 is the clock check
    // on Del, and the last entry is a separator.
    EXPECT_EQ(program.size(), 32);
    EXPECT_EQ(program.first(), QStringLiteral("Win - Internet-selain\tVaihto+F7"));
    EXPECT_EQ(program[20], QStringLiteral("AV - Tarkistuta Kello\tDel"));
    EXPECT_EQ(program.last(), QStringLiteral("-"));
    // The panel menu shows its items, the locker submenu hidden, the marks never, N16 and N19 hidden at first.
    const QStringList panelItems = captions(menu(panel, 2));
    EXPECT_EQ(panelItems.first(), QStringLiteral("Win - Paint\tVaihto+Ctrl+F2"));
    // Two visible panel items share Shift+F8; the short-cut test shows which of them answers.
    EXPECT_EQ(panelItems.filter(QStringLiteral("Vaihto+F8")),
              (QStringList{"Win - Internet-asetukset\tVaihto+F8", "Win - Näytön asetukset\tVaihto+F8"}));
    EXPECT_EQ(panelItems.size(), 24);
    EXPECT_EQ(panel.mark(QStringLiteral("Paint1"))->shortCut(), 24689);
    // All panel menu actions are checked, hidden ones too; none of their texts uses the word
    // Shift.
    for (QAction* a : menu(panel, 2)->actions())
        EXPECT_FALSE(a->text().contains(QStringLiteral("Shift"))) << a->objectName().toStdString();
}

TEST_F(PanelTest, MenuShortCutsStartTheirToolsWithTheMenusClosed) {
    TForm1& panel = makePanel();
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        const char* tool;
    };
    // Each case must start exactly one tool, checked against the shell double's list, which is
    // cleared before each key.
    const Case cases[] = {
        {Qt::Key_F8, Qt::ShiftModifier, "inetcpl.cpl"}, // the first of the two Shift+F8 items
        {Qt::Key_F2, Qt::ShiftModifier | Qt::ControlModifier, "pbrush"},
        {Qt::Key_F5, Qt::ShiftModifier, "regedit"},
        {Qt::Key_F10, Qt::ShiftModifier, "appwiz.cpl"},
        {Qt::Key_F1, Qt::ShiftModifier, "cdplayer"},
    };
    for (const Case& c : cases) {
        services.shell.tools.clear();
        QTest::keyClick(&panel, Qt::Key(c.key), c.mods);
        EXPECT_EQ(services.shell.tools, QStringList{QString::fromLatin1(c.tool)}) << c.tool;
    }
    // Shift+F7 opens an address through the shell instead of starting a tool.
    QTest::keyClick(&panel, Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(services.shell.opened.last(), QStringLiteral("http://"));
    // A hidden item does not answer; its twin in the other menu does.
    panel.mark(QStringLiteral("Rekisteri1"))->setVisible(false);
    panel.mark(QStringLiteral("Rekisteri2"))->setVisible(false);
    services.shell.tools.clear();
    // With both Rekisteri items hidden, Shift+F5 starts nothing.
    QTest::keyClick(&panel, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_TRUE(services.shell.tools.isEmpty());
    // The locker's info boxes.
    QTest::keyClick(&panel, Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_FALSE(services.dialogs.log.isEmpty());
    EXPECT_TRUE(services.dialogs.log.last().startsWith(QStringLiteral("information: Arkivo-info: Tänään on ")));
    EXPECT_TRUE(services.dialogs.log.last().contains(QStringLiteral("punaista käsi-ikonia")));
}

// With nothing installed to start, the item says what is missing instead of doing nothing.
TEST_F(PanelTest, AToolWithNothingToStartSaysWhatIsMissing) {
    TForm1& panel = makePanel();
    // From here on, every start through the shell double fails.
    services.shell.result = false;
    struct Case {
        Qt::KeyboardModifiers mods;
        int key;
        const char* missing;
    };
    const Case cases[] = {
        {Qt::ShiftModifier, Qt::Key_F7, "Internet-selainta"},
        {Qt::ShiftModifier, Qt::Key_F6, "sähköpostiohjelmaa"},
        {Qt::ShiftModifier, Qt::Key_F5, "tekstieditoria"},
        {Qt::ShiftModifier, Qt::Key_F1, "musiikkisoitinta"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so only this key's message is counted.
        services.dialogs.log.clear();
        QTest::keyClick(&panel, Qt::Key(c.key), c.mods);
        ASSERT_EQ(services.dialogs.log.size(), 1) << c.missing;
        EXPECT_TRUE(services.dialogs.log.last().contains(QString::fromUtf8(c.missing)))
            << services.dialogs.log.last().toStdString();
        EXPECT_TRUE(services.dialogs.log.last().contains(QStringLiteral("koneesta ei löytynyt")));
    }
    // The mail item's address still reached the shell's open list although the start failed.
    EXPECT_EQ(services.shell.opened.last(), QStringLiteral("mailto:vastaanottaja"));
}

TEST_F(PanelTest, AltKeysOpenTheirMenus) {
    TForm1& panel = makePanel();
    panel.show();
    const std::pair<Qt::Key, int> cases[] = {
        {Qt::Key_V, 2}, {Qt::Key_Adiaeresis, 1}, {Qt::Key_O, 3}, {Qt::Key_Odiaeresis, 4}};
    // Each menu is closed before the next key, so only one popup is open at a time.
    for (const auto& [key, n] : cases) {
        QTest::keyClick(&panel, key, Qt::AltModifier);
        EXPECT_TRUE(menu(panel, n)->isVisible()) << n;
        menu(panel, n)->close();
    }
}

TEST_F(PanelTest, CdDoorItemsSwapTheButtonsWhateverTheDriveSays) {
    TForm1& panel = makePanel();
    auto* on = panel.part<controls::SpeedButton>(QStringLiteral("CDonbutton"));
    auto* off = panel.part<controls::SpeedButton>(QStringLiteral("CDoffButton"));
    // The items are triggered directly. The door double counts each request, and the buttons swap
    // whatever the double answers.
    panel.mark(QStringLiteral("CDasemaauki1"))->trigger();
    EXPECT_EQ(services.cdDoor.opens, 1);
    EXPECT_TRUE(off->isShownFlag());
    EXPECT_FALSE(on->isShownFlag());
    panel.mark(QStringLiteral("CDasemakiinni1"))->trigger();
    EXPECT_EQ(services.cdDoor.closes, 1);
    EXPECT_TRUE(on->isShownFlag());
    EXPECT_FALSE(off->isShownFlag());
}

TEST_F(PanelTest, AutomaticLockItemsExplainAndSwapTheirMarks) {
    TForm1& panel = makePanel();
    // The two lock items work as a pair: triggering one checks it and unchecks the other. Lukitaan
    // also shows an explaining message.
    panel.mark(QStringLiteral("Lukitaan"))->trigger();
    EXPECT_TRUE(panel.markChecked(QStringLiteral("Lukitaan")));
    EXPECT_FALSE(panel.markChecked(QStringLiteral("LukitaanEi")));
    EXPECT_TRUE(services.dialogs.log.last().contains(QStringLiteral("automaattikäynnistykselle")));
    panel.mark(QStringLiteral("LukitaanEi"))->trigger();
    EXPECT_FALSE(panel.markChecked(QStringLiteral("Lukitaan")));
    EXPECT_TRUE(panel.markChecked(QStringLiteral("LukitaanEi")));
}

TEST_F(PanelTest, MenuVisibilityIsStoredWithThePanel) {
    {
        TForm1& panel = makePanel();
        // Three items have their visibility set before saving.
        panel.mark(QStringLiteral("Pienenn1"))->setVisible(false);
        panel.mark(QStringLiteral("N19"))->setVisible(true);
        panel.mark(QStringLiteral("AVNytnlukitus1"))->setVisible(true);
        panel.storage()->save();
    }
    TForm1& again = makePanel();
    EXPECT_FALSE(again.mark(QStringLiteral("Pienenn1"))->isVisible());
    EXPECT_TRUE(again.mark(QStringLiteral("N19"))->isVisible());
    EXPECT_TRUE(again.mark(QStringLiteral("AVNytnlukitus1"))->isVisible());
    // An item left untouched keeps its visibility after the reload.
    EXPECT_TRUE(again.mark(QStringLiteral("Sulje1"))->isVisible());
}

} // namespace
