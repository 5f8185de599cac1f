#pragma once

class TForm1;

namespace arkivo::app {

// The program's start. The control panel is made first, then what must act
// from the first second whether or not its window is ever opened: the named
// tunes, the alarm clock's and both notes' alarms, the hourly chime and the
// thirty dated alarms (which fire now when due). The long-lived windows
// (reminder pop-up, alarm clock, notes, settings dialog, tape calculator,
// alarm pop-up, calendar, time check, locker) are made the first time they are
// asked for, and kept, hidden when closed, until the end of the run; until
// the settings dialog is made, the panel's activation reads its choices from
// its stored values. The caller shows the panel once this
// returns; its show runs the reminder and the automatic lock.
TForm1* createWindows();
// Saves every window's stored values (FormStorage::saveAll()), then destroys
// the windows in the reverse order of their making, the panel last.
void destroyWindows();

} // namespace arkivo::app
