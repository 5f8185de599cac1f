#include "app/startup.h"

#include "alarms/kello.h"
#include "alarms/muistilappu.h"
#include "alarms/piip.h"
#include "alarms/standing_alarms.h"
#include "app/control_panel.h"
#include "backup/backup_dialog.h"
#include "calculators/euro_form.h"
#include "calculators/nauhalaskukone.h"
#include "calculators/polttoaine.h"
#include "calendar/kalenteri.h"
#include "calendar/muistuttaja.h"
#include "calendar/reminder.h"
#include "locker/lukitsin.h"
#include "settings/form_storage.h"
#include "settings/settings_dialog.h"
#include "settings/window_registry.h"
#include "tetris/tetris_window.h"
#include "timecheck/time_form.h"

#include <QPointer>

namespace arkivo::app {

namespace {

struct Run {
    TForm1* panel = nullptr;
    QObject* engines = nullptr; // the standing alarms, the dated alarms
    QPointer<TForm3> settings;
};

Run& run() {
    static Run held;
    return held;
}

template <class Window> void makeWhenAsked(settings::LongLived which) {
    settings::setWindowMaker(which, [] { return static_cast<QWidget*>(new Window()); });
}

} // namespace

TForm1* createWindows() {
    Run& r = run();
    r.panel = new TForm1();

    using settings::LongLived;
    makeWhenAsked<TMuistuttaja>(LongLived::Reminder);
    makeWhenAsked<TKello>(LongLived::AlarmClock);
    makeWhenAsked<TMuistilappub>(LongLived::Note2);
    makeWhenAsked<TMuistilappua>(LongLived::Note1);
    makeWhenAsked<TNauhalaskukone>(LongLived::Tape);
    makeWhenAsked<TPiip>(LongLived::AlarmPopup);
    makeWhenAsked<TKalenteriAlarm>(LongLived::Calendar);
    makeWhenAsked<TTimeForm>(LongLived::TimeCheck);
    makeWhenAsked<TLukitsin>(LongLived::Locker);

    // What the windows did at their making before: armed alarms fire when due,
    // the others and the chime wait without a window.
    r.engines = new QObject();
    new alarms::StandingAlarms(r.engines);
    // The panel's activation reads the dialog's choices, its menu choices
    // govern the layouts, and its making loads the named tunes and the icons.
    r.settings = new TForm3(r.panel);
    settings::setWindowMaker(LongLived::Settings, [] { return static_cast<QWidget*>(run().settings.data()); });
    calendar::startDatedAlarms(r.engines);

    ToolWindows tools;
    auto asked = [](LongLived which) { return ToolWindow::madeBy([which] { return settings::longLived(which); }); };
    tools.reminder = asked(LongLived::Reminder);
    tools.alarmClock = asked(LongLived::AlarmClock);
    tools.note2 = asked(LongLived::Note2);
    tools.note1 = asked(LongLived::Note1);
    tools.settings = asked(LongLived::Settings);
    tools.settingsChoices = [] {
        PanelChoices chosen;
        if (TForm3* dialog = run().settings) {
            chosen.stayOnTop = dialog->stayOnTopChosen();
            if (dialog->ownBackgroundChosen())
                chosen.ownPicture = dialog->backgroundPath();
        }
        return chosen;
    };
    tools.tape = asked(LongLived::Tape);
    tools.alarmPopup = asked(LongLived::AlarmPopup);
    tools.calendar = asked(LongLived::Calendar);
    tools.timeCheck = asked(LongLived::TimeCheck);
    tools.locker = asked(LongLived::Locker);
    tools.makeEuro = [] { return new TEuroForm(); };
    tools.makeFuel = [] { return new TPolttoaine(); };
    tools.makeBackup = [] { return new TForm2(); };
    tools.makeTetris = [] { return new TTetrisPeli1(); };
    r.panel->setTools(tools);
    return r.panel;
}

void destroyWindows() {
    // Saved first, while every window and control still exists.
    settings::FormStorage::saveAll();
    Run& r = run();
    QList<QWidget*> made = settings::madeLongLivedWindows();
    for (auto it = made.crbegin(); it != made.crend(); ++it)
        if (*it != r.settings)
            delete *it;
    settings::clearLongLived();
    delete r.settings;
    delete r.engines;
    delete r.panel;
    r = Run();
}

} // namespace arkivo::app
