#pragma once

#include "controls/work_time.h"

#include <QColor>
#include <QWidget>

namespace arkivo::controls {

// The work-time calculator: a vertical scale of two days of hours with a
// start marker (green), a finish marker (red) and a pause block (aqua) that
// the mouse drags by the step in minutes, and the working time in a yellow
// box. Hours from `WorkStart` to `WorkFinish` are drawn black, the others
// grey; `TopHour` is the first hour in view. Out-of-range values given to
// the four settings are refused and leave the panel as it was.
class TimePanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int WorkStart READ workStart WRITE setWorkStart)
    Q_PROPERTY(int WorkFinish READ workFinish WRITE setWorkFinish)
    Q_PROPERTY(int TopHour READ topHour WRITE setTopHour)
    Q_PROPERTY(int TimeShift READ timeShift WRITE setTimeShift)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(QColor MarginColor READ marginColor WRITE setMarginColor)

public:
    explicit TimePanel(const QString& name, QWidget* parent = nullptr);

    int workStart() const { return m_workStart; }
    bool setWorkStart(int hour);
    int workFinish() const { return m_workFinish; }
    bool setWorkFinish(int hour);
    int topHour() const { return m_topHour; }
    bool setTopHour(int hour);
    int timeShift() const { return m_time.step(); }
    bool setTimeShift(int minutes);
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    QColor marginColor() const { return m_margin; }
    void setMarginColor(const QColor& c);

    WorkTime& workTime() { return m_time; }
    const WorkTime& workTime() const { return m_time; }

    // Where the boxes with the start, finish, pause and working times are
    // drawn: the start's above its marker and the finish's below its one,
    // each moved to the other side of its marker, and at last to the panel's
    // edge, where there is no room, so that every time stays readable.
    struct Boxes {
        QRect start, finish, pause, working;
    };
    Boxes boxes() const;

    // Scale minute <-> y in the panel.
    int yOf(int minutes) const;
    int minutesAt(int y) const;
    int hourHeight() const;

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Drag { None, Start, Finish, Pause };
    Drag handleAt(int y) const;
    bool setHour(int& field, int hour); // 0 .. 23, else refused

    WorkTime m_time;
    int m_workStart = 9;
    int m_workFinish = 17;
    int m_topHour = 8;
    QColor m_color{0xC0, 0xC0, 0xC0};
    QColor m_margin;
    Drag m_drag = Drag::None;
    bool m_moved = false;
};

} // namespace arkivo::controls
