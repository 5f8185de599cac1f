// TForm2 driven as a user drives it, with scripted answers from the dialogs service.

#include "backup/backup_dialog.h"

#include "backup_fixture.h"
#include "fake_panel.h"
#include "fakes.h"
#include "qt_application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace backup_test;
using Answer = arkivo::platform::Dialogs::Answer;

namespace {

// Each test gets a temporary folder with two dated source files. a.txt holds 50000 bytes of text,
// which packs well; b.bin holds 30000 random bytes in a subfolder, which hardly packs at all.
class BackupDialog : public TempFolder {
protected:
    void SetUp() override {
        arkivo::test::ensureApplication();
        // ARKIVO_HOME points into the temporary folder while a test runs. TearDown removes it, so
        // the next test starts without it.
        qputenv("ARKIVO_HOME", path("koti").toUtf8());
        a = put("src/a.txt", text(50000), at20240506());
        b = put("src/Alikansio/b.bin", randomBytes(30000), at20240506());
    }
    void TearDown() override { qunsetenv("ARKIVO_HOME"); }
    // Returns the fake dialogs service's messages in the order they were shown.
    QStringList messages() const { return services.dialogs.messages(); }
    // Adds both files and backs them up into k.var with the given title.
    void makeBackup(TForm2& form, const QString& title, bool ids = true) {
        // Names are scripted before each click that opens a file dialog: first the files to add,
        // then the archive name k.var for the save dialog behind Button2.
        services.dialogs.fileNames = {a, b};
        form.Button1Click();
        form.Button1Click();
        form.EdBackupTitle->setText(title);
        form.CbSaveFileID->setChecked(ids);
        services.dialogs.fileNames = {path("k.var")};
        // Clicking Button2 runs the whole backup before it returns, so callers can check the
        // result message straight away.
        form.Button2->click();
    }
    void chooseArchive(TForm2& form, const QString& name) {
        // browseTo fills FileListBox1 with the temporary folder's files. Making the one exact
        // match current is what reads the archive into Edit2, Edit1 and MeFiles.
        form.browseTo(path(""));
        const auto found = form.FileListBox1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        form.FileListBox1->setCurrentItem(found.first());
    }

    arkivo::test::TestServices services;
    QString a, b;
};

TEST_F(BackupDialog, StartsAsDesigned) {
    TForm2 form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "Varmuuskopiointi");
    EXPECT_EQ(form.size(), QSize(541, 445));
    EXPECT_EQ(form.PageControl1->currentIndex(), 0);
    EXPECT_EQ(form.EdBackupTitle->text(), "Kopio");
    EXPECT_TRUE(form.CbSaveFileID->isChecked());
    EXPECT_TRUE(form.rbOrigpath->isChecked());
    EXPECT_FALSE(form.EdPath->isEnabled());
    EXPECT_FALSE(form.CbFullPath->isEnabled());
    EXPECT_FALSE(form.ProgressBar1->isVisible());
    EXPECT_EQ(form.Button1->text(), "&Lisää tiedosto(t) ");
    EXPECT_EQ(form.Button1->toolTip(), "Lisää varmuuskopioitava tiedosto tai tiedostot");
    EXPECT_EQ(form.findChild<QPushButton*>("Button3")->text(), "&Palauta !");
    // Pressing F1 on the form asks the help service for the dialog's keyword, which the fake
    // records.
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(services.help.keywords, QStringList{"Varmuuskopiointi"});
}

TEST_F(BackupDialog, AddingFilesAndWildcards) {
    TForm2 form;
    services.dialogs.fileNames = {a};
    form.Button1Click();
    // a is added twice but listed once, while the same wildcard line entered twice is listed
    // twice, as the expected list shows.
    services.dialogs.fileNames = {a};
    form.Button1Click();
    services.dialogs.inputs = {path("src/*.txt /s"), path("src/*.txt /s")};
    form.Button4Click();
    form.Button4Click();
    QStringList items;
    for (int i = 0; i < form.FileListBox->count(); ++i)
        items << form.FileListBox->item(i)->text();
    EXPECT_EQ(items, (QStringList{a, path("src/*.txt /s"), path("src/*.txt /s")}));
    // Button4 asks for the wildcard line through the input dialog, and the fake logs that dialog's
    // title and prompt.
    EXPECT_TRUE(
        services.dialogs.log.contains("input: Lisää tiedostoja yleismerkein | Kirjoita hakemistopolku + yleismerkit"));
    form.Button5Click();
    EXPECT_EQ(form.FileListBox->count(), 0);
    // With the list emptied by Button5, Button2Click only shows a message and runs nothing.
    form.Button2Click();
    EXPECT_EQ(messages(), QStringList{"Et ole lisännyt yhtään tiedostoa"});
}

TEST_F(BackupDialog, BackupShowsRateThenArchiveShowsTitleSummaryAndFiles) {
    TForm2 form;
    form.show();
    makeBackup(form, "Viikkokopio");
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages().first(),
              QString("Varmuuskopio on tehty. Tiivistyksen määrä = %1 %").arg(form.Backupfile1.CompressionRate()));
    EXPECT_GT(form.Backupfile1.CompressionRate(), 0);
    EXPECT_FALSE(form.ProgressBar1->isVisible());
    // After the run, the progress bar is hidden again and the file label is cleared.
    EXPECT_EQ(form.Label1->text(), "");

    form.PageControl1->setCurrentIndex(1);
    chooseArchive(form, "k.var");
    EXPECT_EQ(form.Edit2->text(), "Viikkokopio");
    const qint64 total = form.Backupfile1.TotalSize();
    // The total is shown in KB, rounded. For example, a total of 80000 bytes gives 80000 / 1024 =
    // 78.125, shown as 78.
    EXPECT_EQ(form.Edit1->text(), QString("2 tiedosto, %1 KB yhteensä").arg(qRound64(total / 1024.0)));
    // There is one line per file, in the order added: full path, the date 6.5.2024 from the files'
    // time stamps, and the byte count.
    EXPECT_EQ(form.MeFiles->toPlainText(), a + ". Pvm. 6.5.2024, 50000 tavua\n" + b + ". Pvm. 6.5.2024, 30000 tavua");
}

TEST_F(BackupDialog, ArchiveWithoutIdsSaysSo) {
    TForm2 form;
    // With file ids off, the title and the count are still stored, but a notice replaces the
    // per-file lines.
    makeBackup(form, "Ilman", false);
    chooseArchive(form, "k.var");
    EXPECT_EQ(form.Edit2->text(), "Ilman");
    EXPECT_TRUE(form.Edit1->text().startsWith("2 tiedosto, "));
    EXPECT_EQ(form.MeFiles->toPlainText(), "Tässä paketissa ei ole tiedostojen lisätietoja");
}

TEST_F(BackupDialog, RestoreToOriginalOrAnotherFolder) {
    TForm2 form;
    form.show();
    makeBackup(form, "Kopio");
    chooseArchive(form, "k.var");
    const std::string original = get("src/a.txt");

    // Original places: the changed file is overwritten.
    put("src/a.txt", "muutettu");
    form.Button3->click();
    EXPECT_EQ(get("src/a.txt"), original);
    EXPECT_EQ(messages().last(), "Palautus onnistui, 2 tiedosto 2 palautettu");

    // Another folder: asked for when empty, then flat or with the whole path.
    form.rbOtherPath->click();
    EXPECT_TRUE(form.EdPath->isEnabled());
    EXPECT_TRUE(form.CbFullPath->isEnabled());
    form.Button3->click();
    EXPECT_EQ(messages().last(), "Lisää hakemisto");
    // Spaces around the typed folder are trimmed. Without the full-path box, both files land
    // directly in muualle and the subfolder is dropped.
    form.EdPath->setText("  " + path("muualle") + " ");
    form.Button3->click();
    EXPECT_EQ(filesUnder("muualle"), (QStringList{"a.txt", "b.bin"}));
    form.CbFullPath->setChecked(true);
    form.Button3->click();
    // With the full path, the source's absolute path is rebuilt under muualle. For example,
    // /tmp/x/src/Alikansio/b.bin lands at muualle/tmp/x/src/Alikansio/b.bin inside the temporary
    // folder.
    EXPECT_EQ(get("muualle" + path("src/Alikansio/b.bin")), get("src/Alikansio/b.bin"));

    // Back to the original: the typed folder and the full-path box are out of play.
    form.rbOrigpath->click();
    EXPECT_FALSE(form.EdPath->isEnabled());
    EXPECT_FALSE(form.CbFullPath->isEnabled());
    // muualle is removed first, so its absence after the restore shows that nothing went to the
    // typed folder once the original places were chosen again.
    QDir(path("muualle")).removeRecursively();
    form.Button3->click();
    EXPECT_FALSE(QFileInfo::exists(path("muualle")));
    EXPECT_FALSE(form.Backupfile1.RestoreFullPath());
}

TEST_F(BackupDialog, NothingChosenOrDamagedArchiveEndsTheRestore) {
    TForm2 form;
    // With no archive chosen, the restore ends with only this message.
    form.Button3->click();
    EXPECT_EQ(messages(), QStringList{"Palautus keskeytyi"});
    // The file is six bytes long and not a readable archive. Choosing it in the list leaves the
    // title and summary empty and shows the engine's error.
    put("rikki.var", "\x05\0\0\0ab");
    chooseArchive(form, "rikki.var");
    EXPECT_EQ(form.Edit2->text(), "");
    EXPECT_EQ(form.Edit1->text(), "");
    form.Button3->click();
    // An unreadable header: the engine's message is all the restore says.
    EXPECT_EQ(messages(), (QStringList{"Palautus keskeytyi", "Invalid archive type: " + path("rikki.var"),
                                       "Cannot read archive: " + path("rikki.var")}));
}

TEST_F(BackupDialog, FloppyPathAndVolumeSizeSetTheVolumeLimit) {
    // The working folder moves to the temporary folder so that the relative name a.var resolves
    // there. Only EXPECT checks follow, so the old folder is always put back at the end.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(path(""));
    TForm2 form;
    services.dialogs.fileNames = {a};
    form.Button1Click();
    services.dialogs.fileNames = {"a.var"};
    // For the name a.var, the dialog reports drive A as a floppy drive and sets the volume limit
    // to 1400000 bytes.
    form.Button2Click();
    EXPECT_EQ(messages().first(), "Asema-A on levykeasema - lisää asemaan levyke");
    EXPECT_EQ(form.Backupfile1.MaxSize(), 1400000);

    // The volume size box overrides that limit: index 2 gives 100000000 bytes and index 0 gives a
    // limit of 0.
    form.CbVolumeSize->setCurrentIndex(2);
    services.dialogs.fileNames = {path("k.var")};
    form.Button2Click();
    EXPECT_EQ(form.Backupfile1.MaxSize(), 100000000);
    form.CbVolumeSize->setCurrentIndex(0);
    services.dialogs.fileNames = {path("k.var")};
    form.Button2Click();
    EXPECT_EQ(form.Backupfile1.MaxSize(), 0);
    QDir::setCurrent(cwd);
}

TEST_F(BackupDialog, CloseDuringARunAsksAndStops) {
    arkivo::test::FakePanel panel;
    // A 3 MB file takes many engine blocks, so the run lets events through often enough for the
    // fifth tick to arrive during it.
    put("src/iso.txt", text(3000000));
    TForm2 form;
    form.show();
    services.dialogs.fileNames = {path("src/iso.txt")};
    form.Button1Click();
    // The one scripted answer is "Yes" to the stop question that the cancel click raises.
    services.dialogs.answers = {Answer::Yes};
    bool busyWhenAsked = false;
    bool barShown = false;
    QString fileShown;
    // A zero timer runs whenever the engine lets events through between blocks;
    // a few blocks in, the user clicks "Sulje".
    QTimer tick;
    int ticks = 0;
    // The form is the connection's context. Ticks before the fifth do nothing, so the state is
    // read well inside the run.
    QObject::connect(&tick, &QTimer::timeout, &form, [&] {
        if (++ticks != 5)
            return;
        busyWhenAsked = form.Backupfile1.IsBusy();
        barShown = form.ProgressBar1->isVisible();
        fileShown = form.Label1->text();
        form.BtnCancel->click();
    });
    // A zero timer fires only when events are processed. Button2Click below runs to its end before
    // returning, so every tick comes from inside the run.
    tick.start(0);
    services.dialogs.fileNames = {path("k.var")};
    form.Button2Click();
    EXPECT_TRUE(busyWhenAsked);
    EXPECT_TRUE(barShown);
    EXPECT_EQ(fileShown, path("src/iso.txt"));
    EXPECT_FALSE(form.ProgressBar1->isVisible());
    EXPECT_TRUE(services.dialogs.log.contains("yesno: Arkivo-varoitus | Tahdotko keskeyttää toiminnon?"));
    EXPECT_EQ(messages(), QStringList{"Varmuuskopiointi keskeytyi!"});
    // The stopped run leaves no k.var behind.
    EXPECT_FALSE(QFileInfo::exists(path("k.var")));
    EXPECT_TRUE(form.isVisible()); // stopping is not closing
    form.BtnCancel->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(panel.navies, 1); // the panel's handle turns navy again at close
}

// During a run only the close buttons act: a second run cannot start inside
// it, and reading an archive from the list uses an engine of its own, so
// neither an unreadable archive nor a readable one touches the run.
TEST_F(BackupDialog, RunIgnoresOtherButtonsAndListClicks) {
    put("src/iso.txt", text(3000000));
    TForm2 form;
    form.show();
    // k.var, titled Vanha, is written before the run so that reading it during the run can be
    // checked.
    makeBackup(form, "Vanha"); // k.var, readable
    put("rikki.var", "\x05\0\0\0ab");
    form.browseTo(path(""));
    // Clearing the log drops makeBackup's message, so the counts below cover only what follows.
    services.dialogs.log.clear();
    services.dialogs.fileNames = {path("src/iso.txt")};
    // The file list is emptied and only the large file is added, so the run processes a single
    // file.
    form.Button5Click();
    form.Button1Click();

    bool disabled = false;
    QString titleShown;
    QTimer tick;
    int ticks = 0;
    QObject::connect(&tick, &QTimer::timeout, &form, [&] {
        ++ticks;
        if (ticks == 3) {
            // During the run, only the two close buttons may be enabled; the three action buttons
            // must be off.
            disabled = !form.Button2->isEnabled() && !form.Button3->isEnabled() && !form.Button1->isEnabled() &&
                       form.BtnCancel->isEnabled() && form.Button6->isEnabled();
            services.dialogs.fileNames = {path("toinen.var")};
            form.Button2Click(); // a second run: nothing happens
            form.Button3Click();
            form.Button5Click();
            form.FileListBox1->setCurrentItem(form.FileListBox1->findItems("rikki.var", Qt::MatchExactly).first());
        } else if (ticks == 6) {
            form.FileListBox1->setCurrentItem(form.FileListBox1->findItems("k.var", Qt::MatchExactly).first());
            titleShown = form.Edit2->text();
        }
    });
    tick.start(0);
    services.dialogs.fileNames = {path("uusi.var")};
    form.Button2Click();
    // The timer stops right after the run, so no later tick reaches the form.
    tick.stop();
    // At least six ticks show that both list clicks happened while the run was going.
    EXPECT_GE(ticks, 6);
    EXPECT_TRUE(disabled);
    EXPECT_EQ(titleShown, "Vanha");
    EXPECT_EQ(form.FileListBox->count(), 1); // "Tyhjennä" did nothing
    EXPECT_FALSE(QFileInfo::exists(path("toinen.var")));
    // There are two messages, the list click's error and the run's own success, and nothing from
    // the buttons that were ignored.
    EXPECT_EQ(messages().size(), 2);
    EXPECT_EQ(messages().first(), "Invalid archive type: " + path("rikki.var")); // the list click's own error
    EXPECT_TRUE(messages().last().startsWith("Varmuuskopio on tehty. Tiivistyksen määrä = "));
    // The run processed only iso.txt, the one file in its list.
    EXPECT_EQ(form.Backupfile1.ProcessedFiles(), 1);
    EXPECT_TRUE(form.Button2->isEnabled());
    // A fresh engine tests uusi.var, showing that the archive written during the list clicks reads
    // back whole.
    arkivo::backup::TBackupFile check;
    EXPECT_TRUE(check.Test(path("uusi.var")));
}

// A dialog that deletes itself on close is never deleted with a run on its
// stack: "Sulje" during the run only stops it, and the next one closes.
TEST_F(BackupDialog, CloseDuringARunNeverDeletesTheDialog) {
    put("src/iso.txt", text(3000000));
    // The QPointer turns null when the form is deleted, which is how the test sees whether the
    // delete-on-close attribute took effect.
    QPointer<TForm2> form = new TForm2;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    services.dialogs.fileNames = {path("src/iso.txt")};
    form->Button1Click();
    // There are two scripted answers: "No" for the first stop question and "Yes" for the second.
    services.dialogs.answers = {Answer::No, Answer::Yes};
    QTimer tick;
    int ticks = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        if (ticks == 3)
            form->Button6->click(); // "No": the run goes on
        else if (ticks == 5)
            form->close(); // the window's own close: asked again, "Yes"
        else if (ticks == 7)
            form->reject(); // Escape after the stop: nothing until the run has ended
    });
    tick.start(0);
    services.dialogs.fileNames = {path("k.var")};
    form->Button2Click();
    tick.stop();
    // Deferred deletes are flushed explicitly because no event loop runs here. A form deleted by
    // its close would now be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(messages(), QStringList{"Varmuuskopiointi keskeytyi!"});
    // With the run over, the cancel button closes the form, and the delete-on-close deletion
    // happens at the next flush.
    form->BtnCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

// Beyond 2 GiB the header's total stops; the list gives the real one, and
// without a list the summary says "yli 2 Gt".
TEST_F(BackupDialog, SummaryBeyondTwoGibibytes) {
    for (const bool withList : {true, false}) {
        // The independent writer builds an archive with one file, whose header total is
        // 0x7fffffff, the largest signed 32-bit value.
        layout::Writer w;
        w.header("Iso", 0x7fffffff, 1);
        if (withList) {
            w.recordStart("FILE:LIST", kDos20240506);
            w.segmentStart();
            // The list line holds the path, a tab, the DOS date, "=" and the real size 3000000000,
            // which a 32-bit header total cannot hold.
            w.storedBlock("/d/iso.img\t" + std::to_string(kDos20240506) + "=3000000000\r\n");
            w.segmentEnd();
        }
        w.end();
        layout::writeFile(spath(withList ? "lista.var" : "ilman.var"), w.out);
    }
    TForm2 form;
    chooseArchive(form, "lista.var");
    // 3000000000 / 1024 = 2929687.5, shown rounded as 2929688 KB.
    EXPECT_EQ(form.Edit1->text(), "1 tiedosto, 2929688 KB yhteensä");
    chooseArchive(form, "ilman.var");
    EXPECT_EQ(form.Edit1->text(), "1 tiedosto, yli 2 Gt yhteensä");
}

} // namespace
