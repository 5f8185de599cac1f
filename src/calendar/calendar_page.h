#pragma once

#include <QDate>
#include <QWidget>

class QKeyEvent;
class TKalenteriAlarm;

namespace arkivo::calendar {

class DayDocument;

// One page of the calendar window. The window owns the tabs, the keys and the
// selected date; a page's own controls live in its own class and file (one
// per page: diary_page, week_page, month_page, year_page, alarms_page,
// notes_page, clipboard_page) and follow the window through these calls.
// Every call has a default that does nothing, so a page overrides only what
// it needs.
class CalendarPage : public QWidget {
    Q_OBJECT
public:
    CalendarPage(const QString& name, TKalenteriAlarm* window);

    TKalenteriAlarm* calendar() const { return m_window; }

    // The tab caption while this page is the active one; empty keeps the short one.
    virtual QString activeCaption() const { return {}; }
    // Each time the window is shown, after its stored settings are restored.
    virtual void opening() {}
    // Each time the window becomes the active window.
    virtual void windowActivated() {}
    // The selected date has changed (every page hears it, active or not).
    virtual void selectedDateChanged(const QDate& date) { Q_UNUSED(date) }
    // The refresh after a page or date change, run for the active page only.
    virtual void refresh() {}
    // The page was chosen by its F key: put the focus where typing starts.
    virtual void focusContent() {}
    // A key the window itself does not handle, offered to every page in tab
    // order whatever page is active (Ctrl+T prints the week from any page);
    // true takes it.
    virtual bool windowKey(QKeyEvent* event) {
        Q_UNUSED(event)
        return false;
    }
    // F10 and F11: the diary's and the week's editors share one colour and one font.
    virtual void applyEditorColor(const QColor& color) { Q_UNUSED(color) }
    virtual void applyEditorFont(const QFont& font) { Q_UNUSED(font) }
    // The control panel's current background picture, for a page's top strip.
    virtual void showBackground(const QPixmap& picture) { Q_UNUSED(picture) }

    // Saves the document's open day with the editor's lines and tells a
    // failure: that the day's text could not be written to its day file, or
    // that a day whose file could not be read is not saved (the file is not
    // written over). The diary and the week view both say it, once per day
    // file until a save of it works again; the text stays in the editor. The
    // notice leaves the keyboard to the editor, so nothing typed after it is lost.
    static void saveDay(calendar::DayDocument& document, const QStringList& lines);
    // Tells that a day file was not written by the calendar and stays as it is until edited.
    static void noteForeignDayFile(const QString& path);

private:
    TKalenteriAlarm* m_window;
};

} // namespace arkivo::calendar
