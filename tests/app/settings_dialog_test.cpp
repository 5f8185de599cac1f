// The settings dialog over a real control panel: every click takes effect on the panel at once.

#include "panel_fixture.h"

#include "controls/image_box.h"
#include "controls/mark_action.h"
#include "controls/shadow_label.h"
#include "controls/speed_button.h"
#include "settings/form_storage.h"
#include "settings/menu_items.h"
#include "settings/settings_dialog.h"
#include "sound/nuotit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace arkivo;

namespace {

// Autostart key: its EditReg_Text value holds the path used at session start, and after switching
// off it reads as an empty string.
const QString kRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");

// Fixture that puts the settings dialog TForm3 over the base fixture's panel; the dialog is owned
// here and the panel by PanelTest.
class SettingsTest : public test::PanelTest {
protected:
    TForm3& makeBoth() {
        dialog.reset(); // the dialog goes before the panel it shapes
        TForm1& p = makePanel();
        dialog = std::make_unique<TForm3>(&p);
        // tools() hands back a copy, so the settings pointer has to be written back with setTools
        // before the panel can reach this dialog.
        app::ToolWindows tools = p.tools();
        tools.settings = dialog.get();
        p.setTools(tools);
        return *dialog;
    }
    // Both windows closed and made again over the same store, as at a restart.
    TForm3& restart() {
        // The dialog is closed and dropped before the panel's storage is saved, and only then are
        // both made again, so the new pair loads exactly what was stored.
        dialog->close();
        dialog.reset();
        panel->storage()->save();
        return makeBoth();
    }
    void TearDown() override {
        // The dialog is destroyed before the base teardown removes the panel, the same order
        // makeBoth keeps.
        dialog.reset();
        PanelTest::TearDown();
    }
    // Each helper finds a dialog child by type and object name; the tests use the result without a
    // null check, so a wrong name makes the test crash rather than fail.
    QRadioButton* radio(const char* name) { return dialog->findChild<QRadioButton*>(QString::fromLatin1(name)); }
    QCheckBox* box(const char* name) { return dialog->findChild<QCheckBox*>(QString::fromLatin1(name)); }
    QLineEdit* edit(const char* name) { return dialog->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) { return dialog->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // A path typed or pasted into a field and taken with Enter.
    void enter(const char* name, const QString& text) {
        edit(name)->setText(text);
        // Setting the text alone loads nothing; the Return key is what makes the dialog take the
        // path.
        QTest::keyClick(edit(name), Qt::Key_Return);
    }
    // Visibility of the panel's menu item of that name; the item must exist, which the test over
    // every menu item checks first.
    bool itemVisible(const char* name) { return panel->mark(QString::fromLatin1(name))->isVisible(); }

    std::unique_ptr<TForm3> dialog;
};

TEST_F(SettingsTest, ALayoutChangesThePanelAtOnceAndComesBackAfterARestart) {
    makeBoth();
    // 591 is the first-run width; choosing Koko5 changes the width, the checked marks and which
    // items are visible at once, with no restart.
    EXPECT_EQ(panel->width(), 591);
    radio("Koko5")->click();
    EXPECT_EQ(panel->width(), 516);
    EXPECT_TRUE(panel->markChecked(QStringLiteral("klopvmklokallas1")));
    EXPECT_FALSE(itemVisible("Muistilappu11"));
    EXPECT_TRUE(itemVisible("Hertyskello1"));

    restart();
    // After the restart the layout's width is applied only by show(), as in the storage test, so
    // the panel is shown before the check.
    panel->show();
    EXPECT_EQ(panel->width(), 516);
    EXPECT_TRUE(radio("Koko5")->isChecked());
}

TEST_F(SettingsTest, ShowingUnchecksTheBoxesOfToolsTheLayoutLeavesOut) {
    // Each case gives a layout, the tool boxes that showing the dialog must uncheck, and the boxes
    // it must leave checked.
    struct Case {
        int layout;
        QStringList unchecked;
        QStringList kept;
    };
    const Case cases[] = {
        {8, {"CheckBox42", "CheckBox43", "CheckBox44", "CheckBox37", "CheckBox38", "CheckBox39"}, {"CheckBox41"}},
        {9, {"CheckBox42", "CheckBox43", "CheckBox44", "CheckBox41"}, {"CheckBox37", "CheckBox38", "CheckBox39"}},
        {1, {}, {"CheckBox41", "CheckBox42", "CheckBox37"}},
    };
    for (const Case& c : cases) {
        // The dialog goes before the panel here too, and deleting the Software\Arkivo key stops
        // one case's stored choices from reaching the next.
        dialog.reset();
        panel.reset();
        services.registry.deleteKey(QStringLiteral("Software\\Arkivo")); // each layout from a first run
        makeBoth();
        panel->applyLayout(c.layout);
        // The boxes are unchecked when the dialog is shown, not by applyLayout; the dialog is
        // hidden at the end so the next case shows it again.
        dialog->show();
        for (const QString& name : c.unchecked)
            EXPECT_FALSE(box(name.toLatin1().constData())->isChecked()) << c.layout << " " << name.toStdString();
        for (const QString& name : c.kept)
            EXPECT_TRUE(box(name.toLatin1().constData())->isChecked()) << c.layout << " " << name.toStdString();
        dialog->hide();
    }
}

TEST_F(SettingsTest, MenuBoxesGovernTheirItemsOnly) {
    makeBoth();
    // Clicking a menu box toggles only its own item: the neighbouring items Sulje1 and Piilota2
    // stay visible.
    box("CheckBox49")->click(); // "AV - Pienennä "
    EXPECT_FALSE(itemVisible("Pienenn1"));
    EXPECT_TRUE(itemVisible("Sulje1"));
    EXPECT_TRUE(itemVisible("Piilota2"));
    box("CheckBox52")->click(); // the last "-viiva-": N19, hidden at first
    EXPECT_TRUE(itemVisible("N19"));
    box("CheckBox52")->click();
    EXPECT_FALSE(itemVisible("N19"));
    // A layout that keeps a tool shows its item only when its box is checked.
    box("CheckBox41")->click(); // "AV - Kalenteri"
    // With the calendar box cleared by the first click, layout 8 hides ArkivoKalenteri1; once it
    // is checked again, layout 2 shows it.
    radio("Koko8")->click();
    EXPECT_FALSE(itemVisible("ArkivoKalenteri1"));
    box("CheckBox41")->click();
    radio("Koko2")->click();
    EXPECT_TRUE(itemVisible("ArkivoKalenteri1"));
}

// The dialog and the panel share the menu items through one enum: every item
// has one name of its own, one box on the menu page, and its box reaches the
// panel's item of that name.
TEST_F(SettingsTest, EveryMenuItemHasOneNameOneBoxAndReachesThePanelItem) {
    makeBoth();
    QSet<QString> names;
    // Walks every index from 0 to kMenuItemCount - 1 through the shared enum and takes its name
    // from menuItemName.
    for (int i = 0; i < arkivo::kMenuItemCount; ++i) {
        const auto item = arkivo::MenuItem(i);
        const QString name = arkivo::menuItemName(item);
        SCOPED_TRACE(i);
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(names.contains(name)) << "a second item of this name";
        names.insert(name);
        QList<QCheckBox*> boxes;
        // Boxes are matched by their "item" property equal to the index, not by object name, so a
        // box with the wrong property would show up here as zero or two boxes.
        for (QCheckBox* b : dialog->findChildren<QCheckBox*>())
            if (b->property("item").isValid() && b->property("item").toInt() == i)
                boxes << b;
        ASSERT_EQ(boxes.size(), 1);
        ASSERT_NE(panel->mark(name), nullptr);
        // Two clicks take each item through both states and leave it as it started, so later items
        // are tested against an unchanged panel.
        for (int click = 0; click < 2; ++click) {
            boxes[0]->click();
            EXPECT_EQ(panel->mark(name)->isVisible(), boxes[0]->isChecked());
        }
    }
    // 52 distinct names, one per menu item.
    EXPECT_EQ(names.size(), 52);
}

TEST_F(SettingsTest, AutomaticLockNeedsTheLockerAndTurnsOnTheStart) {
    makeBoth();
    // Removing the locker hides its menu item; asking for automatic locking after that shows the
    // message and sets both the dialog and the panel back to LukitaanEi.
    radio("LukitsijaPoista")->click();
    EXPECT_FALSE(itemVisible("AVNytnlukitus1"));
    radio("Lukitaan")->click();
    EXPECT_EQ(services.dialogs.messages().last(),
              QStringLiteral("Olet poistanut Näytönlukitsijan käytöstä - Et voi kytkeä nyt automaattista lukitusta!"));
    EXPECT_TRUE(radio("LukitaanEi")->isChecked());
    EXPECT_FALSE(panel->markChecked(QStringLiteral("Lukitaan")));
    EXPECT_TRUE(panel->markChecked(QStringLiteral("LukitaanEi")));

    // With the locker back, automatic locking is accepted, also selects Automatic, and writes the
    // application's own path to the Run key.
    radio("LukitsijaOta")->click();
    EXPECT_TRUE(itemVisible("AVNytnlukitus1"));
    radio("Lukitaan")->click();
    EXPECT_TRUE(radio("Lukitaan")->isChecked());
    EXPECT_TRUE(radio("Automatic")->isChecked());
    EXPECT_TRUE(panel->markChecked(QStringLiteral("Lukitaan")));
    EXPECT_EQ(services.registry.readString(kRunKey, QStringLiteral("EditReg_Text")),
              QCoreApplication::applicationFilePath());
}

TEST_F(SettingsTest, StartWithTheSessionWritesChangesAndRemovesTheAutostartEntry) {
    QTemporaryDir home;
    // The autostart directory is moved to a temporary directory, so the entry file arkivo.desktop
    // is created and removed there only.
    services.registry.setAutostartDir(home.path());
    const QString entry = QDir(home.path()).filePath(QStringLiteral("arkivo.desktop"));
    makeBoth();
    // Choosing Automatic writes the entry file at once, and its text contains the application's
    // path.
    radio("Automatic")->click();
    ASSERT_TRUE(QFile::exists(entry));
    QFile f(entry);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QCoreApplication::applicationFilePath()));
    f.close();
    // A changed path is written again; switching off removes the entry at
    // once (an entry with an empty "Exec=" would outlive a crash).
    panel->setStartEntry(QStringLiteral("/opt/arkivo/bin/arkivo"));
    EXPECT_EQ(services.registry.readString(kRunKey, QStringLiteral("EditReg_Text")),
              QStringLiteral("/opt/arkivo/bin/arkivo"));
    // AutomaticEi deletes the file and leaves an empty Run value; destroying the dialog and the
    // panel afterwards does not create the file again.
    radio("AutomaticEi")->click();
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_EQ(services.registry.readString(kRunKey, QStringLiteral("EditReg_Text")), QString());
    dialog.reset();
    panel.reset();
    EXPECT_FALSE(QFile::exists(entry));
}

// The panel on top never covers the settings dialog opened over its middle.
TEST_F(SettingsTest, ThePanelOnTopKeepsTheSettingsDialogAboveIt) {
    makeBoth();
    app::ToolWindows tools = panel->tools();
    // The panel asks this callback for the dialog's stay-on-top choice; nothing is applied until
    // the WindowActivate event is sent to the panel.
    tools.settingsChoices = [d = dialog.get()] {
        app::PanelChoices chosen;
        chosen.stayOnTop = d->stayOnTopChosen();
        return chosen;
    };
    panel->setTools(tools);
    dialog->show();
    radio("StayOnTop")->click();
    panel->show();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(panel.get(), &activate);
    // After the activation both windows carry the stay-on-top hint and the dialog is still
    // visible; with StayOnTopNo and a second activation, the dialog loses the hint.
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(dialog->isVisible());
    radio("StayOnTopNo")->click();
    QApplication::sendEvent(panel.get(), &activate);
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(SettingsTest, HourlyChimeChoices) {
    makeBoth();
    // Alarm60minIso checks AlarmIso on the panel, unchecks the hourly mark, and plays its tune
    // once at the click.
    radio("Alarm60minIso")->click();
    EXPECT_TRUE(panel->markChecked(QStringLiteral("AlarmIso")));
    EXPECT_FALSE(panel->markChecked(QStringLiteral("nimerkkitasatunnein1")));
    // Sound 2 plays the page's tune "O4N4C8": one quarter C.
    EXPECT_EQ(services.tone.tones(), (std::vector<std::pair<int, int>>{{262, 112}})); // an eighth, less its 1/8 rest
    // The recorded tones are cleared so that the count of 4 below comes only from the Alarm60min
    // click.
    services.tone.clear();
    radio("Alarm60min")->click();
    EXPECT_TRUE(panel->markChecked(QStringLiteral("nimerkkitasatunnein1")));
    EXPECT_EQ(services.tone.tones().size(), 4u); // four default beeps
    // Alarm60minEi moves the panel to Einimerkki1 and unchecks AlarmIso.
    radio("Alarm60minEi")->click();
    EXPECT_TRUE(panel->markChecked(QStringLiteral("Einimerkki1")));
    EXPECT_FALSE(panel->markChecked(QStringLiteral("AlarmIso")));
}

TEST_F(SettingsTest, TunesOnAFirstRunAndAfterEmptying) {
    makeBoth();
    // First-run tunes: Edit2 starts empty, and Edit4's text is also the "Kello" tune known to the
    // sound module.
    EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("O4N4TTCTCTCTETDTDTDTFTETETDTDTC1"));
    EXPECT_EQ(edit("Edit2")->text(), QString());
    EXPECT_EQ(edit("Edit3")->text(), QStringLiteral("O4N4C8"));
    EXPECT_EQ(edit("Edit4")->text(), QStringLiteral("O4N4TTC2D4E6F8G10A12B14"));
    EXPECT_EQ(sound::NamedTune(QStringLiteral("Kello")), QStringLiteral("O4N4TTC2D4E6F8G10A12B14"));

    // Tyhjenna empties the tunes and Oletus2 then restores only some of them: "Voice" stays empty
    // while "Hiiri" gets its default.
    button("Tyhjenna")->click();
    button("Oletus2")->click();
    EXPECT_EQ(sound::NamedTune(QStringLiteral("Voice")), QString());
    EXPECT_EQ(sound::NamedTune(QStringLiteral("Hiiri")), QStringLiteral("O2N4MLC2O6G32"));
    restart();
    // After the restart Edit1 is still empty: the emptied tune is stored and is not refilled with
    // the first-run default.
    EXPECT_EQ(edit("Edit1")->text(), QString()); // emptied stays empty
    // UkkoNooa stores under "Voice" the same text Edit1 held on a first run.
    button("UkkoNooa")->click();
    EXPECT_EQ(services.registry.readString(sound::kNamedTunesKey, QStringLiteral("Voice")),
              QStringLiteral("O4N4TTCTCTCTETDTDTDTFTETETDTDTC1"));
}

TEST_F(SettingsTest, ATuneWithANotationErrorShowsThePlayersMessageAndIsNotStored) {
    makeBoth();
    // A text that fails to parse changes neither the stored "Kello" nor the tune in use.
    edit("Edit4")->setText(QStringLiteral("O4N4MXC"));
    EXPECT_EQ(services.registry.readString(sound::kNamedTunesKey, QStringLiteral("Kello")),
              QStringLiteral("O4N4TTC2D4E6F8G10A12B14"));
    EXPECT_EQ(sound::NamedTune(QStringLiteral("Kello")), QStringLiteral("O4N4TTC2D4E6F8G10A12B14"));
    // The test button plays the field's text, and the player's error is shown as a message.
    button("Testaa4")->click();
    EXPECT_EQ(services.dialogs.messages().last(), QStringLiteral("Virhe nuotituksessa!"));
    // Surrounding spaces are trimmed: " O5C " is stored as "O5C".
    edit("Edit4")->setText(QStringLiteral(" O5C "));
    EXPECT_EQ(services.registry.readString(sound::kNamedTunesKey, QStringLiteral("Kello")), QStringLiteral("O5C"));
}

// Typed key by key, a tune passes through texts that play no note ("O", "O9"):
// none of them is stored; left with such a text, the field says so and goes
// back to the tune still stored.
TEST_F(SettingsTest, ATuneTypedKeyByKeyStoresOnlyPlayableTexts) {
    makeBoth();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    // F8 opens page 6, the tune page, since the function keys F2 to F8 map to pages 0 to 6.
    QTest::keyClick(dialog.get(), Qt::Key_F8);
    QLineEdit* field = edit("Edit4");
    const QString kello = QStringLiteral("O4N4TTC2D4E6F8G10A12B14");
    field->setFocus();
    // An empty field stores an empty "Kello", which reads back as an empty string.
    field->clear(); // an empty field is no tune
    EXPECT_EQ(services.registry.readString(sound::kNamedTunesKey, QStringLiteral("Kello")), QString());
    // "O5" alone is not stored; adding "C" makes "O5C", which is.
    QTest::keyClicks(field, QStringLiteral("O5"));
    EXPECT_EQ(services.registry.readString(sound::kNamedTunesKey, QStringLiteral("Kello")), QString());
    QTest::keyClicks(field, QStringLiteral("C"));
    EXPECT_EQ(services.registry.readString(sound::kNamedTunesKey, QStringLiteral("Kello")), QStringLiteral("O5C"));

    field->setText(kello);
    // All the text is selected, so the typed "O9" replaces the whole tune; the stored tune stays
    // kello.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("O9"));
    EXPECT_EQ(services.registry.readString(sound::kNamedTunesKey, QStringLiteral("Kello")), kello);
    // Leaving the field with the unplayable "O9" shows the error and puts the stored tune back in
    // the field.
    button("Testaa4")->setFocus(); // leaving the field
    EXPECT_EQ(services.dialogs.messages().last(), QStringLiteral("Virhe nuotituksessa!"));
    EXPECT_EQ(field->text(), kello);
    EXPECT_EQ(sound::NamedTune(QStringLiteral("Kello")), kello);

    field->setFocus();
    // Return on a text that plays but holds no note raises the second message of the test and
    // again restores the field.
    field->setText(QStringLiteral("T4 N8")); // plays, but no note
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(services.dialogs.messages().size(), 2);
    EXPECT_EQ(field->text(), kello);
    // The restart shows that the unplayable texts never reached the registry.
    restart();
    EXPECT_EQ(edit("Edit4")->text(), kello);
}

TEST_F(SettingsTest, OwnBackgroundPicturesAndTheirFallbacks) {
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("oma.png"));
    // A 40 by 28 red picture in a temporary directory; its pixel colour later proves which picture
    // the panel draws.
    QPixmap pixels(40, 28);
    pixels.fill(Qt::red);
    ASSERT_TRUE(pixels.save(picture));
    makeBoth();
    auto* own = panel->part<controls::ImageBox>(QStringLiteral("Image2"));
    auto* gold = panel->part<controls::ImageBox>(QStringLiteral("Image6"));

    // OmaTausta with no file chosen shows the message and falls back to the gold background, Kulta
    // and Image6.
    radio("OmaTausta")->click(); // no picture chosen yet
    EXPECT_TRUE(services.dialogs.messages().last().startsWith(QStringLiteral("Et ole valinnut omaa taustakuvaa")));
    EXPECT_TRUE(radio("Kulta")->isChecked());
    EXPECT_TRUE(gold->isShownFlag());

    // The queued file name answers the browse dialog; the file does not exist.
    services.dialogs.fileNames.push_back(dir.filePath(QStringLiteral("puuttuu.gif")));
    button("SelaaTausta")->click();
    // The browse dialog offers every picture the panel shows first, then gif and bmp.
    const QString filter = services.dialogs.log.last().section(QStringLiteral(" | "), 1);
    EXPECT_TRUE(filter.startsWith(QStringLiteral("Kaikki kuvat ("))) << filter.toStdString();
    for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.gif", "*.bmp"})
        EXPECT_TRUE(filter.section(QStringLiteral(";;"), 0, 0).contains(QLatin1String(pattern))) << pattern;
    EXPECT_TRUE(filter.endsWith(QStringLiteral(";;gif-tiedosto (*.gif);;bmp-tiedosto (*.bmp)")));
    // The missing file's path stays in the field, but nothing loads: gold stays shown and the own
    // picture stays hidden.
    EXPECT_EQ(edit("TaustaFileEdit")->text(), dir.filePath(QStringLiteral("puuttuu.gif"))); // kept as typed
    EXPECT_TRUE(gold->isShownFlag());
    EXPECT_FALSE(own->isShownFlag());

    // With a real file, Enter shows Image2, hides the gold one, draws the red picture, and stores
    // the path as TaustaFileName under the same key as the tunes.
    enter("TaustaFileEdit", picture);
    EXPECT_TRUE(own->isShownFlag());
    EXPECT_FALSE(gold->isShownFlag());
    EXPECT_EQ(panel->backgroundPicture().toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(services.registry.readString(sound::kNamedTunesKey, QStringLiteral("TaustaFileName")), picture);

    // Puu switches the background to Image8 and hides the own picture.
    radio("Puu")->click();
    EXPECT_TRUE(panel->part<controls::ImageBox>(QStringLiteral("Image8"))->isShownFlag());
    EXPECT_FALSE(own->isShownFlag());
}

TEST_F(SettingsTest, GlyphPathsLoadOrKeepTheOldGlyph) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ml1.bmp"));
    // A 16 by 16 green BMP to load as the glyph of Muistilappu1.
    QPixmap pixels(16, 16);
    pixels.fill(Qt::green);
    ASSERT_TRUE(pixels.save(file, "BMP"));
    makeBoth();
    auto* note1 = panel->part<controls::SpeedButton>(QStringLiteral("Muistilappu1"));
    // The loaded path is also copied into the panel's own Edit1 field.
    enter("EditML1", file);
    EXPECT_EQ(note1->glyph().toImage().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(panel->part<QLineEdit>(QStringLiteral("Edit1"))->text(), file);

    // An empty path logs an entry that starts with "error:", and leaves both the glyph and the
    // panel's path as they were.
    enter("EditML1", QString()); // an error, and the panel keeps its glyph and path
    EXPECT_TRUE(services.dialogs.log.last().startsWith(QStringLiteral("error:")));
    EXPECT_EQ(note1->glyph().toImage().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(panel->part<QLineEdit>(QStringLiteral("Edit1"))->text(), file);
}

// Typing a path key by key loads nothing until Enter or leaving the field:
// no error box at the first "/", no beep at every key.
TEST_F(SettingsTest, PathsTypedKeyByKeyAreTakenOnEnterOrLeaving) {
    QTemporaryDir dir;
    const QString glyph = dir.filePath(QStringLiteral("ml1.bmp"));
    QPixmap pixels(16, 16);
    pixels.fill(Qt::green);
    ASSERT_TRUE(pixels.save(glyph, "BMP"));
    const QString picture = dir.filePath(QStringLiteral("oma.png"));
    pixels.fill(Qt::red);
    ASSERT_TRUE(pixels.save(picture));
    makeBoth();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());

    // F7 opens page 5, where the glyph paths are.
    QTest::keyClick(dialog.get(), Qt::Key_F7);
    edit("EditML1")->setFocus();
    QTest::keyClicks(edit("EditML1"), glyph);
    // Typing the whole path key by key logs nothing, and Return then loads the glyph without any
    // log entry.
    EXPECT_EQ(services.dialogs.log, QStringList());
    QTest::keyClick(edit("EditML1"), Qt::Key_Return);
    EXPECT_EQ(services.dialogs.log, QStringList());
    EXPECT_EQ(panel->part<controls::SpeedButton>(QStringLiteral("Muistilappu1"))->glyph().toImage().pixelColor(0, 0),
              QColor(Qt::green));

    // F5 opens page 3; the test enables the background path field directly before typing into it.
    QTest::keyClick(dialog.get(), Qt::Key_F5);
    edit("TaustaFileEdit")->setEnabled(true);
    edit("TaustaFileEdit")->setFocus();
    QTest::keyClicks(edit("TaustaFileEdit"), picture);
    // No tone is recorded while typing, and none when leaving the field either.
    EXPECT_EQ(services.tone.tones(), (std::vector<std::pair<int, int>>{})); // no beeps
    EXPECT_FALSE(panel->part<controls::ImageBox>(QStringLiteral("Image2"))->isShownFlag());
    radio("Puu")->setFocus(); // leaving the field takes the path
    EXPECT_TRUE(panel->part<controls::ImageBox>(QStringLiteral("Image2"))->isShownFlag());
    EXPECT_EQ(panel->backgroundPicture().toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(services.tone.tones(), (std::vector<std::pair<int, int>>{}));
}

TEST_F(SettingsTest, ColorsAndFontsReachThePanelLabels) {
    makeBoth();
    auto* name = panel->part<controls::ShadowLabel>(QStringLiteral("ProLabel1"));
    // Color1 in the dialog previews ProLabel1, so both share one font.
    auto* preview = dialog->findChild<controls::ShadowLabel*>(QStringLiteral("Color1"));
    const QFont before = name->labelFont();
    EXPECT_EQ(preview->labelFont(), before); // the preview is drawn like its label
    // No font is queued, so the font dialog counts as cancelled.
    dialog->FontClick(0);                    // cancelled: nothing changes
    EXPECT_EQ(name->labelFont(), before);
    EXPECT_EQ(preview->labelFont(), before);

    services.dialogs.colors.push_back(QColor(Qt::red));
    // Index 0 with false set ProLabel1's font colour; index 2 with true set ProLabelKalenteri's
    // highlight colour.
    dialog->ColorClick(0, false);
    EXPECT_EQ(name->fontColor(), QColor(Qt::red));
    services.dialogs.colors.push_back(QColor(Qt::yellow));
    dialog->ColorClick(2, true);
    EXPECT_EQ(panel->part<controls::ShadowLabel>(QStringLiteral("ProLabelKalenteri"))->highlightColor(),
              QColor(Qt::yellow));
    QFont big(QStringLiteral("DejaVu Serif")); // a family of its own, kept as chosen
    big.setPixelSize(20);
    big.setItalic(true);
    services.dialogs.fonts.push_back(big);
    // Index 1 sets the font of ProClockLabel1 and of its preview Color2, keeping the family as
    // chosen.
    dialog->FontClick(1);
    EXPECT_EQ(panel->part<controls::ShadowLabel>(QStringLiteral("ProClockLabel1"))->labelFont(), big);
    EXPECT_EQ(dialog->findChild<controls::ShadowLabel*>(QStringLiteral("Color2"))->labelFont(), big);

    // PalautaVarit puts back the blue font colour and the white highlight; PalautaFontit puts back
    // bold 15-pixel Arial on the clock label.
    button("PalautaVarit")->click();
    EXPECT_EQ(name->fontColor(), QColor(0, 0, 0xFF));
    EXPECT_EQ(panel->part<controls::ShadowLabel>(QStringLiteral("ProLabelKalenteri"))->highlightColor(),
              QColor(Qt::white));
    button("PalautaFontit")->click();
    const QFont clock = panel->part<controls::ShadowLabel>(QStringLiteral("ProClockLabel1"))->labelFont();
    EXPECT_EQ(clock.family(), QStringLiteral("Arial"));
    EXPECT_EQ(clock.pixelSize(), 15);
    EXPECT_TRUE(clock.bold());
}

// No family named Arial is installed here, only its metric twin: the dialog
// starts on the twin in bold, and OK without a change keeps the label's Arial bold.
TEST_F(SettingsTest, TheFontDialogStartsOnTheLabelsFontAndKeepsItsWindowsName) {
    // The test runs only where Liberation Sans is installed and Arial is not.
    if (QFontDatabase::hasFamily(QStringLiteral("Arial")) ||
        !QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        GTEST_SKIP() << "needs Liberation Sans without Arial";
    makeBoth();
    button("PalautaFontit")->click();
    auto* name = panel->part<controls::ShadowLabel>(QStringLiteral("ProLabel1"));
    // kUnchangedFont queued as the answer stands for OK with no change, and fontsShown records the
    // font the dialog opened with.
    services.dialogs.fonts.push_back(QFont(test::ScriptedDialogs::kUnchangedFont));
    dialog->FontClick(0);
    ASSERT_EQ(services.dialogs.fontsShown.size(), 1u);
    EXPECT_EQ(services.dialogs.fontsShown[0].family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(services.dialogs.fontsShown[0].bold());
    EXPECT_EQ(name->labelFont().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(name->labelFont().bold());

    // Choosing Liberation Serif stores Times New Roman as the label's family name.
    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPixelSize(18);
    services.dialogs.fonts.push_back(serif);
    dialog->FontClick(0);
    EXPECT_EQ(name->labelFont().family(), QStringLiteral("Times New Roman"));
}

TEST_F(SettingsTest, FunctionKeysOpenPagesAndTheirHelp) {
    makeBoth();
    dialog->show();
    // F2 + page opens each page 0 to 6 in turn.
    for (int page = 0; page < 7; ++page) {
        QTest::keyClick(dialog.get(), Qt::Key(Qt::Key_F2 + page));
        EXPECT_EQ(dialog->currentPage(), page);
    }
    // F1 gives the help for the current page: "Äänieditori" on page 6, where the loop stopped, and
    // "Valikoidenmuokkaus" on page 2 after F4.
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    EXPECT_EQ(services.help.keywords.last(), QStringLiteral("Äänieditori"));
    QTest::keyClick(dialog.get(), Qt::Key_F4);
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    EXPECT_EQ(services.help.keywords.last(), QStringLiteral("Valikoidenmuokkaus"));
}

TEST_F(SettingsTest, ClockSecondsTrayAnimationAndTheHandleHelp) {
    makeBoth();
    // SekunnitEi changes the clock label's Format property at once.
    radio("SekunnitEi")->click();
    EXPECT_EQ(panel->part<QObject>(QStringLiteral("ProClockLabel1"))->property("Format").toString(),
              QStringLiteral("ddddd   t"));
    // Animaatio turns on RxTrayIcon1 and turns off RxTrayIcon3.
    radio("Animaatio")->click();
    EXPECT_TRUE(panel->part<QObject>(QStringLiteral("RxTrayIcon1"))->property("Active").toBool());
    EXPECT_FALSE(panel->part<QObject>(QStringLiteral("RxTrayIcon3"))->property("Active").toBool());

    // Ten ticks are enough for the help animation to end, so the button below starts it afresh.
    for (int tick = 0; tick < 10; ++tick)
        panel->Timer1Timer(); // the help animation runs to its end
    EXPECT_FALSE(panel->handleState().animating);
    // KamButton13 restarts the handle animation from left 520; ten ticks bring it to 0 with the
    // help text shown.
    dialog->findChild<QPushButton*>(QStringLiteral("KamButton13"))->click();
    EXPECT_EQ(panel->handleState().left, 520);
    EXPECT_TRUE(panel->handleState().animating);
    for (int tick = 0; tick < 10; ++tick)
        panel->Timer1Timer();
    EXPECT_EQ(panel->handleState().left, 0);
    EXPECT_TRUE(panel->handleState().text.startsWith(QStringLiteral("Klikkaa hiirellä")));
}

} // namespace
