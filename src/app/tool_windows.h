#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

// The windows the control panel opens. The long-lived ones are made when
// first opened and then kept for the run, only shown and hidden; the others
// are made for each opening. The program's start-up fills this in; tests fill
// it with whatever windows they need.

namespace arkivo::app {

// The settings dialog's choices that the panel applies at each activation.
struct PanelChoices {
    // "Aina työpöydän päällimmäisenä" (true) or "Alimmaiseksi ei aktiivisena"
    // (false); nothing when neither is chosen.
    std::optional<bool> stayOnTop;
    // The picture file of the own background ("Oma"), when that background
    // is chosen; empty otherwise.
    QString ownPicture;
};

// A long-lived window of the panel: one that exists already, or one made the
// first time it is asked for and kept from then on.
class ToolWindow {
public:
    ToolWindow() = default;
    ToolWindow(QWidget* made) : m_window(made) {}
    static ToolWindow madeBy(std::function<QWidget*()> make);

    // The window, made now when it does not exist yet; null without one.
    QWidget* get();
    QWidget* data() { return get(); }
    QWidget* operator->() { return get(); }
    // The window if it has been made, without making it.
    QWidget* made() const { return m_window; }

private:
    QPointer<QWidget> m_window;
    std::function<QWidget*()> m_make;
};

struct ToolWindows {
    ToolWindow reminder;   // TMuistuttaja
    ToolWindow alarmClock; // TKello
    ToolWindow note2;      // TMuistilappub
    ToolWindow note1;      // TMuistilappua
    ToolWindow settings;   // TForm3
    ToolWindow tape;       // TNauhalaskukone
    ToolWindow alarmPopup; // TPiip
    ToolWindow calendar;   // TKalenteriAlarm
    ToolWindow timeCheck;  // TTimeForm
    ToolWindow locker;     // TLukitsin

    // Made anew for each opening: every euro and fuel calculator is a window
    // of its own; backup and Tetris are modal and freed when closed.
    std::function<QWidget*()> makeEuro;   // TEuroForm
    std::function<QWidget*()> makeFuel;   // TPolttoaine
    std::function<QWidget*()> makeBackup; // TForm2
    std::function<QWidget*()> makeTetris; // TTetrisPeli1

    // Read at each activation of the panel; unset, the panel keeps its layer
    // and its own background as they are.
    std::function<PanelChoices()> settingsChoices;
};

// Shows a window made for one opening: freed when it closes, and what it took
// given back to the system; modal or not.
void showOnce(QWidget* window, bool modal);
// Hands the memory the program has freed back to the system, once the
// current event is done (after a start, after a window made for one opening).
void giveBackFreedMemory();

} // namespace arkivo::app
