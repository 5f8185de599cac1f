#pragma once

// Counts the paint events of the widgets it is installed on as an event
// filter, letting every event through.

#include <QEvent>
#include <QObject>

namespace arkivo::test {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace arkivo::test
