#pragma once

#include <QList>
#include <QWidget>

#include <functional>

// The long-lived windows of the run: the reminder pop-up, the alarm clock, the
// two notes, the settings dialog, the tape calculator, the alarm pop-up, the
// calendar, the time check and the locker. The control panel alone is made at
// start; each of these is made the first time something asks for it (a
// command of the panel, an alarm that rings, the automatic lock) and then
// kept, only shown and hidden, until the end of the run. What they must do
// from the first second whether or not they are open (alarms, the reminder,
// the hourly chime) runs in engines the start-up makes beside the panel.
//
// The program's start-up installs a maker for each window; tests install the
// ones they need.

namespace arkivo::settings {

enum class LongLived { Reminder, AlarmClock, Note2, Note1, Settings, Tape, AlarmPopup, Calendar, TimeCheck, Locker };
constexpr int kLongLivedCount = 10;

void setWindowMaker(LongLived which, std::function<QWidget*()> make);
// The window, made now when it does not exist yet; null without a maker.
QWidget* longLived(LongLived which);
template <class T> T* longLived(LongLived which) {
    return qobject_cast<T*>(longLived(which));
}
// The window when it has been made, without making it.
QWidget* madeLongLived(LongLived which);
template <class T> T* madeLongLived(LongLived which) {
    return qobject_cast<T*>(madeLongLived(which));
}
// The windows made so far, in the order they were made.
QList<QWidget*> madeLongLivedWindows();
// Forgets the makers and the windows (the end of the run; tests). The
// windows themselves are their owner's to destroy.
void clearLongLived();

} // namespace arkivo::settings
