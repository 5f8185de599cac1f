#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <array>

namespace arkivo::controls {

// One day's own mark in the year planner. Marks are kept by day and month,
// not by date: 30 February has a slot like any other day, and the same marks
// can be shown in any year.
struct PlannerMark {
    QString text;          // shown as the cell's tooltip
    qint32 color = 0;      // $00BBGGRR
    bool useColor = false; // paint the cell in `color`
    // Kept as read from a marks file and written back; the planner never sets them.
    bool selected = false;
    qint32 picture = -1;
    qint32 spare = -1;

    bool operator==(const PlannerMark&) const = default;
};

// The 372 marks of a planner, month 1 .. 12 and, within each, day 1 .. 31.
// Holds no widgets: the planner paints them, the marks files store them.
class PlannerMarks {
public:
    static constexpr int kMonths = 12;
    static constexpr int kDays = 31;
    static constexpr int kCount = kMonths * kDays;

    static int indexOf(int month, int day) { return (month - 1) * kDays + (day - 1); }

    PlannerMark& at(int month, int day) { return m_marks[indexOf(month, day)]; }
    const PlannerMark& at(int month, int day) const { return m_marks[indexOf(month, day)]; }
    PlannerMark& operator[](int index) { return m_marks[index]; }
    const PlannerMark& operator[](int index) const { return m_marks[index]; }

    // Every mark back to the empty mark: no text, colour 0, flags off, picture and spare -1.
    void clear() { m_marks.fill(PlannerMark{}); }

    bool operator==(const PlannerMarks&) const = default;

private:
    std::array<PlannerMark, kCount> m_marks{};
};

// The planner's grid: twelve month rows by 37 columns, each row starting
// on the weekday column of its first day (column 0 is Monday).
struct PlannerGrid {
    static constexpr int kColumns = 37;
    // Column of day 1 of the month in `year` (0 = Monday .. 6 = Sunday).
    static int firstColumn(int year, int month);
    // The day shown at (month, column) in `year`, or 0 when the cell holds no day of that month.
    static int dayAt(int year, int month, int column);
    // Saturday and Sunday columns.
    static bool isWeekendColumn(int column) { return column % 7 >= 5; }
};

} // namespace arkivo::controls
