#include "calendar/calendar_page.h"

#include "platform/dialogs.h"
#include "platform/services.h"

#include <QDir>

namespace arkivo::calendar {

CalendarPage::CalendarPage(const QString& name, TKalenteriAlarm* window) : QWidget(nullptr), m_window(window) {
    setObjectName(name);
}

void CalendarPage::warnDayNotSaved(const QString& path, const QString& error) {
    platform::dialogs().message(
        QStringLiteral("Päivän tekstiä ei voitu tallentaa tiedostoon %1 (%2). Teksti on yhä lomakkeella, ja "
                       "tallennusta yritetään uudelleen, kun tekstiä muutetaan.")
            .arg(QDir::toNativeSeparators(path), error),
        QStringLiteral("Arkivo-viesti"), platform::Dialogs::Icon::Warning);
}

} // namespace arkivo::calendar
