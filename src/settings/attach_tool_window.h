#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

class QEvent;
class QWidget;

// The plumbing every tool window shares, kept in one place so that a new
// window gets it by one call instead of copying it.

namespace arkivo {

struct ToolWindowSetup {
    // F1's help keyword ("Herätyskello" ...); `helpNow`, when set, gives it
    // instead for windows whose topic follows the page shown.
    QString help{};
    std::function<QString()> helpNow{};
    // Takes the control panel's background picture at each show (the top
    // strips of the alarm clock, the notes, the tape and the calendar).
    std::function<void(const QPixmap&)> picture{};
    // First place at the centre of the primary screen's work area.
    bool centre = true;
};

// Call once in the window's constructor, after its controls exist and before
// its FormStorage attaches, so that a stored place wins over the centring.
// From then on:
//   - the window's activation turns the control panel's mouse handle grey;
//   - F1 anywhere in the window opens its help topic, also while the window
//     is modal (a window that needs F1 for itself leaves `help` empty);
//   - each show that makes the hidden window visible hands the panel's
//     picture to `picture`; a restore from minimised is not such a show.
// The window handles nothing of this itself.
void attachToolWindow(QWidget* window, ToolWindowSetup setup);

// True for the show and hide events Qt sends when a window is restored from
// minimised or minimised (it sends them as spontaneous events), false for a
// show that makes a hidden window visible and for a hide.
bool isMinimiseOrRestore(const QEvent* event);

// Shows the window in front and active: restored when minimised, shown when
// hidden. Every "open this tool" command goes through it.
void bringToFront(QWidget* window);

// The program's hints: light yellow, and each shown for 5 seconds unless a
// widget sets its own duration. Installed once, by the control panel.
void installProgramHints();

} // namespace arkivo
