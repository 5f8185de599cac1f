#include "calendar/notes_page.h"

namespace arkivo::calendar {

NotesPage::NotesPage(TKalenteriAlarm* window) : CalendarPage(QStringLiteral("TabMuistiinpanot"), window) {}

} // namespace arkivo::calendar
