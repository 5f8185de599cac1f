#pragma once

#include "calendar/calendar_page.h"
#include "calendar/day_schedule.h"

class QLabel;
class QTabWidget;
class QTextEdit;

namespace arkivo::controls {
class CheckBox;
class DateDropDownEdit;
class HighlightedMemo;
class LedButton;
class OvalButton;
class SpeedButton;
class Timer;
} // namespace arkivo::controls

namespace arkivo::settings {
class PageSetupMemory;
}

namespace arkivo::calendar {

class DayDocument;

// The diary "Päivyri  F2": the selected date with its texts and buttons, one
// text page per day kept in the day files, the three schedules with the
// framed line of the current time slot, clearing and printing. Inner pages:
// "Päivä", "Työaikalaskin" and "Asetukset".
class DiaryPage : public CalendarPage {
    Q_OBJECT
public:
    explicit DiaryPage(TKalenteriAlarm* window);

    QString activeCaption() const override;
    void opening() override;
    void windowActivated() override;
    void selectedDateChanged(const QDate& date) override;
    void refresh() override;
    void focusContent() override;
    void applyEditorColor(const QColor& color) override;
    void applyEditorFont(const QFont& font) override;

    // The schedule option that is on (None when none), and the week view's auto-schedule options.
    Schedule schedule() const;
    bool autoScheduleWeekdays() const;
    bool autoScheduleSaturday() const;
    bool autoScheduleSunday() const;
    // The lines of a schedule's template in the program folder; nothing when it is missing.
    static std::optional<QStringList> templateLines(Schedule schedule);

    QColor editorColor() const;
    QFont editorFont() const;
    arkivo::controls::HighlightedMemo* editor() const { return HighlightedMemo1; }
    DayDocument* document() const { return m_document; }

    // Handlers.
    void TanaanClick();
    void moveDays(int days);
    void TyhjennaClick();
    void AikatauluClick();
    void TulostaClick();
    // Prints lines through the diary's print buffer and page set-up (the week view prints its week here).
    void printText(const QStringList& lines);
    // The week of the selected date from its day files, each day under "Maanantai 20.5.2002" and so on.
    void printWeek();
    settings::PageSetupMemory* pageSetup() const { return PageSetupDialog1; }
    void scheduleOptionClicked(Schedule schedule);
    void SRCheckBox4Changed();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Timer5Timer();
    void TimerEx1Timer();
    void editorChanged();

    arkivo::controls::Timer* Timer2 = nullptr;
    arkivo::controls::Timer* Timer3 = nullptr;
    arkivo::controls::Timer* Timer4 = nullptr;
    arkivo::controls::Timer* Timer5 = nullptr;
    arkivo::controls::Timer* TimerEx1 = nullptr;

private:
    void build();
    void buildDay(QWidget* page);
    void buildSettings(QWidget* page);
    void buildColors();
    void connectControls();
    void showDateTexts();
    void loadDay();
    void frameTick(arkivo::controls::Timer* timer, Schedule schedule);
    void loadTemplate(Schedule schedule);
    // True when the day has no text or the user agrees to replace it with a schedule.
    bool askReplaceText() const;
    arkivo::controls::CheckBox* optionBox(Schedule schedule) const;
    void pickColor(QWidget* target, const QList<QWidget*>& followers, bool font);

    DayDocument* m_document = nullptr;
    bool m_applyingDate = false;
    bool m_loading = false;

    QTabWidget* PageControl2 = nullptr;
    QWidget* Panel24 = nullptr; // the header area, hint "Värivalikko"
    QWidget* GroupBox5 = nullptr;
    arkivo::controls::SpeedButton* m_weekBack = nullptr;
    arkivo::controls::SpeedButton* m_dayBack = nullptr;
    arkivo::controls::SpeedButton* Tanaan = nullptr;
    arkivo::controls::SpeedButton* m_dayForward = nullptr;
    arkivo::controls::SpeedButton* m_weekForward = nullptr;
    arkivo::controls::DateDropDownEdit* DateEdit1 = nullptr;
    QWidget* Panel6 = nullptr; // day number and weekday
    QLabel* Label9 = nullptr;  // day number
    QLabel* Label10 = nullptr; // weekday name
    QLabel* Label12 = nullptr; // month name
    arkivo::controls::OvalButton* OvalButton1 = nullptr;
    QLabel* StaticText1 = nullptr; // week text
    arkivo::controls::LedButton* LEDButton1 = nullptr;
    arkivo::controls::LedButton* LEDButton2 = nullptr;
    arkivo::controls::LedButton* LEDButton3 = nullptr;
    arkivo::controls::LedButton* LEDButton4 = nullptr;
    QWidget* Panel27 = nullptr; // the bar above the editor
    arkivo::controls::SpeedButton* SpeedButton7 = nullptr;
    arkivo::controls::SpeedButton* SpeedButton18 = nullptr;
    arkivo::controls::SpeedButton* SpeedButton19 = nullptr;
    arkivo::controls::HighlightedMemo* HighlightedMemo1 = nullptr;
    QTextEdit* RichEdit2 = nullptr; // the print buffer
    settings::PageSetupMemory* PageSetupDialog1 = nullptr;
    arkivo::controls::CheckBox* SRCheckBox1 = nullptr;
    arkivo::controls::CheckBox* SRCheckBox2 = nullptr;
    arkivo::controls::CheckBox* SRCheckBox3 = nullptr;
    arkivo::controls::CheckBox* SRCheckBox4 = nullptr;
    arkivo::controls::CheckBox* SRAutoAikaMaPe = nullptr;
    arkivo::controls::CheckBox* SRAutoAikaLa = nullptr;
    arkivo::controls::CheckBox* SRAutoAikaSu = nullptr;
};

} // namespace arkivo::calendar
