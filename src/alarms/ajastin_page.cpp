/*
 * Builds the countdown page (a dot-matrix display on the top panel, a duration picker and help
 * button in a group box, four LED buttons below) and drives a Countdown with two one-second
 * timers. Each button forwards to the Countdown's matching pressed method and then calls
 * followCounter. followCounter turns the display tick on only while the count runs and redraws the
 * display at once. TimerEx1 calls comparisonTick; when that returns true, the display is followed
 * again. Ringing reaches the outside only through the Countdown's callback, which is passed on as
 * ringingChanged.
 */
#include "alarms/ajastin_page.h"

#include "controls/dot_matrix_display.h"
#include "controls/led_button.h"
#include "controls/screw_panel.h"
#include "controls/speed_button.h"
#include "controls/timer.h"
#include "platform/help.h"
#include "platform/services.h"

#include <QGroupBox>
#include <QTimeEdit>

namespace arkivo::alarms {

// The Countdown gets a callback that re-emits its ringing state, so the page itself never rings.
AjastinPage::AjastinPage(QWidget* parent) : QWidget(parent), m_countdown([this](bool on) { emit ringingChanged(on); }) {
    setObjectName(QStringLiteral("AjastinPage"));
    const int w = 313;

    auto* top = new controls::ScrewPanel(QStringLiteral("ScrewPanel1"), this);
    top->setGeometry(0, 0, w, 96);
    top->setToolTip(QStringLiteral("Ajastin"));
    LCDLabel2 = new controls::DotMatrixDisplay(QStringLiteral("LCDLabel2"), 7, top);
    LCDLabel2->setDotGrid(7, 9, 4);
    LCDLabel2->setColors(Qt::red, QColor(0x80, 0, 0), Qt::black);
    LCDLabel2->setCaption(QStringLiteral("0:00:00"));
    // Centred in the 96-pixel-high top panel from the display's own size, after its grid and
    // caption are set.
    LCDLabel2->move((w - LCDLabel2->width()) / 2, (96 - LCDLabel2->height()) / 2);

    auto* bottom = new controls::ScrewPanel(QStringLiteral("ScrewPanel2"), this);
    bottom->setGeometry(0, 96, w, 184);
    auto* box = new QGroupBox(QStringLiteral("Hälytyksen asetus"), bottom);
    box->setObjectName(QStringLiteral("GroupBox7"));
    box->setGeometry(16, 14, w - 32, 76);
    // The one-minute start is set before the timeChanged connection below, so this first value
    // does not reach the Countdown through it.
    TimePicker1 = new QTimeEdit(QTime(0, 1, 0), box);
    TimePicker1->setObjectName(QStringLiteral("TimePicker1"));
    TimePicker1->setDisplayFormat(QStringLiteral("H:mm:ss"));
    TimePicker1->setToolTip(QStringLiteral("Hälytysajan asetus"));
    QFont big = TimePicker1->font();
    big.setPixelSize(24);
    TimePicker1->setFont(big);
    TimePicker1->setGeometry(12, 24, 150, 40);
    connect(TimePicker1, &QTimeEdit::timeChanged, this, [this](const QTime& t) { m_countdown.setDuration(t); });
    auto* help = new controls::SpeedButton(QStringLiteral("AjastinOhjeButton"), QStringLiteral("Ohje F1"), box);
    help->setToolTip(QStringLiteral("Ohje (F1)"));
    // Right-aligned in the group box: x = 313 − 32 − 100 = 181.
    help->setGeometry(w - 32 - 100, 30, 86, 28);
    connect(help, &controls::SpeedButton::clicked, this, [] { platform::help().show(QStringLiteral("Ajastin")); });

    struct Led {
        const char* name;
        const char* caption;
        const char* hint;
        void (AjastinPage::*click)();
    };
    // The order fixes the indexes used by button(i) and lightsOffExcept: 0 start, 1 stop, 2 reset,
    // 3 close.
    const Led leds[4] = {
        {"LEDButton1", "&Käynnistä", "Käynnistä Ajastin (Alt+K)", &AjastinPage::KaynnistaClick},
        {"LEDButton2", "&Pysäytä", "Pysäytä Ajastin ja sammuta hälytysääni (Alt+P)", &AjastinPage::PysaytaClick},
        {"LEDButton3", "&Nollaa", "Nollaa Ajastin (Alt+N)", &AjastinPage::NollaaClick},
        {"LEDButton4", "&Sulje", "Sulje Ajastin-sivu (Alt+S)", &AjastinPage::SuljeClick},
    };
    // Four equal widths with 4-pixel gaps: (313 − 32 − 12) / 4 = 67 in integer division, so the
    // buttons start at x 16, 87, 158 and 229, and the last ends at 296.
    const int bw = (w - 32 - 3 * 4) / 4;
    for (int i = 0; i < 4; ++i) {
        auto* b =
            new controls::LedButton(QString::fromLatin1(leds[i].name), QString::fromUtf8(leds[i].caption), bottom);
        b->setToolTip(QString::fromUtf8(leds[i].hint));
        b->setGeometry(16 + i * (bw + 4), 104, bw, 44);
        connect(b, &QAbstractButton::clicked, this, leds[i].click);
        m_buttons[i] = b;
    }

    // KaynnistaClick enables this comparison timer; SuljeClick and windowClosed disable it.
    TimerEx1 = new controls::Timer(QStringLiteral("TimerEx1"), 1000, false, this);
    connect(TimerEx1, &QTimer::timeout, this, &AjastinPage::TimerEx1Timer);
    // The display tick runs while the count runs: a stopped count shows the
    // same text every second, so it is written once and the program sleeps.
    KZTimeCounter1 = new controls::Timer(QStringLiteral("KZTimeCounter1"), 1000, false, this);
    connect(KZTimeCounter1, &QTimer::timeout, this, &AjastinPage::CounterTimer);
}

void AjastinPage::followCounter() {
    // Switching on a running timer keeps its count going. The display shows
    // the count at once: the comparison, which ticks first, must not find the
    // text of before a start or a reset (a reset after a ring would ring again).
    const bool counting = m_countdown.counter().counting();
    KZTimeCounter1->setEnabled(counting);
    // CounterTimer runs displayTick before it reads the text, so this direct call makes the same
    // step a timer tick would.
    CounterTimer();
}

// Only the other three lights are turned off; the kept button's light is left as it is.
void AjastinPage::lightsOffExcept(int keep) {
    for (int i = 0; i < 4; ++i)
        if (i != keep)
            m_buttons[i]->setLightOn(false);
}

// The comparison timer is enabled before the Countdown is started and the display is followed.
void AjastinPage::KaynnistaClick() {
    TimerEx1->setEnabled(true);
    m_countdown.startPressed();
    followCounter();
    lightsOffExcept(0);
}

void AjastinPage::PysaytaClick() {
    m_countdown.stopPressed();
    followCounter();
    lightsOffExcept(1);
}

void AjastinPage::NollaaClick() {
    m_countdown.resetPressed();
    followCounter();
    lightsOffExcept(2);
}

// closeRequested goes out before the Countdown hears closePressed and before the comparison timer
// stops.
void AjastinPage::SuljeClick() {
    emit closeRequested();
    lightsOffExcept(3);
    m_countdown.closePressed();
    TimerEx1->setEnabled(false);
}

// Unlike SuljeClick, emits nothing and leaves the display tick and the LED lights as they are.
void AjastinPage::windowClosed() {
    m_countdown.windowClosed();
    TimerEx1->setEnabled(false);
}

void AjastinPage::CounterTimer() {
    m_countdown.displayTick();
    LCDLabel2->setCaption(m_countdown.display());
}

// The display tick and text are refreshed only when comparisonTick returns true.
void AjastinPage::TimerEx1Timer() {
    if (m_countdown.comparisonTick())
        followCounter();
}

// After silencing, the display tick again follows whether the count still runs.
void AjastinPage::silenced() {
    m_countdown.silenced();
    followCounter();
}

} // namespace arkivo::alarms
