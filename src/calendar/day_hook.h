#pragma once

#include <QColor>
#include <QDate>
#include <QString>

namespace arkivo::calendar {

// The month grid's per-day hook: the grid sets the cell colour to its day
// colour and the text to empty before asking; a day with a rule gets the
// rule's colour and text, any other day keeps both. With the stored value
// "LaskeLiikkuvatPyhat"="True" under "Software\Arkivo\Kalenteri", the movable
// holidays and flag days of years outside the table are computed too.
void CalendarSetupDay(QColor& color, const QDate& date, QString& text);

} // namespace arkivo::calendar
