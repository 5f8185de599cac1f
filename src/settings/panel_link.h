#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

// What the control panel offers the tool windows, without the tools depending
// on the panel's class. The panel installs itself at start; tests install a
// fake or nothing (every caller checks for null).

namespace arkivo {

// The hidden check marks of the panel menu that other windows read or set.
// Each is kept with the panel under the name markName() gives.
enum class PanelMark {
    NoPassword,        // "Lukitus": no locker password has been typed yet
    LockPending,       // "Varmistus": the automatic lock has not run in this run
    LockAtStart,       // "Lukitaan": lock the screen automatically at start
    NoLockAtStart,     // "LukitaanEi"
    StartMinimised,    // "Ohjelmankynnistyspienennys"
    StartOnDesktop,    // "Ohjelmankynnistysesille1"
    ChimeSound1,       // "nimerkkitasatunnein1": hourly chime, sound 1
    ChimeSound2,       // "AlarmIso": hourly chime, sound 2
    NoChime,           // "Einimerkki1": no hourly chime
    CheckClockNow,     // "Tarkistakellointernetist1": the time check queries when it shows
    LayoutWithoutNote2 // "ml1klopvmklocdkallas1": the layout that leaves sticky note 2 out
};

// The mark's menu item name, which is also its stored name.
QString markName(PanelMark mark);

// The green bars under the panel's buttons that show an alarm is switched on
// (the values are the numbers of their picture boxes, Image3 .. Image5).
enum class AlarmIndicator { Note1 = 3, Note2 = 4, AlarmClock = 5 };

class PanelLink {
public:
    virtual ~PanelLink() = default;
    virtual bool markChecked(PanelMark mark) const = 0;
    virtual void setMarkChecked(PanelMark mark, bool on) = 0;
    virtual void setAlarmIndicator(AlarmIndicator indicator, bool visible) = 0;
    // Mouse handle colour: grey when a tool window becomes active, navy otherwise.
    virtual void setHandleGrey() = 0;
    virtual void setHandleNavy() = 0;
    // The visible background picture, for the tools' top strips.
    virtual QPixmap backgroundPicture() const = 0;
    // The panel window (for placing pop-ups), may be null.
    virtual QWidget* panelWindow() const = 0;

    // The calendar's reminder runs on the panel's timer (`Timer6`) and flag
    // (`CheckMuistuttaja`), kept with the panel's stored values so that a
    // reminder survives a restart.
    virtual bool reminderActive() const = 0;
    virtual void setReminderActive(bool on) = 0;
    // Runs the reminder timer every `ms` from now; 0 keeps the interval it has.
    virtual void startReminderTimer(int ms) = 0;
    virtual void stopReminderTimer() = 0;

    // The screen locker covers the bar while it is shown: the panel's clock
    // rests meanwhile (the window system does not always say it is covered).
    virtual void setClockCovered(bool covered) = 0;
};

PanelLink* panelLink();
void setPanelLink(PanelLink* link);

} // namespace arkivo
