// The calendar's grids, clipboard viewer and work-time panel.

#include "controls/clipboard_viewer.h"
#include "controls/date_drop_down_edit.h"
#include "controls/month_grid.h"
#include "controls/time_panel.h"
#include "controls/year_planner.h"
#include "fakes.h"
#include "qt_application.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace arkivo;
using controls::PlannerGrid;

// The month calendar is made at the first drop-down, and it is ours (with the
// year buttons, Monday first), not the plain one the field would make itself.
TEST(DateDropDownEdit, MakesItsCalendarWithTheYearButtonsAtTheFirstDropDown) {
    arkivo::test::ensureApplication();
    arkivo::controls::DateDropDownEdit edit(QStringLiteral("Pvm0"));
    edit.setDate(QDate(2026, 12, 13));
    // No calendar exists before the first drop-down.
    EXPECT_EQ(edit.findChild<QCalendarWidget*>(), nullptr);

    // F4 is the key that drops the calendar down.
    QTest::keyClick(&edit, Qt::Key_F4);
    auto* calendar = edit.findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(edit.calendar(), calendar);
    EXPECT_NE(calendar->findChild<QToolButton*>(QStringLiteral("PrevYearButton")), nullptr);
    EXPECT_NE(calendar->findChild<QToolButton*>(QStringLiteral("NextYearButton")), nullptr);
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
    // The calendar opens on the edit's date.
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 12, 13));
    calendar->hide();
    EXPECT_EQ(edit.findChildren<QCalendarWidget*>().size(), 1) << "one calendar, kept for the next drop-down";
}

TEST(YearPlanner, GridPutsEachMonthOnItsWeekdayAndLeavesNoDayCellsEmpty) {
    // 2002: January starts on a Tuesday, February on a Friday.
    EXPECT_EQ(PlannerGrid::firstColumn(2002, 1), 1);
    EXPECT_EQ(PlannerGrid::dayAt(2002, 1, 0), 0);
    EXPECT_EQ(PlannerGrid::dayAt(2002, 1, 1), 1);
    // February 2002 starts on Friday, column 4, so column 4 + 27 holds day 28.
    EXPECT_EQ(PlannerGrid::dayAt(2002, 2, 4 + 27), 28);
    EXPECT_EQ(PlannerGrid::dayAt(2002, 2, 4 + 28), 0); // no 29 February in 2002
    // 2004 is a leap year, so the column after the 28th holds the 29th.
    EXPECT_EQ(PlannerGrid::dayAt(2004, 2, PlannerGrid::firstColumn(2004, 2) + 28), 29);
    EXPECT_EQ(PlannerGrid::dayAt(2005, 10, 36), 0); // October 2005 starts on a Saturday, ends in column 35
    EXPECT_EQ(PlannerGrid::dayAt(2005, 10, 35), 31);
}

TEST(YearPlanner, YearChangeEmptiesTheMarksOfExistingDaysAndSayingTheSameYearDoesNot) {
    test::ensureApplication();
    test::TestServices services;
    controls::YearPlanner planner(QStringLiteral("YearPlanner1"));
    planner.setYear(2002);
    planner.marks().at(5, 1).text = QStringLiteral("Vappu");
    planner.marks().at(2, 30).useColor = true;
    QSignalSpy changed(&planner, &controls::YearPlanner::yearChanged);
    // Setting the year already shown keeps the marks and emits nothing.
    planner.setYear(2002);
    EXPECT_EQ(planner.marks().at(5, 1).text, QStringLiteral("Vappu"));
    EXPECT_EQ(changed.count(), 0);
    planner.marks().at(5, 1).picture = 4;
    planner.setYear(2003);
    EXPECT_TRUE(planner.marks().at(5, 1).text.isEmpty());
    EXPECT_EQ(planner.marks().at(5, 1).picture, 4);  // not a mark of the day: kept
    EXPECT_TRUE(planner.marks().at(2, 30).useColor); // no year has 30 February
    ASSERT_EQ(changed.count(), 1);
    // yearChanged carries the new year as its only argument.
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2003);
}

TEST(YearPlanner, DoubleClickNamesTheDayAndDragSelects) {
    test::ensureApplication();
    test::TestServices services;
    controls::YearPlanner planner(QStringLiteral("YearPlanner1"));
    // 37 columns fit the latest start (column 6, a Sunday) plus 31 days.
    planner.resize(70 + 37 * 16, 18 + 12 * 20);
    planner.setYear(2002);
    QSignalSpy clicked(&planner, &controls::YearPlanner::dayDoubleClicked);
    // 22 May 2002 is a Wednesday; May starts on a Wednesday (column 2).
    const QPoint may22 = planner.cellRect(5, 2 + 21).center();
    QTest::mouseDClick(&planner, Qt::LeftButton, {}, may22);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 5);
    EXPECT_EQ(clicked.at(0).at(1).toInt(), 22);
    // Column 0 lies before May 1, so a double-click there emits nothing.
    QTest::mouseDClick(&planner, Qt::LeftButton, {}, planner.cellRect(5, 0).center()); // no day there
    EXPECT_EQ(clicked.count(), 1);

    QTest::mousePress(&planner, Qt::LeftButton, {}, planner.cellRect(5, 2 + 20).center());
    // QTest cannot send a move with a button held, so the move event is built by hand with the
    // left button down.
    QMouseEvent move(QEvent::MouseMove, QPointF(planner.cellRect(5, 2 + 22).center()), QPointF(), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&planner, &move);
    QTest::mouseRelease(&planner, Qt::LeftButton, {}, planner.cellRect(5, 2 + 22).center());
    // Pressing on day 21 and releasing on day 23 selects the inclusive range as (month, day)
    // pairs.
    EXPECT_EQ(planner.selection(), (QList<QPair<int, int>>{{5, 21}, {5, 22}, {5, 23}}));
    planner.clearSelection();
    EXPECT_FALSE(planner.hasSelection());
}

TEST(YearPlanner, TooltipShowsTheMarkTextInItsColor) {
    test::ensureApplication();
    test::TestServices services;
    controls::YearPlanner planner(QStringLiteral("YearPlanner1"));
    planner.resize(70 + 37 * 16, 18 + 12 * 20);
    planner.setYear(2002);
    planner.marks().at(5, 22).text = QStringLiteral("Hammaslääkäri");
    planner.show();
    // Column 23 is May 22, the day that has the mark.
    QMouseEvent move(QEvent::MouseMove, QPointF(planner.cellRect(5, 23).center()), QPointF(), Qt::NoButton,
                     Qt::NoButton, {});
    QApplication::sendEvent(&planner, &move);
    EXPECT_TRUE(planner.tooltip()->isVisible());
    EXPECT_EQ(planner.tooltip()->text(), QStringLiteral("Hammaslääkäri"));
    EXPECT_EQ(planner.tooltip()->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));
}

TEST(MonthGrid, TitlesClampAndPeriod) {
    test::ensureApplication();
    test::TestServices services;
    controls::MonthGrid grid(QStringLiteral("ODCalendar1"));
    EXPECT_EQ(controls::MonthGrid::monthTitle(6), QStringLiteral("Kesäkuu "));
    grid.showDate(QDate(2002, 5, 22));
    QSignalSpy moved(&grid, &controls::MonthGrid::shownMonthChanged);
    // Year 0 clamps to 1, year 12000 to 9999 and month 13 to 12; the month is kept when only the
    // year changes, and each of the three calls emits shownMonthChanged.
    grid.setShownYear(0);
    EXPECT_EQ(grid.shownMonth(), QDate(1, 5, 1));
    grid.setShownYear(12000);
    EXPECT_EQ(grid.shownMonth(), QDate(9999, 5, 1));
    grid.setShownMonth(13);
    EXPECT_EQ(grid.shownMonth(), QDate(9999, 12, 1));
    EXPECT_EQ(moved.count(), 3);

    // With the end before the start, the earlier date becomes the period's start.
    grid.setPeriod(QDate(2004, 3, 15), QDate(2004, 3, 1));
    EXPECT_EQ(grid.periodStart(), QDate(2004, 3, 1));
    grid.setPeriod(QDate(2004, 3, 15), QDate(2005, 3, 16));
    EXPECT_EQ(grid.periodText(), QStringLiteral("Ajanjakson alku maanantai, 15. maaliskuuta 2004\n"
                                                "Ajanjakson loppu keskiviikko, 16. maaliskuuta 2005"));
}

TEST(MonthGrid, HookGivesTooltipsAndADoubleClickNamesTheDay) {
    test::ensureApplication();
    test::TestServices services;
    controls::MonthGrid grid(QStringLiteral("ODCalendar1"));
    grid.resize(320, 260);
    grid.showDate(QDate(2002, 12, 1));
    QList<QColor> offered;
    // The hook gets the day's colour and text by reference and may change both; here only 6
    // December is given a colour and text.
    grid.setDayHook([&](QColor& color, const QDate& d, QString& text) {
        offered << color;
        if (d.day() == 6 && d.month() == 12) {
            color = Qt::red;
            text = QStringLiteral("Itsenäisyyspäivä (liputus)");
        }
    });
    grid.setToday(QDate(2002, 12, 6));
    // When the hooked day is today, the tooltip puts the word for today before the hook's text.
    EXPECT_EQ(grid.toolTipAt(grid.dayRect(QDate(2002, 12, 6)).center()),
              QStringLiteral("Tänään - Itsenäisyyspäivä (liputus)"));
    grid.setToday(QDate(2002, 12, 7));
    EXPECT_EQ(grid.toolTipAt(grid.dayRect(QDate(2002, 12, 6)).center()), QStringLiteral("Itsenäisyyspäivä (liputus)"));
    // Today without hook text shows just that word, and a day with neither shows nothing.
    EXPECT_EQ(grid.toolTipAt(grid.dayRect(QDate(2002, 12, 7)).center()), QStringLiteral("Tänään"));
    EXPECT_TRUE(grid.toolTipAt(grid.dayRect(QDate(2002, 12, 8)).center()).isEmpty());
    // The colour first offered to the hook is the grid's default day colour.
    EXPECT_EQ(offered.value(0), controls::MonthGrid::dayColor());
    // The grid shows six weeks: from Monday 25 November to Sunday 5 January.
    EXPECT_EQ(grid.firstShown(), QDate(2002, 11, 25));
    EXPECT_TRUE(grid.dayRect(QDate(2003, 1, 5)).isValid());
    // Six weeks are 42 days, so from 25 November the grid ends on 5 January and 6 January has no
    // valid cell.
    EXPECT_FALSE(grid.dayRect(QDate(2003, 1, 6)).isValid());
    // 1 December 2002 is a Sunday: the last column of the first week row.
    const QRect first = grid.dayRect(QDate(2002, 12, 1));
    // Sunday is the last column, so 1 December lies to the right of Saturday 7 December.
    EXPECT_GT(first.x(), grid.dayRect(QDate(2002, 12, 7)).x());
    QSignalSpy dclick(&grid, &controls::MonthGrid::dayDoubleClicked);
    QTest::mouseDClick(&grid, Qt::LeftButton, {}, grid.dayRect(QDate(2002, 12, 24)).center());
    ASSERT_EQ(dclick.count(), 1);
    EXPECT_EQ(dclick.at(0).at(0).toDate(), QDate(2002, 12, 24));
}

TEST(TimePanel, RefusesValuesOutOfRangeAndDragsByTheStep) {
    test::ensureApplication();
    test::TestServices services;
    controls::TimePanel panel(QStringLiteral("TimePanel1"));
    panel.resize(300, 480);
    // Out-of-range values are refused and leave the current value, so the defaults 9 and 5 are
    // still in place below.
    EXPECT_FALSE(panel.setWorkStart(24));
    EXPECT_FALSE(panel.setTopHour(-1));
    EXPECT_FALSE(panel.setTimeShift(20));
    EXPECT_EQ(panel.workStart(), 9);
    EXPECT_EQ(panel.timeShift(), 5);
    ASSERT_TRUE(panel.setTimeShift(15));
    // Drag the finish marker from 11.30 down by a little more than an hour.
    const int x = 120;
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(x, panel.yOf(panel.workTime().finish())));
    QMouseEvent move(QEvent::MouseMove, QPointF(x, panel.yOf(12 * 60 + 37)), QPointF(), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(&panel, &move);
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(x, panel.yOf(12 * 60 + 37)));
    // The finish snaps to the 15-minute step, within 10 minutes of the 12:37 the pointer was moved
    // to.
    EXPECT_EQ(panel.workTime().finish() % 15, 0);
    EXPECT_NEAR(panel.workTime().finish(), 12 * 60 + 37, 10);
    EXPECT_EQ(panel.workTime().workingText(), QStringLiteral("Työaika  3h 00min"));
}

TEST(ClipboardViewer, FollowsTheClipboard) {
    test::ensureApplication();
    test::TestServices services;
    controls::ClipboardViewer viewer(QStringLiteral("ClipboardViewer1"));
    // The viewer follows clipboard changes without being shown.
    QApplication::clipboard()->setText(QStringLiteral("leikattu teksti"));
    EXPECT_EQ(viewer.text(), QStringLiteral("leikattu teksti"));
    EXPECT_TRUE(viewer.image().isNull());
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QApplication::clipboard()->setImage(picture);
    EXPECT_EQ(viewer.image().size(), QSize(8, 6));
    // Putting an image on the clipboard replaces the earlier text, so the viewer's text becomes
    // empty.
    EXPECT_TRUE(viewer.text().isEmpty());
}
