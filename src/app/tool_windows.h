#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class TKello;

// The windows the control panel opens. The long-lived ones exist for the whole
// run and are only shown; the others are made for each opening. The program's
// start-up fills this in; tests fill it with whatever windows they need.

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

struct ToolWindows {
    QPointer<QWidget> reminder;   // TMuistuttaja
    QPointer<TKello> alarmClock;  // also runs the hourly chime the panel's marks choose
    QPointer<QWidget> note2;      // TMuistilappub
    QPointer<QWidget> note1;      // TMuistilappua
    QPointer<QWidget> settings;   // TForm3
    QPointer<QWidget> tape;       // TNauhalaskukone
    QPointer<QWidget> alarmPopup; // TPiip
    QPointer<QWidget> calendar;   // TKalenteriAlarm
    QPointer<QWidget> timeCheck;  // TTimeForm
    QPointer<QWidget> locker;     // TLukitsin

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

// Shows a window made for one opening: freed when it closes; modal or not.
void showOnce(QWidget* window, bool modal);

} // namespace arkivo::app
