#pragma once

#include "controls/planner_marks.h"

#include <QColor>
#include <QWidget>

class QLabel;
class QTimer;

namespace arkivo::controls {

// The year planner: twelve month rows by 37 weekday-aligned columns with a
// month column on the left and a weekday heading on top. Each day cell shows
// its own mark (tooltip text, colour when the mark's flag is on); weekends
// are silver, cells that hold no day are teal whatever their mark, today is
// circled. Dragging selects a run of days, a double click names a day.
// Changing the year empties the marks of the days the year had (text,
// colour and flags), because marks belong to the year they were made for.
class YearPlanner : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Year READ year WRITE setYear NOTIFY yearChanged)

public:
    explicit YearPlanner(const QString& name, QWidget* parent = nullptr);

    int year() const { return m_year; }
    void setYear(int year);
    void setToday(const QDate& today);

    PlannerMarks& marks() { return m_marks; }
    const PlannerMarks& marks() const { return m_marks; }
    void clearMarks();

    bool hasSelection() const { return m_selStart >= 0; }
    void clearSelection();
    // The selected days as (month, day) pairs, in grid order.
    QList<QPair<int, int>> selection() const;

    // Cell under a point: (month, column), or month 0 outside the day cells.
    QPair<int, int> cellAt(const QPoint& pos) const;
    QRect cellRect(int month, int column) const;

    static constexpr int kTooltipMs = 5000;
    QLabel* tooltip() const { return m_tip; }

signals:
    void yearChanged(int year);
    void dayDoubleClicked(int month, int day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintCell(class QPainter& p, int month, int column) const;
    void showTipFor(const QPoint& pos);
    int flatIndex(int month, int column) const { return (month - 1) * PlannerGrid::kColumns + column; }

    int m_year;
    QDate m_today;
    PlannerMarks m_marks;
    int m_selStart = -1; // flat cell indexes of the selection's ends
    int m_selEnd = -1;
    QLabel* m_tip;
    QTimer* m_tipTimer;
    int m_tipCell = -1;
};

} // namespace arkivo::controls
