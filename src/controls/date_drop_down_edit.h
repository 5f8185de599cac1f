#pragma once

#include <QCalendarWidget>
#include <QDateEdit>

namespace arkivo::controls {

// A date field (d.M.yyyy) whose button drops down a month calendar with
// buttons for the previous and next year and month. The calendar is made the
// first time it is dropped down (or asked for): a window with thirty of these
// fields does not keep thirty month calendars that nobody opens.
class DateDropDownEdit : public QDateEdit {
    Q_OBJECT
    Q_PROPERTY(QDate Date READ date WRITE setDate)

public:
    DateDropDownEdit(const QString& name, QWidget* parent = nullptr);

    QCalendarWidget* calendar();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void makeCalendar();

    bool m_calendarMade = false;
};

} // namespace arkivo::controls
