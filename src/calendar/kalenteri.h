#pragma once

#include <QDate>
#include <QWidget>

#include <array>
#include <functional>

class QTabWidget;

namespace arkivo::settings {
class FormStorage;
}

namespace arkivo::calendar {
class CalendarPage;
class DiaryPage;
class AlarmsPage;
} // namespace arkivo::calendar

// The calendar window with its seven pages. Created hidden at start and kept
// for the whole run; closing it only hides it. The window owns the tabs, the
// selected date, the window keys, the title and the stored values (section
// "Mitat" and the place in section "Paikka" under "Software\Arkivo\Kalenteri").
//
// Where a page's content goes: each page is a calendar::CalendarPage subclass
// in a file of its own (diary_page, week_page, month_page, year_page,
// alarms_page, notes_page, clipboard_page; the diary's inner page
// "Työaikalaskin" is worktime_page). A page builds its controls in its own
// constructor, names them as they are stored, and reacts to the window through
// the CalendarPage calls; the stored names are all listed in
// kalenteri_storage.cpp already, so a new control is kept as soon as it exists.
class TKalenteriAlarm : public QWidget {
    Q_OBJECT

public:
    enum class Page { Diary, Week, Month, Year, Alarms, Notes, Clipboard };
    static constexpr int kPageCount = 7;

    explicit TKalenteriAlarm(QWidget* parent = nullptr);
    ~TKalenteriAlarm() override;

    // "Kalenteri - Tänään on keskiviikko, 22. toukokuuta 2002  -  Viikko 21"
    static QString titleFor(const class QDateTime& now);
    // The short tab caption of a page ("Päivyri  F2" ...) and its help keyword.
    static QString shortCaption(Page page);
    static QString helpKeyword(Page page);
    // The long caption of the diary page for a date ("PÄIVYRI: keskiviikko, 22.toukokuuta, 2002").
    static QString diaryCaption(const QDate& date);

    // The selected date. Setting it runs the whole date change: the day file
    // of the new date is loaded and every page hears of it.
    QDate selectedDate() const { return m_date; }
    void setSelectedDate(const QDate& date);
    // The day key of the selected date: "yyyymmdd".
    QString dayKey() const;
    // Today's short date text, taken when the window was shown.
    QString todayText() const { return m_todayText; }

    QTabWidget* pages() const { return PageControl1; }
    arkivo::calendar::CalendarPage* page(Page page) const;
    Page activePage() const;
    // Activates a page and recomputes the captions.
    void showPage(Page page);
    // Recomputes the tab captions: the active page's long caption, the others' short ones.
    void refreshCaptions();
    // The refresh after a page or date change: captions, the panel's picture
    // for the alarm and notes pages, and the active page's own refresh.
    void refreshPages();

    arkivo::calendar::DiaryPage* diary() const { return m_diary; }
    arkivo::calendar::AlarmsPage* alarms() const { return m_alarms; }

    // What the year page's "Varmuuskopio" opens (the backup dialog, over the window given).
    void setBackupOpener(std::function<void(QWidget* parent)> open);

    // Writes the stored values of section "Mitat" now.
    void saveStoredValues();

    // Shows the window (with its opening) on the alarm page: a firing or a reminder.
    void showOnAlarms();

    // The window's key handling; true when the key was taken.
    bool FormKeyDown(class QKeyEvent* event);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QStringList storedProperties() const;
    void opening();
    void activated();
    void pageChanged();
    void fitTabs();
    void dateChanged();
    void chooseEditorColor();
    void chooseEditorFont();

    QTabWidget* PageControl1 = nullptr;
    std::array<arkivo::calendar::CalendarPage*, kPageCount> m_pages{};
    arkivo::calendar::DiaryPage* m_diary = nullptr;
    arkivo::calendar::AlarmsPage* m_alarms = nullptr;
    arkivo::settings::FormStorage* FormStorage1 = nullptr;
    arkivo::settings::FormStorage* FormStorage2 = nullptr;
    QDate m_date;
    QString m_todayText;
    bool m_inDateChange = false;
};
