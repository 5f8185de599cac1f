/*
 * Builds the alarm pop-up box and ties its button to the alarm clock window. A click on SAMMUTA
 * closes the box and silences the clock, while the mouse moving over the button only stops the
 * ringing. Both handlers look the clock up through the window registry and do nothing when it has
 * not been made. The box has no window frame, so it paints its own light top-left and dark
 * bottom-right edges.
 */
#include "alarms/piip.h"

#include "alarms/kello.h"
#include "controls/blinking_led.h"
#include "controls/kam_button.h"
#include "controls/widget_colors.h"
#include "settings/attach_tool_window.h"
#include "settings/window_registry.h"

#include <QLabel>
#include <QPainter>

// Frameless, kept on top of other windows, and a tool window.
TPiip::TPiip(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setObjectName(QStringLiteral("Piip"));
    setWindowTitle(QStringLiteral("HERÄTYSKELLO"));
    setFixedSize(121, 93);
    arkivo::controls::setColors(this, {{QPalette::Window, Qt::black}}, arkivo::controls::Fill::Background);

    ProLabel1 = new QLabel(QStringLiteral("HERÄTYSKELLO"), this);
    ProLabel1->setObjectName(QStringLiteral("ProLabel1"));
    ProLabel1->setAlignment(Qt::AlignCenter);
    ProLabel1->setGeometry(4, 6, 113, 18);
    QFont f = ProLabel1->font();
    f.setBold(true);
    ProLabel1->setFont(f);
    arkivo::controls::setColors(ProLabel1, {{QPalette::WindowText, Qt::red}});

    GreenLed = new arkivo::controls::BlinkingLed(QStringLiteral("LED1"), Qt::green, 200, this);
    GreenLed->setGeometry(30, 30, 18, 18);
    RedLed = new arkivo::controls::BlinkingLed(QStringLiteral("LED2"), Qt::red, 300, this);
    RedLed->setGeometry(73, 30, 18, 18);

    SammutaButton = new arkivo::controls::KamButton(QStringLiteral("SammutaButton"), QStringLiteral("&SAMMUTA"), this);
    SammutaButton->setToolTip(QStringLiteral("Sammuta hälytys"));
    SammutaButton->setGeometry(14, 56, 93, 26);
    SammutaButton->setColor(Qt::red);
    SammutaButton->setHotColor(Qt::black);
    SammutaButton->setHotTextColor(Qt::white);
    QFont bf = SammutaButton->font();
    bf.setBold(true);
    SammutaButton->setFont(bf);
    connect(SammutaButton, &QAbstractButton::clicked, this, &TPiip::SammutaButtonClick);
    connect(SammutaButton, &arkivo::controls::KamButton::hovered, this, &TPiip::SammutaButtonMouseEnter);

    arkivo::attachToolWindow(this, {.centre = false});
}

TPiip::~TPiip() = default;

namespace {
// Only looks up an alarm clock that has already been made; a null result makes the button handlers
// do nothing.
TKello* madeAlarmClock() {
    return arkivo::settings::madeLongLived<TKello>(arkivo::settings::LongLived::AlarmClock);
}
} // namespace

void TPiip::showAlarm(const QString& title, const QColor& color) {
    ProLabel1->setText(title);
    // An invalid colour, the default, leaves the title's current colour.
    if (color.isValid()) {
        arkivo::controls::setColors(ProLabel1, {{QPalette::WindowText, color}});
    }
    show();
    // raise() brings the box to the front even when it was already shown.
    raise();
}

void TPiip::SammutaButtonClick() {
    close();
    if (TKello* kello = madeAlarmClock())
        kello->silence();
}

void TPiip::SammutaButtonMouseEnter() {
    if (TKello* kello = madeAlarmClock())
        kello->stopRinging();
}

void TPiip::paintEvent(QPaintEvent*) {
    // The raised frame.
    QPainter p(this);
    // Shrunk by one pixel, so the right and bottom lines fall inside the widget.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    // Light top and left edges with dark bottom and right edges give the raised look.
    p.setPen(QColor(Qt::white));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(Qt::darkGray));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}
