/*
 * Builds one sticky-note window in either of two configurations. It has a header strip of open,
 * save, print, font and help buttons with a calendar and a calculator, over a tab widget holding
 * the rich-text editor, the alarm page and the colour page. The constructor takes the note's alarm
 * from the standing alarms when they exist and otherwise makes one it owns. It then builds
 * widgets, menus, tool-window hooks and stored state in that order, and finally runs start-up.
 * buildAlarmTab() must precede buildColorTab() and buildMenus(), which read m_alarmPage. A note
 * taken out of service refuses to show again.
 */
#include "alarms/muistilappu.h"

#include "alarms/alarm_bell.h"
#include "alarms/alarm_page.h"
#include "alarms/look_menus.h"
#include "alarms/standing_alarms.h"
#include "alarms/three_step_alarm.h"
#include "common/finnish_format.h"
#include "controls/calculator_drop_down_edit.h"
#include "controls/date_drop_down_edit.h"
#include "controls/dot_matrix_display.h"
#include "controls/kam_button.h"
#include "controls/speed_button.h"
#include "controls/timer.h"
#include "platform/clock.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "settings/attach_tool_window.h"
#include "settings/file_dialog_memory.h"
#include "settings/form_storage.h"
#include "settings/panel_link.h"

#include <QLabel>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

using namespace arkivo;

namespace {

// The window's design size; the tab widget gets what the header leaves of the 460 pixels.
constexpr int kWidth = 332;
constexpr int kHeight = 460;
// Alarm page background: navy for the first note, maroon for the second.
const QColor kNavy(0, 0, 0x80);
const QColor kMaroon(0x80, 0, 0);
// Pairs of description|pattern: rtf, plain text, then all files.
const QString kNoteFilter =
    QStringLiteral("rtf-tiedosto (*.rtf)|*.rtf|tekstitiedosto (*.txt)|*.txt|kaikki tiedostot (*.*)|*.*");

} // namespace

Muistilappu::Muistilappu(Which which, QWidget* parent) : QWidget(parent), m_which(which) {
    const bool first = which == Which::First;
    setObjectName(first ? QStringLiteral("Muistilappua") : QStringLiteral("Muistilappub"));
    setWindowTitle(first ? QStringLiteral("Muistilappu 1") : QStringLiteral("Muistilappu 2"));
    // The alarm has run since the program started; alone (a test), the note keeps one of its own.
    if (alarms::StandingAlarms* standing = alarms::standingAlarms()) {
        // A standing alarm is parented to StandingAlarms, which already ran its start-up;
        // m_ownAlarm stays false so startUp() does not repeat it.
        m_alarm = first ? standing->note1() : standing->note2();
    } else {
        // Parented to this note, so it lives as long as the window; m_ownAlarm tells startUp() to
        // run its start-up steps here.
        m_alarm = new alarms::ThreeStepAlarm(first ? alarms::AlarmOwner::note1() : alarms::AlarmOwner::note2(),
                                             alarms::windowHost(), this);
        m_ownAlarm = true;
    }
    OpenDialog1 = new settings::FileDialogMemory(QStringLiteral("OpenDialog1"), this, kNoteFilter);
    SaveDialog1 = new settings::FileDialogMemory(QStringLiteral("SaveDialog1"), this, kNoteFilter);
    // The font dialog's seed differs per note: Arial 13 px for the first, MS Sans Serif 11 px for
    // the second.
    QFont dialogFont(first ? QStringLiteral("Arial") : QStringLiteral("MS Sans Serif"));
    dialogFont.setPixelSize(first ? 13 : 11);
    FontDialog1 = new settings::FontDialogMemory(QStringLiteral("FontDialog1"), this, dialogFont);
    // showEvent() enables it; closeEvent() and takeOutOfService() disable it.
    m_clockTimer = new controls::Timer(QStringLiteral("Timer3"), 1000, false, this);
    // The note's clock turns with the panel's, on the whole second, in the same wake-up.
    m_clockTimer->setOnWholeSeconds(true);
    connect(m_clockTimer, &QTimer::timeout, this, [this] {
        // The pattern "hh:mm:ss dd.mm.yy" is 17 characters, matching the 17 cells LCDLabel1 is
        // made with in buildAlarmTab().
        LCDLabel1->setCaption(fi::formatDateTime(QStringLiteral("hh:mm:ss dd.mm.yy"), platform::clock().now()));
    });
    build();
    buildMenus();
    attachToolWindow(this, {.help = QStringLiteral("Muistilaput"),
                            .picture = [this](const QPixmap& picture) { Image1->setPixmap(picture); }});
    attachStorage();
    startUp();
}

void Muistilappu::build() {
    resize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
    buildHeader();

    // Read after buildHeader() has sized the strip: 31 px for the first note and 28 for the
    // second, so the tabs get 429 or 432 px.
    const int headerHeight = Panel2->height();
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, headerHeight, kWidth, kHeight - headerHeight);
    PageControl1->tabBar()->setAttribute(Qt::WA_Hover);
    if (m_which == Which::First) {
        QFont tabFont(QStringLiteral("Arial"));
        tabFont.setPixelSize(13);
        PageControl1->tabBar()->setFont(tabFont);
    }

    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    // Both scroll bars stay shown and lines never wrap, so long lines scroll sideways.
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    // Tab types a tab character into the note instead of moving focus.
    RichEdit1->setTabChangesFocus(false);
    RichEdit1->setAcceptRichText(true);
    QFont noteFont(QStringLiteral("Arial"));
    noteFont.setPixelSize(13);
    RichEdit1->setFont(noteFont);
    // The document's default font is set too, so text without a format of its own also uses 13 px
    // Arial.
    RichEdit1->document()->setDefaultFont(noteFont);
    // The text keeps 10 pixels from every edge, also after a resize.
    RichEdit1->document()->setDocumentMargin(10);
    RichEdit1->setToolTip(QStringLiteral("Kirjoita tähän lapulle."));
    PageControl1->addTab(RichEdit1,
                         m_which == Which::First ? QStringLiteral("Muistilappu 1") : QStringLiteral("Muistilappu 2"));
    buildAlarmTab();
    buildColorTab();
    // Each tab hands focus to its main control: the editor on 0, the alarm time picker on 1, and
    // the colour page heading, which takes strong focus, on any other index.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 0)
            RichEdit1->setFocus();
        else if (index == 1)
            m_alarmPage->timePicker()->setFocus();
        else
            m_colorHeading->setFocus();
    });
}

void Muistilappu::buildHeader() {
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 0, kWidth, m_which == Which::First ? 31 : 28);
    Panel2->setAutoFillBackground(true);
    Image1 = new QLabel(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Image1 covers the whole strip; the buttons made after it are later siblings and so stack
    // above it.
    Image1->setGeometry(Panel2->rect());
    Image1->setScaledContents(true);
    struct Button {
        controls::SpeedButton** button;
        const char* name;
        const char* caption;
        const char* hint;
        Qt::Key key;
    };
    // Each row gives the field to fill, object name, caption, tooltip and Alt key;
    // Qt::Key_unknown, as for help, means no shortcut.
    const Button buttons[] = {
        {&m_openButton, "AButton", "&A", "Avaa (Alt+A)", Qt::Key_A},
        {&m_saveButton, "NButton", "&N", "Tallenna (Alt+N)", Qt::Key_N},
        {&m_printButton, "UButton", "&U", "Tulosta (Alt+U)", Qt::Key_U},
        {&m_fontButton, "FButton", "&F", "Fontti (Alt+F)", Qt::Key_F},
        {&m_helpButton, "OhjeButton", "?", "Ohje F1", Qt::Key_unknown},
    };
    // Buttons are 24 px squares centred vertically: y is (31 − 24) / 2 = 3 in the first note's
    // strip and 2 in the second's; each next button sits 26 px to the right.
    const int y = (Panel2->height() - 24) / 2;
    int x = 3;
    for (const Button& b : buttons) {
        auto* button = new controls::SpeedButton(QString::fromLatin1(b.name), QString::fromUtf8(b.caption), Panel2);
        button->setGeometry(x, y, 24, 24);
        button->setToolTip(QString::fromUtf8(b.hint));
        *b.button = button;
        x += 26;
        if (b.key != Qt::Key_unknown) {
            // A window-wide Alt shortcut clicks the button, so it runs the same handler as a mouse
            // click from any tab.
            auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | b.key), this);
            connect(shortcut, &QShortcut::activated, button, &controls::SpeedButton::click);
        }
    }
    DateEdit1 = new controls::DateDropDownEdit(QStringLiteral("DateEdit1"), Panel2);
    DateEdit1->setToolTip(QStringLiteral("Kalenteri"));
    DateEdit1->setDate(platform::clock().now().date());
    // After five buttons x is 3 + 5 × 26 = 133, so the date edit spans 137 to 237 and the
    // calculator starts at 241 with 332 − 133 − 112 = 87 px, leaving 4 px at the right.
    DateEdit1->setGeometry(x + 4, y, 100, 24);
    RxCalcEdit1 = new controls::CalculatorDropDownEdit(QStringLiteral("RxCalcEdit1"), Panel2);
    RxCalcEdit1->setToolTip(QStringLiteral("Laskukone"));
    RxCalcEdit1->setGeometry(x + 108, y, kWidth - x - 112, 24);
}

void Muistilappu::buildAlarmTab() {
    const bool first = m_which == Which::First;
    const QColor panel = first ? kNavy : kMaroon;
    ProPanel1 = new QWidget;
    ProPanel1->setObjectName(QStringLiteral("ProPanel1"));
    alarms::setBackground(ProPanel1, panel);
    ProPanel2 = new QWidget(ProPanel1);
    ProPanel2->setObjectName(QStringLiteral("ProPanel2"));
    alarms::setBackground(ProPanel2, panel);
    LCDLabel1 = new controls::DotMatrixDisplay(QStringLiteral("LCDLabel1"), 17, ProPanel2);
    LCDLabel1->setDotGrid(5, 7, 2);
    LCDLabel1->setColors(Qt::red, QColor(0x80, 0, 0), Qt::black);
    LCDLabel1->setCaption(QStringLiteral("Arkivo - kello"));
    // The inner panel is the display's size plus 5 px on each side, so the dot grid decides its
    // size.
    ProPanel2->setGeometry(8, 6, LCDLabel1->width() + 10, LCDLabel1->height() + 10);
    LCDLabel1->move(5, 5);

    alarms::AlarmPageLook look;
    look.step3Title = QStringLiteral("VAIHE3:  Hälytyksen kytkeminen päälle");
    look.browseHint = QStringLiteral("Valitse tiedosto ");
    look.switchHint = QStringLiteral("Kytke hälytys päälle klikkaamalla ruksi laatikkoon");
    look.background = panel;
    look.buttonFace = panel;
    // Only the first note uses red and green picker text; the second keeps the window's normal
    // text colour.
    look.dateText = first ? QColor(Qt::red) : palette().color(QPalette::WindowText);
    look.timeText = first ? QColor(Qt::green) : palette().color(QPalette::WindowText);
    m_alarmPage = new alarms::AlarmPage(m_alarm, look, ProPanel1);
    // The alarm page starts 6 px below the display's panel.
    m_alarmPage->move(10, ProPanel2->geometry().bottom() + 6);
    for (controls::KamButton* b : m_alarmPage->formButtons())
        b->setFontColor(Qt::white);
    PageControl1->addTab(ProPanel1, QStringLiteral("Hälytyskello"));
}

void Muistilappu::attachStorage() {
    QStringList stored = {"RichEdit1.Lines",       "RichEdit1.Font",       "RichEdit1.Color",
                          "Panel2.Color",          "DateEdit1.Color",      "DateEdit1.Font",
                          "RxCalcEdit1.Color",     "RxCalcEdit1.Font",     "FontDialog1.Font",
                          "OpenDialog1.FileName",  "OpenDialog1.Filter",   "OpenDialog1.Name",
                          "SaveDialog1.FileName",  "SaveDialog1.Filter",   "SaveDialog1.Name",
                          "ProPanel1.Color",       "ProPanel2.Color",      "AlarmComingUpCheckBox.Font",
                          "AlarmDatePicker.Color", "AlarmTimePicker.Color"};
    stored << alarms::AlarmPage::storedLooks();
    // One entry per colour-page button, KamButton1 to KamButton9, the names buildColorTab() gives
    // them.
    for (int i = 1; i <= 9; ++i)
        stored << QStringLiteral("KamButton%1.Color").arg(i);
    // Only the second note also stores the time picker's height.
    if (m_which == Which::Second)
        stored << QStringLiteral("AlarmTimePicker.Height");
    // The two notes use separate keys, SijaintiML1 and SijaintiML2, so their stored state does not
    // mix.
    FormStorage1 = new settings::FormStorage(
        this, QStringLiteral("Software\\Arkivo\\Windowstate"),
        m_which == Which::First ? QStringLiteral("SijaintiML1") : QStringLiteral("SijaintiML2"), true, stored);
    FormStorage1->attach();
}

void Muistilappu::startUp() {
    // A failing step ends the start-up there; the program goes on. A
    // standing alarm ran its start-up with the program.
    if (m_ownAlarm && m_alarm->startUpSteps(platform::programFolder()))
        m_alarm->readStoredSwitch();
    // Checked even when a step above failed: a note out of service must not stay usable.
    if (m_which == Which::Second)
        if (PanelLink* link = panelLink())
            if (link->markChecked(PanelMark::LayoutWithoutNote2))
                takeOutOfService();
}

void Muistilappu::takeOutOfService() {
    // Set before hiding, so every later setVisible(true) is refused.
    m_outOfService = true;
    // The alarm's trigger stops, so a note that is out of service does not ring.
    m_alarm->trigger().stop();
    m_clockTimer->setEnabled(false);
    hide();
    setEnabled(false);
}

void Muistilappu::setVisible(bool visible) {
    // Every show passes through here, including show() called from outside; hiding always passes.
    if (visible && m_outOfService)
        return;
    QWidget::setVisible(visible);
}
