#pragma once

#include "calendar/dated_alarms.h"

namespace arkivo::calendar {

// The slots in the registry: "Teksti<i>" and "HälyAika<i>" under
// "Software\Arkivo\Kalenteri", the switches "Häly<i>" in the section
// "Hälytys päällä" of "Software\Arkivo\Kalenteri\Hälytykset".
class AlarmRegistryStore final : public AlarmStore {
public:
    QString text(int slot) const override;
    void setText(int slot, const QString& text) override;
    QString date(int slot) const override;
    void setDate(int slot, const QString& date) override;
    bool isOn(int slot) const override;
    void setOn(int slot, bool on) override;
};

} // namespace arkivo::calendar
