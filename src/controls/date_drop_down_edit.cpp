/*
 * A date edit whose calendar popup is replaced, on first need, by a calendar with year buttons.
 * makeCalendar installs the custom calendar once, guarded by m_calendarMade. It is called from
 * calendar() and just before the base class handles a left click, F4 or Alt+Down, the presses that
 * can open the popup, so the popup never first appears as the default calendar. The calendar
 * starts weeks on Monday and shows ISO week numbers.
 */
#include "controls/date_drop_down_edit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>

namespace arkivo::controls {

namespace {

// The month calendar with the year buttons added to its navigation bar.
class DropDownCalendar : public QCalendarWidget {
public:
    explicit DropDownCalendar(QWidget* parent) : QCalendarWidget(parent) {
        setGridVisible(true);
        setFirstDayOfWeek(Qt::Monday);
        setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
        // The navigation bar and month buttons are looked up by Qt's own object names. A missing
        // month button just goes without a tooltip, and a missing bar or layout leaves the
        // calendar without year buttons.
        auto* bar = findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
        auto* prevMonth = findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
        auto* nextMonth = findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
        if (prevMonth)
            prevMonth->setToolTip(QStringLiteral("Edellinen kuukausi"));
        if (nextMonth)
            nextMonth->setToolTip(QStringLiteral("Seuraava kuukausi"));
        auto* layout = bar ? qobject_cast<QHBoxLayout*>(bar->layout()) : nullptr;
        if (!layout)
            return;
        auto* prevYear = new QToolButton(bar);
        prevYear->setObjectName(QStringLiteral("PrevYearButton"));
        prevYear->setText(QStringLiteral("«"));
        prevYear->setToolTip(QStringLiteral("Edellinen vuosi"));
        prevYear->setAutoRaise(true);
        auto* nextYear = new QToolButton(bar);
        nextYear->setObjectName(QStringLiteral("NextYearButton"));
        nextYear->setText(QStringLiteral("»"));
        nextYear->setToolTip(QStringLiteral("Seuraava vuosi"));
        nextYear->setAutoRaise(true);
        // Index 0 puts the previous-year button before the previous-month one, and addWidget puts
        // the next-year button after everything else.
        layout->insertWidget(0, prevYear);
        layout->addWidget(nextYear);
        connect(prevYear, &QToolButton::clicked, this, [this] { showPreviousYear(); });
        connect(nextYear, &QToolButton::clicked, this, [this] { showNextYear(); });
    }
};

} // namespace

DateDropDownEdit::DateDropDownEdit(const QString& name, QWidget* parent) : QDateEdit(parent) {
    setObjectName(name);
    setDisplayFormat(QStringLiteral("d.M.yyyy"));
    // The popup is switched on here, but its widget is only set later, by makeCalendar.
    setCalendarPopup(true);
}

void DateDropDownEdit::makeCalendar() {
    if (m_calendarMade)
        return;
    // The flag is set before the calendar is built, so any later call returns at once;
    // setCalendarWidget takes the calendar over.
    m_calendarMade = true;
    setCalendarWidget(new DropDownCalendar(this));
}

QCalendarWidget* DateDropDownEdit::calendar() {
    makeCalendar();
    return calendarWidget();
}

// The calendar drops down from a click on the field's button and from F4 or
// Alt+Down; before the field would make a plain calendar of its own, ours is set.
void DateDropDownEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        makeCalendar();
    QDateEdit::mousePressEvent(event);
}

void DateDropDownEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)))
        makeCalendar();
    QDateEdit::keyPressEvent(event);
}

} // namespace arkivo::controls
