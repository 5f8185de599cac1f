// Arkivo: starts the services, creates the control panel and what acts from
// the first second, and runs until the control panel closes.

#include "app/control_panel.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "app/tool_windows.h"
#include "backup/archive_io.h"
#include "controls/caret_blink.h"
#include "platform/cd_door.h"
#include "platform/clock.h"
#include "platform/desktop_shell.h"
#include "platform/event_wait_painter.h"
#include "platform/help_window.h"
#include "platform/qt_dialogs.h"
#include "platform/registry_store.h"
#include "platform/services.h"
#include "platform/signal_flush.h"
#include "platform/system_clock.h"
#include "platform/tone_output.h"
#include "platform/wave_volume.h"
#include "settings/form_storage.h"
#include "sound/nuotit.h"

#include <QApplication>
#include <QFileInfo>
#include <QSessionManager>

#include <cstdio>
#include <ctime>

using namespace arkivo;

namespace {

// Wall-clock microseconds, for the start-up benchmark's report.
long long wallMicros() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

} // namespace

int main(int argc, char* argv[]) {
    // Without TZ the C library looks at /etc/localtime again at every reading
    // of the local time, several times a second on an idle panel. Naming the
    // file reads it once; a new system time zone shows at the next start.
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
    // With X shared-memory images every repaint waits for the server to let go
    // of the previous one, a round trip a second for the panel clock. The
    // windows are small: sending the changed pixels costs less.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arkivo"));
    // The panel's close ends the run, whatever other windows show.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installFinnishQtTranslations();
    controls::CaretBlink caretBlink(&app);

    // One copy per settings file: a second start hands over to the running one.
    TForm1* panel = nullptr;
    const QString registryPath = platform::defaultRegistryPath();
    app::SingleInstance instance(registryPath);
    switch (instance.start([&panel] {
        if (panel)
            panel->showPanel();
    })) {
    case app::SingleInstance::Start::First:
        break;
    case app::SingleInstance::Start::HandedOver:
        return 0;
    case app::SingleInstance::Start::NoAnswer:
        platform::QtDialogs().message(
            QStringLiteral("Arkivo on jo käynnissä, mutta se ei vastaa. Sulje se ja käynnistä Arkivo uudelleen."),
            QStringLiteral("Arkivo-viesti"), platform::Dialogs::Icon::Information);
        return 1;
    }

    platform::RegistryStore registry(registryPath);
    platform::SystemClockSource clock;
    QByteArray route = qgetenv("ARKIVO_TONE");
    if (route.isEmpty())
        route = "alsa";
    std::unique_ptr<platform::ToneOutput> tone = platform::makeToneOutput(QString::fromLocal8Bit(route));
    // The player keeps its octave and lengths from tune to tune for the run.
    sound::NotationPlayer player;
    sound::PlayerInstall playerInstall(player);
    std::unique_ptr<platform::WaveVolume> wave = platform::makeAlsaWaveVolume();
    platform::DesktopShell shell;
    platform::QtDialogs dialogs;
    platform::WindowHelp help;
    platform::LinuxSystemClock systemClock;
    platform::LinuxCdDoor cdDoor;
    platform::EventWaitPainter waitPainter; // windows repaint while a tune plays
    platform::WaitPainterInstall waitPainterInstall(waitPainter);

    platform::Services& s = platform::services();
    s.registry = &registry;
    s.clock = &clock;
    s.tone = tone.get();
    s.waveVolume = wave.get();
    s.shell = &shell;
    s.dialogs = &dialogs;
    s.help = &help;
    s.systemClock = &systemClock;
    s.cdDoor = &cdDoor;

    const platform::RegistryStore::LoadResult loaded = registry.load();
    if (!loaded.ok)
        platform::dialogs().message(loaded.error);
    platform::installRegistryFlushOnSignals(registry);
    // The session manager asks before a logout: what the windows keep is
    // written now; its quit that follows ends the run like a signal.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [&registry](QSessionManager&) {
        settings::FormStorage::saveAll();
        // A file that cannot be written is said by the last save, at the end of the run.
        (void)registry.save();
    });
    // A backup or restore under way leaves no temporary file behind; the
    // settings are saved as above after that.
    backup::installTemporaryFileCleanup();

    panel = app::createWindows();
    QObject::connect(panel, &TForm1::closed, &app, &QApplication::quit, Qt::QueuedConnection);
    // What the start built and dropped again (pictures decoded, fonts looked up) goes back.
    QObject::connect(panel, &TForm1::firstShown, [] { app::giveBackFreedMemory(); });
    if (qEnvironmentVariableIntValue("ARKIVO_BENCH") == 1)
        QObject::connect(panel, &TForm1::firstShown, [] {
            std::fprintf(stderr, "arkivo-first-show %lld\n", wallMicros());
            std::fflush(stderr);
        });
    panel->show();
    panel->activateWindow();

    const int code = app.exec();
    app::destroyWindows();
    // What the windows kept must not go without a word when it cannot be
    // written: a box for the user, or, when a signal ends the session, a line.
    if (const platform::RegistryStore::SaveResult saved = registry.save(); !saved.ok) {
        std::fprintf(stderr, "arkivo: %s\n", saved.error.toUtf8().constData());
        if (!platform::endingOnSignal())
            platform::dialogs().message(saved.error);
    }
    return code;
}
