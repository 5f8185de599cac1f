#pragma once

#include <QWidget>

namespace arkivo::calendar {

// The diary's inner page "Työaikalaskin": the work-time calculator.
class WorkTimePage : public QWidget {
    Q_OBJECT
public:
    explicit WorkTimePage(QWidget* parent = nullptr);
};

} // namespace arkivo::calendar
