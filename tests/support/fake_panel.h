#pragma once

#include "settings/panel_link.h"

#include <QSet>
#include <QStringList>

namespace arkivo::test {

// The control panel as the tools see it: marks to set, indicators and handle
// colour changes recorded, a background picture to hand out. Installs itself
// for its lifetime.
class FakePanel final : public PanelLink {
public:
    FakePanel() { setPanelLink(this); }
    ~FakePanel() override { setPanelLink(nullptr); }

    bool markChecked(PanelMark mark) const override { return marks.contains(markName(mark)); }
    void setMarkChecked(PanelMark mark, bool on) override {
        if (on)
            marks.insert(markName(mark));
        else
            marks.remove(markName(mark));
    }
    void setAlarmIndicator(AlarmIndicator indicator, bool visible) override {
        indicators << QStringLiteral("Image%1:%2").arg(int(indicator)).arg(visible ? 1 : 0);
    }
    void setHandleGrey() override { ++greys; }
    void setHandleNavy() override { ++navies; }
    QPixmap backgroundPicture() const override { return picture; }
    QWidget* panelWindow() const override { return nullptr; }
    bool reminderActive() const override { return reminderOn; }
    void setReminderActive(bool on) override { reminderOn = on; }
    void startReminderTimer(int ms) override {
        if (ms > 0)
            reminderInterval = ms;
        reminderRunning = true;
    }
    void stopReminderTimer() override { reminderRunning = false; }
    void setClockCovered(bool covered) override { clockCovered = covered; }

    QSet<QString> marks;
    QStringList indicators;
    QPixmap picture;
    int greys = 0;
    int navies = 0;
    // The reminder's timer (`Timer6`: one minute until set) and flag.
    int reminderInterval = 60000;
    bool reminderRunning = false;
    bool reminderOn = false;
    bool clockCovered = false;
};

} // namespace arkivo::test
