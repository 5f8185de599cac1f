/*
 * Turns the locker's events into changes to a set of shown parts and calls to LockerActions. Each
 * event method edits m_parts through change, which reports partsChanged only when the set really
 * differs. It then sets off its effects: a dial, a log line, a message, the alarm or closing.
 * alarm keeps m_alarm in step with startAlarm and stopAlarm, and every password check compares
 * against the stored copy through matches.
 */
#include "locker/lock_engine.h"

namespace arkivo::locker {

namespace {
// Shared by the wrong-password paths of unlock, the settings box and the silence box, so all three
// show the same text.
const QString kWrongPassword = QStringLiteral("VÄÄRÄ SALASANA?!");
} // namespace

// Starts in the design state, so the engine and a freshly built window agree before any event; the
// actions object must outlive the engine.
LockEngine::LockEngine(LockerActions& actions) : m_actions(actions), m_parts(designParts()) {}

// Sets exactly eight parts, the settings page with the password field and lock button; every lock,
// box and log part starts hidden.
Parts LockEngine::designParts() {
    Parts p;
    for (Part part : {Part::Panel1, Part::ProLabel1, Part::LogIcon, Part::Edit1, Part::LukitseNappi, Part::OhjeButton,
                      Part::AsetuksetLabel, Part::SuljeButton})
        p.set(size_t(part));
    return p;
}

// Shows are applied before hides, so a part named in both lists ends hidden; comparing with the
// copy keeps partsChanged quiet for a no-op, such as openLog while the log already shows.
void LockEngine::change(std::initializer_list<Part> show, std::initializer_list<Part> hide) {
    const Parts before = m_parts;
    for (Part p : show)
        m_parts.set(size_t(p));
    for (Part p : hide)
        m_parts.reset(size_t(p));
    if (m_parts != before)
        m_actions.partsChanged();
}

// Forwards every call even when the flag does not change, so alarm(false) on a silent alarm still
// calls stopAlarm.
void LockEngine::alarm(bool on) {
    m_alarm = on;
    if (on)
        m_actions.startAlarm();
    else
        m_actions.stopAlarm();
}

// An empty password returns before any part changes; otherwise hiding Edit1 is what turns locked()
// true.
bool LockEngine::lock() {
    if (m_password.isEmpty()) {
        m_actions.message(QStringLiteral("Kirjoita tekstiruutuun salasana!"));
        return false;
    }
    change({Part::AVLabel2, Part::HandOnClock, Part::HandInBar},
           {Part::AsetuksetLabel, Part::SuljeButton, Part::ProLabel1, Part::Edit1, Part::LukitseNappi, Part::Panel1,
            Part::LogIcon, Part::OhjeButton});
    return true;
}

void LockEngine::clockClicked() {
    if (locked())
        change({Part::Panel1, Part::Edit2, Part::SalaSanaNappi}, {});
    else
        m_actions.message(QStringLiteral("Valikko avautuu klikkaamalla kelloa hiiren oikealla painikkeella!"));
}

// The parts change first so the window shows them, then it closes, and only after that are the log
// hidden and the alarm stopped; Edit1 stays hidden, so locked() is still true during closeWindow.
void LockEngine::unlockPassword(const QString& entry) {
    if (matches(entry)) {
        change({Part::ProLabel1, Part::AsetuksetLabel, Part::SuljeButton}, {Part::AVLabel2});
        m_actions.closeWindow();
        change({}, {Part::Log});
        alarm(false);
        return;
    }
    wrongPassword();
}

// partsChanged for the log runs before the message box, which LockerActions expects to be able to
// block.
void LockEngine::wrongPassword() {
    m_actions.dial();
    change({Part::Log}, {});
    m_actions.addLogLine();
    m_actions.message(kWrongPassword);
}

void LockEngine::avLabelClicked() {
    change({Part::SettingsBox}, {});
}

void LockEngine::settingsPassword(const QString& entry) {
    // A match shows Edit1 again, so locked() turns false; Panel1, PhoneBox and NoteEditor keep
    // whatever state they had.
    if (matches(entry)) {
        change({Part::AsetuksetLabel, Part::SuljeButton, Part::LogIcon, Part::OhjeButton, Part::ProLabel1, Part::Edit1,
                Part::LukitseNappi},
               {Part::HandOnClock, Part::HandInBar, Part::AVLabel2, Part::SettingsBox, Part::SalaSanaNappi, Part::Edit2,
                Part::Log, Part::SilenceBox});
        alarm(false);
        return;
    }
    wrongPassword();
}

// The alarm starts with no lock check, and the silence box shows so the password can stop it.
void LockEngine::handClicked() {
    change({Part::Log, Part::SilenceBox}, {});
    m_actions.dial();
    m_actions.addLogLine();
    alarm(true);
    m_actions.message(QStringLiteral("MURTOHÄLYTYS!"));
}

// Unlike the other two password checks, a wrong entry here does not dial; the message comes before
// the log is shown.
void LockEngine::silencePassword(const QString& entry) {
    if (matches(entry)) {
        change({Part::ProLabel1, Part::Panel1, Part::AsetuksetLabel, Part::SuljeButton, Part::LogIcon, Part::OhjeButton,
                Part::Edit1, Part::LukitseNappi},
               {Part::AVLabel2, Part::HandOnClock, Part::HandInBar, Part::SettingsBox, Part::SilenceBox,
                Part::SalaSanaNappi, Part::Edit2, Part::Log});
        alarm(false);
        return;
    }
    m_actions.message(kWrongPassword);
    change({Part::Log}, {});
    m_actions.addLogLine();
}

// The window is shown and a log line added whether or not the lock succeeded.
void LockEngine::ctrlOrAltPressed() {
    const bool sealed = lock();
    m_actions.showWindow();
    // An alarm with nothing locked could not be silenced: no box takes the
    // password while the settings page shows. So it starts only with the lock.
    if (sealed)
        alarm(true);
    m_actions.addLogLine();
}

// Restores the design set and hides the lock and box parts; Log, PhoneBox and NoteEditor keep
// their state, and stopAlarm is skipped when no alarm runs.
void LockEngine::lockRefused() {
    change({Part::Panel1, Part::ProLabel1, Part::LogIcon, Part::Edit1, Part::LukitseNappi, Part::OhjeButton,
            Part::AsetuksetLabel, Part::SuljeButton},
           {Part::AVLabel2, Part::HandOnClock, Part::HandInBar, Part::Edit2, Part::SalaSanaNappi, Part::SettingsBox,
            Part::SilenceBox});
    if (m_alarm)
        alarm(false);
}

// Showing Edit1 makes locked() false, while the bar and labels stay as they are.
void LockEngine::openSettingsPage() {
    change({Part::Edit1, Part::LukitseNappi, Part::LogIcon},
           {Part::Edit2, Part::SalaSanaNappi, Part::HandOnClock, Part::HandInBar});
}

void LockEngine::openLog() {
    change({Part::Log}, {});
}

void LockEngine::closeLog() {
    change({}, {Part::Log});
}

void LockEngine::showPhoneBox() {
    change({Part::PhoneBox}, {});
}

void LockEngine::hidePhoneBox() {
    change({}, {Part::PhoneBox});
}

void LockEngine::showNoteEditor() {
    change({Part::NoteEditor}, {});
}

void LockEngine::hideNoteEditor() {
    change({}, {Part::NoteEditor});
}

// Depends only on NoteEditor, so F1 follows the note editor even while locked.
QString LockEngine::helpKeyword() const {
    return shows(Part::NoteEditor) ? QStringLiteral("ViestiLappu") : QStringLiteral("Näytönlukitsija");
}

} // namespace arkivo::locker
