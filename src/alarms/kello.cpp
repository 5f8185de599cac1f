/*
 * Builds the alarm clock window and starts it up. The window shows the program's standing alarm,
 * or makes and owns one when there is none. It sets up the two timers, the toolbar, the dot-matrix
 * clock and the alarm page, plus the countdown page, which lies hidden over them. Then come the
 * menus, the tool window behaviour and the stored looks, and startUp runs last, once the page is
 * bound to the alarm.
 */
#include "alarms/kello.h"

#include "alarms/ajastin_page.h"
#include "alarms/alarm_bell.h"
#include "alarms/alarm_page.h"
#include "alarms/standing_alarms.h"
#include "alarms/three_step_alarm.h"
#include "controls/bevel_panel.h"
#include "controls/dot_matrix_display.h"
#include "controls/speed_button.h"
#include "controls/timer.h"
#include "controls/widget_colors.h"
#include "platform/program_folder.h"
#include "settings/attach_tool_window.h"
#include "settings/form_storage.h"
#include "settings/panel_link.h"

#include <QLabel>
#include <QShortcut>

namespace {
constexpr int kWidth = 313;
constexpr int kHeight = 421;
} // namespace

using namespace arkivo;

TKello::TKello(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Kello"));
    setWindowTitle(QStringLiteral("Herätyskello"));
    // Timer1 repeats the tune every 2000 ms while ringing; only the countdown's ringingChanged
    // turns it on and off here.
    Timer1 = new controls::Timer(QStringLiteral("Timer1"), 2000, false, this);
    Timer3 = new controls::Timer(QStringLiteral("Timer3"), 1000, false, this);
    // Timer3 refreshes the clock caption once a second and runs only while the window is shown;
    // showEvent enables it and closeEvent disables it.
    Timer3->setOnWholeSeconds(true); // the display's clock turns with the panel's
    connect(Timer1, &QTimer::timeout, this, &TKello::Timer1Timer);
    connect(Timer3, &QTimer::timeout, this, &TKello::Timer3Timer);

    // The alarm has run since the program started; alone (a test), the window keeps one of its own.
    if (alarms::StandingAlarms* standing = alarms::standingAlarms()) {
        // The standing alarm is not owned here and m_ownAlarm stays false, so startUp leaves its
        // start-up alone.
        m_alarm = standing->clock();
    } else {
        // Parented to the window, so it goes with it; the flag makes startUp run its steps.
        m_alarm = new alarms::ThreeStepAlarm(alarms::AlarmOwner::alarmClock(), alarms::windowHost(), this);
        m_ownAlarm = true;
    }
    build();
    buildMenus();
    // The help topic follows whichever page is visible, and the supplied picture fills the
    // toolbar's background label.
    attachToolWindow(
        this,
        {.helpNow =
             [this] { return m_ajastin->isVisible() ? QStringLiteral("Ajastin") : QStringLiteral("Herätyskello"); },
         .picture = [this](const QPixmap& picture) { Image1->setPixmap(picture); }});

    QStringList stored = {QStringLiteral("AlarmComingUpCheckBox.Font"), QStringLiteral("AlarmDatePicker.Color"),
                          QStringLiteral("AlarmTimePicker.Color"), QStringLiteral("ProPanel1.Color")};
    // The window's own stored entries are joined with those AlarmPage lists for its children.
    stored << alarms::AlarmPage::storedLooks();
    FormStorage1 = new settings::FormStorage(this, QStringLiteral("Software\\Arkivo\\Kello"), QStringLiteral("Paikka"),
                                             false, stored);
    FormStorage1->attach();

    // Run after build, when m_alarmPage already shows m_alarm.
    startUp();
}

TKello::~TKello() = default;

void TKello::build() {
    // 313 by 421; showEvent and closeAjastin restore this height with the literal 421.
    resize(kWidth, kHeight);
    controls::setColors(this, {{QPalette::Window, Qt::black}}, controls::Fill::Background);
    setCursor(Qt::OpenHandCursor);

    ProPanel1 = new controls::BevelPanel(QStringLiteral("ProPanel1"), this);
    ProPanel1->setGeometry(0, 0, kWidth, kHeight);
    ProPanel1->setColor(Qt::black);
    ProPanel1->setPalette(palette());
    ProPanel1->setOuterBevel(controls::BevelPanel::Bevel::Raised);
    ProPanel1->setInnerBevel(controls::BevelPanel::Bevel::None);

    m_toolbar = new QWidget(ProPanel1);
    m_toolbar->setObjectName(QStringLiteral("Toolbar"));
    m_toolbar->setGeometry(0, 0, kWidth, 30);
    Image1 = new QLabel(m_toolbar);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kWidth, 30);
    Image1->setScaledContents(true);
    // One row per toolbar button: the member to fill, object name, caption, tooltip, x and width
    // (all 24 high at y 3), and the Alt key.
    struct ToolButton {
        controls::SpeedButton** button;
        const char* name;
        const char* caption;
        const char* hint;
        int x, w;
        Qt::Key key;
    };
    const ToolButton buttons[] = {
        {&m_colorButton, "VaritButton", "&Värit", "Värit (Alt+V)", 4, 60, Qt::Key_V},
        {&m_fontButton, "FontitButton", "&Fontit", "Fontit (Alt+F)", 66, 60, Qt::Key_F},
        {&m_ajastinButton, "AjastinButton", "A&jastin", "Ajastin (Alt+J)", 128, 66, Qt::Key_J},
        {&m_helpButton, "OhjeButton", "Ohje F1", "Ohjeet (F1)", 240, 66, Qt::Key_unknown},
    };
    for (const ToolButton& b : buttons) {
        auto* button = new controls::SpeedButton(QString::fromLatin1(b.name), QString::fromUtf8(b.caption), m_toolbar);
        button->setGeometry(b.x, 3, b.w, 24);
        button->setToolTip(QString::fromUtf8(b.hint));
        controls::setColors(button, {{QPalette::WindowText, Qt::white}, {QPalette::ButtonText, Qt::white}});
        *b.button = button;
        // The help button has Key_unknown, so it gets no Alt shortcut here.
        if (b.key != Qt::Key_unknown) {
            // Alt+key clicks the button, so the shortcut and the mouse take the same path.
            auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | b.key), this);
            connect(shortcut, &QShortcut::activated, button, &controls::SpeedButton::click);
        }
    }

    m_displayFrame = new QWidget(ProPanel1);
    m_displayFrame->setObjectName(QStringLiteral("LCDFrame"));
    controls::setColors(m_displayFrame, {{QPalette::Window, QColor(0xC0, 0xC0, 0xC0)}}, controls::Fill::Background);
    LCDLabel1 = new controls::DotMatrixDisplay(QStringLiteral("LCDLabel1"), 17, m_displayFrame);
    LCDLabel1->setDotGrid(5, 7, 2);
    LCDLabel1->setColors(Qt::red, QColor(0x80, 0, 0), Qt::black);
    LCDLabel1->setCaption(QStringLiteral("Arkivo - kello"));
    LCDLabel1->setToolTip(QStringLiteral("Kuluva aika"));
    const QSize lcd = LCDLabel1->size();
    // The frame is 8 pixels wider and taller than the display and centred across the window: a
    // 297-wide display gives x = (313 - 297 - 8) / 2 = 4. It sits at y 36, below the 30-pixel
    // toolbar.
    m_displayFrame->setGeometry((kWidth - lcd.width() - 8) / 2, 36, lcd.width() + 8, lcd.height() + 8);
    // This leaves a 4-pixel grey border on each side.
    LCDLabel1->move(4, 4);

    m_alarmPage = new alarms::AlarmPage(m_alarm, alarms::AlarmPageLook(), ProPanel1);
    // The alarm page sits below the display frame.
    m_alarmPage->move(8, 96);

    m_ajastin = new alarms::AjastinPage(ProPanel1);
    // The countdown covers the top 280 rows, the window height openAjastin sets.
    m_ajastin->setGeometry(0, 0, kWidth, 280);
    m_ajastin->hide();
    // The tune repeats only while the countdown rings.
    connect(m_ajastin, &alarms::AjastinPage::ringingChanged, this, [this](bool on) { Timer1->setEnabled(on); });
    // The countdown page's close takes the same path as the window's own closeAjastin.
    connect(m_ajastin, &alarms::AjastinPage::closeRequested, this, &TKello::closeAjastin);
}

void TKello::startUp() {
    // A standing alarm ran its start-up with the program.
    if (!m_ownAlarm)
        return; // the standing alarm ran its start-up with the program
    // A step that fails ends the start-up there; the program goes on.
    if (m_alarm->startUpSteps(platform::programFolder()))
        m_alarm->readStoredSwitch();
}

// With no standing alarms, the chime marks are left unapplied.
void TKello::applyChimeMarks() {
    if (alarms::StandingAlarms* standing = alarms::standingAlarms())
        standing->applyChimeMarks();
}
