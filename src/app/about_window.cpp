/*
 * Builds the about window: a frameless black square cut into a ring, with shadowed name, version
 * and tagline labels, a clock whose colours a click randomises, a navy handle to drag the window
 * by, and three buttons for help and closing. The handle's mouse press and release reach the
 * window through its own event filter, and the window moves once, on release. A form storage keeps
 * the window's place, the clock's colour and the labels' fonts under the window's registry key.
 */
#include "app/about_window.h"

#include "common/colors.h"
#include "controls/bevel_panel.h"
#include "controls/clock_label.h"
#include "controls/shadow_label.h"
#include "controls/widget_colors.h"
#include "platform/help.h"
#include "platform/services.h"
#include "settings/attach_tool_window.h"
#include "settings/form_storage.h"
#include "settings/panel_link.h"
#include "sound/nuotit.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegion>

using namespace arkivo;

namespace {

// Every text shares bold Arial at the given pixel size, white with a dark grey highlight; only
// place, size and caption vary.
controls::ShadowLabel* text(QWidget* parent, const QString& name, const QString& caption, QRect place, int px) {
    auto* l = new controls::ShadowLabel(name, caption, parent);
    l->setGeometry(place);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setBold(true);
    l->setLabelFont(f);
    l->setFontColor(Qt::white);
    l->setHighlightColor(QColor(0x40, 0x40, 0x40));
    return l;
}

} // namespace

TTietoja::TTietoja(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Tietoja"));
    setWindowTitle(QStringLiteral("Tietoja ohjelmasta"));
    controls::setColors(this, {{QPalette::Window, Qt::black}}, controls::Fill::Background);

    // Square, the smaller side, cut into a ring.
    resize(349, 349);
    const int side = qMin(width(), height());
    // The fixed size keeps the window matching the mask cut below, so the ring is never stretched.
    setFixedSize(side, side);
    const int w = width(), h = height();
    const QRegion outer(0, 0, w, h, QRegion::Ellipse);
    // With a side of 349: w/3 is 116 and 4*(w/6) is 232, so the hole is a 116 by 116 ellipse at
    // (116,116), leaving a ring about 116 wide.
    const QRegion inner(w / 3, h / 3, 4 * (w / 6) - w / 3, 4 * (h / 6) - h / 3, QRegion::Ellipse);
    setMask(outer.subtracted(inner));

    Label1 = text(this, QStringLiteral("Label1"), QStringLiteral("Arkivo"), {100, 22, 149, 32}, 24);
    Label2 = text(this, QStringLiteral("Label2"), QStringLiteral("v3.0"), {130, 56, 89, 20}, 14);
    Label3 = text(this, QStringLiteral("Label3"), QStringLiteral("Ajanhallinnan työkalut"), {70, 218, 209, 20}, 12);

    Panel1 = new controls::BevelPanel(QStringLiteral("Panel1"), this);
    Panel1->setGeometry(162, 84, 25, 16);
    Panel1->setColor(QColor(0, 0, 0x80));
    Panel1->setToolTip(QStringLiteral("Hiirikahva, josta ikkunaa siirretään"));
    Panel1->setCursor(Qt::OpenHandCursor);
    // The window filters the handle's mouse events itself; see eventFilter.
    Panel1->installEventFilter(this);

    RxClock1 = new controls::ClockLabel(QStringLiteral("RxClock1"), QStringLiteral("tt"), this);
    RxClock1->setGeometry(112, 244, 125, 26);
    {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(18);
        f.setBold(true);
        RxClock1->setLabelFont(f);
    }
    RxClock1->setColor(Qt::black);
    RxClock1->setFontColor(Qt::white);
    RxClock1->setHighlightColor(QColor(0x40, 0x40, 0x40));
    RxClock1->setToolTip(QStringLiteral("Klikkaa: uudet värit. Kaksoisklikkaa: mustavalkoinen."));
    connect(RxClock1, &controls::ShadowLabel::clicked, this, &TTietoja::RxClock1Click);
    connect(RxClock1, &controls::ShadowLabel::doubleClicked, this, &TTietoja::RxClock1DblClick);

    auto* more = new QPushButton(QStringLiteral("&Lisää tietoa"), this);
    more->setObjectName(QStringLiteral("Button1"));
    more->setGeometry(14, 162, 100, 25);
    // Each button plays its own signal number, and the result is discarded.
    connect(more, &QPushButton::clicked, this, [] {
        platform::help().show(QStringLiteral("Sisällys"));
        (void)sound::PlaySignal(0);
    });
    auto* history = new QPushButton(QStringLiteral("&Versiohistoria"), this);
    history->setObjectName(QStringLiteral("Button2"));
    history->setGeometry(235, 162, 100, 25);
    connect(history, &QPushButton::clicked, this, [] {
        platform::help().show(QStringLiteral("Versiohistoria"));
        (void)sound::PlaySignal(1);
    });
    auto* close = new QPushButton(QStringLiteral("&Sulje"), this);
    close->setObjectName(QStringLiteral("Button3"));
    close->setGeometry(137, 290, 75, 25);
    connect(close, &QPushButton::clicked, this, [this] {
        (void)sound::PlaySignal(2);
        // Closing gives a linked control panel back its navy handle.
        if (PanelLink* panel = panelLink())
            panel->setHandleNavy();
        // "this->" is needed because the local button named close hides the member function.
        this->close();
    });

    attachToolWindow(this, {.help = QStringLiteral("Sisällys")});
    // Its property list names the clock and the labels, so it is made only after they exist.
    auto* storage = new settings::FormStorage(
        this, QStringLiteral("Software\\Arkivo\\WindowState\\Tietoja"), QStringLiteral("Paikka"), true,
        {QStringLiteral("RxClock1.Color"), QStringLiteral("RxClock1.Font"), QStringLiteral("Label1.Font"),
         QStringLiteral("Label2.Font"), QStringLiteral("Label3.Font")});
    storage->attach();
}

void TTietoja::setTextColor(const QColor& color) {
    // The cast puts the clock, itself a ShadowLabel, in one list with the labels, so its text
    // colour changes with theirs.
    for (controls::ShadowLabel* l : {Label1, Label2, Label3, static_cast<controls::ShadowLabel*>(RxClock1)})
        l->setFontColor(color);
}

void TTietoja::RxClock1Click() {
    // bounded(99999) draws 0 to 99998. XOR with 0xFFFFFF flips the low 24 bits, so a value of 0
    // gives toQColor(0) on the clock and toQColor(0xFFFFFF) on the texts.
    const qint32 value = qint32(QRandomGenerator::global()->bounded(99999));
    RxClock1->setColor(colors::toQColor(value));
    setTextColor(colors::toQColor(value ^ 0xFFFFFF));
}

void TTietoja::RxClock1DblClick() {
    RxClock1->setColor(Qt::black);
    setTextColor(Qt::white);
}

bool TTietoja::eventFilter(QObject* watched, QEvent* event) {
    // Events of any other object go to the base filter.
    if (watched != Panel1)
        return QWidget::eventFilter(watched, event);
    // The same drag as the control panel's handle, without the outline's sound and layout steps.
    if (event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        // A press with another button is not consumed, so it reaches the handle.
        if (e->button() != Qt::LeftButton)
            return false;
        // The press point is in the handle's coordinates; mouse moves are not handled, so the
        // window stays put until release.
        m_pressPoint = e->position().toPoint();
        m_dragging = true;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && m_dragging) {
        auto* e = static_cast<QMouseEvent*>(event);
        // The window moves by release point minus press point: pressed at (5,5) and released at
        // (25,-5), it moves 20 right and 10 up.
        move(pos() + e->position().toPoint() - m_pressPoint);
        m_dragging = false;
        return true;
    }
    // A release with no press recorded, and every other event, go to the base filter.
    return QWidget::eventFilter(watched, event);
}
