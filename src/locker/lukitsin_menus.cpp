// The locker's settings menu and clock-look menu.
#include "locker/lukitsin.h"

#include "controls/analog_clock.h"
#include "controls/mark_action.h"
#include "controls/popup_menu.h"
#include "locker/screen_seal.h"
#include "locker/telefon.h"
#include "platform/dialogs.h"
#include "platform/services.h"

#include <QMenu>
#include <QTimer>

using namespace arkivo;
using controls::AnalogClock;
using controls::MarkAction;

namespace {

// A 35-pixel margin shading from `base` with "Arkivo" upward in bold 20-point Arial.
QMenu* marginMenu(const QString& name, const QColor& base, QWidget* parent) {
    // Returns the menu as a plain QMenu, so callers reach it only through QMenu's own interface.
    auto* menu = new controls::PopupMenu(name, parent);
    menu->setPaintedMargin(35, base, 20);
    return menu;
}

// Creates the mark under `owner` with `name` as its object name, adds it to `menu` and hands it
// back so the caller can keep it in a member for choose().
MarkAction* mark(const char* name, const QString& caption, QMenu* menu, QWidget* owner, bool checked) {
    auto* m = new MarkAction(QString::fromLatin1(name), caption, owner, true, checked);
    menu->addAction(m);
    return m;
}

// The connection is made with `context` as receiver, so Qt drops it when `context` is destroyed
// and `run` is not called after that.
QAction* item(QMenu* menu, const QString& caption, QObject* context, std::function<void()> run) {
    QAction* a = menu->addAction(caption);
    QObject::connect(a, &QAction::triggered, context, std::move(run));
    return a;
}

// Texts are passed as UTF-8 because the Finnish messages contain ä and ö.
void info(const char* text) {
    platform::dialogs().information(QString::fromUtf8(text));
}

} // namespace

// Keeps a radio group by hand: only `chosen` ends checked. For example, choose({ni1,
// Pulssitaajuus1}, Pulssitaajuus1) unchecks ni1. If `chosen` is not in `group`, every mark ends
// unchecked.
void TLukitsin::choose(const std::initializer_list<MarkAction*>& group, MarkAction* chosen) {
    for (MarkAction* m : group)
        m->setChecked(m == chosen);
}

// The starting checks (tone dialling, ordinary modem, Com2) match TTelefon's defaults (dmTone,
// empty init string, COM2). Nothing pushes them to Puh until an item is clicked, so if one side
// changes, the other must change with it.
void TLukitsin::buildSettingsMenu() {
    m_settingsMenu = marginMenu(QStringLiteral("AsetusValikko"), QColor(0, 0xff, 0), this);

    QMenu* line = m_settingsMenu->addMenu(QStringLiteral("P&uhelinlinja"));
    ni1 = mark("ni1", QStringLiteral("Äänitaajuus"), line, this, true);
    Pulssitaajuus1 = mark("Pulssitaajuus1", QStringLiteral("Pulssitaajuus"), line, this, false);
    // Each item both fixes the checks of its pair and changes Puh. The new method is read by
    // dialCommand() at the next dial.
    connect(ni1, &QAction::triggered, this, [this] {
        choose({ni1, Pulssitaajuus1}, ni1);
        Puh->setDMethod(TTelefon::dmTone);
    });
    connect(Pulssitaajuus1, &QAction::triggered, this, [this] {
        choose({ni1, Pulssitaajuus1}, Pulssitaajuus1);
        Puh->setDMethod(TTelefon::dmPulse);
    });

    QMenu* model = m_settingsMenu->addMenu(QStringLiteral("Modeemin/ISDN:n malli"));
    Hyvmodeemi1 = mark("Hyvmodeemi1", QStringLiteral("Tavallinen modeemi/isdn"), model, this, true);
    Atx21 = mark("Atx21", QStringLiteral("Atx2"), model, this, false);
    connect(Hyvmodeemi1, &QAction::triggered, this, [this] {
        choose({Hyvmodeemi1, Atx21}, Hyvmodeemi1);
        // An empty init string makes Dial() skip the init line altogether.
        Puh->setInitStr(QString());
    });
    connect(Atx21, &QAction::triggered, this, [this] {
        choose({Hyvmodeemi1, Atx21}, Atx21);
        // "ATX2" is sent, followed by CR LF, before each dial command.
        Puh->setInitStr(QStringLiteral("ATX2"));
    });
    model->addSeparator();
    item(model, QStringLiteral("Tietoja modeemin/isdn:n mallista"), this, [] {
        info("Jos modeemi/isdn ei osaa avata puhelua, niin kokeile vaihtaa asetus Atx2:ksi. Ohjelma on "
             "käynnistettävä uudelleen, jotta toiminto aktivoituisi.");
    });

    QMenu* port = m_settingsMenu->addMenu(QStringLiteral("Modeemin/ISDN:n portti"));
    // Object names for the four port marks. Index i is both the caption number minus one (i = 0
    // gives "Com1") and the TCPort value.
    const char* names[] = {"Com11", "Com21", "Com31", "Com41"};
    for (int i = 0; i < 4; ++i)
        m_com[i] = mark(names[i], QStringLiteral("Com%1").arg(i + 1), port, this, i == 1);
    for (int i = 0; i < 4; ++i)
        connect(m_com[i], &QAction::triggered, this, [this, i] {
            choose({m_com[0], m_com[1], m_com[2], m_com[3]}, m_com[i]);
            Puh->setCPort(TTelefon::TCPort(i));
        });
    port->addSeparator();
    item(port, QStringLiteral("Tietoja modeemin/isdn:n portista"), this, [] {
        info("Yleensä porttina on Com2. Jos joudut vaihtamaan porttia, on ohjelma käynnistettävä uudelleen, jotta "
             "toiminto aktivoituisi.");
    });

    m_settingsMenu->addSeparator();
    item(m_settingsMenu, QStringLiteral("Aseta hälytyksen puhelinnumero"), this, [this] { m_engine.showPhoneBox(); });
    item(m_settingsMenu, QStringLiteral("Tietoja hälytyksen asetuksista"), this, [] {
        info("Aseta puhelinnumero, johon hälytys soitetaan. Kirjoita puhelinnumerot yhteen jonoon (malli: "
             "0400123456). Kokeile hälytystä oletusasetuksilla (ne toimivat useimmissa tietokoneissa) klikkaamalla "
             "punaista käsi-ikonia tai kirjoittamalla väärä salasana.");
    });
    m_settingsMenu->addSeparator();
    item(m_settingsMenu, QStringLiteral("Tarkista murtoyritysten Lokikirja"), this, [this] { openLog(); });
    item(m_settingsMenu, QStringLiteral("ViestiLappu"), this, [this] { m_engine.showNoteEditor(); });
    m_settingsMenu->addSeparator();
    item(m_settingsMenu, QStringLiteral("Sulje Näytönlukitsija"), this, [this] { close(); });
}

// Builds the blue-margined clock menu. `group` makes the radio sub-menus and `color` makes the
// colour items; all of them act on RxClock1.
void TLukitsin::buildClockMenu() {
    m_clockMenu = marginMenu(QStringLiteral("KelloValikko"), QColor(0, 0, 0xff), this);
    // `captions` must have at least as many entries as `names`, because captions[i] is read for
    // each name. `checked` is the index marked at start, and `apply` receives the index of the
    // clicked item.
    auto group = [this](const QString& title, std::initializer_list<const char*> names, QStringList captions,
                        int checked, std::function<void(int)> apply) {
        QMenu* sub = m_clockMenu->addMenu(title);
        QList<MarkAction*> marks;
        int i = 0;
        for (const char* name : names)
            marks << mark(name, captions[i], sub, this, i == checked), ++i;
        for (int n = 0; n < marks.size(); ++n)
            connect(marks[n], &QAction::triggered, this, [marks, n, apply] {
                for (MarkAction* m : marks)
                    m->setChecked(m == marks[n]);
                apply(n);
            });
    };
    const QStringList bevels{QStringLiteral("Korotettu"), QStringLiteral("Laskettu"), QStringLiteral("Ei mitään")};
    // Maps a caption index to a bevel: 0 is raised, 1 lowered, 2 none. The array is copied into
    // each lambda that captures it.
    const AnalogClock::TPanelBevel bevelOf[] = {AnalogClock::bvRaised, AnalogClock::bvLowered, AnalogClock::bvNone};
    // Start index 2 only marks "Ei mitään"; the clock itself is not set here.
    group(QStringLiteral("Kehyksen sisäviiste"), {"Korotettu1", "Laskettu1", "Eimitn1"}, bevels, 2,
          [this, bevelOf](int n) { RxClock1->setBevelInner(bevelOf[n]); });
    group(QStringLiteral("Kehyksen ulkoviiste"), {"Korotettu2", "Laskettu2", "Eimitn2"}, bevels, 2,
          [this, bevelOf](int n) { RxClock1->setBevelOuter(bevelOf[n]); });
    group(QStringLiteral("Kehyksen viisteen leveys"), {"N11", "N21", "N31", "N41", "N51"},
          {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}, 0,
          [this](int n) { RxClock1->setBevelWidth(n + 1); });
    group(QStringLiteral("Kehyksen leveys"), {"N02", "N12", "N22", "N32", "N42", "N52"},
          {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
           QStringLiteral("5")},
          0, [this](int n) { RxClock1->setBorderWidth(n); });
    group(QStringLiteral("Kehyksen tyyli"), {"Korostettu1", "Eimitn3"},
          {QStringLiteral("Korostettu"), QStringLiteral("Ei mitään")}, 1,
          [this](int n) { RxClock1->setBorderStyle(n == 0 ? AnalogClock::bsSingle : AnalogClock::bsNone); });
    m_clockMenu->addSeparator();
    // `current` is read at click time, so the dialog opens on the clock's present colour. When
    // chooseColor returns no colour, `set` is not called.
    auto color = [this](const QString& caption, std::function<QColor()> current, std::function<void(QColor)> set) {
        item(m_clockMenu, caption, this, [current, set] {
            if (const std::optional<QColor> c = platform::dialogs().chooseColor(current()))
                set(*c);
        });
    };
    color(
        QStringLiteral("Taustan värivalikko"), [this] { return RxClock1->color(); },
        [this](QColor c) { RxClock1->setColor(c); });
    color(
        QStringLiteral("Viisarien värivalikko"), [this] { return RxClock1->handsColor(); },
        [this](QColor c) { RxClock1->setHandsColor(c); });
    color(
        QStringLiteral("Neliöiden värivalikko"), [this] { return RxClock1->dotsColor(); },
        [this](QColor c) { RxClock1->setDotsColor(c); });
    // The grabs go with a closed pop-up; take them back at once.
    for (QMenu* menu : {m_clockMenu, m_settingsMenu})
        connect(menu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, [this] { m_seal->keep(); }); });
}
