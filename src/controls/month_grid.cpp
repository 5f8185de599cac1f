/*
 * Draws a Monday-first month calendar of 42 day cells and maps points back to dates for tooltips
 * and double clicks. The shown month is kept as its first day, and firstShown gives the Monday on
 * or before it. dayRect and the painter both place cells from that date in the same 8-column by
 * 7-row split of gridRect. The per-day hook is asked again on every paint and every tooltip, so
 * its colours and texts are never stored here. shownMonthChanged is emitted only when the first of
 * the shown month actually changes.
 */
#include "controls/month_grid.h"

#include "common/finnish_format.h"
#include "common/week_text.h"
#include "platform/clock.h"
#include "platform/services.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace arkivo::controls {

namespace {

// Each name ends in a blank so the year can follow it directly in the title.
const char* const kMonthTitles[12] = {"Tammikuu ", "Helmikuu ", "Maaliskuu ", "Huhtikuu ", "Toukokuu ",  "Kesäkuu ",
                                      "Heinäkuu ", "Elokuu ",   "Syyskuu ",   "Lokakuu ",  "Marraskuu ", "Joulukuu "};
const char* const kHeaders[8] = {"Vko", "Ma", "Ti", "Ke", "To", "Pe", "La", "Su"};

const QColor kBackground(0xC0, 0xC0, 0xC0); // silver
const QColor kDayColor(0xE0, 0xE0, 0xE0);   // light 3-D grey
const QColor kWeekColor(0x00, 0x80, 0x00);  // green
const QColor kRangeColor(0xA6, 0xCA, 0xF0); // sky blue
// A title strip sits on top and the period text strip at the bottom; gridRect is the space between
// them.
constexpr int kTitleHeight = 26;
constexpr int kPeriodHeight = 40;
constexpr int kRows = 7; // header row and six weeks

} // namespace

MonthGrid::MonthGrid(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    // Starts on the month of the platform clock's date, while m_today stays invalid until setToday
    // is called.
    const QDate today = platform::clock().now().date();
    m_month = QDate(today.year(), today.month(), 1);
    setMinimumSize(240, 200);
}

void MonthGrid::setDayHook(DayHook hook) {
    m_hook = std::move(hook);
    update();
}

void MonthGrid::showDate(const QDate& date) {
    // The day is dropped, so any date shows its month. Comparing with m_month avoids a repaint and
    // a signal for the month already shown.
    const QDate first(std::clamp(date.year(), 1, 9999), date.month(), 1);
    if (first == m_month)
        return;
    m_month = first;
    update();
    emit shownMonthChanged(m_month);
}

void MonthGrid::setShownYear(int year) {
    showDate(QDate(std::clamp(year, 1, 9999), m_month.month(), 1));
}

void MonthGrid::setShownMonth(int month) {
    showDate(QDate(m_month.year(), std::clamp(month, 1, 12), 1));
}

void MonthGrid::setPeriod(const QDate& start, const QDate& finish) {
    m_finish = finish;
    // The earlier date becomes the start. For example, start 20 March with finish 10 March sets
    // both to 10 March.
    m_start = finish < start ? finish : start;
    update();
}

QString MonthGrid::periodDateText(const QDate& date) {
    return fi::formatDateTime(QStringLiteral(" dddd, d. mmmm\"ta\" yyyy"), QDateTime(date, QTime(0, 0)));
}

QString MonthGrid::periodText() const {
    // An invalid start means no period, so the strip below the grid stays empty.
    if (!m_start.isValid())
        return QString();
    return QStringLiteral("Ajanjakson alku") + periodDateText(m_start) + QLatin1Char('\n') +
           QStringLiteral("Ajanjakson loppu") + periodDateText(m_finish);
}

QString MonthGrid::monthTitle(int month) {
    // The clamp keeps the table index within 0 .. 11.
    return QString::fromUtf8(kMonthTitles[std::clamp(month, 1, 12) - 1]);
}

QRect MonthGrid::gridRect() const {
    return QRect(0, kTitleHeight, width(), height() - kTitleHeight - kPeriodHeight);
}

QRect MonthGrid::dayRect(const QDate& date) const {
    // index counts days from the first shown Monday; only 0 .. 41 fall inside the six week rows.
    const qint64 index = firstShown().daysTo(date);
    if (index < 0 || index >= 42)
        return QRect();
    const QRect g = gridRect();
    // The +1 skips the header row and the week column. For example, index 9 gives row 2, column 3,
    // the Wednesday of the second week.
    const int row = int(index) / 7 + 1;
    const int column = int(index) % 7 + 1;
    const int x0 = g.x() + column * g.width() / 8;
    const int y0 = g.y() + row * g.height() / kRows;
    // Edges come from integer division of the whole width and height, so neighbouring cells share
    // borders and fill the grid without gaps.
    return QRect(x0, y0, g.x() + (column + 1) * g.width() / 8 - x0, g.y() + (row + 1) * g.height() / kRows - y0);
}

QDate MonthGrid::dateAt(const QPoint& pos) const {
    // A point over the header row, the week column or outside the grid matches no cell and gives
    // an invalid date.
    for (int i = 0; i < 42; ++i) {
        const QDate date = firstShown().addDays(i);
        if (dayRect(date).contains(pos))
            return date;
    }
    return QDate();
}

QColor MonthGrid::dayColor() {
    return kDayColor;
}

void MonthGrid::setToday(const QDate& today) {
    m_today = today;
    update();
}

QString MonthGrid::toolTipAt(const QPoint& pos) const {
    const QDate date = dateAt(pos);
    if (!date.isValid())
        return QString();
    // The hook gets the same starting colour as in painting, but only its text is used here.
    QColor color = kDayColor;
    QString text;
    if (m_hook)
        m_hook(color, date, text);
    if (date == m_today)
        return text.isEmpty() ? QStringLiteral("Tänään") : QStringLiteral("Tänään - ") + text;
    return text;
}

bool MonthGrid::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this, dayRect(dateAt(help->pos())));
        // The event is taken in every case, so the base class adds no tip of its own. Passing the
        // cell's rectangle makes the tip vanish once the mouse leaves that cell.
        return true;
    }
    return QWidget::event(event);
}

void MonthGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    const QRect title(0, 0, width(), kTitleHeight);
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(Qt::black);
    p.drawText(title, Qt::AlignCenter, monthTitle(m_month.month()) + QString::number(m_month.year()));

    const QRect g = gridRect();
    // Uses the same cell split as dayRect and addresses cells by row and column, for the headers
    // and the week numbers.
    auto cell = [&](int row, int column) {
        const int x0 = g.x() + column * g.width() / 8;
        const int y0 = g.y() + row * g.height() / kRows;
        return QRect(x0, y0, g.x() + (column + 1) * g.width() / 8 - x0, g.y() + (row + 1) * g.height() / kRows - y0);
    };
    for (int c = 0; c < 8; ++c) {
        // The week column header is green and the Sunday header red.
        p.setPen(c == 0 ? kWeekColor : c == 7 ? QColor(Qt::red) : QColor(Qt::black));
        p.drawText(cell(0, c), Qt::AlignCenter, QString::fromUtf8(kHeaders[c]));
    }
    p.setFont(font());
    for (int row = 1; row <= 6; ++row) {
        // Each row's Monday is found by stepping back from the first of the month by its weekday
        // column.
        const QDate monday = m_month.addDays(7 * (row - 1) - firstColumn());
        // The week of a row is the week of its Thursday, so every row has one number.
        p.setPen(kWeekColor);
        p.drawText(cell(row, 0), Qt::AlignCenter, QString::number(weekNumber(monday.addDays(3))));
    }
    for (int i = 0; i < 42; ++i) {
        const QDate date = firstShown().addDays(i);
        const QRect r = dayRect(date).adjusted(1, 1, -1, -1);
        const bool shownMonth = date.month() == m_month.month();
        const bool inPeriod = m_start.isValid() && date >= m_start && date <= m_finish;
        QColor look = kDayColor;
        QString text;
        if (m_hook)
            m_hook(look, date, text);
        // The period colour wins over the hook's. A hook colour that differs fills only
        // shown-month cells outside the period that are not today; for edge days it colours the
        // number instead.
        QColor fill = inPeriod ? kRangeColor : kDayColor;
        QColor number = shownMonth ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80);
        if (look != kDayColor) {
            if (!shownMonth)
                number = look;
            else if (!inPeriod && date != m_today)
                fill = look;
        }
        p.fillRect(r, fill);
        // White top and left edges over grey bottom and right edges give each cell a raised look.
        p.setPen(QColor(0xFF, 0xFF, 0xFF));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        QFont f = font();
        // Today's number is bold, whichever month it belongs to.
        f.setBold(date == m_today);
        p.setFont(f);
        p.setPen(number);
        p.drawText(r, Qt::AlignCenter, QString::number(date.day()));
        if (!text.isEmpty()) // a dot tells there is a text to see
            p.fillRect(QRect(r.right() - 4, r.top() + 2, 3, 3), QColor(0x80, 0x00, 0x00));
    }
    p.setFont(font());
    const QRect period(4, height() - kPeriodHeight, width() - 8, kPeriodHeight);
    p.setPen(Qt::black);
    // The period lines are left-aligned and vertically centred in the bottom strip.
    p.drawText(period, Qt::AlignLeft | Qt::AlignVCenter, periodText());
}

void MonthGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only a double click on a day cell emits dayDoubleClicked.
    const QDate date = dateAt(event->position().toPoint());
    if (date.isValid())
        emit dayDoubleClicked(date);
}

} // namespace arkivo::controls
