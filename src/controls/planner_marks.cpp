/*
 * Maps the planner's weekday-aligned columns to days of a month in a given year.
 */
#include "controls/planner_marks.h"

namespace arkivo::controls {

int PlannerGrid::firstColumn(int year, int month) {
    const QDate first(year, month, 1);
    // An invalid year and month give column 0.
    return first.isValid() ? first.dayOfWeek() - 1 : 0;
}

int PlannerGrid::dayAt(int year, int month, int column) {
    // For example, in a month starting on Wednesday (column 2), column 2 is day 1 and column 0
    // would be day -1, so it returns 0.
    const int day = column - firstColumn(year, month) + 1;
    if (day < 1 || day > QDate(year, month, 1).daysInMonth())
        return 0;
    return day;
}

} // namespace arkivo::controls
