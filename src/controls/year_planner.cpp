/*
 * A painted year grid of 12 month rows by PlannerGrid::kColumns columns, in which
 * PlannerGrid::dayAt gives each cell's day, or 0 when the cell holds none. cellRect and cellAt
 * share one layout (month column, heading row, the rest split evenly): painting uses the first,
 * the mouse handlers the second. The selection is two flat indexes, (month - 1) * kColumns +
 * column, so a drag across rows takes every cell in between in grid order. Marks are found by
 * (month, day) in PlannerMarks, and a tooltip label shows a hovered cell's mark text.
 */
#include "controls/year_planner.h"

#include "common/colors.h"
#include "common/finnish_format.h"
#include "controls/widget_colors.h"
#include "platform/clock.h"
#include "platform/services.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace arkivo::controls {

namespace {

constexpr int kMonthColumnWidth = 70;
constexpr int kHeadingHeight = 18;

const QColor kBackground(0x80, 0x80, 0x80);
const QColor kHeading(0xE0, 0xE0, 0xE0); // light 3-D grey
const QColor kWeekendCell(0xC0, 0xC0, 0xC0);
const QColor kWeekendHeading(0x80, 0x80, 0x80);
const QColor kNoDay(0x00, 0x80, 0x80); // teal
const QColor kSelection(0x00, 0xFF, 0xFF);
const QColor kToday(0x80, 0x00, 0x00); // maroon
const QColor kDayCell(Qt::white);

} // namespace

// Today is read from the clock only here; after that it changes only through setToday.
YearPlanner::YearPlanner(const QString& name, QWidget* parent)
    : QWidget(parent), m_year(platform::clock().now().date().year()), m_today(platform::clock().now().date()),
      m_tip(new QLabel(this, Qt::ToolTip)), m_tipTimer(new QTimer(this)) {
    setObjectName(name);
    setMouseTracking(true);
    // Room for at least 12 px per column and 14 px per month row.
    setMinimumSize(kMonthColumnWidth + PlannerGrid::kColumns * 12, kHeadingHeight + 12 * 14);
    // The tip is a separate tool-tip window with its own colours and a filled background, so its
    // Window colour shows.
    controls::setColors(m_tip, {{QPalette::Window, colors::toQColor(0x0080FFFF)}, {QPalette::WindowText, Qt::black}},
                        controls::Fill::Background);
    m_tip->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_tip->setMargin(2);
    m_tipTimer->setSingleShot(true);
    m_tipTimer->setInterval(kTooltipMs);
    // The timer is started again each time the tip is shown, so the tip hides kTooltipMs after it
    // was last shown.
    connect(m_tipTimer, &QTimer::timeout, m_tip, &QWidget::hide);
}

void YearPlanner::setYear(int year) {
    // Setting the same year clears nothing and emits no signal.
    if (year == m_year)
        return;
    // The marks of the days the year had go; 30 February and the picture and
    // spare fields, which no year shows, are kept as they are.
    for (int month = 1; month <= PlannerMarks::kMonths; ++month) {
        // Day counts come from the year being left, since m_year is not yet replaced: leaving a
        // leap year clears 29 February, leaving a common year keeps it.
        const int days = QDate(m_year, month, 1).isValid() ? QDate(m_year, month, 1).daysInMonth() : 31;
        for (int day = 1; day <= days; ++day) {
            PlannerMark& mark = m_marks.at(month, day);
            mark.text.clear();
            mark.color = 0;
            mark.useColor = false;
            mark.selected = false;
        }
    }
    m_year = year;
    // The old selection's indexes would name other dates in the new year, so it goes, with a
    // repaint.
    clearSelection();
    emit yearChanged(year);
}

void YearPlanner::setToday(const QDate& today) {
    m_today = today;
    update();
}

void YearPlanner::clearMarks() {
    m_marks.clear();
    update();
}

void YearPlanner::clearSelection() {
    // -1 stands for no selection; hasSelection tests only the start.
    m_selStart = m_selEnd = -1;
    update();
}

QList<QPair<int, int>> YearPlanner::selection() const {
    QList<QPair<int, int>> days;
    if (m_selStart < 0)
        return days;
    // Takes min..max, because a drag up or left ends before it began. Cells with no day are
    // skipped, so only real dates come back; with 37 columns, index 40 is month 2, column 3.
    for (int i = std::min(m_selStart, m_selEnd); i <= std::max(m_selStart, m_selEnd); ++i) {
        const int month = i / PlannerGrid::kColumns + 1;
        if (const int day = PlannerGrid::dayAt(m_year, month, i % PlannerGrid::kColumns))
            days.append({month, day});
    }
    return days;
}

QRect YearPlanner::cellRect(int month, int column) const {
    // Sizes are kept as doubles, and each edge is the rounded position of a cell boundary, so
    // neighbouring cells share their edges and rounding leaves no gaps.
    const double cw = double(width() - kMonthColumnWidth) / PlannerGrid::kColumns;
    const double rh = double(height() - kHeadingHeight) / 12;
    const int x0 = kMonthColumnWidth + int(column * cw);
    const int y0 = kHeadingHeight + int((month - 1) * rh);
    return QRect(x0, y0, kMonthColumnWidth + int((column + 1) * cw) - x0, kHeadingHeight + int(month * rh) - y0);
}

QPair<int, int> YearPlanner::cellAt(const QPoint& pos) const {
    // The month column, the heading row and anything outside the widget give month 0.
    if (pos.x() < kMonthColumnWidth || pos.y() < kHeadingHeight || pos.x() >= width() || pos.y() >= height())
        return {0, 0};
    // The inverse of cellRect in integers, with max(1, ...) guarding an empty area: a width of 440
    // leaves 370 px for 37 columns, and x 80 gives 10 * 37 / 370 = column 1, the cell cellRect
    // puts at x 80.
    const int column = (pos.x() - kMonthColumnWidth) * PlannerGrid::kColumns / std::max(1, width() - kMonthColumnWidth);
    const int month = (pos.y() - kHeadingHeight) * 12 / std::max(1, height() - kHeadingHeight) + 1;
    return {std::clamp(month, 1, 12), std::clamp(column, 0, PlannerGrid::kColumns - 1)};
}

void YearPlanner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    QFont small = font();
    // One point smaller, never under 6; a font set in pixels reports -1 points and so gets 6.
    small.setPointSizeF(std::max(6.0, font().pointSizeF() - 1));
    p.setFont(small);

    // Year cell and weekday heading.
    const QRect yearCell(0, 0, kMonthColumnWidth, kHeadingHeight);
    p.fillRect(yearCell.adjusted(0, 0, -1, -1), kHeading);
    p.setPen(Qt::black);
    p.drawText(yearCell, Qt::AlignCenter, QString::number(m_year));
    for (int c = 0; c < PlannerGrid::kColumns; ++c) {
        // Headings take their x and width from row 1's cells, so they line up with the columns.
        const QRect cell = cellRect(1, c);
        const QRect head(cell.x(), 0, cell.width(), kHeadingHeight);
        p.fillRect(head.adjusted(0, 0, -1, -1), PlannerGrid::isWeekendColumn(c) ? kWeekendHeading : kHeading);
        p.setPen(Qt::black);
        // Weekday number c % 7 + 1, so the names repeat every seven columns; only the first two
        // letters are shown.
        p.drawText(head, Qt::AlignCenter, fi::shortDayName(c % 7 + 1).left(2));
    }
    for (int month = 1; month <= 12; ++month) {
        const QRect first = cellRect(month, 0);
        const QRect name(0, first.y(), kMonthColumnWidth, first.height());
        p.fillRect(name.adjusted(0, 0, -1, -1), kHeading);
        p.setPen(Qt::black);
        QString title = fi::monthName(month);
        title[0] = title[0].toUpper();
        p.drawText(name.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, title);
        for (int c = 0; c < PlannerGrid::kColumns; ++c)
            paintCell(p, month, c);
    }
}

void YearPlanner::paintCell(QPainter& p, int month, int column) const {
    // The cell's last pixel column and row are left for the border lines drawn below.
    const QRect cell = cellRect(month, column).adjusted(0, 0, -1, -1);
    const int day = PlannerGrid::dayAt(m_year, month, column);
    if (day == 0) { // no day here: drawn over any mark
        p.fillRect(cell, kNoDay);
        return;
    }
    const PlannerMark& mark = m_marks.at(month, day);
    const int index = flatIndex(month, column);
    const bool selected =
        m_selStart >= 0 && index >= std::min(m_selStart, m_selEnd) && index <= std::max(m_selStart, m_selEnd);
    // Later steps override earlier ones: weekend or day colour, then the mark's colour when its
    // flag is on, then the selection colour over both.
    QColor fill = PlannerGrid::isWeekendColumn(column) ? kWeekendCell : kDayCell;
    if (mark.useColor)
        fill = colors::toQColor(mark.color);
    if (selected)
        fill = kSelection;
    p.fillRect(cell, fill);
    // Soft borders: a light line right and below.
    p.setPen(QColor(0xD8, 0xD8, 0xD8));
    p.drawLine(cell.topRight(), cell.bottomRight());
    p.drawLine(cell.bottomLeft(), cell.bottomRight());
    // The date is built with the shown year, so a today in another year never matches.
    const bool isToday = m_today == QDate(m_year, month, day);
    if (isToday) {
        // Antialiasing is on only for the circle, so the lines and fills after it stay sharp.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(kToday);
        p.setBrush(kToday);
        p.drawEllipse(cell.adjusted(1, 1, -1, -1));
        p.setBrush(Qt::NoBrush);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    p.setPen(isToday ? Qt::white : Qt::black);
    p.drawText(cell, Qt::AlignCenter, QString::number(day));
    if (!mark.text.isEmpty() && !isToday) { // a corner tick tells the cell has a text
        p.fillRect(QRect(cell.right() - 3, cell.top(), 4, 4), QColor(0x80, 0x00, 0x00));
    }
}

void YearPlanner::mousePressEvent(QMouseEvent* event) {
    const auto [month, column] = cellAt(event->position().toPoint());
    // A press outside the day cells or with another button is ignored; otherwise the selection
    // starts as one cell, even a cell with no day.
    if (event->button() != Qt::LeftButton || month == 0)
        return;
    m_selStart = m_selEnd = flatIndex(month, column);
    update();
}

void YearPlanner::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Extends only while the left button is held and a selection exists; repaints only when the
    // end cell changes.
    if ((event->buttons() & Qt::LeftButton) && m_selStart >= 0) {
        const auto [month, column] = cellAt(pos);
        if (month != 0 && flatIndex(month, column) != m_selEnd) {
            m_selEnd = flatIndex(month, column);
            update();
        }
    }
    // The tip is updated on every move, dragging or not.
    showTipFor(pos);
}

void YearPlanner::mouseDoubleClickEvent(QMouseEvent* event) {
    const auto [month, column] = cellAt(event->position().toPoint());
    if (month == 0)
        return;
    // A double click on a cell with no day emits nothing.
    if (const int day = PlannerGrid::dayAt(m_year, month, column))
        emit dayDoubleClicked(month, day);
}

void YearPlanner::leaveEvent(QEvent*) {
    m_tip->hide();
    // Resetting the hovered cell lets the tip show again when the mouse comes back to the same
    // cell.
    m_tipCell = -1;
}

void YearPlanner::showTipFor(const QPoint& pos) {
    const auto [month, column] = cellAt(pos);
    const int day = month ? PlannerGrid::dayAt(m_year, month, column) : 0;
    // Every position without a day shares the key -1, so moves within one cell or across dayless
    // areas return early after the first.
    const int cell = day ? flatIndex(month, column) : -1;
    if (cell == m_tipCell)
        return;
    m_tipCell = cell;
    const QString text = day ? m_marks.at(month, day).text : QString();
    // Empty text hides the tip without starting its timer.
    if (text.isEmpty()) {
        m_tip->hide();
        return;
    }
    m_tip->setText(text);
    m_tip->adjustSize();
    // The tip is a window of its own, so it is placed in global coordinates, offset from the
    // cursor.
    m_tip->move(mapToGlobal(pos) + QPoint(12, 16));
    m_tip->show();
    m_tipTimer->start();
}

} // namespace arkivo::controls
