/*
 * Builds a control panel for each test and gives it tool windows. Most tools are named plain
 * widgets, two are a real TKello and TLukitsin, and euro calculators come from a factory that
 * counts them in eurosMade. The fixture owns the panel through a unique_ptr, keeps the tool
 * windows it made in made, and holds the test doubles in services. Calling makePanel again
 * replaces the panel but keeps the earlier tool windows until TearDown.
 */
#pragma once

#include "alarms/kello.h"
#include "app/control_panel.h"
#include "fakes.h"
#include "locker/lukitsin.h"
#include "qt_application.h"

#include <gtest/gtest.h>

#include <memory>

namespace arkivo::test {

// A control panel over test doubles, with plain windows for the tools it shows
// (the real locker, whose entry points the panel calls).
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }
    // The panel is destroyed first, while the tool windows it was given still exist; the windows
    // are deleted after it.
    void TearDown() override {
        panel.reset();
        for (QWidget* w : made)
            delete w;
    }

    TForm1& makePanel() {
        panel = std::make_unique<TForm1>();
        auto tool = [this](const char* name) {
            auto* w = new QWidget;
            w->setObjectName(QString::fromLatin1(name));
            made << w;
            return w;
        };
        app::ToolWindows tools;
        tools.note1 = tool("Muistilappua");
        tools.note2 = tool("Muistilappub");
        auto* kello = new TKello;
        made << kello;
        tools.alarmClock = kello;
        tools.calendar = tool("KalenteriAlarm");
        tools.tape = tool("Nauhalaskukone");
        tools.timeCheck = tool("TimeForm");
        auto* locker = new TLukitsin;
        made << locker;
        tools.locker = locker;
        tools.settings = tool("Form3");
        tools.reminder = tool("Muistuttaja");
        tools.makeEuro = [this] {
            ++eurosMade;
            return new QWidget;
        };
        panel->setTools(tools);
        return *panel;
    }

    TestServices services;
    std::unique_ptr<TForm1> panel;
    QList<QWidget*> made;
    int eurosMade = 0;
};

} // namespace arkivo::test
