#pragma once

#include "locker/lock_engine.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QPlainTextEdit;
class QTextEdit;
class QTimer;
class TTelefon;

namespace arkivo::controls {
class AnalogClock;
class CheckBox;
class Edit;
class ImageBox;
class MarkAction;
class ScrollingTitles;
class ShadowLabel;
class Timer;
} // namespace arkivo::controls

namespace arkivo::settings {
class FormStorage;
}

namespace arkivo::locker {
class BreakInLog;
class ScreenSeal;
} // namespace arkivo::locker

// The screen locker "Näytön lukitsin": a borderless window over the whole
// desktop with a large analog clock. Locked, it seals the desktop (every key
// and click stays with it) until the password is given; wrong passwords and
// tampering go into its log, ring its alarm and make the modem dial.
//
// Created hidden at start; its settings live under
// "Software\Arkivo\WindowState\Paneeli", section "Lomake", without the window
// place, restored at each show and stored at each close. Which of its parts
// show follows arkivo::locker::LockEngine.
class TLukitsin : public QWidget {
    Q_OBJECT

public:
    explicit TLukitsin(QWidget* parent = nullptr);
    ~TLukitsin() override;

    // The ways in of the control panel. Lock now and the automatic lock: Lock,
    // then show (with an empty password field only the message and the show).
    void lockAndShow();
    // The settings page: the password field and the lock button instead of
    // the unlock field, then show.
    void openSettingsPage();

    // The seal holds the desktop while the window shows locked; when it
    // cannot, the user is told and the locker goes back to its settings state.
    arkivo::locker::ScreenSeal& seal() { return *m_seal; }
    // Where the screens are: the locker covers the primary one, a black
    // cover each of the others. The system's by default; tests give their own.
    struct ScreenPlaces {
        QRect primary;
        QList<QRect> others;
    };
    static ScreenPlaces systemScreens();
    void setScreenPlaces(std::function<ScreenPlaces()> source);
    // The screens were added, removed or resized: the covers follow at once
    // while the locker shows (the system's screen signals call it).
    void followScreens();

    const arkivo::locker::LockEngine& engine() const { return m_engine; }
    TTelefon* Puh = nullptr;
    arkivo::controls::Timer* Timer1 = nullptr;

    // Handlers, named after their controls.
    void LukitseNappiClick();
    void SalaSanaNappiClick();
    void AsetusSalasanaClick();   // "&Salasana" of "Avaa Asetukset-sivu"
    void KatkaisuSalasanaClick(); // "&Salasana" of "Katkaise hälytysääni"
    void RxClock1Click();
    void AVLabel2Click();
    void HandClick();
    void Timer1Timer();
    void TyhjennaClick();
    void PrinttaaClick();
    void Edit1Change();
    void Edit4Change();
    void Memo2Change();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Actions;
    void build();
    void buildClockParts();
    void buildBottomBar();
    void buildNoteParts();
    void buildSettingsMenu();
    void buildClockMenu();
    void connectHandlers();
    void startUp();
    void applyParts();
    void placeParts();
    void showOnScreen();
    void openLog();
    void closeLog();
    void addLogLine();
    void showMenu(QMenu* menu, const QPoint& at);
    // Radio marks: checks `chosen` and unchecks the rest of its group.
    void choose(const std::initializer_list<arkivo::controls::MarkAction*>& group,
                arkivo::controls::MarkAction* chosen);

    std::unique_ptr<Actions> m_actions;
    arkivo::locker::LockEngine m_engine;
    std::unique_ptr<arkivo::locker::BreakInLog> m_log;
    std::unique_ptr<arkivo::locker::ScreenSeal> m_seal;
    bool m_closing = false; // the right password closes the locked window
    std::function<ScreenPlaces()> m_screens = &TLukitsin::systemScreens;

    // On the clock.
    arkivo::controls::AnalogClock* RxClock1 = nullptr;
    arkivo::controls::ImageBox* ProImage2 = nullptr;
    arkivo::controls::ShadowLabel* ProLabelAsetussivu = nullptr;
    QPushButton* SuljeNappi = nullptr;
    QGroupBox* KatkaisuBox = nullptr;
    arkivo::controls::Edit* Edit3 = nullptr;
    QPushButton* KatkaisuSalasana = nullptr;
    QGroupBox* PuhelinBox = nullptr;
    arkivo::controls::Edit* Edit4 = nullptr;
    QPushButton* PiilotaNappi = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* TyhjennaNappi = nullptr;
    QPushButton* PrinttaaNappi = nullptr;
    QPushButton* LokiSuljeNappi = nullptr;
    QGroupBox* AsetusBox = nullptr;
    arkivo::controls::Edit* Edit5 = nullptr;
    QPushButton* AsetusSalasana = nullptr;
    QWidget* PanelMemo = nullptr;
    QTextEdit* Memo2 = nullptr;
    arkivo::controls::CheckBox* CheckBox1 = nullptr;
    // The message panel on the right.
    QWidget* PanelViestiLappu = nullptr;
    arkivo::controls::ScrollingTitles* Titler1 = nullptr;
    // The bottom bar.
    arkivo::controls::ImageBox* Panel1 = nullptr;
    arkivo::controls::ImageBox* ProImage1 = nullptr;
    arkivo::controls::ImageBox* ProImage4 = nullptr;
    arkivo::controls::ShadowLabel* ProLabel1 = nullptr;
    arkivo::controls::ShadowLabel* AVLabel2 = nullptr;
    arkivo::controls::Edit* Edit1 = nullptr;
    arkivo::controls::Edit* Edit2 = nullptr;
    QPushButton* LukitseNappi = nullptr;
    QPushButton* SalaSanaNappi = nullptr;
    QPushButton* OhjeNappi = nullptr;

    QMenu* m_settingsMenu = nullptr;
    QMenu* m_clockMenu = nullptr;
    // Marks of the settings menu.
    arkivo::controls::MarkAction* ni1 = nullptr;            // "Äänitaajuus"
    arkivo::controls::MarkAction* Pulssitaajuus1 = nullptr; // "Pulssitaajuus"
    arkivo::controls::MarkAction* Hyvmodeemi1 = nullptr;    // "Tavallinen modeemi/isdn"
    arkivo::controls::MarkAction* Atx21 = nullptr;          // "Atx2"
    std::array<arkivo::controls::MarkAction*, 4> m_com{};   // Com11 .. Com41

    arkivo::settings::FormStorage* FormStorage1 = nullptr;
};
