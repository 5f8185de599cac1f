// The tape calculator's menus and toolbar commands: colours, fonts, the two
// layouts, tape mode, save, print and the other two calculators.
#include "nauhalaskukone.h"

#include "calculators/euro_form.h"
#include "calculators/keypad_button.h"
#include "calculators/polttoaine.h"
#include "calculators/tape_controls.h"
#include "calculators/tape_view.h"
#include "common/note_file.h"
#include "controls/mark_action.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/services.h"
#include "settings/file_dialog_memory.h"
#include "settings/print_with_setup.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QShortcut>
#include <QTextDocument>

#include <memory>

using namespace arkivo::calculators;
using arkivo::controls::MarkAction;
namespace platform = arkivo::platform;

namespace {

// Shown just before the tape's font dialog opens.
const QString kTapeFontInfo = QStringLiteral(
    "Jotta desimaalien linjat pysyvät suorassa, niin fontin kaikki merkit täytyy olla yhtä leveitä. Tällaisia "
    "fontteja ovat esim: Courier, Courier New, Andale Mono, Fixedsys ja Lucida Console.");

// One row per toolbar button, for the wide and narrow layouts. applyToolbarLayout matches rows to
// m_toolbar by index, so the two must be in the same order, and m_toolbar may not hold more
// buttons than there are rows.
struct ToolbarPlace {
    const char* wideCaption;
    const char* narrowCaption;
    int wideLeft, wideWidth, narrowLeft, narrowWidth;
};
// Tallenna, Tulosta, Värit, Fontit, Ohje, Eurolaskin, Polttoainelaskin.
const ToolbarPlace kToolbarPlaces[] = {
    {"&Tallenna", "&T", 4, 68, 3, 30},
    {"T&ulosta", "T&u", 75, 64, 36, 36},
    {"V&ärit", "V&ä", 142, 50, 74, 36},
    {"&Fontit", "&F", 195, 55, 113, 32},
    {"Ohje F1", "F1", 254, 58, 147, 36},
    {"&Eurolaskin", "&Eu", 314, 60, 186, 19},
    {"&Polttoainelaskin", "&Po", 378, 84, 205, 19},
};

} // namespace

// This dereferences the toolbar buttons and Nauha, so those must already exist. Each toolbar click
// opens its menu at an offset from the window's corner.
void TNauhalaskukone::buildMenus() {
    buildColorMenu();
    buildFontMenu();
    buildTapeMenu();
    connect(Nappi_Tallenna, &QToolButton::clicked, this, &TNauhalaskukone::Nappi_TallennaClick);
    connect(Nappi_Tulosta, &QToolButton::clicked, this, &TNauhalaskukone::Paivays2Click);
    connect(Nappi_Varit, &QToolButton::clicked, this, [this] { popUp(PopupMenu2, 140, 50); });
    connect(Nappi_Fontit, &QToolButton::clicked, this, [this] { popUp(PopupMenu3, 192, 50); });
    connect(Nappi_Ohje, &QToolButton::clicked, this, [] { platform::help().show(QStringLiteral("Nauhalaskin")); });
    // "Ohje F1" has no letter of its own in the caption; Alt+H is its key.
    auto* helpKey = new QShortcut(QKeySequence(QStringLiteral("Alt+H")), this);
    // The shortcut clicks the button, so help opens through the same clicked connection as the
    // mouse.
    connect(helpKey, &QShortcut::activated, Nappi_Ohje, &QToolButton::click);
    connect(Nappi_Eurolaskin, &QToolButton::clicked, this, &TNauhalaskukone::openEuroCalculator);
    connect(Nappi_Polttoainelaskin, &QToolButton::clicked, this, &TNauhalaskukone::openFuelCalculator);
    // A right-click on the tape opens the tape menu at the point the tape reports, not at a fixed
    // offset.
    connect(Nauha, &TapeView::rightClicked, this, [this](const QPoint& at) { PopupMenu4->popup(at); });
}

// The offset is measured from the frame's top-left corner. For example, Värit opens its menu 140
// right and 50 down from there, and Ctrl+V uses 10, 10.
void TNauhalaskukone::popUp(QMenu* menu, int dx, int dy) {
    menu->popup(frameGeometry().topLeft() + QPoint(dx, dy));
}

// When the dialog returns no colour, apply is not called and every colour stays as it was.
void TNauhalaskukone::chooseColor(const std::function<void(const QColor&)>& apply, const QColor& initial) {
    if (const auto color = platform::dialogs().chooseColor(initial))
        apply(*color);
}

// The calculator background is applied to Panel2 and every frame panel together, so they stay one
// colour. The button items read their starting colour from the first keypad button, so m_keypad
// must not be empty.
void TNauhalaskukone::buildColorMenu() {
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu2->addAction(QStringLiteral("&Laskimen tausta"), this, [this] {
        chooseColor(
            [this](const QColor& c) {
                Panel2->setColor(c);
                for (FramePanel* f : std::as_const(m_frames))
                    f->setColor(c);
            },
            Panel2->color());
    });
    PopupMenu2->addAction(QStringLiteral("&Nauhan tausta"), this,
                          [this] { chooseColor([this](const QColor& c) { Nauha->setColor(c); }, Nauha->color()); });
    PopupMenu2->addAction(QStringLiteral("N&umeronäytön tausta"), this, [this] {
        chooseColor([this](const QColor& c) { Kuvaruutu->setColor(c); }, Kuvaruutu->color());
    });
    PopupMenu2->addAction(QStringLiteral("Napit: &Pääväri"), this, [this] {
        chooseColor(
            [this](const QColor& c) {
                for (arkivo::controls::KamButton* b : std::as_const(m_keypad))
                    b->setColor(c);
            },
            m_keypad.first()->color());
    });
    PopupMenu2->addAction(QStringLiteral("Napit: &HotLink"), this, [this] {
        chooseColor(
            [this](const QColor& c) {
                for (arkivo::controls::KamButton* b : std::as_const(m_keypad))
                    b->setHotColor(c);
            },
            m_keypad.first()->hotColor());
    });
}

void TNauhalaskukone::buildFontMenu() {
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    PopupMenu3->addAction(QStringLiteral("&Nauha"), this, [this] {
        // Columns of figures only line up in a font whose characters are all equally wide.
        platform::dialogs().information(kTapeFontInfo);
        if (const auto font = platform::dialogs().chooseFont(Nauha->font()))
            Nauha->setTapeFont(*font);
    });
    PopupMenu3->addAction(QStringLiteral("N&umeronäyttö"), this, [this] {
        if (const auto font = platform::dialogs().chooseFont(Kuvaruutu->font()))
            Kuvaruutu->setFont(*font);
    });
    PopupMenu3->addAction(QStringLiteral("&Tehtäväpalkin napit"), this, [this] {
        if (const auto font = platform::dialogs().chooseFont(Nappi_Tallenna->font()))
            for (ToolbarButton* b : std::as_const(m_toolbar))
                b->setFont(*font);
    });

    // A submenu caption paired with the object names of the keypad buttons it changes.
    struct Group {
        const char* caption;
        QStringList buttons;
    };
    const Group groups[] = {
        {"T&yhjennä nauha - nappi", {"Nappi_TyhjennaNauha"}},
        {"Nollaa näytt&ö - nappi", {"Nappi_Nollaus"}},
        {"&Operaattori - napit",
         {"Nappi_Yhteensa", "Nappi_Kerto", "Nappi_Plus", "Nappi_Miinus", "Nappi_Jako", "Nappi_Prosentti"}},
        {"Num&ero - napit ja pilkku - nappi",
         {"Nappi_0", "Nappi_1", "Nappi_2", "Nappi_3", "Nappi_4", "Nappi_5", "Nappi_6", "Nappi_7", "Nappi_8", "Nappi_9",
          "Nappi_Desi"}},
        {"&Muisti - napit", {"Nappi_MYhteensa", "Nappi_MTyhjenna", "Nappi_MPlus", "Nappi_MMiinus"}},
        {"&Palauta - nappi", {"Nappi_Back"}},
        {"P&äiväys - nappi", {"Nappi_Paivays"}},
        {"&Sulje - nappi", {"Nappi_Sulje"}},
        {"&Aseta - nappi", {"Nappi_Aseta"}},
    };
    // Each group's buttons are looked up by object name once, when the menu is built. The list is
    // captured by value in the lambdas. The first member supplies the starting font or colour for
    // the whole group.
    for (const Group& g : groups) {
        QList<arkivo::controls::KamButton*> members;
        for (const QString& name : g.buttons)
            members << findChild<arkivo::controls::KamButton*>(name);
        QMenu* sub = PopupMenu3->addMenu(QString::fromUtf8(g.caption));
        sub->addAction(QStringLiteral("&Normaali fontti"), this, [members] {
            if (const auto font = platform::dialogs().chooseFont(members.first()->font()))
                for (arkivo::controls::KamButton* b : members)
                    b->setFont(*font);
        });
        sub->addAction(QStringLiteral("&HotLink-tekstin väri"), this, [this, members] {
            chooseColor(
                [members](const QColor& c) {
                    for (arkivo::controls::KamButton* b : members)
                        b->setHotTextColor(c);
                },
                members.first()->hotTextColor());
        });
    }
}

// The shortcuts use Qt::WidgetShortcut, so they fire only while the window itself has focus.
void TNauhalaskukone::buildTapeMenu() {
    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    LeveNauhalaskin1 =
        new MarkAction(QStringLiteral("LeveNauhalaskin1"), QStringLiteral("Leveä Nauhalaskin"), this, true, true);
    LeveNauhalaskin1->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    LeveNauhalaskin1->setShortcutContext(Qt::WidgetShortcut); // the window's own key handling runs it
    KapeaNauhalaskin1 =
        new MarkAction(QStringLiteral("KapeaNauhalaskin1"), QStringLiteral("Kapea Nauhalaskin"), this, true, false);
    KapeaNauhalaskin1->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    KapeaNauhalaskin1->setShortcutContext(Qt::WidgetShortcut);
    connect(LeveNauhalaskin1, &QAction::triggered, this, &TNauhalaskukone::setWideLayout);
    connect(KapeaNauhalaskin1, &QAction::triggered, this, &TNauhalaskukone::setNarrowLayout);
    PopupMenu4->addAction(LeveNauhalaskin1);
    PopupMenu4->addAction(KapeaNauhalaskin1);
    PopupMenu4->addSeparator();

    NauhaTeksturiksi1 =
        new MarkAction(QStringLiteral("NauhaTeksturiksi1"), QStringLiteral("&Nauha Teksturiksi"), this, true, false);
    NauhaTeksturiksi1->setShortcut(QKeySequence(QStringLiteral("Alt+N")));
    NauhaTeksturiksi1->setShortcutContext(Qt::WidgetShortcut);
    NauhaLaskimeksi1 =
        new MarkAction(QStringLiteral("NauhaLaskimeksi1"), QStringLiteral("Na&uha Laskimeksi"), this, true, true);
    NauhaLaskimeksi1->setShortcut(QKeySequence(QStringLiteral("Alt+U")));
    NauhaLaskimeksi1->setShortcutContext(Qt::WidgetShortcut);
    connect(NauhaTeksturiksi1, &QAction::triggered, this, [this] { setTapeAsEditor(true); });
    connect(NauhaLaskimeksi1, &QAction::triggered, this, [this] { setTapeAsEditor(false); });
    PopupMenu4->addAction(NauhaTeksturiksi1);
    PopupMenu4->addAction(NauhaLaskimeksi1);
    PopupMenu4->addSeparator();

    QAction* star = PopupMenu4->addAction(QStringLiteral("Lis&ää tähtirivi"), this, &TNauhalaskukone::addStarLine);
    star->setObjectName(QStringLiteral("Lisaatahtirivi1"));
    star->setShortcut(QKeySequence(QStringLiteral("Alt+Ä")));
    star->setShortcutContext(Qt::WidgetShortcut);
    PopupMenu4->addSeparator();

    // The editing items act on the tape; their keys work while the tape has the keyboard.
    auto edit = [this](const char* name, const QString& caption, const QString& keys, auto slot) {
        QAction* a = PopupMenu4->addAction(caption, Nauha, slot);
        a->setObjectName(QString::fromUtf8(name));
        a->setShortcut(QKeySequence(keys));
        a->setShortcutContext(Qt::WidgetShortcut);
        Nauha->addAction(a);
        return a;
    };
    edit("Kumoa1", QStringLiteral("&Kumoa"), QStringLiteral("Ctrl+Z"), &QTextEdit::undo);
    PopupMenu4->addSeparator();
    edit("Kopioi1", QStringLiteral("K&opioi"), QStringLiteral("Ctrl+C"), &QTextEdit::copy);
    edit("Liita1", QStringLiteral("&Liitä"), QStringLiteral("Ctrl+V"), &QTextEdit::paste);
    edit("Leikkaa1", QStringLiteral("L&eikkaa"), QStringLiteral("Ctrl+X"), &QTextEdit::cut);
    edit("Tyhjenna1", QStringLiteral("&Tyhjennä"), QStringLiteral("Ctrl+Del"), &QTextEdit::clear);
    PopupMenu4->addSeparator();
    edit("ValitseKaikki1", QStringLiteral("&Valitse Kaikki"), QStringLiteral("Ctrl+A"), &QTextEdit::selectAll);
}

// For example, at index 1 (Tulosta) the wide layout gives caption "T&ulosta", left 75 and width
// 64; the narrow one gives "T&u", 36 and 36.
void TNauhalaskukone::applyToolbarLayout(bool wide) {
    for (int i = 0; i < m_toolbar.size(); ++i) {
        const ToolbarPlace& p = kToolbarPlaces[i];
        m_toolbar[i]->setText(QString::fromUtf8(wide ? p.wideCaption : p.narrowCaption));
        m_toolbar[i]->setLeft(wide ? p.wideLeft : p.narrowLeft);
        m_toolbar[i]->setButtonWidth(wide ? p.wideWidth : p.narrowWidth);
    }
}

// The two layout marks are set opposite each other. m_frames index 2..5 are Panel6..Panel9, and
// their zero sizes take away the gaps that the narrow layout uses. arrange() runs last so placing
// uses the new sizes and tape font.
void TNauhalaskukone::setWideLayout() {
    LeveNauhalaskin1->setChecked(true);
    KapeaNauhalaskin1->setChecked(false);
    resize(476, 376);
    Panel2->setAlign(FramePanel::alRight);
    Panel2->setPanelHeight(312);
    Panel2->setPanelWidth(228);
    m_frames[2]->setPanelHeight(6); // Panel6
    m_frames[3]->setPanelHeight(0); // Panel7
    m_frames[4]->setPanelWidth(0);  // Panel8
    m_frames[5]->setPanelHeight(0); // Panel9
    applyToolbarLayout(true);
    QFont f = Nauha->font();
    f.setPointSize(11);
    Nauha->setTapeFont(f);
    arrange();
}

// Panel2 docks at the bottom under the tape instead of at the right. Panel6..Panel9 get 4–6 pixel
// gaps, and the tape font is 10 points.
void TNauhalaskukone::setNarrowLayout() {
    LeveNauhalaskin1->setChecked(false);
    KapeaNauhalaskin1->setChecked(true);
    resize(236, 470);
    Panel2->setAlign(FramePanel::alBottom);
    Panel2->setPanelHeight(318);
    Panel2->setPanelWidth(228);
    m_frames[2]->setPanelHeight(4);
    m_frames[3]->setPanelHeight(6);
    m_frames[4]->setPanelWidth(6);
    m_frames[5]->setPanelHeight(6);
    applyToolbarLayout(false);
    QFont f = Nauha->font();
    f.setPointSize(10);
    Nauha->setTapeFont(f);
    arrange();
}

// Turning m_keyPreview off stops eventFilter from taking the tape's keys and stops FormKeyPress
// from pulling focus back. The tape then acts as a plain text editor.
void TNauhalaskukone::setTapeAsEditor(bool editor) {
    NauhaTeksturiksi1->setChecked(editor);
    NauhaLaskimeksi1->setChecked(!editor);
    m_keyPreview = !editor;
    if (editor)
        Nauha->setFocus(Qt::OtherFocusReason);
}

// The dialog starts from the remembered folder plus the last file's name, or the home folder when
// nothing is remembered. For example, a remembered dir D and file "nauha.txt" start at
// D/nauha.txt.
void TNauhalaskukone::Nappi_TallennaClick() {
    const QString dir = SaveDialog1->initialDir.isEmpty() ? QDir::homePath() : SaveDialog1->initialDir;
    const QString start =
        SaveDialog1->fileName.isEmpty() ? dir : QDir(dir).filePath(QFileInfo(SaveDialog1->fileName).fileName());
    const QString name =
        platform::dialogs().saveFileName(QStringLiteral("Tallenna nauha"), start,
                                         QStringLiteral("Teksti (*.txt);;Rtf-tiedosto (*.rtf)"), QStringLiteral("txt"));
    if (name.isEmpty())
        return;
    // The chosen name and folder are remembered even when the tape is empty and nothing is
    // written.
    SaveDialog1->fileName = name;
    SaveDialog1->initialDir = QFileInfo(name).absolutePath();
    if (Nauha->isEmptyTape()) {
        platform::dialogs().message(QStringLiteral("Nauha on tyhjä, joten tiedostoa ei tallennettu."));
        return;
    }
    // Rich text whatever the extension, so the tape opens as it was written.
    const arkivo::rtf::NoteResult saved = arkivo::rtf::saveNote(name, *Nauha->document());
    if (!saved.ok) {
        // Shows the file name and the reason the saving code reports.
        platform::dialogs().message(
            QStringLiteral("Nauhan tallennus tiedostoon %1 epäonnistui: %2").arg(name, saved.reason),
            QStringLiteral("Arkivo-viesti"), platform::Dialogs::Icon::Error);
    }
}

void TNauhalaskukone::Paivays2Click() {
    // The callback builds a printable copy of the tape for the printer that printWithSetup
    // prepares from PrintDialog1's settings.
    arkivo::settings::printWithSetup(*PrintDialog1,
                                     [this](QPrinter& printer) { return Nauha->printableCopy(printer); });
}

// Each click creates another parentless top-level window. Nothing here keeps a pointer to it.
void TNauhalaskukone::openEuroCalculator() {
    auto* window = new TEuroForm;
    window->show();
}

void TNauhalaskukone::openFuelCalculator() {
    auto* window = new TPolttoaine;
    window->show();
}
