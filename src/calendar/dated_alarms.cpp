/*
 * Keeps thirty dated alarm slots, each with a date, a text, a switch, a red flag, an
 * unreadable-date text and a one-second day-watch timer, and writes changes through to an
 * AlarmStore. load fills the slots from the store and then turns on the stored switches through
 * setSwitch. setSwitch stores the date and the switch and, when the day has come, calls dayCheck.
 * dayCheck stops the watch and, for a slot that is on, calls fire. fire emits firing, switches the
 * slot off through setSwitch, and marks the slot red. Every state change emits slotChanged for the
 * page to repaint.
 */
#include "calendar/dated_alarms.h"

#include "common/finnish_format.h"

#include <QTimer>

namespace arkivo::calendar {

// For example, slot 17 gives "18 " and slot 4 gives "5".
QString switchCaption(int slot) {
    const int n = slot + 1;
    const bool trailingBlank = n == 1 || n == 18 || n == 19 || n == 24;
    return QString::number(n) + (trailingBlank ? QStringLiteral(" ") : QString());
}

QString storedAlarmText(const QString& text) {
    qsizetype start = 0, end = text.size();
    // Every character at or below 0x20 counts as blank, so "  hi\r\n" is stored as "hi" and an
    // all-blank text is stored empty.
    while (start < end && text.at(start).unicode() <= 0x20)
        ++start;
    while (end > start && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(start, end - start);
}

DatedAlarms::DatedAlarms(AlarmStore& store, std::function<QDate()> today, QObject* parent)
    : QObject(parent), m_store(store), m_today(std::move(today)) {
    // Every slot starts dated today, so a slot with no stored date keeps today's date after load.
    const QDate now = m_today();
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = m_slots[i];
        slot.date = now;
        slot.watch = new QTimer(this);
        slot.watch->setObjectName(QStringLiteral("Ajastin%1").arg(i));
        slot.watch->setInterval(1000);
        connect(slot.watch, &QTimer::timeout, this, [this, i] { dayCheck(i); });
    }
}

bool DatedAlarms::isWatching(int slot) const {
    return m_slots[slot].watch->isActive();
}

void DatedAlarms::load() {
    for (int i = 0; i < kSlots; ++i)
        m_slots[i].text = m_store.text(i);
    for (int i = 0; i < kSlots; ++i) {
        const QString stored = m_store.date(i);
        if (stored.isEmpty())
            continue;
        // A date that no longer reads (a changed date format, a hand-edited
        // value) is kept as stored and never fires on a guessed day.
        if (const std::optional<QDate> date = fi::parseShortDate(stored.trimmed()))
            m_slots[i].date = *date;
        else
            m_slots[i].unreadable = stored;
    }
    const QDate today = m_today();
    for (int i = 0; i < kSlots; ++i) {
        // The switches are all still off at this point, so a due slot only has its watch stopped
        // here and nothing fires before the switches are loaded.
        if (m_slots[i].date <= today)
            dayCheck(i);
        emit slotChanged(i);
    }
    // m_loaded is set before the stored switches are turned on, so isLoaded is already true while
    // setSwitch runs for them.
    m_loaded = true;
    for (int i = 0; i < kSlots; ++i)
        if (m_store.isOn(i))
            setSwitch(i, true);
}

void DatedAlarms::storeDate(int slot) {
    if (!m_slots[slot].unreadable.isEmpty())
        return; // the stored text stays until the user gives a date
    m_store.setDate(slot, fi::shortDate(m_slots[slot].date));
    // The watch runs only for a later date; a slot dated today or earlier is checked directly by
    // setSwitch or load.
    if (m_slots[slot].date > m_today())
        m_slots[slot].watch->start();
}

void DatedAlarms::setDate(int slot, const QDate& date) {
    // An invalid date is ignored, keeping the slot's current date and any unreadable text.
    if (!date.isValid())
        return;
    m_slots[slot].date = date;
    m_slots[slot].unreadable.clear();
    storeDate(slot);
    emit slotChanged(slot);
}

void DatedAlarms::setText(int slot, const QString& text) {
    m_slots[slot].text = text;
    m_slots[slot].red = false;
    m_store.setText(slot, storedAlarmText(text));
    emit slotChanged(slot);
}

void DatedAlarms::setSwitch(int slot, bool on) {
    m_slots[slot].on = on;
    // The date is stored on every switch change, so a date shown but not yet stored, such as today
    // set by showTodayOnIdleSlots, is saved here.
    storeDate(slot);
    m_store.setOn(slot, on);
    emit slotChanged(slot);
    emit switchChanged(slot);
    // When fire switches a due slot off, it calls back into this method, and dayCheck then returns
    // without firing because the slot is now off.
    if (m_today() >= m_slots[slot].date)
        dayCheck(slot);
}

void DatedAlarms::dayCheck(int slot) {
    // A slot with an unreadable date never fires, even when it is on.
    if (m_today() < m_slots[slot].date || !m_slots[slot].unreadable.isEmpty())
        return;
    m_slots[slot].watch->stop();
    if (m_slots[slot].on)
        fire(slot);
}

void DatedAlarms::fire(int slot) {
    // The window, the pop-up and the tune first; the slot goes off after them.
    emit firing(slot);
    setSwitch(slot, false);
    // Red is set after setSwitch, so the final slotChanged paints the fired slot red.
    m_slots[slot].red = true;
    emit slotChanged(slot);
}

void DatedAlarms::showTodayOnIdleSlots() {
    const QDate today = m_today();
    for (int i = 0; i < kSlots; ++i)
        if (!m_slots[i].on && m_slots[i].date != today) {
            m_slots[i].date = today;
            emit slotChanged(i);
        }
}

} // namespace arkivo::calendar
