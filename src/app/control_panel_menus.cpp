// The panel's right-click menus, their items and the hidden marks kept in them.

#include "app/control_panel.h"

#include "app/panel_layout.h"
#include "controls/mark_action.h"
#include "controls/popup_menu.h"
#include "controls/short_cut.h"
#include "platform/desktop_tools.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "platform/shell.h"

#include <QMenu>

using arkivo::controls::MarkAction;
using arkivo::controls::PopupMenu;
using arkivo::controls::vkF;
using arkivo::controls::vkKey;

namespace {

// One menu row as data: the add helper below turns it into a MarkAction under its name, with the
// caption, the short-cut code and, when run is set, the handler called on triggered.
struct Item {
    const char* name;
    const char* caption; // "-" for a separator
    int shortCut;        // the stored numeric code, 0 for none
    std::function<void()> run;
};

// Short-cut codes: virtual-key code plus these (Shift+Ctrl+F2 = 113 + 8192 + 16384 = 24689).
constexpr int S = arkivo::controls::kShortCutShift;
constexpr int C = arkivo::controls::kShortCutCtrl;
constexpr int A = arkivo::controls::kShortCutAlt;
// The Delete key code is used bare, with no modifier added, for the clock-check item in the
// program menu.
constexpr int kDel = arkivo::controls::kVkDelete;

// The painted margins: program menu blue, panel menu green, locker menu red ($BBGGRR $FF0000, $00FF00, $0000FF).
const QColor kProgramMargin(0, 0, 0xFF);
const QColor kPanelMargin(0, 0xFF, 0);
const QColor kLockerMargin(0xFF, 0, 0);

} // namespace

// A tool or address that no installed program starts says what is missing,
// instead of doing nothing.
void TForm1::runWindowsTool(const QString& name) {
    // openTool returns false when the tool cannot be started; only then is the message box shown,
    // with the text DesktopTools builds for that name.
    if (!arkivo::platform::shell().openTool(name))
        arkivo::platform::dialogs().message(arkivo::platform::DesktopTools::missingText(name),
                                            QStringLiteral("Arkivo-info"));
}

// Builds the four context menus and registers every action in m_marks under its object name, which
// is how mark() and setMenuItemVisible find them later. Any call that reaches an item through
// mark() must come after that item has been registered.
void TForm1::buildMenus() {
    // The first three menus differ in margin colour, margin sizes and cursor; the fourth gets no
    // painted margin and uses raised buttons instead.
    RxPopupMenu1 = new PopupMenu(QStringLiteral("RxPopupMenu1"), this);
    RxPopupMenu1->setPaintedMargin(35, kProgramMargin, 20);
    RxPopupMenu1->setCursor(Qt::PointingHandCursor);
    RxPopupMenu2 = new PopupMenu(QStringLiteral("RxPopupMenu2"), this);
    RxPopupMenu2->setPaintedMargin(35, kPanelMargin, 20);
    RxPopupMenu2->setCursor(Qt::OpenHandCursor);
    RxPopupMenu3 = new PopupMenu(QStringLiteral("RxPopupMenu3"), this);
    RxPopupMenu3->setPaintedMargin(22, kLockerMargin, 12);
    RxPopupMenu4 = new PopupMenu(QStringLiteral("RxPopupMenu4"), this);
    RxPopupMenu4->setRaisedButtons(true);

    // tool(name) makes a handler that calls runWindowsTool only when the item is triggered; name
    // points to a string literal, so the captured pointer stays valid for the whole run.
    auto tool = [this](const char* name) { return [this, name] { runWindowsTool(QString::fromLatin1(name)); }; };
    // address(url) makes a handler that asks the shell to open the URL at trigger time and, when
    // that fails, shows the same missing-program message as runWindowsTool.
    auto address = [](const char* url) {
        return [url] {
            const QString target = QString::fromLatin1(url);
            if (!arkivo::platform::shell().open(target))
                arkivo::platform::dialogs().message(arkivo::platform::DesktopTools::missingText(target),
                                                    QStringLiteral("Arkivo-info"));
        };
    };
    // browser and mail are each built once and copied into rows of both the program menu and the
    // panel menu, so both menus behave the same for them.
    auto browser = address("http://");
    auto mail = address("mailto:vastaanottaja");
    // Both tools are started in turn; each one that fails shows its own message, so when both are
    // missing two boxes appear one after the other.
    auto scandisk = [this] {
        runWindowsTool(QStringLiteral("scandskw"));
        runWindowsTool(QStringLiteral("drwtsn32"));
    };

    // The row's name becomes the action's object name and also its key in m_marks.
    auto add = [this](QMenu* menu, const Item& item) {
        const QString caption = QString::fromUtf8(item.caption);
        // Only a caption of exactly "-" marks a separator; a caption that merely starts with a
        // dash stays text.
        const bool separator = caption == QLatin1String("-");
        // A separator is a line, without the dash of its caption.
        auto* action = new MarkAction(QString::fromLatin1(item.name), separator ? QString() : caption, this);
        action->setSeparator(separator);
        action->setShortCut(item.shortCut);
        // Separator rows carry an empty run, so no handler is connected for them.
        if (item.run)
            connect(action, &QAction::triggered, this, item.run);
        menu->addAction(action);
        m_marks.insert(action->objectName(), action);
        return action;
    };

    // Rows are added in array order, so this order is the order on screen from top to bottom.
    const Item program[] = {
        {"Internetselain2", "Win - Internet-selain", S + vkF(7), browser},
        {"Shkposti2", "Win - Sähköposti", S + vkF(6), mail},
        {"N11", "-", 0, {}},
        {"Rekisteri2", "Win - Rekisteri", S + vkF(5), tool("regedit")},
        {"Scandisk2", "Win - Scandisk/Dr. Watson", S + vkF(4), scandisk},
        {"Ohjauspaneeli2", "Win - Ohjauspaneeli", S + vkF(3), tool("control")},
        {"Resurssienhallinta2", "Win - Resurssienhallinta", S + vkF(2), tool("explorer")},
        {"N4", "-", 0, {}},
        {"CDsoitin1", "Win - CD-soitin", S + vkF(1), tool("cdplayer")},
        {"CDasemakiinni1", "AV - C&D-luukku kiinni", A + vkKey('D'), [this] { closeCdDoor(); }},
        {"CDasemaauki1", "AV - &CD-luukku auki", A + vkKey('C'), [this] { openCdDoor(); }},
        {"N18", "-", 0, {}},
        {"ArkivoNauhalaskuri1", "AV - Nauha&laskin", A + vkKey('L'), [this] { showTape(); }},
        {"Polttoainelaskuri1", "AV - Polttoainelaskin", C + vkKey('P'), [this] { openFuel(); }},
        {"Eurolaskuri1", "AV - Eurolaskin", C + vkKey('E'), [this] { openEuro(); }},
        {"N5", "-", 0, {}},
        {"ArkivoKalenteri1", "AV - Kalenteri", A + vkKey('K'), [this] { showCalendar(); }},
        {"Muistilappu21", "AV - Muistilappu2", C + vkKey('2'), [this] { showNote2(); }},
        {"Muistilappu11", "AV - Muistilappu1", C + vkKey('1'), [this] { showNote1(); }},
        {"Hertyskello1", "AV - Herätyskello", C + vkKey('H'), [this] { showAlarmClock(); }},
        {"Tarkistakellointernetist1", "AV - Tarkistuta Kello", kDel, [this] { checkClockNow(); }},
        {"N1", "-", 0, {}},
        {"Tuoesiinpiilosta1", "AV - Tuo esiin piilosta", 0, [this] { showPanel(); }},
        {"Piilota2", "AV - Piilota                 ", A + vkKey('H'), [this] { hidePanel(); }},
        {"Pienenn1", "AV - Pienennä ", A + vkKey('P'), [this] { minimiseApplication(); }},
        {"Sulje1", "AV - Sulje ohjelma", A + vkKey('S'), [this] { closeProgram(); }},
        {"N8", "-", 0, {}},
        {"AVVarmuuskopio2", "AV - Varmuuskopiointi", C + vkKey('V'), [this] { openBackup(); }},
        {"AVTetris2", "AV - Tetris", C + vkKey('T'), [this] { openTetris(); }},
        {"N10", "-", 0, {}},
        {"Muokkaavalikoita1", "AV - Asetukset", C + vkKey('A'), [this] { showSettings(); }},
        {"N9", "-", 0, {}},
    };
    for (const Item& item : program)
        add(RxPopupMenu1, item);
    // The clock-check item doubles as the mark the time window reads.
    mark(QStringLiteral("Tarkistakellointernetist1"))->setCheckable(true);

    // The panel menu repeats several program-menu tools with the same short-cut codes, for example
    // Shift+F7 for the browser in both menus.
    const Item panel[] = {
        {"Paint1", "Win - Paint", S + C + vkF(2), tool("pbrush")},
        {"Muistio1", "Win - Muistio", S + C + vkF(1), tool("notepad")},
        {"CDsoitin2", "Win - CD-soitin", S + vkF(1), tool("cdplayer")},
        {"N13", "-", 0, {}},
        {"Internetselain1", "Win - Internet-selain", S + vkF(7), browser},
        {"Shkposti1", "Win - Sähköposti", S + vkF(6), mail},
        {"Internet1", "Win - Internet-asetukset", S + vkF(8), tool("inetcpl.cpl")},
        {"N12", "-", 0, {}},
        {"DirectXasetukset1", "Win - DirectX-asetukset", S + C + vkF(5), tool("dxdiag")},
        {"Rekisteri1", "Win - Rekisteri", S + C + vkF(4), tool("regedit")},
        {"Jrjestelmnkokoonpanoeditori1", "Win - Kokoonpanoeditori", S + C + vkF(3), tool("sysedit")},
        {"ScanDisk1", "Win - ScanDisk/Dr. Watson", S + vkF(4), scandisk},
        {"Resurssienhallinta1", "Win - Resurssienhallinta", S + vkF(2), tool("explorer")},
        {"N17", "-", 0, {}},
        {"Lispoistasovellus1", "Win - Lisää/poista sovellus", S + vkF(10), tool("appwiz.cpl")},
        {"Jrjestelm1", "Win - Järjestelmä", S + vkF(9), tool("sysdm.cpl")},
        // Shift+F8 also belongs here; the Internet settings above, the first of the two, answer it.
        {"Nytt1", "Win - Näytön asetukset", S + vkF(8), tool("desk.cpl")},
        {"Kokoohjauspaneeli1", "Win - Ohjauspaneeli", S + vkF(3), tool("control")},
        {"N20", "-", 0, {}},
    };
    for (const Item& item : panel)
        add(RxPopupMenu2, item);

    // The locker submenu and its two marks.
    auto* lockMenu = new PopupMenu(QStringLiteral("AVNytnlukitus1Menu"), this);
    lockMenu->setTitle(QStringLiteral("AV - Näytönlukitsija"));
    // The item's caption is read back from the submenu's title, so the entry and the submenu show
    // the same text.
    auto* lockItem = new MarkAction(QStringLiteral("AVNytnlukitus1"), lockMenu->title(), this);
    lockItem->setMenu(lockMenu);
    // It stays hidden until setLockerInUse(true) shows it.
    lockItem->setVisible(false);
    RxPopupMenu2->addAction(lockItem);
    m_marks.insert(lockItem->objectName(), lockItem);
    auto* lukitaanEi = new MarkAction(QStringLiteral("LukitaanEi"), QStringLiteral("Ei lukita näyttöä automaattisesti"),
                                      this, true, true);
    auto* lukitaan = new MarkAction(QStringLiteral("Lukitaan"), QStringLiteral("Lukitaan näyttö automaattisesti"), this,
                                    true, false);
    lockMenu->addAction(lukitaanEi);
    lockMenu->addAction(lukitaan);
    m_marks.insert(lukitaanEi->objectName(), lukitaanEi);
    m_marks.insert(lukitaan->objectName(), lukitaan);
    // The two locker choices are kept exclusive by hand: each handler checks its own item and
    // unchecks the other, so choosing the already-checked one leaves the pair as it was.
    connect(lukitaanEi, &QAction::triggered, this, [lukitaan, lukitaanEi] {
        lukitaanEi->setChecked(true);
        lukitaan->setChecked(false);
    });
    connect(lukitaan, &QAction::triggered, this, [lukitaan, lukitaanEi] {
        // The note is shown every time automatic locking is chosen, even when it was already on,
        // and before the check marks change.
        arkivo::platform::dialogs().information(
            QStringLiteral("Jos kytket päälle automaattilukituksen, niin myös Arkivo-Ajanhallintaohjelma täytyy "
                           "kytkeä automaattikäynnistykselle, jotta lukitus toimisi tietokoneen käynnistyessä."));
        lukitaan->setChecked(true);
        lukitaanEi->setChecked(false);
    });

    // Marks that are never shown; only their check state counts.
    struct Hidden {
        const char* name;
        const char* caption;
        bool checked;
    };
    const Hidden hidden[] = {
        {"Lukitus", "Lukitus", true},
        {"AlarmIso", "AlarmIso", false},
        {"nimerkkitasatunnein1", "Äänimerkki tasatunnein", true},
        {"Einimerkki1", "Ei äänimerkkiä tasatunnein", false},
        {"Ohjelmankynnistysesille1", "Ohjelma käynnistyy työpöydälle", true},
        {"Ohjelmankynnistyspienennys", "Ohjelman käynnistys pienennettynä", false},
        {"Varmistus", "Varmistus", true},
    };
    // Each row becomes a checkable action that is added to the panel menu but kept invisible, so
    // the rest of the program reaches it only through m_marks.
    for (const Hidden& h : hidden) {
        auto* m = new MarkAction(QString::fromLatin1(h.name), QString::fromUtf8(h.caption), this, true, h.checked);
        m->setVisible(false);
        RxPopupMenu2->addAction(m);
        m_marks.insert(m->objectName(), m);
    }
    // One hidden mark per layout, named and captioned from the layout table; only layout 1 starts
    // checked, so layoutFromMarks gives 1 until another mark is checked.
    for (int n = 1; n <= 10; ++n) {
        const arkivo::app::Layout& l = arkivo::app::layout(n);
        auto* m = new MarkAction(QString::fromLatin1(l.mark), QString::fromUtf8(l.caption), this, true, n == 1);
        m->setVisible(false);
        RxPopupMenu2->addAction(m);
        m_marks.insert(m->objectName(), m);
    }

    // Appended after the hidden marks, so these rows follow them in the panel menu's action list.
    const Item panelTail[] = {
        {"AVVarmuuskopio1", "AV - Varmuuskopiointi", C + vkKey('V'), [this] { openBackup(); }},
        {"Piilota1", "AV - Tetris", C + vkKey('T'), [this] { openTetris(); }},
        {"N2", "-", 0, {}},
        {"MuokkaaWinvalikkoa1", "AV - Asetukset", C + vkKey('A'), [this] { showSettings(); }},
        {"N15", "-", 0, {}},
        {"N16", "-", 0, {}},
        {"N19", "-", 0, {}},
    };
    for (const Item& item : panelTail)
        add(RxPopupMenu2, item);
    // These two calls must follow the tail loop: setMenuItemVisible looks the item up through
    // mark() and does nothing when no action is registered under that name yet.
    setMenuItemVisible(arkivo::MenuItem::PanelLine5, false);
    setMenuItemVisible(arkivo::MenuItem::PanelLine6, false);

    // The locker rows go into menu 3, the one with the red margin.
    const Item locker[] = {
        {"N3", "-", 0, {}},
        {"Asetuksetsivu1", "Näytönlukituksen Asetukset-sivu", S + C + vkF(9), [this] { openLockerSettings(); }},
        {"TietojaAsetuksetsivusta1", "Tietoja Asetukset-sivusta", S + C + vkF(10),
         [] {
             arkivo::platform::dialogs().information(QStringLiteral(
                 "Näytönlukitsijan Asetukset-sivulla voit tarkistaa hälytysten lokikirjan, muuttaa puhelinhälytyksen "
                 "asetuksia, vaihtaa salasanaa, kytkeä ViestiLapun sekä muokata kellon ulkoasua."));
         }},
        {"N6", "-", 0, {}},
        {"Lukitsenyttheti2", "Lukitse näyttö heti", S + C + vkF(11), [this] { lockNow(false); }},
        {"Tietojanytnlukitsemisesta1", "Tietoja näytön lukitsemisesta", S + C + vkF(12),
         [] {
             arkivo::platform::dialogs().information(QStringLiteral(
                 "Voit lukita näytön tästä valikosta tai klikkaamalla hiiren vasemmalla painikkeella Windowsin "
                 "tehtäväpalkissa olevaa punaista käsi-ikonia (salasana täytyy olla kirjoitettuna tietokoneen "
                 "muistiin Asetukset-sivulla)."));
         }},
        {"N7", "-", 0, {}},
    };
    for (const Item& item : locker)
        add(RxPopupMenu3, item);

    // Menu 4 repeats the three calculator actions of the program menu, with the same short-cut
    // codes and handlers.
    const Item calculators[] = {
        {"Nauhalaskin1", "Nauhalaskin", A + vkKey('L'), [this] { showTape(); }},
        {"Eurolaskin1", "Eurolaskin", C + vkKey('E'), [this] { openEuro(); }},
        {"Polttoainelaskin1", "Polttoainelaskin", C + vkKey('P'), [this] { openFuel(); }},
    };
    for (const Item& item : calculators)
        add(RxPopupMenu4, item);
}

// A null menu is ignored. popup() shows the menu at the given point and returns at once, so the
// chosen item's handler runs later from the event loop.
void TForm1::showPanelMenu(QMenu* menu, const QPoint& at) {
    if (menu)
        menu->popup(at);
}
