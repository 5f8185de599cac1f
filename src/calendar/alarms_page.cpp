/*
 * The page shows thirty alarm rows of date, text and switch, plus a collapsible panel of eight
 * reminder-interval radios, all backed by one DatedAlarms model. The model is the one
 * datedAlarms() returns, or, when that is null, one the page makes over its own registry store. A
 * user's edit in a row goes to the model through that widget's signal. Each slotChanged from the
 * model comes back through showSlot, which raises m_showing so that its own writes to the widgets
 * are not sent back as edits. loadSlots must run once the window is made: until then m_slotsShown
 * is false and checkbox toggles are ignored.
 */
#include "calendar/alarms_page.h"

#include "calendar/alarm_registry_store.h"
#include "calendar/dated_alarms.h"
#include "calendar/kalenteri.h"
#include "calendar/reminder.h"
#include "calendar/reminder_windows.h"
#include "controls/collapse_panel.h"
#include "controls/date_drop_down_edit.h"
#include "controls/state_controls.h"
#include "controls/widget_colors.h"
#include "platform/clock.h"
#include "platform/registry_store.h"
#include "platform/services.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>

namespace arkivo::calendar {

namespace {

// Each row's height in pixels; the rows panel is 30 * 44 + 4 = 1324 high, and the scroll area
// shows 404 of it.
constexpr int kRowHeight = 44;

// One reminder choice: the radio's object name, which storedReminderInterval also uses as its key
// prefix, the caption, and the interval in ms, where 0 means no reminder.
struct Interval {
    const char* name;
    const char* caption;
    int ms;
};
// "3 tunnin välein" repeats every four hours and "4 tunnin välein" every eight, as the program always has.
constexpr Interval kIntervals[8] = {
    {"RadioEiMuistutusta", "Ei muistutusta", 0},  {"Radio1min", "1 minuutin välein", 60000},
    {"Radio10min", "10 minuutin välein", 600000}, {"Radio30min", "30 minuutin välein", 1800000},
    {"Radio1h", "1 tunnin välein", 3600000},      {"Radio2h", "2 tunnin välein", 7200000},
    {"Radio3h", "3 tunnin välein", 14400000},     {"Radio4h", "4 tunnin välein", 28800000},
};

// The day source given to a model the page makes itself: only the date part of the platform
// clock's current time counts.
QDate today() {
    return platform::clock().now().date();
}

} // namespace

AlarmsPage::AlarmsPage(TKalenteriAlarm* window) : CalendarPage(QStringLiteral("TabHalytykset"), window) {
    // The alarms have run since the program started; alone (a test), the page keeps alarms of its own.
    if (DatedAlarms* standing = datedAlarms()) {
        m_alarms = standing;
    } else {
        // m_store is set only in this branch, and loadSlots checks it to tell whether the page
        // owns the model it shows.
        m_store = std::make_unique<AlarmRegistryStore>();
        m_alarms = new DatedAlarms(*m_store, &today, this);
        // Only a model the page made itself is connected here, so its firing reaches the
        // reminder's alarmFiring.
        connect(m_alarms, &DatedAlarms::firing, this, [](int) { reminder().alarmFiring(); });
    }
    // The widgets must exist before the slotChanged connection below, because showSlot indexes
    // m_pvm, m_memo and m_check.
    build();
    buildReminderSettings();
    connect(m_alarms, &DatedAlarms::slotChanged, this, &AlarmsPage::showSlot);
    // The switches are also among the window's stored values, which are
    // restored at every show: kept in step, a fired slot never comes back on.
    connect(m_alarms, &DatedAlarms::switchChanged, this, [this] { calendar()->saveStoredValues(); });
}

AlarmsPage::~AlarmsPage() = default;

// Lays out, from the top: the picture strip (0 to 28), the column titles at 30, and the scroll
// area from 52. The title x positions 8, 146 and 584 match the row widgets' columns.
void AlarmsPage::build() {
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 677, 28);
    Image1->setScaledContents(true);
    auto* titles = new QWidget(this);
    titles->setGeometry(0, 30, 677, 20);
    const struct {
        const char* text;
        int x, w;
    } columns[] = {{"Päivämäärä", 8, 130}, {"Hälytysteksti", 146, 430}, {"Kytke", 584, 70}};
    for (const auto& c : columns) {
        auto* label = new QLabel(QString::fromUtf8(c.text), titles);
        label->setGeometry(c.x, 0, c.w, 20);
        label->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    }

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setGeometry(0, 52, 677, 404);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows widget has no parent until setWidget at the end of build hands it to the scroll
    // area.
    auto* rows = new QWidget;
    rows->setObjectName(QStringLiteral("Panel1"));
    controls::setColors(rows, {{QPalette::Window, Qt::black}, {QPalette::WindowText, Qt::white}},
                        controls::Fill::Background);
    rows->resize(660, kSlots * kRowHeight + 4);
    const QFont bold(QStringLiteral("Arial"), 9, QFont::Bold);
    for (int i = 0; i < kSlots; ++i) {
        // Rows start 4 pixels down, so slot 2, for example, sits at 4 + 2 * 44 = 92.
        const int y = 4 + i * kRowHeight;
        auto* date = new controls::DateDropDownEdit(QStringLiteral("Pvm%1").arg(i), rows);
        date->setGeometry(8, y + 6, 130, 26);
        date->setFont(bold);
        date->setToolTip(QStringLiteral("Valitse tästä hälytyksen päivämäärä"));
        auto* memo = new QPlainTextEdit(rows);
        memo->setObjectName(QStringLiteral("Memo%1").arg(i));
        memo->setGeometry(146, y, 430, kRowHeight - 4);
        memo->setFont(bold);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setToolTip(QStringLiteral("Kirjoita tähän hälytysteksti"));
        auto* check = new controls::CheckBox(QStringLiteral("CheckBox%1").arg(i), switchCaption(i), rows);
        check->setGeometry(584, y + 8, 60, 22);
        check->setToolTip(QStringLiteral("Kytke hälytys klikkaamalla ruksi laatikkoon"));
        m_pvm[i] = date;
        m_memo[i] = memo;
        m_check[i] = check;

        // While showSlot is filling the row, m_showing drops the echo, so the model is not told
        // its own value back.
        connect(date, &QDateEdit::dateChanged, this, [this, i](const QDate& d) {
            if (!m_showing)
                m_alarms->setDate(i, d);
        });
        // textChanged comes on every keystroke, so each keystroke stores the trimmed text and
        // echoes back through showSlot.
        connect(memo, &QPlainTextEdit::textChanged, this, [this, i] {
            if (!m_showing)
                m_alarms->setText(i, m_memo[i]->toPlainText());
        });
        // Before the slots are loaded and shown a switch set by the stored values only shows.
        connect(check, &QCheckBox::toggled, this, [this, i](bool on) {
            // setSwitch stores the switch and may fire the slot, so only a toggle that differs
            // from the model's state is passed on.
            if (!m_showing && m_slotsShown && m_alarms->isLoaded() && on != m_alarms->isOn(i))
                m_alarms->setSwitch(i, on);
        });
    }
    scroll->setWidget(rows);
}

// The panel sits over the top right of the page and opens to 260 pixels. raise() keeps it above
// the scroll area, which was made earlier.
void AlarmsPage::buildReminderSettings() {
    CollapsePanel1 = new controls::CollapsePanel(QStringLiteral("CollapsePanel1"),
                                                 QStringLiteral("Muistuttajan asetukset  F12"), this);
    CollapsePanel1->setToolTip(QStringLiteral("Muistuttaja (Näp:Avaa tai Sulje F12)"));
    CollapsePanel1->setGeometry(400, 2, 270, 22);
    CollapsePanel1->setOpenHeight(260);
    auto* group = new QGroupBox(QStringLiteral("Muistuta hälytyksen kuittauksen jälkeen"), CollapsePanel1->contents());
    group->setGeometry(4, 4, 262, 228);
    // The radios share one group box, so Qt's auto-exclusive radio buttons keep at most one of
    // them checked.
    for (int i = 0; i < 8; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(kIntervals[i].caption), group);
        radio->setObjectName(QString::fromLatin1(kIntervals[i].name));
        radio->setGeometry(12, 22 + i * 24, 240, 22);
        m_radios[i] = radio;
    }
    RadioEiMuistutusta = m_radios[0];
    RadioEiMuistutusta->setChecked(true);
    // Only the "no reminder" choice has a click handler; the others are read when needed through
    // reminderInterval.
    connect(RadioEiMuistutusta, &QRadioButton::clicked, this, &AlarmsPage::RadioEiMuistutustaClick);
    CollapsePanel1->setCollapsed(true);
    CollapsePanel1->raise();
}

void AlarmsPage::loadSlots() {
    // Set first, so that once the slots are shown the user's switch toggles reach the model.
    m_slotsShown = true;
    if (m_store) {
        // For the page's own model, load reads the store, paints each row through slotChanged, and
        // fires armed slots that are due.
        m_alarms->load();
        return;
    }
    // Running alarms are shown as they are now, and the window's own copy of
    // the switches (restored at every show) is brought in step with them.
    for (int i = 0; i < kSlots; ++i)
        showSlot(i);
    calendar()->saveStoredValues();
}

// Reads "<radio name>_Checked" for each interval in table order, and the first value equal to
// "True" in any letter case wins. For example, "true" under Radio1h with no earlier match gives
// 3600000; no match gives 0.
int AlarmsPage::storedReminderInterval() {
    // The choice as the calendar's stored values keep it, for a calendar not made yet.
    const QString key = QStringLiteral("Software\\Arkivo\\Kalenteri\\Mitat");
    for (const Interval& interval : kIntervals) {
        const std::optional<QString> text =
            platform::registry().value(key, QString::fromLatin1(interval.name) + QStringLiteral("_Checked"));
        if (text && text->compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return interval.ms;
    }
    return 0;
}

void AlarmsPage::showSlot(int slot) {
    // Every widget signal raised by the writes below is dropped by the build lambdas until
    // m_showing is cleared at the end.
    m_showing = true;
    m_pvm[slot]->setDate(m_alarms->date(slot));
    // A stored date that does not read is shown in red with its text, for the user to correct.
    const QString unreadable = m_alarms->unreadableDate(slot);
    // The page palette's Base colour restores the normal look once the date reads again; pink
    // marks an unreadable stored date.
    controls::setColors(m_pvm[slot], {{QPalette::Base, unreadable.isEmpty() ? palette().color(QPalette::Base)
                                                                            : QColor(255, 200, 200)}});
    m_pvm[slot]->setToolTip(unreadable.isEmpty()
                                ? QStringLiteral("Valitse tästä hälytyksen päivämäärä")
                                : QStringLiteral("Tallennettua päivämäärää \"%1\" ei voi lukea, joten hälytys ei "
                                                 "soi. Valitse tästä hälytyksen päivämäärä.")
                                      .arg(unreadable));
    // Because each keystroke echoes back here, an unconditional setPlainText would reset the
    // cursor and the undo history while the user types.
    if (m_memo[slot]->toPlainText() != m_alarms->text(slot))
        m_memo[slot]->setPlainText(m_alarms->text(slot));
    // A slot turns red when it fires and black again when its text is edited.
    controls::setColors(m_memo[slot], {{QPalette::Text, m_alarms->isRed(slot) ? QColor(Qt::red) : QColor(Qt::black)}});
    m_check[slot]->setChecked(m_alarms->isOn(slot));
    m_showing = false;
}

void AlarmsPage::showBackground(const QPixmap& picture) {
    Image1->setPixmap(picture);
}

// The first checked radio gives the interval; if none is checked, the result is 0.
int AlarmsPage::reminderInterval() const {
    for (int i = 0; i < 8; ++i)
        if (m_radios[i]->isChecked())
            return kIntervals[i].ms;
    return 0;
}

void AlarmsPage::RadioEiMuistutustaClick() {
    reminder().noReminderChosen();
}

void AlarmsPage::windowActivated() {
    // Every time the window is activated, the settings panel is closed and idle slots are moved to
    // today's date.
    CollapsePanel1->setCollapsed(true);
    m_alarms->showTodayOnIdleSlots();
}

bool AlarmsPage::windowKey(QKeyEvent* event) {
    // F12 is taken only with no modifier other than the keypad flag; Shift+F12, for example, is
    // left for other pages.
    if (event->key() == Qt::Key_F12 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        CollapsePanel1->toggle();
        return true;
    }
    return false;
}

} // namespace arkivo::calendar
