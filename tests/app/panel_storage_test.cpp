// What the panel keeps in the registry, and that a second start takes it back.

#include "panel_fixture.h"

#include "controls/bevel_panel.h"
#include "controls/state_controls.h"
#include "settings/form_storage.h"
#include "sound/nuotit.h"

#include <QLineEdit>
#include <QTest>

using namespace arkivo;
using arkivo::test::PanelTest;

namespace {
// Registry key that holds the panel's window state: the first test reads back what save() wrote
// here, and the other tests write values here before makePanel so the panel starts from them.
const QString kKoko = QStringLiteral("Software\\Arkivo\\WindowState\\Paneeli\\Koko");
}

// The first panel lives only inside this block and is closed before the reads, so every check
// below sees just what storage()->save() wrote and not the live panel.
TEST_F(PanelTest, StoresItsStateUnderKokoAndTakesItBack) {
    {
        TForm1& panel = makePanel();
        // Layout 3, two timer ticks and the ChimeSound2 mark are set before saving; each of these
        // is checked again after the second makePanel.
        panel.applyLayout(3);
        panel.Timer1Timer();
        panel.Timer1Timer();
        panel.setMarkChecked(PanelMark::ChimeSound2, true);
        panel.storage()->save();
        panel.close();
    }
    // Names are matched case-insensitively, so this loop proves only that each value name exists
    // under kKoko, in any case; it does not check the values.
    const QStringList names = services.registry.valueNames(kKoko);
    for (const char* name : {"Panel1_Left",
                             "Panel1_Width",
                             "Panel1_Caption",
                             "Timer1_Enabled",
                             "Timer6_Enabled",
                             "Timer6_Interval",
                             "TrackBar1_Position",
                             "Oletus1_Checked",
                             "Oletuslyhennettyn1_Checked",
                             "ML1ML2klopvmklokallas1_Checked",
                             "ml1klopvmklocdkallas1_Checked",
                             "klopvmklokallas1_Checked",
                             "pvmklokallaseinimerkkej1_Checked",
                             "pvmklocdkallas1_Checked",
                             "pvmklokaleinimerkkej1_Checked",
                             "pvmklocdlaseinimerkkej1_Checked",
                             "pvmklo2_Checked",
                             "CheckMuistuttaja_Checked",
                             "Lukitaan_Checked",
                             "Muistilappu21_Visible",
                             "Image6_Visible",
                             "Image6_Width",
                             "ProLabel1_FontName",
                             "ProLabel1_HighlightColor",
                             "ProClockLabel1_Format",
                             "RxTrayIcon3_Active",
                             "EditReg_Text",
                             "Edit7_Text",
                             "NormPos"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name), Qt::CaseInsensitive)) << name;
    // Checked states are stored as the strings "True" and "False", not as numbers.
    EXPECT_EQ(services.registry.readString(kKoko, QStringLiteral("ML1ML2klopvmklokallas1_Checked")),
              QStringLiteral("True"));
    EXPECT_EQ(services.registry.readString(kKoko, QStringLiteral("Oletus1_Checked")), QStringLiteral("False"));
    EXPECT_EQ(services.registry.readString(kKoko, QStringLiteral("ProClockLabel1_Format")),
              QStringLiteral("ddddd  tt"));
    // Two ticks of the animation had run: it goes on at the next start.
    EXPECT_EQ(services.registry.readString(kKoko, QStringLiteral("Timer1_Enabled")), QStringLiteral("True"));

    // A second makePanel over the same services.registry acts as a restart: the layout number and
    // the mark come back from the stored values.
    TForm1& again = makePanel();
    EXPECT_EQ(again.currentLayout(), 3);
    EXPECT_TRUE(again.markChecked(PanelMark::ChimeSound2));
    again.show(); // the show sets the bar's width from the layout
    // The width 566 holds only after show(); before it the stored layout is known but not yet
    // applied to the bar.
    EXPECT_EQ(again.width(), 566);
    // Panel1's x after the restart matches the stored Panel1_Left, read as an integer.
    EXPECT_EQ(again.part<controls::BevelPanel>(QStringLiteral("Panel1"))->x(),
              services.registry.readString(kKoko, QStringLiteral("Panel1_Left")).toInt());
}

TEST_F(PanelTest, StartWithWindowsEntryFollowsEditReg) {
    const QString run = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    // The stored field text is written before the panel exists, so the Run entry checked below can
    // only come from loading it.
    services.registry.setValue(kKoko, QStringLiteral("EditReg_Text"), QStringLiteral("/usr/bin/arkivo"));
    makePanel();
    // Loading the stored path writes the entry again.
    EXPECT_EQ(services.registry.readString(run, QStringLiteral("EditReg_Text")), QStringLiteral("/usr/bin/arkivo"));
    // panel is the fixture's owning pointer here, since makePanel's reference is not kept;
    // destroying it with an empty field must remove the Run value, not leave it as an empty
    // string, hence has_value().
    panel->part<QLineEdit>(QStringLiteral("EditReg"))->setText(QString());
    panel.reset();
    EXPECT_FALSE(services.registry.value(run, QStringLiteral("EditReg_Text")).has_value());
}

// A restore from minimised runs the activation only; a hide and a show keep
// what the run changed (the tray's hide, for one).
TEST_F(PanelTest, RestoreIsNoShowAndAHideKeepsTheRunsChanges) {
    // The stored slider position 500 is overwritten later: after the hide it reads 1000, which
    // shows the hide stored what the run changed and not the preset.
    services.registry.setValue(kKoko, QStringLiteral("TrackBar1_Position"), QStringLiteral("500"));
    services.registry.setValue(kKoko, QStringLiteral("NormPos"), QStringLiteral("10,10,601,38"));
    TForm1& panel = makePanel();
    panel.part<controls::CheckBox>(QStringLiteral("CheckMuistuttaja"))->setChecked(true);
    sound::SetNamedTune(QStringLiteral("Voice"), QStringLiteral("O4N4C8"));
    panel.show(); // a repeating reminder: the show plays "Voice"
    // Counting the tones played up to the first show lets later checks tell whether another show
    // ran.
    const size_t tunesAtShow = services.tone.tones().size();
    ASSERT_GT(tunesAtShow, 0u);
    panel.move(300, 300);
    QTest::keyClick(&panel, '0'); // silence

    // Minimise and restore must keep the moved position and the silence, and must play no more
    // tones.
    panel.showMinimized();
    panel.showNormal();
    EXPECT_EQ(panel.pos(), QPoint(300, 300));
    EXPECT_EQ(sound::GetWaveVolume(), 0);
    EXPECT_EQ(services.tone.tones().size(), tunesAtShow); // no second show

    panel.hide(); // as the tray's hide does
    EXPECT_EQ(services.registry.readString(kKoko, QStringLiteral("TrackBar1_Position")), QStringLiteral("1000"));
    panel.show();
    EXPECT_EQ(panel.pos(), QPoint(300, 300));
    EXPECT_EQ(sound::GetWaveVolume(), 0);
    EXPECT_GT(services.tone.tones().size(), tunesAtShow); // a real show replays the reminder
    // Clears the "Voice" tune set at the start of the test, so it is not carried into later tests.
    sound::SetNamedTune(QStringLiteral("Voice"), QString());
}
