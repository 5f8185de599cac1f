#pragma once

// Counts the paint events of the widgets it is installed on as an event
// filter, and collects the areas they paint, letting every event through.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

namespace arkivo::test {

class PaintCounter : public QObject {
public:
    int paints = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

} // namespace arkivo::test
