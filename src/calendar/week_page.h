#pragma once

#include "calendar/calendar_page.h"
#include "calendar/week_plan.h"

#include <array>

class QLabel;
class QMenu;
class QPlainTextEdit;

namespace arkivo::controls {
class MarkAction;
}

namespace arkivo::calendar {

class DayDocument;

// The week view "Viikko  F3": the Monday-to-Sunday week of the selected
// date as seven editors on the diary's day files, in one of two layouts.
// A header click puts the chosen schedule into its day; the auto-schedule
// fills empty days by the diary's "Ma-Pe", "La" and "Su" options.
class WeekPage : public CalendarPage {
    Q_OBJECT
public:
    explicit WeekPage(TKalenteriAlarm* window);

    QString activeCaption() const override;
    void refresh() override;
    void selectedDateChanged(const QDate& date) override;
    void focusContent() override;
    bool windowKey(QKeyEvent* event) override;
    void applyEditorColor(const QColor& color) override;
    void applyEditorFont(const QFont& font) override;

    WeekLayout weekLayout() const;
    void setWeekLayout(WeekLayout layout);
    // Rebuild for the selected date: headers, day keys, the seven day files, layout, auto-schedule.
    void rebuild();
    void autoSchedule();
    void headerClicked(int day);
    void printWeek();

    QPlainTextEdit* editor(int day) const { return m_editors[day]; }
    QLabel* header(int day) const { return m_headers[day]; }
    QString dayKey(int day) const { return m_keys[day]; }
    QMenu* menu() const { return m_menu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildBottomBar();
    void arrange();
    void showHeaders();
    void loadDay(int day, const QStringList& lines);
    void editorChanged(int day);

    std::array<QLabel*, 7> m_headers{};
    std::array<QPlainTextEdit*, 7> m_editors{};
    std::array<DayDocument*, 7> m_documents{};
    std::array<QString, 7> m_keys;
    std::array<QWidget*, 7> m_slots{};
    QWidget* m_area = nullptr;
    QMenu* m_menu = nullptr;
    controls::MarkAction* Malli11 = nullptr;
    controls::MarkAction* Malli21 = nullptr;
    bool m_loading = false;
};

} // namespace arkivo::calendar
