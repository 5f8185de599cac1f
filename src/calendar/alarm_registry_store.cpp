/*
 * Stores each alarm slot's text, date and on/off switch in the platform registry, under value
 * names built from a fixed prefix and the slot number. Slot 3's text, for example, is "Teksti3".
 * Text and date share one key; the switches sit under a sub-key in a named section.
 */
#include "calendar/alarm_registry_store.h"

#include "platform/registry_store.h"
#include "platform/services.h"

namespace arkivo::calendar {

namespace {
const QString kKey = QStringLiteral("Software\\Arkivo\\Kalenteri");
const QString kSwitchKey = QStringLiteral("Software\\Arkivo\\Kalenteri\\Hälytykset");
const QString kSwitchSection = QStringLiteral("Hälytys päällä");

// Slot is not range-checked: any integer gives a name, and -1 gives "Teksti-1".
QString name(const char* prefix, int slot) {
    return QString::fromUtf8(prefix) + QString::number(slot);
}
} // namespace

QString AlarmRegistryStore::text(int slot) const {
    return platform::registry().readString(kKey, name("Teksti", slot));
}

void AlarmRegistryStore::setText(int slot, const QString& text) {
    platform::registry().writeString(kKey, name("Teksti", slot), text);
}

QString AlarmRegistryStore::date(int slot) const {
    return platform::registry().readString(kKey, name("HälyAika", slot));
}

void AlarmRegistryStore::setDate(int slot, const QString& date) {
    platform::registry().writeString(kKey, name("HälyAika", slot), date);
}

bool AlarmRegistryStore::isOn(int slot) const {
    return platform::registry().readBool(kSwitchKey, kSwitchSection, name("Häly", slot));
}

void AlarmRegistryStore::setOn(int slot, bool on) {
    platform::registry().writeBool(kSwitchKey, kSwitchSection, name("Häly", slot), on);
}

} // namespace arkivo::calendar
