#pragma once

#include <QColor>
#include <QDate>
#include <QWidget>

#include <functional>

namespace arkivo::controls {

// A month calendar: a title with the month name and year, a week-number
// column "Vko", Monday-first weekday headers, six weeks of day cells (the
// days of the months before and after at the edges), and a marked period
// drawn in the range colour with its start and finish written below. The
// shown year is held to 1 .. 9999.
//
// For each cell the per-day hook gets the grid's day colour and an empty
// text and may change both. A changed colour fills a cell of the shown
// month that is neither today nor in the period, and colours the day number
// of a cell at the edges; the text is the cell's tooltip, today's being
// "Tänään" or "Tänään - " and the text. The grid knows no holidays itself.
class MonthGrid : public QWidget {
    Q_OBJECT

public:
    using DayHook = std::function<void(QColor& color, const QDate& date, QString& text)>;
    static QColor dayColor();

    explicit MonthGrid(const QString& name, QWidget* parent = nullptr);

    void setDayHook(DayHook hook);
    void setToday(const QDate& today);

    QDate shownMonth() const { return m_month; } // the first of the month
    void showDate(const QDate& date);
    void setShownYear(int year);
    void setShownMonth(int month);

    // A finish before the start moves the start to the finish.
    void setPeriod(const QDate& start, const QDate& finish);
    QDate periodStart() const { return m_start; }
    QDate periodFinish() const { return m_finish; }
    // " perjantai, 15. maaliskuuta 2004"
    static QString periodDateText(const QDate& date);
    QString periodText() const; // "Ajanjakson alku ...\nAjanjakson loppu ..."

    // The first date shown (the Monday of the first row) and the date of the cell under a point.
    QDate firstShown() const { return m_month.addDays(-firstColumn()); }
    QDate dateAt(const QPoint& pos) const;
    QRect dayRect(const QDate& date) const;
    // "Toukokuu " and the like: the month names with their trailing blank.
    static QString monthTitle(int month);
    QString toolTipAt(const QPoint& pos) const;

signals:
    void shownMonthChanged(const QDate& firstOfMonth);
    void dayDoubleClicked(const QDate& date);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(class QMouseEvent* event) override;

private:
    QRect gridRect() const;
    int firstColumn() const { return m_month.dayOfWeek() - 1; }

    QDate m_month;
    QDate m_start;
    QDate m_finish;
    QDate m_today;
    DayHook m_hook;
};

} // namespace arkivo::controls
