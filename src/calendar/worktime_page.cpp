#include "calendar/worktime_page.h"

namespace arkivo::calendar {

WorkTimePage::WorkTimePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabTyoaika"));
}

} // namespace arkivo::calendar
