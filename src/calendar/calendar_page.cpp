/*
 * Holds the base page's constructor and two notices shared by the diary and the week view: the
 * report of a failed day save, and the once-per-run note about a day file the calendar did not
 * write.
 */
#include "calendar/calendar_page.h"

#include "calendar/day_document.h"

#include "platform/dialogs.h"
#include "platform/services.h"

#include <QDir>
#include <QSet>

namespace arkivo::calendar {

// Made without a parent; the object name is the page name the window passes in.
CalendarPage::CalendarPage(const QString& name, TKalenteriAlarm* window) : QWidget(nullptr), m_window(window) {
    setObjectName(name);
}

void CalendarPage::saveDay(DayDocument& document, const QStringList& lines) {
    const FileResult saved = document.linesChanged(lines);
    // Only a result whose tell() is true is reported, which keeps a failure from being told again
    // on every save.
    if (!saved.tell())
        return;
    const QString path = QDir::toNativeSeparators(document.path(document.dayKey()));
    // An Unreadable status gets the text saying the file is not written over; any other reported
    // failure gets the write-failed text with saved.reason.
    const QString text =
        saved.status == FileResult::Status::Unreadable
            ? QStringLiteral("Päivän tiedostoa %1 ei voitu lukea, joten sen päälle ei kirjoiteta. Teksti on yhä "
                             "lomakkeella; kopioi se talteen ja avaa päivä uudelleen, kun tiedoston voi lukea.")
                  .arg(path)
            : QStringLiteral("Päivän tekstiä ei voitu tallentaa tiedostoon %1 (%2). Teksti on yhä lomakkeella, ja "
                             "tallennusta yritetään uudelleen, kun tekstiä muutetaan tai päivä vaihtuu.")
                  .arg(path, saved.reason);
    platform::dialogs().notice(text, QStringLiteral("Arkivo-viesti"), platform::Dialogs::Icon::Warning);
}

void CalendarPage::noteForeignDayFile(const QString& path) {
    // The diary and the week view may both open the file: it is told once a run.
    static QSet<QString> told;
    if (told.contains(path))
        return;
    told.insert(path);
    platform::dialogs().notice(
        QStringLiteral("Päivän tiedosto %1 ei ole kalenterin kirjoittamaa tekstiä: sen merkit näytetään niin hyvin "
                       "kuin voidaan (lukukelvottomat merkit ovat \uFFFD). Tiedostoa ei muuteta, ennen kuin muutat "
                       "päivän tekstiä.")
            .arg(QDir::toNativeSeparators(path)),
        QStringLiteral("Arkivo-viesti"), platform::Dialogs::Icon::Information);
}

} // namespace arkivo::calendar
