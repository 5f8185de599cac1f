/*
 * Builds the game dialog: a screwed panel holding the TTETRIS board, and a right-hand panel with
 * counters, a dot-matrix score, help text, a record box, a preview-size slider and the game
 * buttons. The constructor first builds and connects the controls, then attaches the tool-window
 * helper and an application-wide event filter. Finally it creates FormStorage for the record and
 * slider properties. Timer1 is created with kFirstIntervalMs and Timer2 with a one-second
 * interval. resizeEvent() keeps the right panel at the right edge and gives the board the rest.
 */
#include "tetris/tetris_window.h"

#include "controls/dot_matrix_display.h"
#include "controls/push_button.h"
#include "controls/screw_panel.h"
#include "controls/state_controls.h"
#include "controls/timer.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "settings/attach_tool_window.h"
#include "settings/form_storage.h"
#include "tetris/game_rules.h"
#include "tetris/tetris_labels.h"
#include "tetris/ttetris.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Creates a label 18 pixels high; the object name is set only when one is given.
QLabel* label(const QString& text, QWidget* parent, int x, int y, int w = 120, const QString& name = QString()) {
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    l->setGeometry(x, y, w, 18);
    return l;
}

// Enter is a game key (a drop), never a click on a button, and a click
// leaves the keys to the board.
arkivo::controls::ButtonParts gameButton(const QString& name, const QRect& place) {
    // Fields not named here keep ButtonParts' defaults.
    return {.name = name, .place = place, .enterClicks = false, .focus = Qt::TabFocus};
}

} // namespace

// The dialog is not yet visible, so Qt holds back this resize event until it is shown, and
// resizeEvent() then finds the panels built.
TTetrisPeli1::TTetrisPeli1(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TetrisPeli1"));
    resize(544, 460);

    buildControls();
    buildRightPanel();
    connectControls();
    arkivo::attachToolWindow(this, {.help = QStringLiteral("Tetrispeli")});

    // The window sees every key before the focused control does.
    qApp->installEventFilter(this);

    // Its entries name properties of ParasNimi, Pisteet and TrackBar1, so it is created only after
    // those controls exist.
    m_storage = new arkivo::settings::FormStorage(
        this, QStringLiteral("Software\\Arkivo\\AV-Tetris"), QStringLiteral("Paikka"), true,
        {QStringLiteral("ParasNimi.Text"), QStringLiteral("Pisteet.Caption"), QStringLiteral("TrackBar1.Position")});
    m_storage->attach();
    // Runs Timer2's handler once now instead of waiting a second for its first timeout.
    Timer2Timer();
}

// The application outlives the dialog, so the filter installed on qApp is removed here, or events
// would reach a destroyed object. The timers are stopped so no timeout fires during destruction.
TTetrisPeli1::~TTetrisPeli1() {
    qApp->removeEventFilter(this);
    Timer1->stop();
    Timer2->stop();
}

void TTetrisPeli1::buildControls() {
    Panel1 = new arkivo::controls::ScrewPanel(QStringLiteral("Panel1"), this);
    Panel1->setGeometry(6, 6, 206, 448);

    // Board settings come first; resizeEvent() later sets the board's size inside Panel1 at the
    // same 12, 16 position.
    TETRIS1 = new TTETRIS(Panel1);
    TETRIS1->setObjectName(QStringLiteral("TETRIS1"));
    TETRIS1->setSquareDimension(20);
    TETRIS1->setNumberOfType(8);
    TETRIS1->setBackgroundColor(0x000000);
    TETRIS1->setShowBorderColor(false); // and so the fill on
    TETRIS1->setShowFillColor(true);
    TETRIS1->setBlocktype(TTETRIS::btNormal);
    TETRIS1->setPreviewSize(30);
    TETRIS1->setPreviewCaption(QStringLiteral("Esikatselu"));
    TETRIS1->setShowNextpiece(true);
    // The preview starts at the primary screen's top-left corner; without a primary screen,
    // SetPreviewPosition is not called.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        TETRIS1->SetPreviewPosition(screen->geometry().left(), screen->geometry().top());
    TETRIS1->move(12, 16);

    Timer1 = new arkivo::controls::Timer(QStringLiteral("Timer1"), arkivo::tetris::kFirstIntervalMs, false, this);
    Timer2 = new arkivo::controls::Timer(QStringLiteral("Timer2"), 1000, true, this);
}

void TTetrisPeli1::buildRightPanel() {
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(218, 6, 320, 448);

    Otsikko = new arkivo::tetris::GradientTitle(QStringLiteral("Otsikko"), QStringLiteral("Arkivo-Tetris"), Panel3);
    Otsikko->setGeometry(8, 6, 304, 40);

    // LCP, LDL, LDLT and LCL are the value labels beside these captions; the caption labels
    // themselves are not kept.
    label(QStringLiteral("Palikat:"), Panel3, 8, 54);
    LCP = label(QStringLiteral("0"), Panel3, 130, 54, 60, QStringLiteral("LCP"));
    label(QStringLiteral("Poistetut rivit:"), Panel3, 8, 74);
    LDL = label(QStringLiteral("0"), Panel3, 130, 74, 30, QStringLiteral("LDL"));
    label(QStringLiteral(", yhteensä:"), Panel3, 160, 74, 80);
    LDLT = label(QStringLiteral("0"), Panel3, 240, 74, 60, QStringLiteral("LDLT"));
    label(QStringLiteral("Nykyinen taso:"), Panel3, 8, 94);
    LCL = label(QStringLiteral("0"), Panel3, 130, 94, 60, QStringLiteral("LCL"));

    label(QStringLiteral("Pisteet:"), Panel3, 8, 122, 60);
    LSCO = new arkivo::controls::DotMatrixDisplay(QStringLiteral("LSCO"), 7, Panel3);
    LSCO->setDotGrid(5, 7, 3);
    LSCO->setColors(QColor(0x30, 0x60, 0xFF), QColor(0, 0, 0x58), QColor(0, 0, 0x80));
    LSCO->move(70, 112);
    LSCO->setCaption(QStringLiteral("0"));
    OhjeButton = arkivo::controls::makeButton(Panel3, QStringLiteral("Ohje F1"),
                                              gameButton(QStringLiteral("OhjeButton"), QRect(248, 112, 64, 30)));

    // Memo1 and Panel2 share one rectangle. Panel2, created later, covers the memo when shown and
    // starts hidden.
    Memo1 = new QPlainTextEdit(Panel3);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 150, 304, 118);
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral("    +  =  Aloita uusi peli\n    Ohjaa palikoita\n    nuolipainikkeilla:\n"
                                       "    <- = Vasemmalle\n    -> = Oikealle\n    Nuoli ylös = Pyöritä \n"
                                       "    Nuoli alas = Pudota "));
    // Mouse tracking makes the viewport report moves without a pressed button, and the window's
    // event filter receives them.
    Memo1->viewport()->setMouseTracking(true);
    Memo1->viewport()->installEventFilter(this);

    Panel2 = new QWidget(Panel3);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(8, 150, 304, 118);
    Panel2->setAutoFillBackground(true);
    label(QStringLiteral("Peli alkoi:"), Panel2, 12, 24, 100);
    AlkoiLabel = label(QString(), Panel2, 120, 24, 120, QStringLiteral("AlkoiLabel"));
    label(QStringLiteral("Peli loppui:"), Panel2, 12, 50, 100);
    LoppuiLabel = label(QString(), Panel2, 120, 50, 120, QStringLiteral("LoppuiLabel"));
    label(QStringLiteral("Pelin kesto:"), Panel2, 12, 76, 100);
    KestoLabel = label(QStringLiteral("0:00:00"), Panel2, 120, 76, 120, QStringLiteral("KestoLabel"));
    XButton = arkivo::controls::makeButton(Panel2, QStringLiteral("X"),
                                           gameButton(QStringLiteral("XButton"), QRect(280, 4, 20, 20)));
    // Every child but XButton, and Panel2 itself, sends its events through the window's filter.
    for (QObject* child : Panel2->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w != XButton)
            w->installEventFilter(this);
    Panel2->installEventFilter(this);
    Panel2->hide();

    label(QStringLiteral("Esikatselun koko:"), Panel3, 8, 282, 110);
    // Range 10..100, starting at 30, the preview size given to TETRIS1. The value is set before
    // connectControls(), so it triggers no TrackBar1Change. NoFocus keeps a click on the slider
    // from taking keyboard focus.
    TrackBar1 = new arkivo::controls::TrackBar(QStringLiteral("TrackBar1"), 10, 100, Panel3);
    TrackBar1->setOrientation(Qt::Horizontal);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(10);
    TrackBar1->setGeometry(120, 276, 192, 30);
    TrackBar1->setValue(30);
    TrackBar1->setFocusPolicy(Qt::NoFocus);

    GroupBox1 = new QGroupBox(QStringLiteral("Piste-ennätys"), Panel3);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 312, 304, 78);
    // Read-only, at most 20 characters; its text and Pisteet's caption are among the stored
    // properties.
    ParasNimi = new arkivo::controls::Edit(QStringLiteral("ParasNimi"), GroupBox1);
    ParasNimi->setGeometry(10, 22, 180, 24);
    ParasNimi->setMaxLength(20);
    ParasNimi->setText(QStringLiteral("Ennätyksen tekijä"));
    ParasNimi->setReadOnly(true);
    TallennaButton = arkivo::controls::makeButton(GroupBox1, QStringLiteral("&Tallenna"),
                                                  gameButton(QStringLiteral("TallennaButton"), QRect(200, 20, 94, 28)));
    Pisteet = new arkivo::tetris::CaptionLabel(QStringLiteral("Pisteet"), QStringLiteral("000000"), GroupBox1);
    Pisteet->setGeometry(12, 52, 180, 20);

    // TaukoButton and JatkaButton occupy the same place; JatkaButton is hidden at first, so only
    // TaukoButton shows.
    TaukoButton = arkivo::controls::makeButton(Panel3, QStringLiteral("Ta&uko"),
                                               gameButton(QStringLiteral("TaukoButton"), QRect(8, 404, 96, 32)));
    JatkaButton = arkivo::controls::makeButton(Panel3, QStringLiteral("&Jatka peliä"),
                                               gameButton(QStringLiteral("JatkaButton"), QRect(8, 404, 96, 32)));
    JatkaButton->hide();
    UusiPeliButton =
        arkivo::controls::makeButton(Panel3, QStringLiteral("&Aloita uusi peli"),
                                     gameButton(QStringLiteral("UusiPeliButton"), QRect(110, 404, 116, 32)));
    SuljeButton = arkivo::controls::makeButton(Panel3, QStringLiteral("&Sulje"),
                                               gameButton(QStringLiteral("SuljeButton"), QRect(232, 404, 80, 32)));
}

// Sulje closes the dialog and XButton hides Panel2 directly; the other signals go to the window's
// handlers.
void TTetrisPeli1::connectControls() {
    connect(Timer1, &QTimer::timeout, this, &TTetrisPeli1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TTetrisPeli1::Timer2Timer);
    connect(UusiPeliButton, &QPushButton::clicked, this, &TTetrisPeli1::UusiPeliClick);
    connect(TaukoButton, &QPushButton::clicked, this, &TTetrisPeli1::TaukoClick);
    connect(JatkaButton, &QPushButton::clicked, this, &TTetrisPeli1::JatkaClick);
    connect(TallennaButton, &QPushButton::clicked, this, &TTetrisPeli1::TallennaClick);
    connect(OhjeButton, &QPushButton::clicked, this, &TTetrisPeli1::OhjeClick);
    connect(SuljeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(XButton, &QPushButton::clicked, Panel2, &QWidget::hide);
    connect(TrackBar1, &QSlider::valueChanged, this, &TTetrisPeli1::TrackBar1Change);
}

// Applies the slider's current value each time the dialog is shown, even when the value has not
// changed since it was set.
void TTetrisPeli1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    TrackBar1Change();
}

// At the initial 544 x 460 size, Panel3 stays at x = 218, Panel1 becomes 206 x 448 and the board
// 182 x 415, matching the construction geometry. The 18 covers the 6-pixel margins to the left,
// between the panels and to the right. The minima 40 and 60 keep Panel1's size positive in a very
// small window.
void TTetrisPeli1::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Panel3->move(width() - Panel3->width() - 6, Panel3->y());
    Panel1->setGeometry(6, 6, qMax(40, width() - Panel3->width() - 18), qMax(60, height() - 12));
    // The board keeps a margin for the panel's screws: 24 pixels across, 33 down.
    TETRIS1->setGeometry(12, 16, Panel1->width() - 24, Panel1->height() - 33);
}
