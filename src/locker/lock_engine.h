#pragma once

#include <QString>

#include <bitset>

// The locker's states and moves, without widgets: which parts of the locker
// window show after each event, and what else each event sets off (a dial, a
// log line, a message, the alarm, closing). The window shows the parts the
// engine reports and carries out the effects through LockerActions.
//
// It does not know the parts' places or looks, nor how a log line reads.

namespace arkivo::locker {

enum class Part {
    AsetuksetLabel, // "Asetukset" on the clock (ProLabelAsetussivu)
    SuljeButton,    // "&Sulje" on the clock
    ProLabel1,      // "Arkivo" in the bar, unlocked
    AVLabel2,       // "Arkivo" in the bar, locked
    Edit1,          // the password field
    LukitseNappi,   // "&Lukitse näyttö"
    Edit2,          // the unlock field
    SalaSanaNappi,  // "SALASANA"
    Panel1,         // the bottom bar
    LogIcon,        // ProImage1
    OhjeButton,     // "Ohje F1" in the bar
    HandOnClock,    // ProImage2
    HandInBar,      // ProImage4
    Log,            // Memo1 (its buttons show only when opened from the menu or icon)
    SilenceBox,     // "Katkaise hälytysääni" with Edit3 and its "&Salasana"
    SettingsBox,    // "Avaa Asetukset-sivu" with Edit5 and its "&Salasana"
    PhoneBox,       // "Hälytyksen puhelinnumero" with Edit4 and "&Piilota puhelinnumero"
    NoteEditor,     // PanelMemo
    Count
};
using Parts = std::bitset<size_t(Part::Count)>;

// What the window does for the engine.
class LockerActions {
public:
    virtual ~LockerActions() = default;
    // The shown parts changed; the window shows them now (before a box can block).
    virtual void partsChanged() = 0;
    virtual void dial() = 0;
    virtual void addLogLine() = 0;
    // A message box, title "Arkivo-viesti".
    virtual void message(const QString& text) = 0;
    virtual void startAlarm() = 0;
    // Stops the alarm timer and silences the tone output.
    virtual void stopAlarm() = 0;
    virtual void closeWindow() = 0;
    // Shows the window and restores the application from minimised.
    virtual void showWindow() = 0;
};

class LockEngine {
public:
    explicit LockEngine(LockerActions& actions);

    // The settings state the window is designed with.
    static Parts designParts();

    bool shows(Part p) const { return m_parts[size_t(p)]; }
    Parts parts() const { return m_parts; }
    // Locked: the password field is hidden.
    bool locked() const { return !shows(Part::Edit1); }
    bool alarmOn() const { return m_alarm; }

    // The password is the content of the password field, kept here at each change.
    void setPassword(const QString& password) { m_password = password; }
    QString password() const { return m_password; }
    // Exact comparison: case and blanks count.
    bool matches(const QString& entry) const { return entry == m_password; }

    // "&Lukitse näyttö" and the first step of every way in. False when the
    // password field is empty (a message, nothing changes).
    bool lock();
    void clockClicked();
    void unlockPassword(const QString& entry);   // "SALASANA" with Edit2
    void avLabelClicked();                       // AVLabel2
    void settingsPassword(const QString& entry); // "&Salasana" of "Avaa Asetukset-sivu"
    void handClicked();                          // either hand icon
    void silencePassword(const QString& entry);  // "&Salasana" of "Katkaise hälytysääni"
    void ctrlOrAltPressed();
    // The screen could not be sealed: back to the settings state, alarm off.
    void lockRefused();
    // The control panel's "open the settings page".
    void openSettingsPage();
    // The log from the icon, the "Asetukset" label or the menu; its "&Sulje".
    void openLog();
    void closeLog();
    void showPhoneBox();
    void hidePhoneBox();
    void showNoteEditor();
    void hideNoteEditor();
    // F1: the message note's topic while its editor shows.
    QString helpKeyword() const;

private:
    void change(std::initializer_list<Part> show, std::initializer_list<Part> hide);
    void alarm(bool on);
    // A wrong unlock or settings-page password: dial, the log, a line, the message.
    void wrongPassword();

    LockerActions& m_actions;
    Parts m_parts;
    QString m_password;
    bool m_alarm = false;
};

} // namespace arkivo::locker
