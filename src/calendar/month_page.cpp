/*
 * Builds the month page, with a fixed-width left panel and a month grid that takes the rest of the
 * width. The left panel holds a help button, the year field, 12 month buttons and 4 period
 * buttons. Each control that moves the grid ends in monthMoved(), which refreshes the window's
 * captions. Year changes are also passed to the year page through setPlannerYear(). moveYears()
 * stops when the year page refuses the move, so the two pages keep the same year. A one-second
 * timer refreshes the captions while this page is the active one.
 */
#include "calendar/month_page.h"

#include "calendar/day_hook.h"
#include "calendar/kalenteri.h"
#include "calendar/month_rules.h"
#include "calendar/year_page.h"
#include "controls/month_grid.h"
#include "controls/push_button.h"
#include "controls/timer.h"
#include "controls/year_planner.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/services.h"
#include "sound/nuotit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arkivo::calendar {

namespace {} // namespace

MonthPage::MonthPage(TKalenteriAlarm* window) : CalendarPage(QStringLiteral("TabKuukausi"), window) {
    // Sounds the default tone; tests replace this to count refused years.
    beep = [] { sound::DefaultBeep(); };
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedWidth(150);
    auto* left = new QVBoxLayout(Panel3);
    left->setContentsMargins(0, 0, 0, 0);
    auto* help = controls::makeButton(Panel3, QStringLiteral("Ohje F1"), {.hint = QStringLiteral("Ohje (F1)")});
    connect(help, &QPushButton::clicked, this, [] { platform::help().show(QStringLiteral("Kuukausikalenteri")); });
    left->addWidget(help);

    auto* yearBox = new QGroupBox(QStringLiteral("Kirjoita vuosiluku"), Panel3);
    auto* yearLayout = new QVBoxLayout(yearBox);
    // This starting text is replaced by the current year the first time windowActivated() finds a
    // different year in the field.
    Vuosiluku = new QLineEdit(QStringLiteral("2002"), yearBox);
    Vuosiluku->setObjectName(QStringLiteral("Vuosiluku"));
    // Four digits at most, which matches the top of the 1 .. 9999 range.
    Vuosiluku->setMaxLength(4);
    Vuosiluku->setToolTip(QStringLiteral("Kirjoita tähän vuosiluku (min 1 - max 9999)"));
    yearLayout->addWidget(Vuosiluku);
    left->addWidget(yearBox);

    auto* monthBox = new QGroupBox(QStringLiteral("Kuukausivalikko"), Panel3);
    auto* months = new QGridLayout(monthBox);
    months->setSpacing(2);
    static const char* const kHints[12] = {"Tammikuu", "Helmikuu", "Maaliskuu", "Huhtikuu", "Toukokuu",  "Kesäkuu",
                                           "Heinäkuu", "Elokuu",   "Syyskuu",   "Lokakuu",  "Marraskuu", "Joulukuu"};
    for (int month = 1; month <= 12; ++month) {
        auto* b =
            controls::makeButton(monthBox, QString::number(month), {.hint = QString::fromUtf8(kHints[month - 1])});
        b->setFixedSize(36, 24);
        // Three buttons per row: month 5 goes to row (5-1)/3 = 1, column (5-1)%3 = 1.
        months->addWidget(b, (month - 1) / 3, (month - 1) % 3);
        connect(b, &QPushButton::clicked, this, [this, month] { monthButtonClicked(month); });
    }
    left->addWidget(monthBox);

    auto* periodBox = new QGroupBox(QStringLiteral("Merkitse ajanjakso"), Panel3);
    auto* periods = new QGridLayout(periodBox);
    const struct {
        const char* caption;
        const char* hint;
        PeriodButton button;
    } kPeriods[] = {
        {"-vuosi", "Tästä hetkestä vuosi taaksepäin (365 tai 366 päivää)", PeriodButton::YearBack},
        {"+vuosi", "Tästä hetkestä vuosi eteenpäin (365 tai 366 päivää)", PeriodButton::YearForward},
        {"-30pv", "Tästä hetkestä kuukausi taaksepäin (30 päivää)", PeriodButton::DaysBack},
        {"+30pv", "Tästä hetkestä kuukausi eteenpäin (30 päivää)", PeriodButton::DaysForward},
    };
    for (int i = 0; i < 4; ++i) {
        auto* b = controls::makeButton(periodBox, QString::fromUtf8(kPeriods[i].caption),
                                       {.hint = QString::fromUtf8(kPeriods[i].hint)});
        // Two buttons per row: i = 3 ("+30pv") goes to row 1, column 1.
        periods->addWidget(b, i / 2, i % 2);
        const PeriodButton which = kPeriods[i].button;
        connect(b, &QPushButton::clicked, this, [this, which] { periodClicked(which); });
    }
    left->addWidget(periodBox);
    left->addStretch();
    layout->addWidget(Panel3);

    ODCalendar1 = new controls::MonthGrid(QStringLiteral("ODCalendar1"), this);
    ODCalendar1->setDayHook(&CalendarSetupDay);
    layout->addWidget(ODCalendar1, 1);
    connect(ODCalendar1, &controls::MonthGrid::dayDoubleClicked, this, &MonthPage::gridDoubleClicked);
    // textEdited fires only for typing, not for setText(), so the field update in
    // windowActivated() does not call yearFieldChanged() a second time.
    connect(Vuosiluku, &QLineEdit::textEdited, this, &MonthPage::yearFieldChanged);

    KuukausiAjastin = new controls::Timer(QStringLiteral("KuukausiAjastin"), 1000, true, this);
    // Fires on whole seconds so that the caption clock moves in step with the other timers.
    KuukausiAjastin->setOnWholeSeconds(true); // wakes with the other clocks
    connect(KuukausiAjastin, &QTimer::timeout, this, &MonthPage::KuukausiAjastinTimer);
}

QString MonthPage::activeCaption() const {
    // "KUUKAUSI: Toukokuu": the month shown in the grid, without the title's trailing blank.
    return QStringLiteral("KUUKAUSI: ") + controls::MonthGrid::monthTitle(ODCalendar1->shownMonth().month()).trimmed();
}

void MonthPage::opening() {
    windowActivated();
}

// Always moves the grid to today. The year field and the planner change only when the field shows
// a year other than today's, which leaves the planner alone on most activations.
void MonthPage::windowActivated() {
    const QDate today = platform::clock().now().date();
    ODCalendar1->setToday(today);
    ODCalendar1->showDate(today);
    const QString year = QString::number(today.year());
    if (Vuosiluku->text() != year) {
        Vuosiluku->setText(year);
        setPlannerYear(today.year());
    }
}

// Text that is not a number, including an empty field, beeps and moves nothing. A number outside
// the range is clamped for both the grid and the planner; for example, "0" shows year 1.
void MonthPage::yearFieldChanged(const QString& text) {
    const std::optional<int> year = parseYearField(text);
    if (!year) {
        beep();
        return;
    }
    ODCalendar1->setShownYear(clampYear(*year));
    setPlannerYear(*year);
    monthMoved();
}

// Returns true when there is no year page. Otherwise it returns the year page's answer, which
// moveYears() uses to decide whether to move the grid.
bool MonthPage::setPlannerYear(int year) {
    // The planner takes no year before 1 either.
    if (auto* yearPage = qobject_cast<YearPage*>(calendar()->page(TKalenteriAlarm::Page::Year)))
        return yearPage->moveToYear(clampYear(year));
    return true;
}

void MonthPage::monthButtonClicked(int month) {
    ODCalendar1->setShownMonth(month);
    monthMoved();
}

void MonthPage::moveMonths(int months) {
    ODCalendar1->showDate(stepMonth(ODCalendar1->shownMonth(), months));
    monthMoved();
}

// The new year is counted from the planner's year, not the grid's. For example, if the planner
// shows 2002 and years is -1, the target is 2001.
void MonthPage::moveYears(int years) {
    // Kept unsaved marks keep both grids where they are.
    if (auto* yearPage = qobject_cast<YearPage*>(calendar()->page(TKalenteriAlarm::Page::Year)))
        if (!setPlannerYear(yearPage->planner()->year() + years))
            return;
    // Moving by 12 × years months keeps the shown month and changes only its year, held to 1 ..
    // 9999 by stepMonth().
    ODCalendar1->showDate(stepMonth(ODCalendar1->shownMonth(), 12 * years));
    monthMoved();
}

void MonthPage::monthMoved() {
    calendar()->refreshCaptions();
}

void MonthPage::periodClicked(PeriodButton which) {
    const QDate today = platform::clock().now().date();
    const Period period = periodFor(which, today);
    // A period that runs outside the dates QDate can hold beeps instead of marking a partial
    // period.
    if (!period.start.isValid() || !period.finish.isValid()) {
        beep();
        return;
    }
    ODCalendar1->setPeriod(period.start, period.finish);
    // After marking the period, the grid returns to today's month even if the user had moved away
    // from it.
    ODCalendar1->showDate(today);
    monthMoved();
}

void MonthPage::gridDoubleClicked() {
    // A double click on the grid shows or hides the left panel, which gives the grid the full
    // width.
    Panel3->setVisible(Panel3->isHidden());
}

void MonthPage::KuukausiAjastinTimer() {
    // Only the active page's caption shows the month, so the refresh is skipped while another page
    // is showing.
    if (calendar()->activePage() == TKalenteriAlarm::Page::Month)
        calendar()->refreshCaptions();
}

bool MonthPage::windowKey(QKeyEvent* event) {
    // Key presses with Ctrl or Alt are passed on unhandled. Without modifiers, PageUp and PageDown
    // move one month, and Insert and End move one year back or forward.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_PageUp:
        moveMonths(-1);
        return true;
    case Qt::Key_PageDown:
        moveMonths(1);
        return true;
    case Qt::Key_Insert:
        moveYears(-1);
        return true;
    case Qt::Key_End:
        moveYears(1);
        return true;
    default:
        return false;
    }
}

} // namespace arkivo::calendar
