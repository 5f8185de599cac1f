/*
 * The tape calculator window. It builds a toolbar strip, a TapeView tape, the Panel2 keypad and
 * six frame strips (Panel4 to Panel9), then places them all by hand in arrange(). Every key sends
 * its button to TulostaClick, except the date and clear-tape keys, which have their own slots. The
 * decimals editor shares the display's grid cell and starts hidden. FormStorage is attached only
 * after every named child exists and the fresh tape header is written. After that, any FramePanel
 * change or window resize runs arrange() again.
 */
#include "nauhalaskukone.h"

#include "calculators/keypad_button.h"
#include "calculators/tape_controls.h"
#include "calculators/tape_view.h"
#include "common/colors.h"
#include "controls/mark_action.h"
#include "controls/widget_colors.h"
#include "settings/attach_tool_window.h"
#include "settings/file_dialog_memory.h"
#include "settings/form_storage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace arkivo::calculators;

namespace {

// The toolbar strip's height. Its buttons are 4 pixels shorter and sit 2 down, and arrange()
// starts everything else below it.
constexpr int kToolbarHeight = 28;
const QColor kLightYellow(255, 255, 128); // $0080FFFF

// The sans-serif hint picks a similar face where Arial is not installed.
QFont buttonFont(int pixels, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

TNauhalaskukone::TNauhalaskukone(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Nauhalaskukone"));
    setWindowTitle(QStringLiteral("Nauhalaskin"));
    setFocusPolicy(Qt::StrongFocus);
    resize(476, 376);

    // Kept hidden; its text only serves as the title writeHeader passes to TapeEngine::header.
    Label1 = new QLabel(QStringLiteral("Arkivo-nauhalaskin"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    SaveDialog1 = new arkivo::settings::FileDialogMemory(QStringLiteral("SaveDialog1"), this);
    PrintDialog1 = new arkivo::settings::PageSetupMemory(QStringLiteral("PrintDialog1"), this);

    buildToolbar();
    Nauha = new TapeView(this);
    Nauha->setToolTip(QStringLiteral("Hiiren oikea: Valikko (Ctrl+V)"));
    Nauha->installEventFilter(this);

    // The keypad panel. arrange() reads its width when it is aligned right and its height when it
    // is at the bottom.
    Panel2 = new FramePanel(QStringLiteral("Panel2"), 228, 312, this);
    Panel2->setAlign(FramePanel::alRight);
    connect(Panel2, &FramePanel::changed, this, &TNauhalaskukone::arrange);
    // Width and height for Panel4 to Panel9 in order. Only Panel4 starts with a width (4) and
    // Panel6 with a height (6); the others take no space until stored sizes change them.
    const int frameSizes[][2] = {{4, 0}, {0, 0}, {0, 6}, {0, 0}, {0, 0}, {0, 0}}; // Panel4 .. Panel9
    for (int i = 0; i < 6; ++i) {
        auto* frame = new FramePanel(QStringLiteral("Panel%1").arg(i + 4), frameSizes[i][0], frameSizes[i][1], this);
        connect(frame, &FramePanel::changed, this, &TNauhalaskukone::arrange);
        // Order matters: arrange() reads m_frames[0] to m_frames[5] as Panel4 to Panel9.
        m_frames << frame;
    }
    buildKeypad();
    buildMenus();

    // A fresh tape: the header, a blank line and the star line. Stored lines replace them below.
    writeHeader();
    refreshDisplay();

    // Each name is an object name plus a property. The loops read m_keypad and m_toolbar, so this
    // list must follow buildToolbar and buildKeypad.
    QStringList stored{QStringLiteral("Edit1.Text"), QStringLiteral("SaveDialog1.FileName"),
                       QStringLiteral("SaveDialog1.InitialDir")};
    for (const arkivo::controls::KamButton* b : std::as_const(m_keypad))
        for (const char* p : {"Font", "Color", "HotColor", "HotFontColor"})
            stored << b->objectName() + QLatin1Char('.') + QLatin1String(p);
    for (const ToolbarButton* b : std::as_const(m_toolbar))
        for (const char* p : {"Caption", "Hint", "Left", "Width"})
            stored << b->objectName() + QLatin1Char('.') + QLatin1String(p);
    stored << QStringLiteral("Panel2.Color");
    for (const FramePanel* f : std::as_const(m_frames))
        stored << f->objectName() + QStringLiteral(".Color");
    stored << QStringLiteral("Panel2.Align") << QStringLiteral("Panel2.Height") << QStringLiteral("Panel2.Width")
           << QStringLiteral("Panel6.Height") << QStringLiteral("Panel7.Height") << QStringLiteral("Panel8.Width")
           << QStringLiteral("Panel9.Height") << QStringLiteral("Nauha.Lines") << QStringLiteral("Nauha.Color")
           << QStringLiteral("Nauha.Font") << QStringLiteral("Kuvaruutu.Color") << QStringLiteral("Kuvaruutu.Font")
           << QStringLiteral("PrintDialog1.MarginLeft") << QStringLiteral("PrintDialog1.MarginTop")
           << QStringLiteral("PrintDialog1.MarginRight") << QStringLiteral("PrintDialog1.MarginBottom")
           << QStringLiteral("PrintDialog1.PaperSize") << QStringLiteral("LeveNauhalaskin1.Checked")
           << QStringLiteral("KapeaNauhalaskin1.Checked");
    // Shows the picture the tool window hands over in Image1, behind the toolbar buttons.
    arkivo::attachToolWindow(this, {.help = QStringLiteral("Nauhalaskin"),
                                    .picture = [this](const QPixmap& picture) { Image1->setPixmap(picture); }});
    // Attached last, so stored values land on widgets that already exist. arrange() then lays the
    // window out with whatever sizes are now set.
    FormStorage1 = new arkivo::settings::FormStorage(this, QStringLiteral("Software\\Arkivo\\Laskimet\\Nauhalaskin"),
                                                     QStringLiteral("Paikka"), true, stored);
    FormStorage1->setObjectName(QStringLiteral("FormStorage1"));
    FormStorage1->attach();
    arrange();
}

TNauhalaskukone::~TNauhalaskukone() = default;

void TNauhalaskukone::buildToolbar() {
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    arkivo::controls::setColors(Panel3, {{QPalette::Window, QColor(0, 0, 128)}, {QPalette::ButtonText, Qt::white}},
                                arkivo::controls::Fill::Background);
    Image1 = new QLabel(Panel3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);

    // Holding a pointer to each member lets one loop both create a button and set its field.
    struct Tool {
        ToolbarButton** field;
        const char* name;
        const char* caption;
        const char* hint;
    };
    const Tool tools[] = {
        {&Nappi_Tallenna, "Nappi_Tallenna", "&Tallenna", "NAUHAN TALLENNUS. Näppäimistö: Alt+T."},
        {&Nappi_Tulosta, "Nappi_Tulosta", "T&ulosta", "NAUHAN TULOSTUS. Näppäimistö: Alt+U."},
        {&Nappi_Varit, "Nappi_Varit", "V&ärit", "VÄRIT. Näppäimistö: Alt+Ä."},
        {&Nappi_Fontit, "Nappi_Fontit", "&Fontit", "FONTIT. Näppäimistö: Alt+F."},
        {&Nappi_Ohje, "Nappi_Ohje", "Ohje F1", "OHJEET. Näppäimistö: Alt+H."},
        {&Nappi_Eurolaskin, "Nappi_Eurolaskin", "&Eurolaskin", "EUROLASKIN. Näppäimistö: Alt+E."},
        {&Nappi_Polttoainelaskin, "Nappi_Polttoainelaskin", "&Polttoainelaskin",
         "POLTTOAINELASKIN. Näppäimistö: Alt+P."},
    };
    for (const Tool& t : tools) {
        *t.field = new ToolbarButton(QString::fromUtf8(t.name), QString::fromUtf8(t.caption), QString::fromUtf8(t.hint),
                                     Panel3);
        (*t.field)->setGeometry(0, 2, 60, kToolbarHeight - 4);
        m_toolbar << *t.field;
    }
    applyToolbarLayout(true);
}

void TNauhalaskukone::buildKeypad() {
    Kuvaruutu = new NumberDisplay(Panel2);
    Kuvaruutu->setMinimumHeight(34);

    auto* editor = new QWidget(Panel2);
    auto* editorRow = new QHBoxLayout(editor);
    editorRow->setContentsMargins(0, 0, 0, 0);
    Desimaaliteksti = new QLabel(QStringLiteral("DESIMAALIT (vaihdon jälkeen\npaina uudelleen Aseta-nappia)."));
    Desimaaliteksti->setObjectName(QStringLiteral("Desimaaliteksti"));
    Desimaaliteksti->setStyleSheet(QStringLiteral("color: white; font-size: 10px;"));
    // The decimals count starts at 2, the same value the arrows fall back to.
    Edit1 = new QLineEdit(QStringLiteral("2"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(36);
    Edit1->installEventFilter(this);
    UpDown1 = new QWidget;
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setToolTip(QStringLiteral(
        "DESIMAALIEN MÄÄRÄ. Näppäimistö: Paina kerran tab-näppäintä ja sitten nuoli-ylos tai nuoli-alas."));
    auto* arrows = new QVBoxLayout(UpDown1);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    for (int step : {1, -1}) {
        auto* arrow = new QToolButton(UpDown1);
        arrow->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFixedSize(18, 14);
        arrow->setFocusPolicy(Qt::NoFocus);
        // Steps the count and clamps it to 0..14; unreadable text resets it to 2 whatever the
        // arrow. Example: "14" with up stays 14, "0" with down stays 0, "abc" gives 2.
        connect(arrow, &QToolButton::clicked, this, [this, step] {
            bool ok = false;
            const int n = Edit1->text().trimmed().toInt(&ok);
            Edit1->setText(QString::number(std::clamp(ok ? n + step : 2, 0, 14)));
        });
        arrows->addWidget(arrow);
    }
    editorRow->addWidget(Desimaaliteksti, 1);
    editorRow->addWidget(Edit1);
    editorRow->addWidget(UpDown1);
    // The editor row shares grid row 0 with the display, so it starts hidden to leave the display
    // visible.
    Desimaaliteksti->hide();
    Edit1->hide();
    UpDown1->hide();

    // row and column place a key in the grid below the display; span is the number of columns it
    // covers.
    struct Key {
        const char* name;
        const char* caption;
        int tag;
        const char* hint;
        int row, column, span;
    };
    using K = TapeEngine;
    // Digit keys use their character as tag. The date and clear-tape keys have tag 0 and are told
    // apart by name further down.
    const Key keys[] = {
        {"Nappi_MTyhjenna", "&MT", K::kMemoryClear, "MUISTIN TYHJENNYS. Näppäimistö: Alt+M.", 0, 0, 1},
        {"Nappi_MYhteensa", "M&Y=", K::kMemoryTotal, "MUISTISSA YHTEENSÄ. Näppäimistö: Alt + Y.", 0, 1, 1},
        {"Nappi_MPlus", "M&L+", K::kMemoryAdd, "MUISTIIN LISÄÄMINEN. Näppäimistö: Alt + L.", 0, 2, 1},
        {"Nappi_MMiinus", "M&V-", K::kMemorySubtract, "MUISTISTA VÄHENTÄMINEN. Näppäimistö: Alt + V.", 0, 3, 1},
        {"Nappi_Nollaus", "N&ollaa näyttö", K::kClearDisplay,
         "NUMERONÄYTÖN NOLLAUS. Näppäimistö: Alt + O (O-kirjain, ei nolla).", 1, 0, 2},
        {"Nappi_Back", "<--", K::kBackspace, "PALAUTUS-NÄPPÄIN. Näppäimistö: <---merkki (Backspace-näppäin).", 1, 2, 1},
        {"Nappi_Jako", "÷", K::kDivide, "Jakolasku. Näppäimistö: ÷-merkki (jako-merkki).", 1, 3, 1},
        {"Nappi_7", "7", '7', nullptr, 2, 0, 1},
        {"Nappi_8", "8", '8', nullptr, 2, 1, 1},
        {"Nappi_9", "9", '9', nullptr, 2, 2, 1},
        {"Nappi_Kerto", "x", K::kTimes, "Kertolasku. Näppäimistö: x-merkki (kertomerkki).", 2, 3, 1},
        {"Nappi_4", "4", '4', nullptr, 3, 0, 1},
        {"Nappi_5", "5", '5', nullptr, 3, 1, 1},
        {"Nappi_6", "6", '6', nullptr, 3, 2, 1},
        {"Nappi_Miinus", "-", K::kMinus, "VÄHENNYSLASKU. Näppäimistö: --merkki (miinusmerkki).", 3, 3, 1},
        {"Nappi_1", "1", '1', nullptr, 4, 0, 1},
        {"Nappi_2", "2", '2', nullptr, 4, 1, 1},
        {"Nappi_3", "3", '3', nullptr, 4, 2, 1},
        {"Nappi_Plus", "+", K::kPlus, "YHTEENLASKU. Näppäimistö: +-merkki.", 4, 3, 1},
        {"Nappi_0", "0", '0', nullptr, 5, 0, 1},
        {"Nappi_Desi", ",", K::kSeparator, "DESIMAALIEROTIN. Näppäimistö: ,-merkki (pilkku-merkki).", 5, 1, 1},
        {"Nappi_Prosentti", "%", K::kPercent, "PROSENTTILASKU. Näppäimistö: %-merkki.", 5, 2, 1},
        {"Nappi_Yhteensa", "=", K::kEquals, "YHTEENSÄ. Näppäimistö: Enter-näppäin.", 5, 3, 1},
        {"Nappi_Aseta", "&Aseta", K::kDecimals, "DESIMAALIMÄÄRÄN ASETUS. Näppäimistö: Alt + A.", 6, 0, 1},
        {"Nappi_Paivays", "Pä&iväys", 0, "PÄIVÄYS NAUHALLE. Näppäimistö: Alt + i.", 6, 1, 2},
        {"Nappi_Sulje", "&Sulje", K::kClose, "OHJELMAN SULKEMINEN. Näppäimistö: Alt + S tai Esc-näppäin.", 6, 3, 1},
        {"Nappi_TyhjennaNauha", "Tyhjennä &nauha", 0,
         "NAUHAN TYHJENNYS. Näppäimistö: Alt + N. VALIKKO: Hiiren oikea painike (Ctrl+V).", 7, 0, 4},
    };

    auto* grid = new QGridLayout(Panel2);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    grid->addWidget(Kuvaruutu, 0, 0, 1, 4);
    grid->addWidget(editor, 0, 0, 1, 4);
    for (const Key& k : keys) {
        const QString name = QString::fromUtf8(k.name);
        auto* button = makeKeypadButton(name, QString::fromUtf8(k.caption), k.tag, Panel2);
        // The tag picks the look: digits and the separator are 16 px bold white, operators 19 px
        // bold red, backspace 16 px bold light yellow. Every other key is 13 px light yellow, bold
        // only for tags from kMemoryClear to kMemorySubtract.
        const bool digit = k.tag == K::kSeparator || (k.tag >= '0' && k.tag <= '9');
        const bool op = k.tag == K::kPlus || k.tag == K::kMinus || k.tag == K::kTimes || k.tag == K::kDivide ||
                        k.tag == K::kPercent || k.tag == K::kEquals;
        const bool memory = k.tag >= K::kMemoryClear && k.tag <= K::kMemorySubtract;
        if (digit) {
            button->setFont(buttonFont(16, true));
            button->setFontColor(Qt::white);
        } else if (op) {
            button->setFont(buttonFont(19, true));
            button->setFontColor(Qt::red);
        } else if (k.tag == K::kBackspace) {
            button->setFont(buttonFont(16, true));
            button->setFontColor(kLightYellow);
        } else {
            button->setFont(buttonFont(13, memory));
            button->setFontColor(kLightYellow);
        }
        // This replaces the light grey hot colour makeKeypadButton set, for every key.
        button->setHotColor(arkivo::colors::toQColor(arkivo::colors::cl3DLight));
        // Keys without a hint get one built from their tag. For tag '7' that gives "NUMERO-7.
        // Näppäimistö: 7-merkki.".
        button->setToolTip(k.hint ? QString::fromUtf8(k.hint)
                                  : QStringLiteral("NUMERO-%1. Näppäimistö: %1-merkki.").arg(QChar(k.tag)));
        // Matched by name, since both special keys share tag 0.
        if (name == QLatin1String("Nappi_Paivays"))
            connect(button, &arkivo::controls::KamButton::clicked, this, &TNauhalaskukone::PaivaysClick);
        else if (name == QLatin1String("Nappi_TyhjennaNauha"))
            connect(button, &arkivo::controls::KamButton::clicked, this, &TNauhalaskukone::NauhanNollausClick);
        else
            connect(button, &arkivo::controls::KamButton::clicked, this, [this, button] { TulostaClick(button); });
        // Rows shift down by one because grid row 0 holds the display and the decimals editor.
        grid->addWidget(button, k.row + 1, k.column, 1, k.span);
        m_keypad << button;
        // Keeps the MY= and MT buttons in their own members as well.
        if (k.tag == K::kMemoryTotal)
            Nappi_MYhteensa = button;
        if (k.tag == K::kMemoryClear)
            Nappi_MTyhjenna = button;
    }
}

void TNauhalaskukone::writeHeader() {
    Nauha->addLines(TapeEngine::header(Label1->text()));
}

// Lays the window out from the stored panel values, as the layouts set them:
// the toolbar strip, the frame strips, the keypad on the right (wide) or at
// the bottom (narrow), and the tape in what is left.
void TNauhalaskukone::arrange() {
    // Example at the initial 476 × 376 with the starting sizes: top = 28 + 6 = 34, bottom = 376,
    // and the side strips are 0 wide.
    const int w = width();
    const int h = height();
    FramePanel* p4 = m_frames[0];
    FramePanel* p5 = m_frames[1];
    FramePanel* p6 = m_frames[2];
    FramePanel* p7 = m_frames[3];
    FramePanel* p8 = m_frames[4];
    FramePanel* p9 = m_frames[5];

    // Image1 fills the strip and is lowered, so the toolbar buttons stay in front of it.
    Panel3->setGeometry(0, 0, w, kToolbarHeight);
    Image1->setGeometry(Panel3->rect());
    Image1->lower();
    int top = kToolbarHeight;
    // Panel6 runs along the top and Panel9 along the bottom. Both side strips, Panel8 on the left
    // and Panel5 on the right, take Panel8's width.
    p6->setGeometry(0, top, w, p6->panelHeight());
    top += p6->panelHeight();
    const int bottom = h - p9->panelHeight();
    p9->setGeometry(0, bottom, w, p9->panelHeight());
    const int side = p8->panelWidth();
    p8->setGeometry(0, top, side, bottom - top);
    p5->setGeometry(w - side, top, side, bottom - top);
    const int left = side;
    const int right = w - side;

    // Keypad at the bottom: it spans between the side strips just above Panel9, with Panel7 as a
    // strip above it. Panel4 shrinks to nothing, and the tape fills the space above Panel7.
    if (Panel2->align() == FramePanel::alBottom) {
        const int keypadTop = bottom - Panel2->panelHeight();
        Panel2->setGeometry(left, keypadTop, right - left, Panel2->panelHeight());
        p7->setGeometry(left, keypadTop - p7->panelHeight(), right - left, p7->panelHeight());
        p4->setGeometry(0, 0, 0, 0);
        Nauha->setGeometry(left, top, right - left, keypadTop - p7->panelHeight() - top);
    } else {
        // Keypad at the right: Panel2 runs between the top and bottom strips, with Panel4 to its
        // left and Panel7 at zero size. With the example above and Panel2 228 wide, keypadLeft =
        // 248, Panel4 sits at 244, and the tape is 244 × 342.
        const int keypadLeft = right - Panel2->panelWidth();
        Panel2->setGeometry(keypadLeft, top, Panel2->panelWidth(), bottom - top);
        p4->setGeometry(keypadLeft - p4->panelWidth(), top, p4->panelWidth(), bottom - top);
        p7->setGeometry(0, 0, 0, 0);
        Nauha->setGeometry(left, top, keypadLeft - p4->panelWidth() - left, bottom - top);
    }
}

// The base handler runs first, so width() and height() in arrange() already hold the new size.
void TNauhalaskukone::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}
