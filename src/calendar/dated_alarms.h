#pragma once

#include <QDate>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QTimer;

namespace arkivo::calendar {

// Where the slots' texts, dates and switches are kept (the registry in the
// program, memory in tests). Dates are short date texts ("5.4.2026").
class AlarmStore {
public:
    virtual ~AlarmStore() = default;
    virtual QString text(int slot) const = 0;
    virtual void setText(int slot, const QString& text) = 0;
    virtual QString date(int slot) const = 0;
    virtual void setDate(int slot, const QString& date) = 0;
    virtual bool isOn(int slot) const = 0;
    virtual void setOn(int slot, bool on) = 0;
};

// The thirty dated alarms. A slot has a date, a text and a switch; when the
// calendar day of a switched-on slot arrives (the time of day plays no part)
// it fires: firing() is emitted for the window to come up, show the pop-up
// and play the tune, and then the slot switches itself off and its text
// turns red. A slot waiting for a later date runs its day watch, a
// one-second timer. It holds no widgets: the alarm page shows the slots and
// forwards the user's changes.
class DatedAlarms : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlots = 30;

    DatedAlarms(AlarmStore& store, std::function<QDate()> today, QObject* parent = nullptr);

    // Program start: texts and dates from the store, then the switches; an
    // armed slot dated today or earlier fires, a later one starts its day
    // watch. A stored date that does not read as a date stays in the store as
    // it was and the slot never fires (it shows today until the user gives it
    // a date: unreadableDate() names the text); the other slots load as usual.
    void load();
    bool isLoaded() const { return m_loaded; }

    QDate date(int slot) const { return m_slots[slot].date; }
    QString text(int slot) const { return m_slots[slot].text; }
    bool isOn(int slot) const { return m_slots[slot].on; }
    bool isRed(int slot) const { return m_slots[slot].red; }
    // The stored date text that could not be read ("31.13.2026"); empty once the slot has a date.
    QString unreadableDate(int slot) const { return m_slots[slot].unreadable; }
    bool isWatching(int slot) const;

    // The user's changes.
    void setDate(int slot, const QDate& date);   // stored; a later date starts the day watch
    void setText(int slot, const QString& text); // stored without surrounding blanks; black again
    // The switch, by the user or by the program: the date and the switch are
    // stored, and a slot dated today or earlier is checked at once (and fires when on).
    void setSwitch(int slot, bool on);
    // A tick of the day watch.
    void dayCheck(int slot);
    // The calendar became active: every slot that is off shows today (not stored until it changes).
    void showTodayOnIdleSlots();

signals:
    void slotChanged(int slot);
    void switchChanged(int slot);
    void firing(int slot);

private:
    struct Slot {
        QDate date;
        QString text;
        bool on = false;
        bool red = false;
        QString unreadable; // the stored date text that did not read
        QTimer* watch = nullptr;
    };
    void storeDate(int slot);
    void fire(int slot);

    AlarmStore& m_store;
    std::function<QDate()> m_today;
    std::array<Slot, kSlots> m_slots;
    bool m_loaded = false;
};

// "1 ", "2" … "17", "18 ", "19 ", "20" … "23", "24 ", "25" … "30": the captions of the switches.
QString switchCaption(int slot);
// A slot text as stored: leading and trailing blanks and control characters removed.
QString storedAlarmText(const QString& text);

} // namespace arkivo::calendar
