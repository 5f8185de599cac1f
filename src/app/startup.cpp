/*
 * Wires the program together at start and takes it apart at the end. createWindows makes the panel
 * and registers a maker for each long-lived window, so each is built only when first asked for. It
 * then starts the alarm engines under one parent object and gives the panel a ToolWindows whose
 * entries reach the windows through that registry. destroyWindows saves, deletes the made windows,
 * the engines and the panel, and resets the shared Run. A later createWindows therefore starts
 * from empty.
 */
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
#include "calendar/reminder_windows.h"
#include "locker/lukitsin.h"
#include "platform/registry_store.h"
#include "platform/services.h"
#include "settings/form_storage.h"
#include "settings/settings_dialog.h"
#include "settings/window_registry.h"
#include "sound/nuotit.h"
#include "tetris/tetris_window.h"
#include "timecheck/time_form.h"

#include <optional>

namespace arkivo::app {

namespace {

// Holds the two objects this file deletes itself; the long-lived windows are deleted through the
// registry's list instead.
struct Run {
    TForm1* panel = nullptr;
    QObject* engines = nullptr; // the standing alarms, the dated alarms
};

// A function-local static, built on first use, so the makers' lambdas can reach the panel without
// capturing it.
Run& run() {
    static Run held;
    return held;
}

// Only the maker is stored; Window is constructed when the registry calls it. The cast makes every
// maker return QWidget* whatever Window is.
template <class Window> void makeWhenAsked(settings::LongLived which) {
    settings::setWindowMaker(which, [] { return static_cast<QWidget*>(new Window()); });
}

bool storedChecked(const QString& section, const QString& name) {
    const std::optional<QString> text = platform::registry().value(section, name + QStringLiteral("_Checked"));
    // A missing value, or any text other than "True" in any letter case, counts as unchecked:
    // "true" gives true, "1" gives false.
    return text && text->compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// The settings dialog's choices the panel applies at each activation, as the
// dialog's stored values keep them while the dialog has not been made.
PanelChoices storedPanelChoices() {
    const QString section = QStringLiteral("Software\\Arkivo\\WindowState\\Valikot");
    PanelChoices chosen;
    // Assigning a bool always engages the optional here, so stored choices never leave stayOnTop
    // empty; false means the other layer, not "neither".
    chosen.stayOnTop = storedChecked(section, QStringLiteral("StayOnTop"));
    if (storedChecked(section, QStringLiteral("OmaTausta"))) {
        // The path the dialog's making takes: the tunes' key first, then its own field.
        QString path = platform::registry().readString(sound::kNamedTunesKey, QStringLiteral("TaustaFileName"));
        // An empty value under the tunes' key falls back to the dialog's own field; either way
        // surrounding whitespace is trimmed away.
        if (path.isEmpty())
            path = platform::registry().readString(section, QStringLiteral("TaustaFileEdit_Text"));
        chosen.ownPicture = path.trimmed();
    }
    return chosen;
}

} // namespace

// Order matters: the panel is made first because the settings maker reads run().panel, and the
// named tunes are loaded before the engines that may play them.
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
    settings::setWindowMaker(LongLived::Calendar, [] {
        auto* calendar = new TKalenteriAlarm();
        // Each opening of backup from the calendar makes a modal TForm2 on the stack, which is
        // destroyed when exec() returns.
        calendar->setBackupOpener([](QWidget* parent) {
            TForm2 dialog(parent);
            dialog.exec();
        });
        return static_cast<QWidget*>(calendar);
    });
    makeWhenAsked<TTimeForm>(LongLived::TimeCheck);
    makeWhenAsked<TLukitsin>(LongLived::Locker);

    // run().panel is read when the dialog is made, not when the maker is registered, so it sees
    // the panel held at that moment.
    settings::setWindowMaker(LongLived::Settings, [] { return static_cast<QWidget*>(new TForm3(run().panel)); });

    // What the windows did at their making before: armed alarms fire when due,
    // the others and the chime wait without a window. The named tunes are
    // there before any alarm can play one.
    sound::loadNamedTunes();
    // A plain QObject parent: the StandingAlarms made next is its child, so deleting engines ends
    // it.
    r.engines = new QObject();
    new alarms::StandingAlarms(r.engines);
    calendar::startDatedAlarms(r.engines);

    ToolWindows tools;
    // Each entry fetches through settings::longLived instead of constructing the window, so the
    // panel and the registry use the same maker.
    auto asked = [](LongLived which) { return ToolWindow::madeBy([which] { return settings::longLived(which); }); };
    tools.reminder = asked(LongLived::Reminder);
    tools.alarmClock = asked(LongLived::AlarmClock);
    tools.note2 = asked(LongLived::Note2);
    tools.note1 = asked(LongLived::Note1);
    tools.settings = asked(LongLived::Settings);
    tools.settingsChoices = [] {
        // When no TForm3 comes back, the dialog's live values are unavailable and the stored
        // values stand in for them.
        auto* dialog = qobject_cast<TForm3*>(settings::madeLongLived(LongLived::Settings));
        if (!dialog)
            return storedPanelChoices();
        PanelChoices chosen;
        chosen.stayOnTop = dialog->stayOnTopChosen();
        if (dialog->ownBackgroundChosen())
            chosen.ownPicture = dialog->backgroundPath();
        return chosen;
    };
    tools.tape = asked(LongLived::Tape);
    tools.alarmPopup = asked(LongLived::AlarmPopup);
    tools.calendar = asked(LongLived::Calendar);
    tools.timeCheck = asked(LongLived::TimeCheck);
    tools.locker = asked(LongLived::Locker);
    // Each call makes a new window, unlike the ToolWindow entries above.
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
    // Last made, first deleted; windows never asked for were never made and are not in the list.
    for (auto it = made.crbegin(); it != made.crend(); ++it)
        delete *it;
    // The registry is cleared only after the windows it listed are deleted.
    settings::clearLongLived();
    delete r.engines;
    delete r.panel;
    // Reset so no pointer is left dangling and a later createWindows starts from an empty Run.
    r = Run();
}

} // namespace arkivo::app
