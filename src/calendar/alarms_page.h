#pragma once

#include "calendar/calendar_page.h"

#include <array>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace arkivo::controls {
class CheckBox;
class CollapsePanel;
class DateDropDownEdit;
} // namespace arkivo::controls

namespace arkivo::calendar {

class AlarmStore;
class DatedAlarms;

// The thirty dated alarms "Hälytykset  F6": one row of date, text and switch
// per slot on a black scrolling panel, and the reminder settings panel
// "Muistuttajan asetukset  F12" with its eight intervals.
class AlarmsPage : public CalendarPage {
    Q_OBJECT
public:
    static constexpr int kSlots = 30;

    explicit AlarmsPage(TKalenteriAlarm* window);
    ~AlarmsPage() override;

    // The window is made: the page shows the program's running dated alarms;
    // alone (a test), it reads its own slots' texts, dates and switches, and
    // armed slots that are due fire.
    void loadSlots();
    DatedAlarms* alarms() const { return m_alarms; }

    void windowActivated() override;
    bool windowKey(QKeyEvent* event) override;
    void showBackground(const QPixmap& picture) override;

    // The chosen reminder interval in ms; 0 for "Ei muistutusta".
    int reminderInterval() const;
    // The same as the calendar's stored values keep it, while no calendar has been made.
    static int storedReminderInterval();

    arkivo::controls::DateDropDownEdit* dateEdit(int slot) const { return m_pvm[slot]; }
    QPlainTextEdit* memo(int slot) const { return m_memo[slot]; }
    arkivo::controls::CheckBox* switchBox(int slot) const { return m_check[slot]; }

private:
    void build();
    void buildReminderSettings();
    void showSlot(int slot);
    void RadioEiMuistutustaClick();

    std::unique_ptr<AlarmStore> m_store;
    DatedAlarms* m_alarms = nullptr;
    bool m_showing = false;
    bool m_slotsShown = false;
    std::array<arkivo::controls::DateDropDownEdit*, kSlots> m_pvm{};
    std::array<QPlainTextEdit*, kSlots> m_memo{};
    std::array<arkivo::controls::CheckBox*, kSlots> m_check{};
    arkivo::controls::CollapsePanel* CollapsePanel1 = nullptr;
    QLabel* Image1 = nullptr; // the panel's picture
    QRadioButton* RadioEiMuistutusta = nullptr;
    std::array<QRadioButton*, 8> m_radios{};
};

} // namespace arkivo::calendar
