// The dialog's first three pages: actions, layouts and the menus' items.

#include "settings/settings_dialog.h"

#include "controls/push_button.h"
#include "platform/clock.h"
#include "settings/settings_widgets.h"
#include "sound/nuotit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

using namespace arkivo;
using arkivo::PanelMark;
using settings::group;
using settings::radioButton;

namespace {

// One menu check box: object name, caption, item and starting state.
struct MenuBox {
    const char* name;
    const char* caption;
    // Kept on the box as an int "item" property, which MenuCheckBoxClick turns back into a
    // MenuItem.
    MenuItem item; // the governed menu item
    // In the tables below, only the last two panel separators start unchecked.
    bool checked = true;
};

// Program menu column: the tray icon's menu.
const MenuBox kProgramBoxes[] = {
    {"CheckBox25", "Win - Internet-selain", MenuItem::ProgramBrowser},
    {"CheckBox26", "Win - Sähköposti", MenuItem::ProgramMail},
    {"CheckBox27", "-viiva-", MenuItem::ProgramLine1},
    {"CheckBox28", "Win - Rekisteri", MenuItem::ProgramRegistry},
    {"CheckBox29", "Win - Scandisk", MenuItem::ProgramScandisk},
    {"CheckBox30", "Win - Ohjauspaneeli", MenuItem::ProgramControls},
    {"CheckBox31", "Win - Resurssienhallinta", MenuItem::ProgramExplorer},
    {"CheckBox32", "-viiva-", MenuItem::ProgramLine2},
    {"CheckBox33", "Win - CD-soitin", MenuItem::ProgramCdPlayer},
    {"CheckBox34", "AV - CD-luukku kiinni", MenuItem::ProgramCdClose},
    {"CheckBox35", "AV - CD-luukku auki", MenuItem::ProgramCdOpen},
    {"CheckBox36", "-viiva-", MenuItem::ProgramLine3},
    {"CheckBox37", "AV - Nauhalaskin", MenuItem::ProgramTape},
    {"CheckBox38", "AV - Polttoainelaskin", MenuItem::ProgramFuel},
    {"CheckBox39", "AV - Eurolaskin", MenuItem::ProgramEuro},
    {"CheckBox40", "-viiva-", MenuItem::ProgramLine4},
    {"CheckBox41", "AV - Kalenteri", MenuItem::ProgramCalendar},
    {"CheckBox42", "AV - Muistilappu2", MenuItem::ProgramNote2},
    {"CheckBox43", "AV - Muistilappu1", MenuItem::ProgramNote1},
    {"CheckBox44", "AV - Herätyskello", MenuItem::ProgramAlarmClock},
    {"CheckBox45", "AV - Tarkistuta Kello", MenuItem::ProgramTimeCheck},
    {"CheckBox46", "-viiva-", MenuItem::ProgramLine5},
    {"CheckBox47", "AV - Tuo esiin piilosta", MenuItem::ProgramShow},
    {"CheckBox48", "AV - Piilota", MenuItem::ProgramHide},
    {"CheckBox49", "AV - Pienennä ", MenuItem::ProgramMinimise},
    {"CheckBox50", "AV - Sulje ohjelma", MenuItem::ProgramQuit},
    {"CheckBox53", "-viiva-", MenuItem::ProgramLine6},
    {"CheckBox20", "AV - Tetris", MenuItem::ProgramTetris},
    {"CheckBox21", "AV - Varmuuskopiointi", MenuItem::ProgramBackup},
};

// Panel menu column: the panel's right-click menu.
const MenuBox kPanelBoxes[] = {
    {"CheckBox1", "Win - Paint", MenuItem::PanelPaint},
    {"CheckBox2", "Win - Muistio", MenuItem::PanelNotepad},
    {"CheckBox3", "Win - CD-soitin", MenuItem::PanelCdPlayer},
    {"CheckBox4", "-viiva-", MenuItem::PanelLine1},
    {"CheckBox5", "Win - Internet-selain", MenuItem::PanelBrowser},
    {"CheckBox6", "Win - Sähköposti", MenuItem::PanelMail},
    {"CheckBox7", "Win - Internet-asetukset", MenuItem::PanelInternet},
    {"CheckBox8", "-viiva-", MenuItem::PanelLine2},
    {"CheckBox9", "Win - DirectX-asetukset", MenuItem::PanelDirectX},
    {"CheckBox10", "Win - Rekisteri", MenuItem::PanelRegistry},
    {"CheckBox11", "Win - Kokoonpanoeditori", MenuItem::PanelConfigEditor},
    {"CheckBox12", "Win - ScanDisk", MenuItem::PanelScandisk},
    {"CheckBox13", "Win - Resurssienhallinta", MenuItem::PanelExplorer},
    {"CheckBox14", "-viiva-", MenuItem::PanelLine3},
    {"CheckBox15", "Win - Lisää/poista sovellus", MenuItem::PanelAddRemove},
    {"CheckBox16", "Win - Järjestelmä", MenuItem::PanelSystem},
    {"CheckBox17", "Win - Näytön asetukset", MenuItem::PanelDisplay},
    {"CheckBox18", "Win - Ohjauspaneeli", MenuItem::PanelControls},
    {"CheckBox19", "-viiva-", MenuItem::PanelLine4},
    {"CheckBox23", "AV - Tetris", MenuItem::PanelTetris},
    {"CheckBox24", "AV - Varmuuskopiointi", MenuItem::PanelBackup},
    {"CheckBox51", "-viiva-", MenuItem::PanelLine5, false},
    {"CheckBox52", "-viiva-", MenuItem::PanelLine6, false},
};

// Ten captions; the radio for layout n (1 to 10) reads entry n − 1, and n itself goes to
// applyLayout.
const char* const kLayoutCaptions[] = {"Oletuskokoonpano",
                                       "ML1, ML2, H-klo, Pvm+klo, CD, Kalenteri",
                                       "ML1, ML2, H-klo, Pvm+klo, Kalenteri, Laskimet",
                                       "ML1, H-klo, Pvm+klo, CD, Kalenteri, Laskimet",
                                       "H-klo, Pvm+klo, Kalenteri, Laskimet",
                                       "Pvm+klo, Kalenteri, Laskimet",
                                       "Pvm+klo, CD, Kalenteri, Laskimet",
                                       "Pvm+klo, CD, Kalenteri ",
                                       "Pvm+klo, CD, Laskimet",
                                       "Pvm+klo, CD"};

// Wraps a page's content without a frame; being resizable, the content fills the area's width and
// scrolls only vertically when tall.
QScrollArea* scrolling(QWidget* content) {
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

// Binds a no-argument member handler to a radio's toggled signal through a member pointer.
void TForm3::connectRadio(QRadioButton* button, void (TForm3::*handler)()) {
    // A radio's click runs when it becomes checked, by the user or by loading.
    connect(button, &QRadioButton::toggled, this, [this, handler](bool on) {
        if (on)
            (this->*handler)();
    });
}

// Builds the actions page as scrolling groups of radio pairs and wires each choice to the panel.
QWidget* TForm3::buildActionsPage() {
    auto* page = new QWidget;
    QBoxLayout* outer = addPage(page, QStringLiteral("Muokkaa ohjelman toimintoja"), "Toiminnot");
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(QStringLiteral("HUOM! Välilehdet näppäimistöltä painikkeista F2 - F8")));

    // Pairs a new dialog-owned button group with a box; only the start box's first pair uses it.
    auto pair = [this](QGroupBox* box) {
        auto* g = new QButtonGroup(this);
        return std::pair{g, box};
    };
    // The start box holds three independent pairs. Each pair has its own QButtonGroup, and
    // auto-exclusivity does not apply to grouped buttons, so checking one pair leaves the other
    // two alone.
    QGroupBox* start = group(QStringLiteral("Ohjelman käynnistys"), v);
    auto [g1, b1] = pair(start);
    QRadioButton* automatic = radioButton("Automatic", QStringLiteral("&Automaattinen käynnistys  "), g1, b1);
    QRadioButton* automaticEi =
        radioButton("AutomaticEi", QStringLiteral("&Ei automaattista käynnistystä"), g1, b1, true);
    auto* g2 = new QButtonGroup(this);
    QRadioButton* startIso =
        radioButton("StartIso", QStringLiteral("&Windowsin työpöydälle näkyviin"), g2, start, true);
    QRadioButton* startPieni =
        radioButton("StartPieni", QStringLiteral("&Pienennettynä Windowsin tehtäväpalkkiin"), g2, start);
    auto* g3 = new QButtonGroup(this);
    radioButton("StayOnTop", QStringLiteral("Aina ty&öpöydän päällimmäisenä"), g3, start);
    radioButton("StayOnTopNo", QStringLiteral("Alimmaiseksi ei aktii&visena"), g3, start, true);

    QGroupBox* locker = group(QStringLiteral("Näytönlukitsija"), v);
    auto* g4 = new QButtonGroup(this);
    // Lukitaan/LukitaanEi and LukitsijaPoista/LukitsijaOta are separate groups in one box.
    // LukitaanClick and LukitsijaPoistaClick keep them consistent, for example switching to
    // LukitaanEi when the locker is removed.
    QRadioButton* lukitaan = radioButton("Lukitaan", QStringLiteral("&Lukitse näyttö automaattisesti"), g4, locker);
    QRadioButton* lukitaanEi =
        radioButton("LukitaanEi", QStringLiteral("Ei l&ukita näyttöä automaattisesti"), g4, locker, true);
    auto* g5 = new QButtonGroup(this);
    QRadioButton* poista = radioButton("LukitsijaPoista", QStringLiteral("Poista &Näytönlukitsija "), g5, locker);
    QRadioButton* ota = radioButton("LukitsijaOta", QStringLiteral("Ota &käyttöön Näytönlukitsija"), g5, locker, true);

    QGroupBox* chime = group(QStringLiteral("Tasatuntiäänimerkki"), v);
    auto* g6 = new QButtonGroup(this);
    // All three chime choices share one group, so exactly one is checked at a time.
    QRadioButton* sound1 = radioButton("Alarm60min", QStringLiteral("Ääni &1"), g6, chime, true);
    QRadioButton* noChime = radioButton("Alarm60minEi", QStringLiteral("Ei &äänimerkkiä tasatunnein"), g6, chime);
    QRadioButton* sound2 = radioButton("Alarm60minIso", QStringLiteral("Ääni &2"), g6, chime);

    QGroupBox* seconds = group(QStringLiteral("Käyttöpaneelin kellon sekunnit"), v);
    auto* g7 = new QButtonGroup(this);
    QRadioButton* sekunnit = radioButton("Sekunnit", QStringLiteral("Kelloon &sekunnit"), g7, seconds, true);
    QRadioButton* sekunnitEi = radioButton("SekunnitEi", QStringLiteral("Po&ista kellon sekunnit"), g7, seconds);

    QGroupBox* tray = group(QStringLiteral("Tarjotinikonin animaatio"), v);
    auto* g8 = new QButtonGroup(this);
    QRadioButton* animaatio = radioButton("Animaatio", QStringLiteral("Ani&maatio päälle"), g8, tray);
    QRadioButton* animaatioEi = radioButton("AnimaatioEi", QStringLiteral("Ei animaa&tiota"), g8, tray, true);

    QGroupBox* handle = group(QStringLiteral("Hiirikahvan käyttöohje"), v);
    QPushButton* show =
        controls::makeButton(handle, QStringLiteral("&Näytä ohjeet Käyttöpaneelissa"),
                             {.name = QStringLiteral("KamButton13"),
                              .hint = QStringLiteral("Käynnistä tästä animoitu Hiirikahvan käyttöohje")});
    handle->layout()->addWidget(show);
    outer->addWidget(scrolling(content), 1);

    // The m_panel check happens each time the returned function runs, not when it is built, so a
    // panel set later is still reached.
    auto onPanel = [this](auto call) {
        return [this, call] {
            if (m_panel)
                call(*m_panel);
        };
    };
    // The initializer_list is copied into a vector because its backing array would not outlive
    // this call, while the returned function runs on later clicks.
    auto marks = [](std::initializer_list<std::pair<PanelMark, bool>> list) {
        return [list = std::vector<std::pair<PanelMark, bool>>(list)](settings::PanelSettings& p) {
            for (const auto& [mark, on] : list)
                p.setMarkChecked(mark, on);
        };
    };
    // Checking Automatic stores the running program's path as the start entry; AutomaticEi below
    // stores an empty string.
    connect(automatic, &QRadioButton::toggled, this, [this](bool on) {
        if (on && m_panel)
            m_panel->setStartEntry(QCoreApplication::applicationFilePath());
    });
    connect(automaticEi, &QRadioButton::toggled, this, [this](bool on) {
        if (on && m_panel)
            m_panel->setStartEntry(QString());
    });
    // Runs the action only when the radio becomes checked, never when it is unchecked.
    auto onChecked = [this](QRadioButton* r, std::function<void()> run) {
        connect(r, &QRadioButton::toggled, this, [run](bool on) {
            if (on)
                run();
        });
    };
    // The two start marks are always set to opposite values.
    onChecked(startIso, onPanel(marks({{PanelMark::StartMinimised, false}, {PanelMark::StartOnDesktop, true}})));
    onChecked(startPieni, onPanel(marks({{PanelMark::StartMinimised, true}, {PanelMark::StartOnDesktop, false}})));
    // LukitaanClick also checks Automatic, or, when the locker is removed, falls back to
    // LukitaanEi.
    connectRadio(lukitaan, &TForm3::LukitaanClick);
    onChecked(lukitaanEi, onPanel(marks({{PanelMark::NoLockAtStart, true}, {PanelMark::LockAtStart, false}})));
    connectRadio(poista, &TForm3::LukitsijaPoistaClick);
    onChecked(ota, onPanel([](settings::PanelSettings& p) { p.setLockerInUse(true); }));
    // Each chime choice sets exactly one of the three chime marks true before applyChimeMarks.
    onChecked(sound1, [this, marks] {
        if (!m_panel)
            return;
        marks({{PanelMark::ChimeSound1, true}, {PanelMark::NoChime, false}, {PanelMark::ChimeSound2, false}})(*m_panel);
        m_panel->applyChimeMarks();
        // When the user picks this, not during loading, four default beeps play with Delay(100)
        // after each.
        if (!m_loading)
            for (int i = 0; i < 4; ++i) {
                sound::DefaultBeep();
                platform::Delay(100);
            }
    });
    onChecked(
        noChime, onPanel([marks](settings::PanelSettings& p) {
            marks({{PanelMark::NoChime, true}, {PanelMark::ChimeSound1, false}, {PanelMark::ChimeSound2, false}})(p);
            p.applyChimeMarks();
        }));
    // Plays the third tune field, so buildTunesPage must already have filled m_tuneEdits before a
    // user click can reach this.
    onChecked(sound2, [this, marks] {
        if (!m_panel)
            return;
        marks({{PanelMark::ChimeSound2, true}, {PanelMark::ChimeSound1, false}, {PanelMark::NoChime, false}})(*m_panel);
        m_panel->applyChimeMarks();
        if (!m_loading)
            sound::PlayNotationReported(m_tuneEdits[2]->text());
    });
    // Both clock formats are nine characters long and differ only at the end, "tt" against " t".
    onChecked(sekunnit, onPanel([](settings::PanelSettings& p) { p.setClockFormat(QStringLiteral("ddddd  tt")); }));
    onChecked(sekunnitEi, onPanel([](settings::PanelSettings& p) { p.setClockFormat(QStringLiteral("ddddd   t")); }));
    onChecked(animaatio, onPanel([](settings::PanelSettings& p) { p.setTrayAnimation(true); }));
    onChecked(animaatioEi, onPanel([](settings::PanelSettings& p) { p.setTrayAnimation(false); }));
    // Resets the handle before restarting the help animation on the panel.
    connect(show, &QPushButton::clicked, this, [this] {
        NaytaEiOhjeClick();
        if (m_panel)
            m_panel->restartHelpAnimation();
    });
    return page;
}

QWidget* TForm3::buildLayoutsPage() {
    auto* page = new QWidget;
    QBoxLayout* outer = addPage(page, QStringLiteral("Valitse sopiva kokoonpano"), "Kokoonpanot");
    auto* box = new QGroupBox;
    box->setLayout(new QVBoxLayout);
    auto* exclusive = new QButtonGroup(this);
    // Radios Koko1 to Koko10; only the first starts checked, set before its toggled connection, so
    // building applies no layout.
    for (int n = 1; n <= 10; ++n) {
        const QByteArray name = "Koko" + QByteArray::number(n);
        QRadioButton* r =
            radioButton(name.constData(), QString::fromUtf8(kLayoutCaptions[n - 1]), exclusive, box, n == 1);
        connect(r, &QRadioButton::toggled, this, [this, n](bool on) {
            if (on)
                KokoClick(n);
        });
    }
    outer->addWidget(box);
    outer->addStretch(1);
    return page;
}

// Builds two scrolling check-box columns, one for the tray icon's menu and one for the panel's
// menu.
QWidget* TForm3::buildMenusPage() {
    auto* page = new QWidget;
    QBoxLayout* outer = addPage(page, QStringLiteral("Valikoiden muokkaus"), "Valikoidenmuokkaus");
    auto* columns = new QHBoxLayout;
    // Generic over the table, so both MenuBox arrays share one builder.
    auto column = [this, columns](const QString& title, const QString& hint, const auto& boxes) {
        auto* v = new QVBoxLayout;
        auto* head = new QLabel(title);
        // The header's object name depends on which column title it carries.
        head->setObjectName(title == QLatin1String("Tarjotinikoni") ? QStringLiteral("HeaderProgram")
                                                                    : QStringLiteral("HeaderPanel"));
        head->setToolTip(hint);
        head->setAlignment(Qt::AlignCenter);
        head->setMargin(3);
        // A gradient header per column, navy to blue.
        head->setStyleSheet(QStringLiteral("color: white; font-weight: bold; background: qlineargradient(x1:0, y1:0, "
                                           "x2:1, y2:0, stop:0 #000080, stop:1 #4040ff);"));
        v->addWidget(head);
        auto* list = new QWidget;
        auto* l = new QVBoxLayout(list);
        l->setContentsMargins(2, 2, 2, 2);
        l->setSpacing(0);
        for (const MenuBox& m : boxes) {
            auto* box = new QCheckBox(QString::fromUtf8(m.caption), list);
            box->setObjectName(QString::fromLatin1(m.name));
            box->setProperty("item", int(m.item));
            box->setToolTip(hint);
            // The starting state comes from the table before the toggled connection, so building
            // sends nothing to the panel.
            box->setChecked(m.checked);
            connect(box, &QCheckBox::toggled, this, [this, box] { MenuCheckBoxClick(box); });
            l->addWidget(box);
            // m_menuBoxes collects the program column first, then the panel column.
            m_menuBoxes << box;
        }
        l->addStretch(1);
        v->addWidget(scrolling(list), 1);
        columns->addLayout(v, 1);
    };
    column(QStringLiteral("Tarjotinikoni"),
           QStringLiteral("Windowsin tehtäväpalkin tarjotinosassa olevasta käsi-ikonista hiiren oikealla painikkeella "
                          "avautuva valikko"),
           kProgramBoxes);
    column(QStringLiteral("Käyttöpaneeli"),
           QStringLiteral("Käyttöpaneelista hiiren oikealla painikkeella avautuva valikko"), kPanelBoxes);
    outer->addLayout(columns, 1);
    return page;
}
