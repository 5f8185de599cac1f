/*
 * A fuel calculator window with two independent sums: consumption per 100 km from distance and
 * litres, and trip cost from distance, consumption and litre price. Each "Laske" button passes its
 * group's edit texts to a fuel function. The function returns either a text result, which goes
 * into a sunken label, or an error message, which is shown in a dialog. The Värit button recolours
 * the two groups, the background panel and both buttons. FormStorage1 keeps exactly those five
 * colours between runs. Alt+L and Enter pick a Laske button by where the focus is, and the window
 * deletes itself when closed.
 */
#include "polttoaine.h"

#include "calculators/calc_widgets.h"
#include "calculators/fuel_sums.h"
#include "calculators/keypad_button.h"
#include "calculators/tape_controls.h"
#include "controls/color_group_box.h"
#include "controls/widget_colors.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/services.h"
#include "settings/attach_tool_window.h"
#include "settings/form_storage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

using arkivo::controls::ColorGroupBox;
using namespace arkivo::calculators;
namespace platform = arkivo::platform;

// WA_DeleteOnClose frees the window on close, so openers may create it with new and forget it. The
// fixed size matches Panel1, which fills the window.
TPolttoaine::TPolttoaine(QWidget* parent) : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Polttoaine"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Polttoainelaskin"));
    setFixedSize(468, 241);
    // build() runs first so the children named in the stored property list exist when FormStorage1
    // is attached.
    build();
    arkivo::attachToolWindow(this, {.help = QStringLiteral("Polttoainelaskin")});

    FormStorage1 = new arkivo::settings::FormStorage(
        this, QStringLiteral("Software\\Arkivo\\Laskimet\\Polttoainelaskin"), QStringLiteral("Paikka"), false,
        {QStringLiteral("GroupBox1.Color"), QStringLiteral("GroupBox2.Color"), QStringLiteral("Panel1.Color"),
         QStringLiteral("KamButton1.Color"), QStringLiteral("KamButton4.Color")});
    FormStorage1->setObjectName(QStringLiteral("FormStorage1"));
    FormStorage1->attach();
}

TPolttoaine::~TPolttoaine() = default;

void TPolttoaine::build() {
    Panel1 = new FramePanel(QStringLiteral("Panel1"), 468, 241, this);
    Panel1->setColor(QColor(0, 0, 128));
    Panel1->setGeometry(rect());

    SpeedButton2 = new ToolbarButton(QStringLiteral("SpeedButton2"), QStringLiteral("&Värit"),
                                     QStringLiteral("Taustan väri"), Panel1);
    SpeedButton2->setGeometry(8, 6, 60, 24);
    SpeedButton1 =
        new ToolbarButton(QStringLiteral("SpeedButton1"), QStringLiteral("Ohje F1"), QStringLiteral("Ohje"), Panel1);
    SpeedButton1->setGeometry(72, 6, 60, 24);
    for (ToolbarButton* b : {SpeedButton1, SpeedButton2})
        b->setStyleSheet(QStringLiteral("QToolButton { color: white; }"));
    connect(SpeedButton2, &QToolButton::clicked, this, &TPolttoaine::SpeedButton2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TPolttoaine::SpeedButton1Click);

    GroupBox1 = new ColorGroupBox(QStringLiteral("GroupBox1"), QStringLiteral("Polttoaineen kulutus l/100 km"), Qt::red,
                                  Panel1, Qt::darkBlue);
    GroupBox1->setGeometry(8, 32, 222, 204);
    GroupBox2 = new ColorGroupBox(QStringLiteral("GroupBox2"), QStringLiteral("Polttoaineen kustannukset"),
                                  QColor(166, 202, 240), Panel1, Qt::darkBlue);
    GroupBox2->setGeometry(238, 32, 222, 204);

    // Helpers for the repeated rows. Every control sits at x 10 with width 202 inside its group,
    // and only y differs.
    auto label = [](const QString& text, QWidget* parent, int y) {
        auto* l = new QLabel(text, parent);
        l->setStyleSheet(QStringLiteral("color: white;"));
        l->setGeometry(10, y, 202, 16);
        return l;
    };
    auto edit = [](const char* name, const char* hint, QWidget* parent, int y) {
        auto* e = new QLineEdit(QStringLiteral(" "), parent);
        e->setObjectName(QString::fromUtf8(name));
        e->setToolTip(QString::fromUtf8(hint));
        e->setGeometry(10, y, 202, 21);
        return e;
    };
    auto result = [](const char* name, const char* hint, QWidget* parent, int y) {
        auto* r = new QLabel(parent);
        r->setObjectName(QString::fromUtf8(name));
        r->setToolTip(QString::fromUtf8(hint));
        r->setAutoFillBackground(true);
        r->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        arkivo::controls::setColors(r, {{QPalette::Window, Qt::white}, {QPalette::WindowText, Qt::black}});
        r->setGeometry(10, y, 202, 22);
        return r;
    };
    // Both groups call this with the same y values for the button and the result. Group 1 has one
    // input row fewer, yet its result still lines up with group 2's.
    auto laske = [](const char* name, const char* hint, QWidget* parent, int y) {
        auto* b = makeKeypadButton(QString::fromUtf8(name), QStringLiteral("&Laske"), 0, parent);
        b->setColor(QColor(0, 0, 128));
        b->setFontColor(QColor(255, 255, 128));
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        b->setToolTip(QString::fromUtf8(hint));
        b->setGeometry(10, y, 202, 22);
        // Reached with Tab and pressed with Space or Enter. Both buttons read
        // "&Laske": the window's own Alt+L picks one by the focus.
        b->setFocusPolicy(Qt::StrongFocus);
        b->setShortcut(QKeySequence());
        return b;
    };

    label(QStringLiteral("Ajettu matka (km)"), GroupBox1, 18);
    Ajettu = edit("Ajettu", "Ajokilometrit", GroupBox1, 34);
    label(QStringLiteral("Tankattu (litraa)"), GroupBox1, 58);
    Tankattu = edit("Tankattu", "Tankattu polttoainemäärä litroissa", GroupBox1, 74);
    KamButton1 = laske("KamButton1", "Laske polttoaineen kulutus", GroupBox1, 134 + 6);
    label(QStringLiteral("Kulutus litraa/100km"), GroupBox1, 158 + 6);
    Kulutus = result("Kulutus", "Polttoaineen kulutus litraa/100km", GroupBox1, 174 + 6);

    label(QStringLiteral("Ajettava matka (km)"), GroupBox2, 18);
    Ajomatka = edit("Ajomatka", "Ajettava matka kilometreissä", GroupBox2, 34);
    label(QStringLiteral("Kulutus litraa/100km"), GroupBox2, 58);
    Litrat = edit("Litrat", "Polttoaineen kulutus litraa/100km", GroupBox2, 74);
    label(QStringLiteral("Polttoaineen hinta/litra"), GroupBox2, 98);
    Litrahinta = edit("Litrahinta", "Polttoaineen litrahinta huoltoasemalla", GroupBox2, 114);
    KamButton4 = laske("KamButton4", "Laske polttoainekustannukset", GroupBox2, 134 + 6);
    label(QStringLiteral("Kustannukset yht."), GroupBox2, 158 + 6);
    Hinta = result("Hinta", "Polttoaineen kustannukset yhteensä", GroupBox2, 174 + 6);

    // KamButton1 runs KamButton2Click, the consumption sum. KamButton4 runs the trip-cost sum.
    connect(KamButton1, &arkivo::controls::KamButton::clicked, this, &TPolttoaine::KamButton2Click);
    connect(KamButton4, &arkivo::controls::KamButton::clicked, this, &TPolttoaine::KamButton4Click);
    // Tab moves through group 1's inputs and button, then on to group 2's.
    setTabOrder(Ajettu, Tankattu);
    setTabOrder(Tankattu, KamButton1);
    setTabOrder(KamButton1, Ajomatka);
    setTabOrder(Ajomatka, Litrat);
    setTabOrder(Litrat, Litrahinta);
    setTabOrder(Litrahinta, KamButton4);
    // Alt+L computes the sum whose group holds the focus, the consumption
    // when neither does.
    auto* laskeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_L), this);
    connect(laskeKey, &QShortcut::activated, this, [this] {
        const QWidget* focus = focusWidget();
        (focus && GroupBox2->isAncestorOf(focus) ? KamButton4 : KamButton1)->click();
    });
}

// On an error the dialog is shown and the previous result stays in Kulutus.
void TPolttoaine::KamButton2Click() {
    const fuel::Result r = fuel::consumption(Ajettu->text(), Tankattu->text());
    if (r.ok)
        Kulutus->setText(r.text);
    else
        platform::dialogs().message(r.error, QStringLiteral("Arkivo-viesti"), platform::Dialogs::Icon::Error);
}

// Same as the consumption sum, with three inputs instead of two.
void TPolttoaine::KamButton4Click() {
    const fuel::Result r = fuel::tripCost(Ajomatka->text(), Litrat->text(), Litrahinta->text());
    if (r.ok)
        Hinta->setText(r.text);
    else
        platform::dialogs().message(r.error, QStringLiteral("Arkivo-viesti"), platform::Dialogs::Icon::Error);
}

// Cancelling the dialog changes nothing. Otherwise one colour goes to the same five controls whose
// colours FormStorage1 stores.
void TPolttoaine::SpeedButton2Click() {
    const auto color = platform::dialogs().chooseColor(GroupBox1->color());
    if (!color)
        return;
    GroupBox1->setColor(*color);
    GroupBox2->setColor(*color);
    Panel1->setColor(*color);
    KamButton1->setColor(*color);
    KamButton4->setColor(*color);
}

void TPolttoaine::SpeedButton1Click() {
    platform::help().show(QStringLiteral("Polttoainelaskin"));
}

void TPolttoaine::keyPressEvent(QKeyEvent* event) {
    // Enter on a focused "&Laske" presses it, as Space does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (focusWidget() == KamButton1 || focusWidget() == KamButton4)) {
        (focusWidget() == KamButton1 ? KamButton1 : KamButton4)->click();
        return;
    }
    // Keys other than Enter on a Laske button get the default handling.
    QWidget::keyPressEvent(event);
}

void TPolttoaine::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The distance field gets focus on every show, so typing can begin at once.
    Ajettu->setFocus(Qt::OtherFocusReason);
}
