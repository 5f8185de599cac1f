// The diary page's controls: the header with the date box, the day texts and
// the buttons, the editor, and the settings page of the schedules.

#include "calendar/calendar_print.h"
#include "calendar/day_document.h"
#include "calendar/diary_page.h"
#include "calendar/kalenteri.h"
#include "calendar/worktime_page.h"
#include "controls/date_drop_down_edit.h"
#include "controls/highlighted_memo.h"
#include "controls/led_button.h"
#include "controls/oval_button.h"
#include "controls/speed_button.h"
#include "controls/state_controls.h"
#include "controls/timer.h"
#include "controls/widget_colors.h"
#include "platform/program_folder.h"
#include "settings/file_dialog_memory.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTextEdit>

namespace arkivo::calendar {

using controls::CheckBox;
using controls::LedButton;
using controls::SpeedButton;

namespace {

// Creates a named child widget whose window colour is the given one, painted as its background by
// controls::setColors; the day tab's header and toolbar strips are made with it.
QWidget* coloredPanel(const QString& name, const QColor& color, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    controls::setColors(panel, {{QPalette::Window, color}}, controls::Fill::Background);
    return panel;
}

// A bold Arial label of the given point size, centred and with no text yet.
QLabel* label(const QString& name, int pointSize, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    QFont font(QStringLiteral("Arial"), pointSize, QFont::Bold);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

// The day document and the templates are set up from the program folder before any control is
// built, and connectControls() runs last, once build() has assigned the control pointers.
DiaryPage::DiaryPage(TKalenteriAlarm* window) : CalendarPage(QStringLiteral("TabPaivyri"), window) {
    m_document = new DayDocument(platform::programFolder(), this);
    installTemplates(platform::programFolder());
    build();
    connectControls();
}

// Fills the page with an inner tab strip at the bottom edge holding the day, work-time calculator
// and settings tabs in that order, then adds the hidden editor, the page-setup memory and the
// timers as children of the page itself.
void DiaryPage::build() {
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setTabPosition(QTabWidget::South);
    PageControl2->setGeometry(0, 0, 677, 484);
    auto* day = new QWidget;
    day->setObjectName(QStringLiteral("TabPaiva"));
    buildDay(day);
    PageControl2->addTab(day, QStringLiteral("Päivä"));
    auto* workTime = new WorkTimePage;
    PageControl2->addTab(workTime, QStringLiteral("Työaikalaskin"));
    auto* settings = new QWidget;
    settings->setObjectName(QStringLiteral("TabAsetukset"));
    buildSettings(settings);
    // The work-time page places its own settings group on the settings tab, right of the schedules
    // group: that group spans x 8 to 368, so x 376 leaves the same 8-pixel gap as its left margin.
    workTime->settingsGroup(settings)->setGeometry(376, 8, 200, 150);
    PageControl2->addTab(settings, QStringLiteral("Asetukset"));

    RichEdit2 = new QTextEdit(this);
    RichEdit2->setObjectName(QStringLiteral("RichEdit2"));
    RichEdit2->hide();
    PageSetupDialog1 = new settings::PageSetupMemory(QStringLiteral("PageSetupDialog1"), this);

    // The frame timers run from the start, so the frame is set within a second of it.
    Timer2 = new controls::Timer(QStringLiteral("Timer2"), 1000, true, this);
    Timer3 = new controls::Timer(QStringLiteral("Timer3"), 1000, true, this);
    Timer4 = new controls::Timer(QStringLiteral("Timer4"), 1000, true, this);
    Timer5 = new controls::Timer(QStringLiteral("Timer5"), 1000, false, this);
    TimerEx1 = new controls::Timer(QStringLiteral("TimerEx1"), 1000, false, this);
    // The clock watcher looks for second 0: no second may be skipped. The
    // others tick with it and the panel clock, so that an open calendar
    // wakes the program once a second, not once for each timer.
    for (controls::Timer* timer : {Timer2, Timer3, Timer4, Timer5, TimerEx1})
        timer->setOnWholeSeconds(true);
}

// Lays the day tab out top to bottom: the header panel at y 0–96, the LED buttons at y 100, the
// toolbar strip at y 130–158, and the memo from y 160, which with its height of 296 ends at 456.
void DiaryPage::buildDay(QWidget* page) {
    Panel24 = coloredPanel(QStringLiteral("Panel24"), QColor(0x80, 0x80, 0x80), page);
    Panel24->setGeometry(0, 0, 677, 96);
    Panel24->setToolTip(QStringLiteral("Värivalikko"));

    GroupBox5 = new QGroupBox(QStringLiteral("Vaihda päivämäärää"), Panel24);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    GroupBox5->setGeometry(4, 2, 270, 90);
    // Its own colour, so that a chosen one (kept with the window) shows.
    GroupBox5->setAutoFillBackground(true);
    // The palette is copied from the header panel at this moment, so until a colour of its own is
    // set the box shows the same grey.
    GroupBox5->setPalette(Panel24->palette());
    // Each entry holds the address of the member that receives its button, so one loop both
    // creates the buttons and sets the members.
    struct DateButton {
        SpeedButton** button;
        const char* name;
        const char* caption;
        const char* hint;
        int x, w;
    };
    // The x positions follow a 2-pixel gap: 6 + 30 + 2 = 38, 38 + 30 + 2 = 70, 70 + 126 + 2 = 198,
    // 198 + 30 + 2 = 230, and the last button ends at 260 inside the 270-wide box.
    const DateButton buttons[] = {
        {&m_weekBack, "SpeedButton1", "<<", "- 1 viikko (Näp:Ctrl+Numeronäppäimistön 8)", 6, 30},
        {&m_dayBack, "SpeedButton2", "<", "- 1 päivä (Näp:Ctrl+Numeronäppäimistön 4)", 38, 30},
        {&Tanaan, "Tanaan", "Tänään", "Kuluva päivä (Näp:Home-painike)", 70, 126},
        {&m_dayForward, "SpeedButton3", ">", "+ 1 päivä (Näp:Ctrl+Numeronäppäimistön 6)", 198, 30},
        {&m_weekForward, "SpeedButton4", ">>", "+ 1 viikko (Näp:Ctrl+Numeronäppäimistön 2)", 230, 30},
    };
    for (const DateButton& b : buttons) {
        auto* button = new SpeedButton(QString::fromLatin1(b.name), QString::fromUtf8(b.caption), GroupBox5);
        button->setGeometry(b.x, 22, b.w, 26);
        button->setToolTip(QString::fromUtf8(b.hint));
        *b.button = button;
    }
    // The date field sits under the Tänään button, with the same x of 70 and width of 126.
    DateEdit1 = new controls::DateDropDownEdit(QStringLiteral("DateEdit1"), GroupBox5);
    DateEdit1->setGeometry(70, 54, 126, 26);
    DateEdit1->setToolTip(QStringLiteral("Vaihda päivämäärää kalenterista tai kirjoita itse"));

    // A lighter panel right of the group box, split between a 50-pixel-high label in 28 points on
    // top and an 11-point label in the 26 pixels below it.
    Panel6 = coloredPanel(QStringLiteral("Panel6"), QColor(0xC0, 0xC0, 0xC0), Panel24);
    Panel6->setGeometry(282, 8, 120, 80);
    Label9 = label(QStringLiteral("Label9"), 28, Panel6);
    Label9->setGeometry(0, 0, 120, 50);
    Label10 = label(QStringLiteral("Label10"), 11, Panel6);
    Label10->setGeometry(0, 50, 120, 26);

    // Label12 and the oval button share the row at y 8 (x 410–560 and 566–666); StaticText1 below
    // them spans x 410 to 666, the full width of that row.
    Label12 = label(QStringLiteral("Label12"), 16, Panel24);
    Label12->setGeometry(410, 8, 150, 30);
    Label12->setCursor(Qt::PointingHandCursor);
    OvalButton1 = new controls::OvalButton(QStringLiteral("OvalButton1"), Panel24);
    OvalButton1->setGeometry(566, 8, 100, 30);
    OvalButton1->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    StaticText1 = label(QStringLiteral("StaticText1"), 12, Panel24);
    StaticText1->setGeometry(410, 48, 256, 30);
    StaticText1->setAutoFillBackground(true);

    struct Led {
        LedButton** button;
        const char* name;
        const char* caption;
        const char* hint;
    };
    // An ampersand in a caption marks the next letter as the Alt mnemonic, which is what the
    // Alt+Y, Alt+i and Alt+U in the hints refer to.
    const Led leds[] = {
        {&LEDButton1, "LEDButton1", "T&yhjennä", "Tyhjennä tekstilomake (Alt+Y)"},
        {&LEDButton2, "LEDButton2", "A&ikataulu", "Siirrä Aikataulu tekstilomakkeen pohjaksi (Alt+i)"},
        {&LEDButton3, "LEDButton3", "T&ulosta", "Tulosta tekstilomake (Alt+U)"},
        {&LEDButton4, "LEDButton4", "Ohje F1", "Ohje (F1)"},
    };
    // These buttons sit on the tab itself, not on the header, each 120 wide and 4 pixels apart: x
    // 4, 128, 252 and 376.
    int x = 4;
    for (const Led& l : leds) {
        auto* button = new LedButton(QString::fromLatin1(l.name), QString::fromUtf8(l.caption), page);
        button->setGeometry(x, 100, 120, 26);
        button->setToolTip(QString::fromUtf8(l.hint));
        *l.button = button;
        x += 124;
    }

    // The toolbar strip under the LED buttons; its three buttons are 112 wide and start every 116
    // pixels, at x 4, 120 and 236.
    Panel27 = coloredPanel(QStringLiteral("Panel27"), QColor(0xC0, 0xC0, 0xC0), page);
    Panel27->setGeometry(0, 130, 677, 28);
    const struct {
        SpeedButton** button;
        const char* name;
        const char* caption;
        int x;
    } bar[] = {{&SpeedButton7, "SpeedButton7", "Taustaväri F10", 4},
               {&SpeedButton18, "SpeedButton18", "Fontti F11", 120},
               {&SpeedButton19, "SpeedButton19", "Ohje F1", 236}};
    for (const auto& b : bar) {
        *b.button = new SpeedButton(QString::fromLatin1(b.name), QString::fromUtf8(b.caption), Panel27);
        (*b.button)->setGeometry(b.x, 2, 112, 24);
    }

    // The memo fills the tab below the toolbar; it is 671 wide, six pixels narrower than the 677
    // of the panels above it.
    HighlightedMemo1 = new controls::HighlightedMemo(QStringLiteral("HighlightedMemo1"), page);
    HighlightedMemo1->setGeometry(0, 160, 671, 296);
    HighlightedMemo1->setColor(QColor(0xC0, 0xDC, 0xC0));
    HighlightedMemo1->setToolTip(QStringLiteral("Kirjoita tähän"));
}

// Builds the schedules group: three schedule boxes 26 pixels apart from y 24, the line-highlight
// box after a larger gap at y 110, then the label at y 146 and a row of three weekday boxes at y
// 170.
void DiaryPage::buildSettings(QWidget* page) {
    auto* group = new QGroupBox(QStringLiteral("Päivyrin Aikataulut"), page);
    group->setObjectName(QStringLiteral("GroupBoxAikataulut"));
    group->setGeometry(8, 8, 360, 220);
    const struct {
        CheckBox** box;
        const char* name;
        const char* caption;
        int y;
    } boxes[] = {
        {&SRCheckBox1, "SRCheckBox1", "Klo &1.00 - 24.00 (jakso 1h)", 24},
        {&SRCheckBox2, "SRCheckBox2", "Klo &7.00 - 24.00 (jakso 30min)", 50},
        {&SRCheckBox3, "SRCheckBox3", "Klo &9.00 - 17.00 (jakso 15min)", 76},
        {&SRCheckBox4, "SRCheckBox4", "&Näytä rivin korostus", 110},
    };
    for (const auto& b : boxes) {
        *b.box = new CheckBox(QString::fromLatin1(b.name), QString::fromUtf8(b.caption), group);
        (*b.box)->setGeometry(12, b.y, 330, 22);
    }
    // Of the boxes built here, only SRCheckBox2, the 7.00–24.00 schedule in 30-minute steps, is
    // checked by this code.
    SRCheckBox2->setChecked(true);
    auto* autoLabel = new QLabel(QStringLiteral("Automatisoi Aikataulu:"), group);
    autoLabel->setGeometry(12, 146, 330, 20);
    const struct {
        CheckBox** box;
        const char* name;
        const char* caption;
        int x;
    } autos[] = {{&SRAutoAikaMaPe, "SRAutoAikaMaPe", "&Ma-Pe", 12},
                 {&SRAutoAikaLa, "SRAutoAikaLa", "&La", 100},
                 {&SRAutoAikaSu, "SRAutoAikaSu", "&Su", 170}};
    for (const auto& b : autos) {
        *b.box = new CheckBox(QString::fromLatin1(b.name), QString::fromUtf8(b.caption), group);
        (*b.box)->setGeometry(b.x, 170, 80, 22);
    }
}

} // namespace arkivo::calendar
