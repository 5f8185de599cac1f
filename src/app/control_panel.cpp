#include "app/control_panel.h"

#include "alarms/standing_alarms.h"
#include "app/about_window.h"
#include "app/panel_layout.h"
#include "calendar/reminder.h"
#include "calendar/reminder_windows.h"
#include "common/finnish_format.h"
#include "common/week_text.h"
#include "controls/bevel_frame.h"
#include "controls/bevel_panel.h"
#include "controls/clock_label.h"
#include "controls/image_box.h"
#include "controls/mark_action.h"
#include "controls/shadow_label.h"
#include "controls/speed_button.h"
#include "controls/state_controls.h"
#include "controls/timer.h"
#include "controls/tray_icon.h"
#include "locker/lukitsin.h"
#include "platform/cd_door.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/registry_store.h"
#include "platform/services.h"
#include "platform/wave_volume.h"
#include "settings/attach_tool_window.h"
#include "settings/form_storage.h"
#include "sound/nuotit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

#include <utility>

using namespace arkivo;

namespace {

const QString kStorageKey = QStringLiteral("Software\\Arkivo\\WindowState\\Paneeli");
const QString kRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QColor kNavy(0, 0, 0x80);
const QColor kGrey(0x80, 0x80, 0x80);

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(591, 28);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    setToolTip(QStringLiteral("Valikko avautuu hiiren oikean puoleisella näppäimellä!"));
    m_calendarDate = platform::clock().now().date();

    installProgramHints();

    buildControls();
    buildHiddenState();
    buildTimers();
    buildMenus();
    buildTrayIcons();
    connectControls();

    // The very first start puts the bar at the screen's centre; a stored place wins.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));

    m_storage = new settings::FormStorage(this, kStorageKey, QStringLiteral("Koko"), true, storedProperties());
    m_storage->attach();

    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            setHandleNavy();
        else
            setHandleGrey();
    });
    setPanelLink(this);
    startVolumeWatch();
}

void TForm1::startVolumeWatch() {
    // Timer7 mirrors the volume every 10 ms. Each wake-up of an idle program
    // costs, so the mirror waits on the mixer's change events where the mixer
    // has them, and stops when there is no mixer: its volume cannot change.
    Timer7Timer();
    platform::WaveVolume& wave = platform::waveVolume();
    if (!wave.read()) {
        Timer7->setEnabled(false);
        return;
    }
    const QList<int> fds = wave.changeDescriptors();
    if (fds.isEmpty())
        return;
    Timer7->setEnabled(false);
    for (int fd : fds) {
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &TForm1::Timer7Timer);
    }
}

TForm1::~TForm1() {
    if (panelLink() == this)
        setPanelLink(nullptr);
    if (EditReg->text().trimmed().isEmpty())
        platform::registry().deleteValue(kRunKey, QStringLiteral("EditReg_Text"));
}

void TForm1::setTools(const app::ToolWindows& tools) {
    m_tools = tools;
    setStayOnTop(windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// ---- What the tools read and set -------------------------------------------------------------------

controls::MarkAction* TForm1::mark(const QString& name) const {
    return m_marks.value(name, nullptr);
}

bool TForm1::markChecked(const QString& name) const {
    const controls::MarkAction* m = mark(name);
    return m && m->isChecked();
}

bool TForm1::markChecked(PanelMark which) const {
    return markChecked(markName(which));
}

void TForm1::setMarkChecked(PanelMark which, bool on) {
    if (controls::MarkAction* m = mark(markName(which))) {
        m->setCheckable(true);
        m->setChecked(on);
    }
}

void TForm1::setAlarmIndicator(AlarmIndicator indicator, bool visible) {
    const int i = int(indicator) - int(AlarmIndicator::Note1);
    if (i >= 0 && i < m_indicators.size())
        m_indicators[i]->setVisible(visible);
}

bool TForm1::reminderActive() const {
    return CheckMuistuttaja->isChecked();
}

void TForm1::setReminderActive(bool on) {
    CheckMuistuttaja->setChecked(on);
}

void TForm1::startReminderTimer(int ms) {
    if (ms > 0)
        Timer6->setIntervalKeepingState(ms);
    Timer6->setEnabled(true);
}

void TForm1::stopReminderTimer() {
    Timer6->setEnabled(false);
}

void TForm1::setClockCovered(bool covered) {
    ProClockLabel1->setHeldCovered(covered);
}

void TForm1::setHandleGrey() {
    Panel1->setColor(kGrey);
}

void TForm1::setHandleNavy() {
    Panel1->setColor(kNavy);
}

QPixmap TForm1::backgroundPicture() const {
    // The list runs from the bottom of the stack up: the last visible one is
    // the one the bar shows ("Kulta" covers "Kromi" at first).
    for (auto it = m_backgrounds.crbegin(); it != m_backgrounds.crend(); ++it)
        if (!(*it)->isHidden())
            return (*it)->picture();
    return {};
}

// ---- Commands ---------------------------------------------------------------------------------------

void TForm1::showNote1() {
    setHandleNavy();
    bringToFront(m_tools.note1.get());
}

void TForm1::showNote2() {
    setHandleNavy();
    bringToFront(m_tools.note2.get());
}

void TForm1::showAlarmClock() {
    setHandleNavy();
    bringToFront(m_tools.alarmClock.get());
}

void TForm1::showCalendar() {
    setHandleNavy();
    bringToFront(m_tools.calendar.get());
}

void TForm1::showTape() {
    setHandleNavy();
    bringToFront(m_tools.tape.get());
}

void TForm1::openEuro() {
    setHandleNavy();
    if (m_tools.makeEuro)
        app::showOnce(m_tools.makeEuro(), false);
}

void TForm1::openFuel() {
    setHandleNavy();
    if (m_tools.makeFuel)
        app::showOnce(m_tools.makeFuel(), false);
}

void TForm1::showTimeCheck() {
    setHandleNavy();
    bringToFront(m_tools.timeCheck.get());
}

void TForm1::checkClockNow() {
    // The time window starts its query when it finds this item checked.
    setMarkChecked(PanelMark::CheckClockNow, true);
    bringToFront(m_tools.timeCheck.get());
}

void TForm1::openBackup() {
    if (m_tools.makeBackup)
        app::showOnce(m_tools.makeBackup(), true);
}

void TForm1::openTetris() {
    if (m_tools.makeTetris)
        app::showOnce(m_tools.makeTetris(), true);
}

void TForm1::openAbout() {
    setHandleNavy();
    app::showOnce(new TTietoja(), true);
}

void TForm1::showSettings() {
    QWidget* dialog = m_tools.settings.get();
    // Made now, it takes the panel's layer as a dialog made at start would have.
    setStayOnTop(windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    bringToFront(dialog);
}

void TForm1::hidePanel() {
    setHandleGrey();
    // Without a tray to bring it back from, a hidden bar would be lost for the run.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        showMinimized();
        return;
    }
    hide();
}

void TForm1::showPanel() {
    bringToFront(this);
}

void TForm1::minimiseApplication() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow())
            w->showMinimized();
}

void TForm1::closeProgram() {
    ProLabel1->setCaption(QStringLiteral("Suljetaan"));
    Timer5->setEnabled(true);
}

void TForm1::lockNow(bool restore) {
    if (markChecked(PanelMark::NoPassword)) {
        platform::dialogs().message(
            QStringLiteral("Salasanaa ei ole tietokoneen muistissa!! Pikalukitus toimii vasta sitten, kun salasana "
                           "on kirjoitettu. Käy lisäämässä oma salasanasi Näytönlukitsijan Asetukset-sivulla."),
            QStringLiteral("Arkivo-info"));
        return;
    }
    if (auto* locker = qobject_cast<TLukitsin*>(m_tools.locker.get()))
        locker->lockAndShow();
    if (restore && isMinimized())
        showNormal();
}

void TForm1::openLockerSettings() {
    if (auto* locker = qobject_cast<TLukitsin*>(m_tools.locker.get()))
        locker->openSettingsPage();
}

void TForm1::showHelp() {
    platform::help().show(QStringLiteral("Käyttöpaneeli"));
}

void TForm1::openCdDoor() {
    setHandleNavy();
    platform::cdDoor().open();
    // The buttons swap whatever the drive answered.
    CDoffButton->setVisible(true);
    CDonbutton->setVisible(false);
}

void TForm1::closeCdDoor() {
    setHandleNavy();
    platform::cdDoor().close();
    CDoffButton->setVisible(false);
    CDonbutton->setVisible(true);
}

// ---- Layouts and the handle -------------------------------------------------------------------------

int TForm1::currentLayout() const {
    std::array<bool, 10> checked{};
    for (int i = 0; i < 10; ++i)
        checked[i] = markChecked(app::layoutMarks()[i]);
    return app::layoutFromMarks(checked);
}

void TForm1::applyLayout(int number) {
    const app::Layout& l = app::layout(number);
    for (int i = 0; i < 10; ++i)
        if (controls::MarkAction* m = mark(app::layoutMarks()[i])) {
            m->setCheckable(true);
            m->setChecked(i + 1 == l.number);
        }
    for (const MenuItem item : l.hiddenItems)
        setMenuItemVisible(item, false);

    auto place = [](controls::Control* c, const app::Slot& slot) {
        c->setLeft(slot.left);
        c->setVisible(slot.visible);
    };
    SpeedButton1->setLeft(6);
    SpeedButton1->setVisible(true);
    ProLabel1->setLeft(28);
    ProLabel1->setVisible(true);
    place(Muistilappu1, l.note1);
    place(Muistilappu2, l.note2);
    place(SpeedButton2, l.alarmClock);
    place(ProClockLabel1, {l.clock.left + 1, l.clock.visible});
    place(ProBorder1, l.clock);
    place(CDonbutton, l.cdOn);
    CDoffButton->setLeft(l.cdOn.left);
    place(ProLabelKalenteri, l.calendar);
    place(ProLabelLaskurit, l.calculators);
    place(Panel1, {l.handle, true});
    place(Pienennys, {l.minimise, true});
    place(SpeedButton3, {l.close, true});

    setFixedSize(l.width, height());
    Panel2->setControlWidth(l.width);
    for (controls::ImageBox* image : m_backgrounds)
        image->setControlWidth(l.width);
    if (l.indicators)
        for (int i = 0; i < 3; ++i)
            m_indicators[i]->setLeft((*l.indicators)[i]);
    // The kept tools' items follow the settings dialog's menu choices.
    for (const MenuItem item : l.keptItems)
        setMenuItemVisible(item, !m_menuChoices || m_menuChoices(item));
}

app::HandleState TForm1::handleState() const {
    return {Panel1->x(), Panel1->width(), Panel1->caption(), Timer1->isEnabled()};
}

void TForm1::setHandleState(const app::HandleState& state) {
    Panel1->setGeometry(state.left, Panel1->y(), state.width, Panel1->height());
    Panel1->setCaption(state.text);
    Timer1->setEnabled(state.animating);
}

void TForm1::resetHandle() {
    setHandleState({app::kHandleLeft, app::kHandleWidth, QString(), false});
}

void TForm1::restartHelpAnimation() {
    Timer1->setEnabled(true);
}

QString TForm1::weekText() const {
    return WeekNumberText(m_calendarDate);
}

// ---- Timers -----------------------------------------------------------------------------------------

void TForm1::Timer1Timer() {
    Timer1->setIntervalKeepingState(app::kHelpTickMs);
    app::HandleState state = handleState();
    state.animating = true;
    setHandleState(app::helpAnimationStep(state));
}

void TForm1::Timer2Timer() {
    Timer4->setEnabled(false);
    ProLabelKalenteri->setCaption(QStringLiteral("&Kalenteri"));
    Timer3->setEnabled(true);
}

void TForm1::Timer3Timer() {
    Timer2->setEnabled(false);
    ProLabelKalenteri->setCaption(weekText());
    Timer4->setEnabled(true);
}

void TForm1::Timer4Timer() {
    Timer3->setEnabled(false);
    Timer2->setEnabled(true);
    // Once it has handed over, further ticks would change nothing until Timer2
    // stops it; stopping it now spares an idle program ten wake-ups a second.
    Timer4->setEnabled(false);
}

// Nobody sees the calendar label under a window that covers the whole bar
// (the screen locker): the alternation rests there, as the clock does, and
// goes on when the bar shows again.
void TForm1::restAlternation(bool covered) {
    if (covered) {
        if (!m_restingAlternation)
            m_restingAlternation = Alternation{Timer2->isEnabled(), Timer3->isEnabled(), Timer4->isEnabled()};
        Timer2->setEnabled(false);
        Timer3->setEnabled(false);
        Timer4->setEnabled(false);
        return;
    }
    const std::optional<Alternation> resting = std::exchange(m_restingAlternation, std::nullopt);
    // Switched on meanwhile (the bar shown again): it runs as it was started.
    if (!resting || Timer2->isEnabled() || Timer3->isEnabled() || Timer4->isEnabled())
        return;
    Timer2->setEnabled(resting->timer2);
    Timer3->setEnabled(resting->timer3);
    Timer4->setEnabled(resting->timer4);
}

void TForm1::Timer5Timer() {
    Timer5->setEnabled(false);
    close();
}

void TForm1::Timer6Timer() {
    calendar::reminder().tick();
}

void TForm1::Timer7Timer() {
    const int position = 1000 - sound::GetWaveVolume();
    if (position == TrackBar1->value())
        return;
    m_timerSetsVolume = true;
    TrackBar1->setValue(position);
    m_timerSetsVolume = false;
}

void TForm1::volumePositionChanged(int position) {
    // Mirroring what the mixer already holds needs no write back; a write of
    // a value just read could round and creep the volume down.
    if (!m_timerSetsVolume)
        sound::SetWaveVolume(1000 - position);
}

void TForm1::EditRegChange() {
    platform::registry().writeString(kRunKey, QStringLiteral("EditReg_Text"), EditReg->text().trimmed());
}

// ---- Show, activation and close ---------------------------------------------------------------------

void TForm1::FormShow() {
    ProLabelKalenteri->setCaption(weekText());
    Timer2->setEnabled(true);
    setFixedSize(app::layout(currentLayout()).width, height());
    calendar::reminder().resume();
    if (markChecked(PanelMark::LockAtStart) && markChecked(PanelMark::LockPending))
        if (auto* locker = qobject_cast<TLukitsin*>(m_tools.locker.get()))
            locker->lockAndShow();
}

void TForm1::FormActivate() {
    setHandleNavy();
    if (alarms::StandingAlarms* standing = alarms::standingAlarms())
        standing->applyChimeMarks();
    if (m_firstActivation) {
        m_firstActivation = false;
        if (markChecked(PanelMark::StartMinimised) && markChecked(PanelMark::NoLockAtStart)) {
            minimiseApplication();
            return;
        }
    }
    if (m_tools.settingsChoices) {
        const app::PanelChoices chosen = m_tools.settingsChoices();
        if (chosen.stayOnTop)
            setStayOnTop(*chosen.stayOnTop);
        if (!chosen.ownPicture.isEmpty() && !m_backgrounds[kOwnBackground]->loadPicture(chosen.ownPicture))
            return;
    }
    loadGlyphs();
}

namespace {

// Told to the window system only: setWindowFlags() would hide the window
// and need a show, which is not what a change of layer is.
void setOnTopFlag(QWidget* widget, bool on) {
    if (!widget || widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const Qt::WindowFlags flags =
        on ? widget->windowFlags() | Qt::WindowStaysOnTopHint : widget->windowFlags() & ~Qt::WindowStaysOnTopHint;
    widget->overrideWindowFlags(flags);
    if (QWindow* window = widget->windowHandle())
        window->setFlags(flags);
}

} // namespace

// The settings dialog, opened over the panel's middle, shares the panel's
// layer: a panel on top never hides it (its boxes follow it, Dialogs).
void TForm1::setStayOnTop(bool on) {
    setOnTopFlag(this, on);
    setOnTopFlag(m_tools.settings.made(), on);
}

void TForm1::loadGlyphs() {
    for (int i = 0; i < m_glyphEdits.size(); ++i) {
        const QString path = m_glyphEdits[i]->text().trimmed();
        if (path.isEmpty())
            continue;
        QPixmap glyph;
        if (!glyph.load(path))
            return; // a missing file ends the activation handling
        m_glyphButtons[i]->setGlyph(glyph);
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Restoring the minimised program is no show: the activation that follows does the rest.
    if (isMinimiseOrRestore(event))
        return;
    FormShow();
    if (!m_firstShowSignalled) {
        m_firstShowSignalled = true;
        QTimer::singleShot(0, this, [this] {
            emit firstShown();
            // Looking for a tray host waits until the bar is up.
            for (controls::TrayIcon* icon : {RxTrayIcon1, RxTrayIcon2, RxTrayIcon3})
                icon->realize();
        });
    }
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    Timer2->setEnabled(false);
    Timer3->setEnabled(false);
    Timer4->setEnabled(false);
    QWidget::closeEvent(event);
    emit closed();
}
