/*
 * Implements the calendar window: it builds a tab widget of seven pages, keeps the selected date,
 * and hands every change of that date to each page before refreshing the captions, backgrounds and
 * active page. Tab captions come from a fixed table indexed by the Page value. The active page
 * shows its own long caption, and fitTabs() shrinks the tab font until every caption fits. The
 * stored values are attached in the constructor after the pages exist. A show that the program
 * itself causes runs opening(), which sets the title and today's text, lets each page open,
 * selects the diary and sets the date last.
 */
#include "calendar/kalenteri.h"

#include "calendar/alarms_page.h"
#include "calendar/calendar_page.h"
#include "calendar/clipboard_page.h"
#include "calendar/diary_page.h"
#include "calendar/month_page.h"
#include "calendar/notes_page.h"
#include "calendar/week_page.h"
#include "calendar/year_page.h"
#include "common/finnish_format.h"
#include "common/week_text.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "settings/attach_tool_window.h"
#include "settings/form_storage.h"
#include "settings/panel_link.h"

#include <QApplication>
#include <QDateTime>
#include <QHideEvent>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

using namespace arkivo;
using calendar::CalendarPage;

namespace {

// Indexed by the Page value, so the rows must stay in the order of the enum and of m_pages.
struct PageInfo {
    const char* caption;
    const char* help;
};
// In tab order.
constexpr PageInfo kPageInfo[TKalenteriAlarm::kPageCount] = {
    {"Päivyri  F2", "Päivyri"},
    {"Viikko  F3", "Viikkokalenteri"},
    {"Kuukausi  F4", "Kuukausikalenteri"},
    {"Vuosi  F5", "Vuosikalenteri"},
    {"Hälytykset  F6", "a30hälytyspäivämäärää"},
    {"Muistiinpanoja  F7", "Muistiinpanoja"},
    {"Leikep&öytä  F8", "Leikepöytä"},
};
} // namespace

TKalenteriAlarm::TKalenteriAlarm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("KalenteriAlarm"));
    resize(685, 512);
    setWindowTitle(QStringLiteral("Kalenteri"));
    // The date is today's before build() runs, so the pages are constructed while the window
    // already holds a valid selected date.
    m_date = platform::clock().now().date();
    build();
    // The help keyword is looked up only when help is asked for, so it follows whichever page is
    // active at that time.
    attachToolWindow(this, {.helpNow = [this] { return helpKeyword(activePage()); }});

    const QString key = QStringLiteral("Software\\Arkivo\\Kalenteri");
    FormStorage1 = new settings::FormStorage(this, key, QStringLiteral("Mitat"), false, storedProperties());
    FormStorage2 =
        new settings::FormStorage(this, key, QStringLiteral("Paikka"), true,
                                  {QStringLiteral("TimePanel1.Color"), QStringLiteral("TimePanel1.MarginColor")});
    // Both storages are attached only after build(), when the controls behind the listed
    // properties exist; saveStoredValues() writes only the first.
    FormStorage1->attach();
    FormStorage2->attach();
    m_alarms->loadSlots();
}

TKalenteriAlarm::~TKalenteriAlarm() = default;

void TKalenteriAlarm::setBackupOpener(std::function<void(QWidget* parent)> open) {
    static_cast<calendar::YearPage*>(page(Page::Year))->openBackup = std::move(open);
}

void TKalenteriAlarm::build() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(rect());
    // The small tab font of the program's other pages (Arial, as the alarm
    // page's titles), so that the active page's long caption and the six
    // short ones fit the window's width; fitTabs() shrinks it where a long
    // weekday and month would not fit.
    QFont tabFont(QStringLiteral("Arial"));
    tabFont.setPointSizeF(8);
    PageControl1->tabBar()->setFont(tabFont);
    // Narrow padding and no eliding keep every caption whole, so the width fitTabs() measures
    // depends only on the font size.
    PageControl1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 2px; }"));
    PageControl1->tabBar()->setElideMode(Qt::ElideNone);
    m_diary = new calendar::DiaryPage(this);
    m_alarms = new calendar::AlarmsPage(this);
    // This order is the Page order: the diary at index 0 and the alarm page at index 4, the same
    // objects as m_diary and m_alarms.
    m_pages = {m_diary,  new calendar::WeekPage(this),  new calendar::MonthPage(this),    new calendar::YearPage(this),
               m_alarms, new calendar::NotesPage(this), new calendar::ClipboardPage(this)};
    for (int i = 0; i < kPageCount; ++i)
        PageControl1->addTab(m_pages[i], shortCaption(Page(i)));
    // Connected after the tabs are added, so the currentChanged that QTabWidget emits when its
    // first tab is added does not run pageChanged during construction.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TKalenteriAlarm::pageChanged);
}

QString TKalenteriAlarm::titleFor(const QDateTime& now) {
    return fi::formatDateTime(QStringLiteral("\"Kalenteri - Tänään on\" dddd, d. mmmm\"ta\" yyyy  -  "), now) +
           WeekNumberText(now.date());
}

QString TKalenteriAlarm::shortCaption(Page page) {
    return QString::fromUtf8(kPageInfo[int(page)].caption);
}

QString TKalenteriAlarm::helpKeyword(Page page) {
    return QString::fromUtf8(kPageInfo[int(page)].help);
}

// For 22 May 2002 this gives "PÄIVYRI: keskiviikko, 22.toukokuuta, 2002": no space follows the
// day's period, and "ta" is appended to the month name.
QString TKalenteriAlarm::diaryCaption(const QDate& date) {
    return QStringLiteral("PÄIVYRI: ") + fi::dayName(date.dayOfWeek()) + QStringLiteral(", ") +
           QString::number(date.day()) + QLatin1Char('.') + fi::monthName(date.month()) + QStringLiteral("ta, ") +
           QString::number(date.year());
}

CalendarPage* TKalenteriAlarm::page(Page page) const {
    return m_pages[int(page)];
}

TKalenteriAlarm::Page TKalenteriAlarm::activePage() const {
    const int index = PageControl1->currentIndex();
    // currentIndex() is -1 only when the tab widget has no tabs, and that case is read as the
    // diary.
    return index < 0 ? Page::Diary : Page(index);
}

void TKalenteriAlarm::showPage(Page page) {
    PageControl1->setCurrentIndex(int(page));
    refreshCaptions();
}

void TKalenteriAlarm::refreshCaptions() {
    const int active = PageControl1->currentIndex();
    for (int i = 0; i < kPageCount; ++i) {
        // A non-active tab, or an active page whose long caption is empty, shows the short caption
        // from the table.
        QString caption = i == active ? m_pages[i]->activeCaption() : QString();
        PageControl1->setTabText(i, caption.isEmpty() ? shortCaption(Page(i)) : caption);
    }
    fitTabs();
}

void TKalenteriAlarm::fitTabs() {
    // "PÄIVYRI: keskiviikko, 30.marraskuuta, 2005" with the six short
    // captions: the largest of 8, 7.5 and 7 points that shows every caption
    // whole, never the strip's scroll arrows.
    QTabBar* bar = PageControl1->tabBar();
    // The room is the window's width, but never less than 685, minus 4: a window 600 wide still
    // gets 681. If no size fits, the loop leaves the font at 7 points.
    const int room = qMax(width(), 685) - 4;
    for (const qreal points : {8.0, 7.5, 7.0}) {
        if (bar->font().pointSizeF() != points) {
            QFont font = bar->font();
            font.setPointSizeF(points);
            bar->setFont(font);
        }
        if (bar->sizeHint().width() <= room)
            return;
    }
}

QString TKalenteriAlarm::dayKey() const {
    return m_date.toString(QStringLiteral("yyyyMMdd"));
}

void TKalenteriAlarm::setSelectedDate(const QDate& date) {
    // An invalid date, or the date already selected, changes nothing and reloads no day file;
    // opening() calls dateChanged() itself for the second case.
    if (!date.isValid() || date == m_date)
        return;
    m_date = date;
    dateChanged();
}

void TKalenteriAlarm::dateChanged() {
    // Every page follows the selected date; the diary loads the day file of
    // the new day key, the week view runs its auto-schedule.
    for (CalendarPage* page : m_pages)
        page->selectedDateChanged(m_date);
    refreshPages();
}

void TKalenteriAlarm::refreshPages() {
    refreshCaptions();
    if (PanelLink* panel = panelLink()) {
        const QPixmap picture = panel->backgroundPicture();
        for (CalendarPage* page : m_pages)
            page->showBackground(picture);
    }
    m_pages[int(activePage())]->refresh();
}

void TKalenteriAlarm::pageChanged() {
    refreshPages();
}

void TKalenteriAlarm::saveStoredValues() {
    FormStorage1->save();
}

void TKalenteriAlarm::showOnAlarms() {
    bringToFront(this);
    showPage(Page::Alarms);
}

void TKalenteriAlarm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The filter is installed on every show, but a spontaneous hide, one reported by the window
    // system, leaves it in place; opening() runs only for a show the program causes.
    qApp->installEventFilter(this);
    if (!event->spontaneous())
        opening();
}

void TKalenteriAlarm::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

void TKalenteriAlarm::opening() {
    const QDateTime now = platform::clock().now();
    m_todayText = fi::shortDate(now.date());
    setWindowTitle(titleFor(now));
    for (CalendarPage* page : m_pages)
        page->opening();
    // Selecting the diary tab emits currentChanged only when another tab was active, and in that
    // case pageChanged() refreshes at once.
    PageControl1->setCurrentIndex(int(Page::Diary));
    // The date is set last, so the day file of today is loaded and shown
    // after every page has taken its stored settings.
    if (m_date != now.date())
        setSelectedDate(now.date());
    else
        dateChanged();
    refreshCaptions();
    m_diary->focusContent();
}

void TKalenteriAlarm::activated() {
    for (CalendarPage* page : m_pages)
        page->windowActivated();
}

bool TKalenteriAlarm::event(QEvent* event) {
    // Every activation of the window reaches all the pages before the base class handles the
    // event.
    if (event->type() == QEvent::WindowActivate)
        activated();
    return QWidget::event(event);
}
