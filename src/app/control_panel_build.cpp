// Construction of the control panel's controls, timers and tray icons.

#include "app/control_panel.h"

#include "app/panel_pictures.h"
#include "controls/bevel_frame.h"
#include "controls/bevel_panel.h"
#include "controls/clock_label.h"
#include "controls/hand_picture.h"
#include "controls/image_box.h"
#include "controls/popup_menu.h"
#include "controls/shadow_label.h"
#include "controls/speed_button.h"
#include "controls/state_controls.h"
#include "controls/timer.h"
#include "controls/tray_icon.h"
#include "controls/widget_colors.h"

using namespace arkivo;
using namespace arkivo::controls;

namespace {

// Tooltip shared by Panel2 and by every background except Image7, which gets the F1 hint, and
// Image2, which gets none.
const QString kMenuHint = QStringLiteral("Valikko avautuu hiiren oikean puoleisella näppäimellä!");

// Every glyph button on the bar is made here: it is sized in its parent's coordinates and takes
// its glyph from app::glyph. The caption's & letter is what handleAltKey compares against, as the
// hidden accelerator buttons further down show.
SpeedButton* flatButton(QWidget* parent, const QString& name, const QString& caption, QRect place, const QString& hint,
                        app::Glyph g) {
    auto* b = new SpeedButton(name, caption, parent);
    b->setGeometry(place);
    b->setToolTip(hint);
    b->setGlyph(app::glyph(g));
    return b;
}

// All labels built here share a bold 16-pixel Arial font, so only colour and style differ per
// call. The size is in pixels rather than points, so the text height does not follow the screen's
// DPI.
ShadowLabel* shadowLabel(QWidget* parent, const QString& name, const QString& caption, QRect place, const QString& hint,
                         const QColor& color, ShadowLabel::Style style) {
    auto* l = new ShadowLabel(name, caption, parent);
    l->setGeometry(place);
    l->setToolTip(hint);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    l->setLabelFont(f);
    l->setFontColor(color);
    l->setStyle(style);
    return l;
}

} // namespace

// Creation order matters, because a later Qt sibling draws over an earlier one. The backgrounds
// come first, then the buttons and labels on top of them, then the indicators over those. The
// handle Panel1 is a child of the window itself, so it sits above everything in Panel2.
void TForm1::buildControls() {
    Panel2 = new Control(QStringLiteral("Panel2"), this);
    // The whole bar is 591×28, and every background image below gets the same rectangle.
    Panel2->setGeometry(0, 0, 591, 28);
    Panel2->setToolTip(kMenuHint);

    // The backgrounds in the settings dialog's order, which is also the
    // stack: a later one is drawn over an earlier one, so "Kulta" (Image6),
    // shown with "Kromi" (Image1) at first, covers it.
    struct Background {
        const char* name;
        const char* picture;
        bool visible;
    };
    // The array's order becomes m_backgrounds' order, so index 2 is Image6 ("Kulta"), which is
    // drawn over index 1, Image1 ("Kromi").
    const Background backgrounds[kBackgroundCount] = {
        {"Image7", "Kivi", false},     {"Image1", "Kromi", true}, {"Image6", "Kulta", true},
        {"Image9", "Punainen", false}, {"Image8", "Puu", false},  {"Image10", "Sininen", false},
        {"Image11", "Vihreä", false},  {"Image2", "", false},
    };
    // Each background is stretched over the full bar; only the entries marked true, Image1 and
    // Image6, show at start.
    for (const Background& b : backgrounds) {
        auto* image = new ImageBox(QString::fromLatin1(b.name), Panel2);
        image->setGeometry(0, 0, 591, 28);
        image->setStretch(true);
        image->setPicture(app::backgroundPicture(QString::fromUtf8(b.picture)));
        image->setVisible(b.visible);
        if (image->objectName() == QLatin1String("Image7"))
            image->setToolTip(QStringLiteral("Ohje F1"));
        else if (image->objectName() != QLatin1String("Image2"))
            image->setToolTip(kMenuHint);
        // Appended in array order, so index i in m_backgrounds is entry i above.
        m_backgrounds << image;
    }

    // The bar's controls run left to right by x: 6, 28, 122, 147, 172, 197 (clock), 343 (CD), 368,
    // 443, then the handle at 520, then 551 and 570. The last one ends at 587, inside the bar's
    // width of 591.
    SpeedButton1 = flatButton(Panel2, QStringLiteral("SpeedButton1"), QStringLiteral("&T"), {6, 4, 20, 20},
                              QStringLiteral("VASEN:Tietoja Arkivo-ohjelmasta (Alt+T).  OIKEA:AV-valikko (Alt+V). "
                                             "Ohje F1. "),
                              app::Glyph::About);
    ProLabel1 = shadowLabel(Panel2, QStringLiteral("ProLabel1"), QStringLiteral("&Arkivo"), {28, 2, 90, 24},
                            QStringLiteral("VASEN:Piilota ohjelma ( Alt+H).  OIKEA:AV-valikko (Alt+V). Ohje F1."),
                            Qt::blue, ShadowLabel::Style::Highlight);
    Muistilappu1 =
        flatButton(Panel2, QStringLiteral("Muistilappu1"), QString(), {122, 4, 22, 20},
                   QStringLiteral("VASEN:Muistilappu 1 (Ctrl+1).  OIKEA:AV-valikko (Alt+V)."), app::Glyph::Note1);
    Muistilappu2 =
        flatButton(Panel2, QStringLiteral("Muistilappu2"), QString(), {147, 4, 22, 20},
                   QStringLiteral("VASEN: Muistilappu 2 (Ctrl+2).  OIKEA:AV-valikko (Alt+V)."), app::Glyph::Note2);
    SpeedButton2 =
        flatButton(Panel2, QStringLiteral("SpeedButton2"), QStringLiteral("&E"), {172, 4, 21, 20},
                   QStringLiteral("VASEN:Herätyskello (Ctrl+H).  OIKEA:AV-valikko (Alt+V)."), app::Glyph::AlarmClock);
    // The clock's font is set here rather than through shadowLabel: 15 pixels instead of 16, in
    // navy (0x000080) with the recessed style.
    ProClockLabel1 = new ClockLabel(QStringLiteral("ProClockLabel1"), QStringLiteral("ddddd  tt"), Panel2);
    ProClockLabel1->setGeometry(197, 4, 143, 20);
    ProClockLabel1->setToolTip(QStringLiteral("VASEN:Tarkistuta Kello ( Alt+A).  OIKEA:AV-valikko (Alt+V). Ohje F1."));
    {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(15);
        f.setBold(true);
        ProClockLabel1->setLabelFont(f);
        ProClockLabel1->setFontColor(QColor(0, 0, 0x80));
        ProClockLabel1->setStyle(ShadowLabel::Style::Recessed);
    }
    // The frame starts one pixel left of the clock (196 against 197) and is the same 143×20.
    // Because it is created after the clock, it draws over the clock.
    ProBorder1 = new BevelFrame(QStringLiteral("ProBorder1"), 2, true, Panel2);
    ProBorder1->setGeometry(196, 4, 143, 20);
    // The frame's two-pixel bevel covers the clock's first pixel and its last three.
    ProClockLabel1->setTextMargins(1, 3);
    // CDonbutton and CDoffButton share the rectangle 343,4,22,20, so only one of them is meant to
    // be visible at a time; CDoffButton starts hidden.
    CDonbutton = flatButton(Panel2, QStringLiteral("CDonbutton"), QStringLiteral("&C"), {343, 4, 22, 20},
                            QStringLiteral("VASEN:CD-aseman luukun avaaminen ( Alt+C).  OIKEA:AV-valikko (Alt+V)."),
                            app::Glyph::CdOpen);
    CDoffButton = flatButton(Panel2, QStringLiteral("CDoffButton"), QStringLiteral("&D"), {343, 4, 22, 20},
                             QStringLiteral("VASEN:CD-aseman luukun sulkeminen ( Alt+D).  OIKEA:AV-valikko (Alt+V)."),
                             app::Glyph::CdClose);
    CDoffButton->setVisible(false);
    ProLabelKalenteri =
        shadowLabel(Panel2, QStringLiteral("ProLabelKalenteri"), QStringLiteral("&Kalenteri"), {368, 2, 70, 24},
                    QStringLiteral("VASEN:Kalenteri ( Alt+K).  OIKEA:AV-valikko (Alt+V)."), QColor(0, 0, 0x80),
                    ShadowLabel::Style::Recessed);
    // "Viikko 50" is wider than "&Kalenteri": the label grows to show it whole.
    ProLabelKalenteri->setAutoSize(true);
    ProLabelLaskurit =
        shadowLabel(Panel2, QStringLiteral("ProLabelLaskurit"), QStringLiteral("&Laskimet"), {443, 2, 72, 24},
                    QStringLiteral("VASEN: Nauhalaskin ( Alt+L).  OIKEA:Laskimet-valikko (Alt+Ö)."), QColor(0x80, 0, 0),
                    ShadowLabel::Style::Highlight);
    Pienennys =
        flatButton(Panel2, QStringLiteral("Pienennys"), QStringLiteral("&P"), {551, 4, 17, 20},
                   QStringLiteral("VASEN:Pienennä ohjelma ( Alt+P).  OIKEA:AV-valikko (Alt+V)."), app::Glyph::Minimise);
    SpeedButton3 =
        flatButton(Panel2, QStringLiteral("SpeedButton3"), QStringLiteral("&S"), {570, 4, 17, 20},
                   QStringLiteral("VASEN:Sulje ohjelma ( Alt+S).  OIKEA:AV-valikko (Alt+V)."), app::Glyph::Close);

    // Three copies of one picture, named Image3..Image5 (3 + i), at x 129, 154 and 178, which is
    // just right of the left edges of the two note buttons and the alarm button. Each is 105×105
    // from y 24, but as children of the 28-pixel-high Panel2 they are clipped to its rows 24..27.
    // Being transparent to the mouse, clicks pass through them to the buttons underneath.
    const QPixmap bar = app::indicatorPicture();
    const int indicatorLefts[] = {129, 154, 178};
    for (int i = 0; i < 3; ++i) {
        auto* image = new ImageBox(QStringLiteral("Image%1").arg(3 + i), Panel2);
        image->setGeometry(indicatorLefts[i], 24, 105, 105);
        image->setPicture(bar);
        image->setVisible(false);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_indicators << image;
    }

    // The mouse handle is the window's own child, above the backgrounds and labels.
    Panel1 = new BevelPanel(QStringLiteral("Panel1"), this);
    // The handle spans x 520..548, between ProLabelLaskurit (which ends at 515) and Pienennys
    // (551). panelMoved and handleRelease later reset its left edge from the current layout.
    Panel1->setGeometry(520, 4, 29, 20);
    Panel1->setColor(QColor(0, 0, 0x80));
    Panel1->setToolTip(QStringLiteral("VASEN:Hiirikahva, josta siirretään Käyttöpaneelia (Alt+Nuolipainikkeet).  "
                                      "OIKEA:AV-valikko (Alt+Ä)."));
    {
        controls::setColors(Panel1, {{QPalette::WindowText, Qt::white}});
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSize(8);
        Panel1->setFont(f);
    }
    // Routes the handle's mouse presses, moves, releases and context menu to eventFilter, which
    // runs the drag and the program menu.
    Panel1->installEventFilter(this);

    // Buttons that are never shown: only their Alt keys count.
    const char* accelerators[][2] = {{"SpeedButton4", "&A"},  {"SpeedButton5", "&H"},  {"SpeedButton6", "&K"},
                                     {"SpeedButton7", "&L"},  {"SpeedButton8", "&V"},  {"SpeedButton9", "&Ä"},
                                     {"SpeedButton10", "&N"}, {"SpeedButton11", "&O"}, {"SpeedButton12", "&Ö"}};
    // The hidden buttons sit at y 40, below the 28-pixel bar. m_accelerators keeps the array's
    // order, so accel(0) in connectControls is SpeedButton4 (&A) and accel(8) is SpeedButton12
    // (&Ö). fromUtf8 keeps Ä and Ö intact.
    for (const auto& a : accelerators) {
        auto* b = new SpeedButton(QString::fromLatin1(a[0]), QString::fromUtf8(a[1]), this);
        b->setGeometry(0, 40, 10, 10);
        b->setVisible(false);
        m_accelerators << b;
    }
    // Seven buttons, the same count as the seven Edit1..Edit7 that buildHiddenState puts in
    // m_glyphEdits. SpeedButton1 is not among them.
    m_glyphButtons = {Muistilappu1, Muistilappu2, SpeedButton2, CDonbutton, CDoffButton, Pienennys, SpeedButton3};
}

// These controls are never shown; they only hold values. Each sits below the bar at y 40 and is
// hidden.
void TForm1::buildHiddenState() {
    for (int i = 1; i <= 7; ++i) {
        auto* edit = new Edit(QStringLiteral("Edit%1").arg(i), this);
        edit->setGeometry(0, 40, 10, 10);
        edit->setVisible(false);
        m_glyphEdits << edit;
    }
    EditReg = new Edit(QStringLiteral("EditReg"), this);
    EditReg->setGeometry(0, 40, 10, 10);
    EditReg->setVisible(false);
    // Holds the reminder state that, per the note in buildTimers, lets the calendar's reminder
    // outlive a restart.
    CheckMuistuttaja = new CheckBox(QStringLiteral("CheckMuistuttaja"), QStringLiteral("Muistutus"), this);
    CheckMuistuttaja->setGeometry(0, 40, 10, 10);
    CheckMuistuttaja->setVisible(false);
    // Range 0..1000. keyPressEvent steps its value through app::volumeKey, and connectControls
    // sends every value change to volumePositionChanged.
    TrackBar1 = new TrackBar(QStringLiteral("TrackBar1"), 0, 1000, this);
    TrackBar1->setGeometry(0, 40, 10, 10);
    TrackBar1->setVisible(false);
}

// Intervals in ms: Timer1 app::kHelpFirstTickMs, Timer2 and Timer3 10000, Timer4 100, Timer5 4000,
// Timer6 60000, Timer7 10. Timer5's 4000 is the delay between closeProgram and the panel closing.
void TForm1::buildTimers() {
    Timer1 = new Timer(QStringLiteral("Timer1"), app::kHelpFirstTickMs, true, this);
    Timer2 = new Timer(QStringLiteral("Timer2"), 10000, false, this);
    Timer3 = new Timer(QStringLiteral("Timer3"), 10000, false, this);
    Timer4 = new Timer(QStringLiteral("Timer4"), 100, true, this);
    Timer5 = new Timer(QStringLiteral("Timer5"), 4000, false, this);
    Timer6 = new Timer(QStringLiteral("Timer6"), 60000, false, this);
    Timer7 = new Timer(QStringLiteral("Timer7"), 10, true, this);
    // Every handler is a public member, so a test can call it directly instead of waiting for the
    // timeout.
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
    connect(Timer4, &QTimer::timeout, this, &TForm1::Timer4Timer);
    connect(Timer5, &QTimer::timeout, this, &TForm1::Timer5Timer);
    connect(Timer6, &QTimer::timeout, this, &TForm1::Timer6Timer);
    // The calendar's reminder runs on this timer and CheckMuistuttaja (through
    // the panel link), so it outlives a restart.
    connect(Timer7, &QTimer::timeout, this, &TForm1::Timer7Timer);
}

// RxTrayIcon1 cycles the waving-hand frames every 500 ms. The other two have a single frame and an
// interval of 0.
void TForm1::buildTrayIcons() {
    const QString hint = QStringLiteral("VASEN: Tuo esiin.  OIKEA: Valikko (Alt+Ä).");
    RxTrayIcon1 = new TrayIcon(QStringLiteral("RxTrayIcon1"), app::wavingHandFrames(), 500, hint, false, this);
    // The still hand and the locker's red hand are active at first.
    RxTrayIcon3 =
        new TrayIcon(QStringLiteral("RxTrayIcon3"), {QIcon(controls::handPicture(16, false))}, 0, hint, true, this);
    RxTrayIcon2 =
        new TrayIcon(QStringLiteral("RxTrayIcon2"), {QIcon(controls::handPicture(16, true))}, 0,
                     QStringLiteral("VASEN: Näyttö lukittuu heti. (Alt+N). OIKEA: Valikko (Alt+O)."), true, this);
    // Icons 1 and 3 behave alike: a left click brings the panel back, and a right click opens
    // RxPopupMenu1 at the click point. The menu pointer is read inside the lambda at click time,
    // so the menus may be built after this.
    for (TrayIcon* icon : {RxTrayIcon1, RxTrayIcon3}) {
        connect(icon, &TrayIcon::leftClicked, this, &TForm1::showPanel);
        connect(icon, &TrayIcon::rightClicked, this, [this](const QPoint& at) { showPanelMenu(RxPopupMenu1, at); });
    }
    // The locker icon locks at once with restore set to true, the same as Alt+N (accel(6)).
    connect(RxTrayIcon2, &TrayIcon::leftClicked, this, [this] { lockNow(true); });
    connect(RxTrayIcon2, &TrayIcon::rightClicked, this, [this](const QPoint& at) { showPanelMenu(RxPopupMenu3, at); });
}

// Dereferences the controls made by buildControls and buildHiddenState, so it must run after both.
// The popup menus are read only inside lambdas, at click time.
void TForm1::connectControls() {
    connect(SpeedButton1, &SpeedButton::clicked, this, &TForm1::openAbout);
    connect(ProLabel1, &ShadowLabel::clicked, this, &TForm1::hidePanel);
    connect(Muistilappu1, &SpeedButton::clicked, this, &TForm1::showNote1);
    connect(Muistilappu2, &SpeedButton::clicked, this, &TForm1::showNote2);
    connect(SpeedButton2, &SpeedButton::clicked, this, &TForm1::showAlarmClock);
    connect(ProClockLabel1, &ShadowLabel::clicked, this, &TForm1::showTimeCheck);
    // When the clock label reports a cover change, restAlternation receives it and keeps or
    // restores the Timer2–Timer4 state in m_restingAlternation.
    connect(ProClockLabel1, &ClockLabel::coverChanged, this, &TForm1::restAlternation);
    connect(ProClockLabel1, &ShadowLabel::doubleClicked, this,
            [this] { runWindowsTool(QStringLiteral("timedate.cpl")); });
    connect(CDonbutton, &SpeedButton::clicked, this, &TForm1::openCdDoor);
    connect(CDoffButton, &SpeedButton::clicked, this, &TForm1::closeCdDoor);
    connect(ProLabelKalenteri, &ShadowLabel::clicked, this, &TForm1::showCalendar);
    connect(ProLabelLaskurit, &ShadowLabel::clicked, this, &TForm1::showTape);
    connect(Pienennys, &SpeedButton::clicked, this, &TForm1::minimiseApplication);
    connect(SpeedButton3, &SpeedButton::clicked, this, &TForm1::closeProgram);
    // Lets eventFilter catch this label's right click and open RxPopupMenu4 instead of the panel's
    // contextMenuEvent menu.
    ProLabelLaskurit->installEventFilter(this);

    // Indices follow the accelerators array: 0 is &A, 1 &H, 2 &K, 3 &L, 4 &V, 5 &Ä, 6 &N, 7 &O, 8
    // &Ö.
    auto accel = [this](int i) { return m_accelerators[i]; };
    connect(accel(0), &SpeedButton::clicked, this, &TForm1::showTimeCheck);
    connect(accel(1), &SpeedButton::clicked, this, &TForm1::hidePanel);
    connect(accel(2), &SpeedButton::clicked, this, &TForm1::showCalendar);
    connect(accel(3), &SpeedButton::clicked, this, &TForm1::showTape);
    // Keyboard-opened menus appear at the fixed point {10, 10}, not at the mouse.
    connect(accel(4), &SpeedButton::clicked, this, [this] { showPanelMenu(RxPopupMenu2, {10, 10}); });
    connect(accel(5), &SpeedButton::clicked, this, [this] {
        // Greys the handle before opening the menu, as the handle's own right click does in
        // eventFilter.
        setHandleGrey();
        showPanelMenu(RxPopupMenu1, {10, 10});
    });
    connect(accel(6), &SpeedButton::clicked, this, [this] { lockNow(true); });
    connect(accel(7), &SpeedButton::clicked, this, [this] {
        setHandleGrey();
        showPanelMenu(RxPopupMenu3, {10, 10});
    });
    // Opens the same menu as ProLabelLaskurit's right click, placed 300 right and 20 down from the
    // window's position.
    connect(accel(8), &SpeedButton::clicked, this, [this] { showPanelMenu(RxPopupMenu4, pos() + QPoint(300, 20)); });

    connect(TrackBar1, &QSlider::valueChanged, this, &TForm1::volumePositionChanged);
    connect(EditReg, &QLineEdit::textChanged, this, &TForm1::EditRegChange);
}
