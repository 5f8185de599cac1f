#pragma once

#include "calendar/calendar_page.h"
#include "controls/planner_marks.h"

#include <functional>

class QLabel;
class QSpinBox;
class QTabWidget;

namespace arkivo::controls {
class CheckBox;
class Edit;
class YearPlanner;
} // namespace arkivo::controls

namespace arkivo::calendar {

// The year planner "Vuosi  F5": the user's own marks by day and month, kept
// in the marks files "Data.dat", "Data2.dat" and "Data3.dat" of the program
// folder, one of which may open by itself each time the calendar is shown.
class YearPage : public CalendarPage {
    Q_OBJECT
public:
    explicit YearPage(TKalenteriAlarm* window);

    QString activeCaption() const override;
    void opening() override;

    controls::YearPlanner* planner() const { return YearPlanner1; }
    // The marks file of slot 1 .. 3 in the program folder.
    static QString slotPath(int slot);
    // The current mark's day and month (the two selectors).
    int currentDay() const;
    int currentMonth() const;
    void setCurrent(int month, int day);
    // Slot 1 .. 3, or 0 when no auto-open choice is on.
    int autoOpenSlot() const;
    // Marks made or changed since they were last opened or saved.
    bool hasUnsavedMarks() const;
    // Moves the planner to another year, which empties its marks: unsaved
    // marks are asked about first. False when the user keeps them (and the year).
    bool moveToYear(int year);

    // Handlers.
    void saveSlot(int slot);   // "Tallenna"
    void openSlot(int slot);   // "Avaa "
    void backupSlot(int slot); // "Varmuuskopio"
    void autoOpenClicked(int slot);
    void autoOpenDoubleClicked(int slot);
    void plannerDoubleClicked(int month, int day);
    void TekstiExit();
    void AktivoiClick();
    void VaritClick();
    void PoistaMerkitClick();
    void PoistaAjanjaksoClick();
    void selectorClicked();
    void showCurrentMark();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // The beep of a file error, through the program's tone output.
    std::function<void()> beep;
    controls::Edit* Teksti = nullptr;
    controls::CheckBox* Aktivoi = nullptr;
    QWidget* Varit = nullptr;
    QLabel* Viikko = nullptr;
    QSpinBox* Paiva = nullptr;
    QSpinBox* Kuukausi = nullptr;
    QTabWidget* PageControl3 = nullptr;
    controls::CheckBox* AutoAvaa[3] = {};
    controls::Edit* TallennaEdit[3] = {};

private:
    void buildMarksPage(QWidget* page);
    void buildSlotPage(int slot);
    void yearChanged(int year);
    void marksKept();
    QColor m_presetColor;
    controls::PlannerMarks m_keptMarks; // as last opened, saved or emptied by a year change
    controls::YearPlanner* YearPlanner1 = nullptr;
    QString m_caption;
};

} // namespace arkivo::calendar
