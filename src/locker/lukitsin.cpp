/*
 * Builds the locker window and ties it to LockEngine, which decides the shown parts, and to
 * ScreenSeal, which grabs input and covers the other screens. Actions carries out the engine's
 * effects on this window: showing parts, dialling through Puh, log lines, messages, the alarm
 * timer, closing and showing. Every parts change ends in applyParts, which sets visibility, lays
 * the parts out and has the seal keep its state. Screen changes are followed while visible, and
 * close and minimise are refused while the engine reports locked.
 */
#include "locker/lukitsin.h"

#include "controls/analog_clock.h"
#include "controls/image_box.h"
#include "controls/mark_action.h"
#include "controls/scrolling_titles.h"
#include "controls/shadow_label.h"
#include "controls/state_controls.h"
#include "controls/timer.h"
#include "locker/break_in_log.h"
#include "locker/screen_seal.h"
#include "locker/telefon.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/services.h"
#include "platform/tone_output.h"
#include "settings/attach_tool_window.h"
#include "settings/form_storage.h"
#include "settings/panel_link.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

using namespace arkivo;
using locker::Part;

class TLukitsin::Actions final : public locker::LockerActions {
public:
    explicit Actions(TLukitsin& w) : m_w(w) {}
    void partsChanged() override { m_w.applyParts(); }
    void dial() override {
        // Dial gets a callback that asks the user whether to retry; a result with ok false ends in
        // an error box.
        const TTelefon::DialResult dialled =
            m_w.Puh->Dial([](const QString& text) { return platform::dialogs().askRetry(text); });
        if (!dialled.ok)
            platform::dialogs().message(dialled.error, QStringLiteral("Arkivo-viesti"), platform::Dialogs::Icon::Error);
    }
    void addLogLine() override { m_w.addLogLine(); }
    void message(const QString& text) override { platform::dialogs().message(text); }
    void startAlarm() override { m_w.Timer1->setEnabled(true); }
    void stopAlarm() override {
        m_w.Timer1->setEnabled(false);
        platform::tone().stopTone();
    }
    void closeWindow() override {
        // m_closing lets closeEvent accept this close although the engine still reports locked;
        // resetting it right after makes later closes be judged again.
        m_w.m_closing = true;
        m_w.close();
        m_w.m_closing = false;
    }
    void showWindow() override {
        m_w.showOnScreen();
        // Restores every minimised top-level window of the application, not only the locker.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isMinimized())
                top->showNormal();
    }

private:
    TLukitsin& m_w;
};

// m_engine keeps a reference to *m_actions, so m_actions must exist first; the seal's predicate
// counts as sealed only while the window is visible and locked.
TLukitsin::TLukitsin(QWidget* parent)
    : QWidget(parent, Qt::Window), m_actions(std::make_unique<Actions>(*this)), m_engine(*m_actions),
      m_log(std::make_unique<locker::BreakInLog>()),
      m_seal(std::make_unique<locker::ScreenSeal>(this, [this] { return isVisible() && m_engine.locked(); })) {
    // A refused seal returns the engine to the settings state with the alarm off before the
    // message says another program holds the keyboard or mouse.
    m_seal->setRefused([this] {
        m_engine.lockRefused();
        platform::dialogs().message(
            QStringLiteral("Näyttöä ei voitu lukita, koska toinen ohjelma pitää näppäimistöä tai hiirtä varattuna. "
                           "Sulje se ja yritä uudelleen."));
    });
    build();
    buildSettingsMenu();
    buildClockMenu();
    connectHandlers();
    attachToolWindow(this, {.helpNow = [this] { return m_engine.helpKeyword(); }, .centre = false});

    // The properties FormStorage saves and restores: the password field, the clock's looks, the
    // menu checks, the phone settings and the note's text and looks.
    QStringList stored{QStringLiteral("Edit1.Text")};
    for (const char* p :
         {"Color", "DotsColor", "Font", "BevelInner", "BevelOuter", "BevelWidth", "BorderStyle", "BorderWidth"})
        stored << QStringLiteral("RxClock1.") + QLatin1String(p);
    for (const char* m :
         {"Eimitn1",   "Eimitn2", "Eimitn3", "Korostettu1", "Korotettu1", "Korotettu2",    "Laskettu1",
          "Laskettu2", "N02",     "N11",     "N12",         "N21",        "N22",           "N31",
          "N32",       "N41",     "N42",     "N51",         "N52",        "Atx21",         "Hyvmodeemi1",
          "Com11",     "Com21",   "Com31",   "Com41",       "ni1",        "Pulssitaajuus1"})
        stored << QLatin1String(m) + QStringLiteral(".Checked");
    stored << QStringLiteral("Edit4.Text") << QStringLiteral("Puh.CPort") << QStringLiteral("Puh.DMethod")
           << QStringLiteral("Puh.InitStr") << QStringLiteral("Puh.TelNumber") << QStringLiteral("Memo2.Color")
           << QStringLiteral("Memo2.Font") << QStringLiteral("Memo2.Lines") << QStringLiteral("Titler1.Color")
           << QStringLiteral("Titler1.Font") << QStringLiteral("Titler1.Titles") << QStringLiteral("CheckBox1.Checked");
    FormStorage1 = new settings::FormStorage(this, QStringLiteral("Software\\Arkivo\\WindowState\\Paneeli"),
                                             QStringLiteral("Lomake"), false, stored);
    // Seeds the engine's copy of the password from the field, before startUp and the first
    // applyParts.
    m_engine.setPassword(Edit1->text());
    startUp();
    applyParts();
    FormStorage1->attach();
    // One filter, on the application: the session's quit, the key preview,
    // and the clicks on the clock, the hands, the labels and the log icon.
    qApp->installEventFilter(this);
    // Screens added, removed or resized while the locker shows are covered at once.
    auto follow = [this](QScreen* screen) {
        // A geometry change on any screen re-runs followScreens.
        connect(screen, &QScreen::geometryChanged, this, &TLukitsin::followScreens);
    };
    for (QScreen* screen : QGuiApplication::screens())
        follow(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this, follow](QScreen* screen) {
        follow(screen);
        followScreens();
    });
    // Queued, so followScreens runs from the event loop after the removal signal returns.
    connect(qApp, &QGuiApplication::screenRemoved, this, &TLukitsin::followScreens, Qt::QueuedConnection);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &TLukitsin::followScreens);
}

TLukitsin::~TLukitsin() = default;

void TLukitsin::startUp() {
    m_log->load();
    Memo1->setPlainText(m_log->text());
    // ATX2 is set only while Atx21 is checked; otherwise Puh keeps its init string.
    if (Atx21->isChecked())
        Puh->setInitStr(QStringLiteral("ATX2"));
    Puh->setTelNumber(Edit4->text());
}

void TLukitsin::lockAndShow() {
    // The window is shown even when lock refuses an empty password, and the settings parts stay.
    m_engine.lock();
    showOnScreen();
}

void TLukitsin::openSettingsPage() {
    m_engine.openSettingsPage();
    showOnScreen();
}

void TLukitsin::showOnScreen() {
    // An invalid primary rectangle, as with no primary screen, leaves the geometry unchanged.
    if (const QRect primary = m_screens().primary; primary.isValid())
        setGeometry(primary);
    showFullScreen();
    raise();
    activateWindow();
}

void TLukitsin::applyParts() {
    const std::pair<Part, QWidget*> parts[] = {
        {Part::AsetuksetLabel, ProLabelAsetussivu},
        {Part::SuljeButton, SuljeNappi},
        {Part::ProLabel1, ProLabel1},
        {Part::AVLabel2, AVLabel2},
        {Part::Edit1, Edit1},
        {Part::LukitseNappi, LukitseNappi},
        {Part::Edit2, Edit2},
        {Part::SalaSanaNappi, SalaSanaNappi},
        {Part::Panel1, Panel1},
        {Part::LogIcon, ProImage1},
        {Part::OhjeButton, OhjeNappi},
        {Part::HandOnClock, ProImage2},
        {Part::HandInBar, ProImage4},
        {Part::Log, Memo1},
        {Part::SilenceBox, KatkaisuBox},
        {Part::SettingsBox, AsetusBox},
        {Part::PhoneBox, PuhelinBox},
        {Part::NoteEditor, PanelMemo},
    };
    // Each engine part maps to one widget, so a new Part needs an entry in the table above.
    for (const auto& [part, widget] : parts)
        widget->setVisible(m_engine.shows(part));
    // The log's three buttons are hidden with the log but never shown here.
    if (!m_engine.shows(Part::Log))
        for (QWidget* b : {TyhjennaNappi, PrinttaaNappi, LokiSuljeNappi})
            b->hide();
    placeParts();
    // Runs after every parts change, so the seal follows locked() turning true or false.
    m_seal->keep();
}

void TLukitsin::placeParts() {
    const int w = width(), h = height();
    // Hidden parts take no space: in a 1920x1080 window with bar and note showing, the clock gets
    // 1667x1039, and with both hidden the whole 1920x1080.
    const int bar = Panel1->isHidden() ? 0 : 41;
    const int note = PanelViestiLappu->isHidden() ? 0 : 253;
    Panel1->setGeometry(0, h - 41, w, 41);
    OhjeNappi->setGeometry(w - 100, 7, 90, 28);
    PanelViestiLappu->setGeometry(w - note, 0, 253, h - bar);
    Titler1->setGeometry(PanelViestiLappu->rect());
    RxClock1->setGeometry(0, 0, w - note, h - bar);
}

void TLukitsin::resizeEvent(QResizeEvent*) {
    placeParts();
}

void TLukitsin::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Forces full screen when the window manager did not grant it, then covers the other screens
    // and tells the panel the clock is covered.
    if (!isFullScreen())
        setWindowState(windowState() | Qt::WindowFullScreen);
    m_seal->cover(m_screens().others);
    m_seal->keep();
    if (PanelLink* panel = panelLink())
        panel->setClockCovered(true);
}

void TLukitsin::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Runs after the base hide, so the seal's predicate already reads not visible.
    m_seal->keep();
    m_seal->hideCovers();
    if (PanelLink* panel = panelLink())
        panel->setClockCovered(false);
}

void TLukitsin::closeEvent(QCloseEvent* event) {
    // While locked only the right password closes the window; a close asked
    // for by the window manager or another program is refused.
    if (m_engine.locked() && !m_closing) {
        event->ignore();
        return;
    }
    event->accept();
    // Only an accepted close clears the LockPending mark.
    if (PanelLink* panel = panelLink())
        panel->setMarkChecked(PanelMark::LockPending, false);
}

void TLukitsin::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Minimised while locked (by the window manager): back at once.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && m_engine.locked())
        QTimer::singleShot(0, this, &TLukitsin::showOnScreen);
}

TLukitsin::ScreenPlaces TLukitsin::systemScreens() {
    ScreenPlaces places;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        places.primary = primary->geometry();
    // Screens with the primary's geometry, as when mirrored, are left out of others; a primary at
    // 0,0 1920x1080 and a screen at 1920,0 give others holding only the second.
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary && screen->geometry() != places.primary)
            places.others << screen->geometry();
    return places;
}

void TLukitsin::setScreenPlaces(std::function<ScreenPlaces()> source) {
    // m_screens is called afresh at each use, so a new source takes effect at the next show or
    // screen change.
    m_screens = std::move(source);
}

void TLukitsin::followScreens() {
    // While hidden nothing happens; showEvent covers the screens when the window next shows.
    if (!isVisible())
        return;
    if (const QRect primary = m_screens().primary; primary.isValid() && geometry() != primary)
        setGeometry(primary);
    m_seal->cover(m_screens().others);
    m_seal->keep();
}
