// TForm2: what the buttons, lists and the engine's progress do.

#include "backup/backup_dialog.h"

#include "backup/archive_format.h"
#include "backup/backup_prompts.h"
#include "backup/native_path.h"

#include "common/dos_datetime.h"
#include "common/finnish_format.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "settings/panel_link.h"
#include "settings/tool_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTreeView>

#include <algorithm>
#include <cmath>

using arkivo::platform::dialogs;

// The engine reaches this through reportError when it has no OnError handler, as in
// FileListBox1Click, which hands m_prompts to its own engine.
void TForm2::DialogPrompts::showError(const QString& text) {
    dialogs().message(text, QStringLiteral("Arkivo-viesti"), arkivo::platform::Dialogs::Icon::Error);
}

// OK means go on; any other answer returns false, which askForVolume passes back as the answer for
// the next volume.
bool TForm2::DialogPrompts::askForDisk(const QString& text) {
    return dialogs().askOkCancel(text, QStringLiteral("Arkivo-viesti")) == arkivo::platform::Dialogs::Answer::Ok;
}

// Only Yes counts as agreeing; every other answer gives false.
bool TForm2::DialogPrompts::askReplaceVolume(const QString& text) {
    return dialogs().askYesNo(text) == arkivo::platform::Dialogs::Answer::Yes;
}

// Button7 (help) and BtnCancel stay out of this list, so help and cancelling still work while a
// run is inside its handler.
void TForm2::setRunning(bool running) {
    m_running = running;
    for (QPushButton* w : {Button1, Button2, Button3, Button4, Button5})
        w->setEnabled(!running);
}

void TForm2::Button1Click() {
    // The buttons are already disabled during a run; this guard covers calls that don't come
    // through a click.
    if (m_running)
        return;
    const QStringList chosen =
        dialogs().openFileNames(QStringLiteral("Lisää tiedosto(t)"), QString(), QStringLiteral("Kaikki tiedostot (*)"));
    for (const QString& name : chosen) {
        // Names keep their case: the file system tells them apart.
        const QString path = QDir::cleanPath(QFileInfo(name).absoluteFilePath());
        if (FileListBox->findItems(path, Qt::MatchExactly).isEmpty())
            FileListBox->addItem(path);
    }
}

void TForm2::Button4Click() {
    if (m_running)
        return;
    // The slash is added only when missing, so the proposed pattern is always folder plus "*.*".
    QString folder = arkivo::platform::programFolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const std::optional<QString> pattern =
        dialogs().inputBox(QStringLiteral("Lisää tiedostoja yleismerkein"),
                           QStringLiteral("Kirjoita hakemistopolku + yleismerkit"), folder + QStringLiteral("*.*"));
    // A cancelled input gives no value and adds nothing; an accepted pattern is added as typed,
    // with no duplicate check.
    if (pattern)
        FileListBox->addItem(*pattern);
}

void TForm2::Button5Click() {
    if (m_running)
        return;
    FileListBox->clear();
}

void TForm2::Button7Click() {
    arkivo::platform::help().show(QStringLiteral("Varmuuskopiointi"));
}

void TForm2::Button2Click() {
    if (m_running)
        return;
    // An empty list stops here, before the archive name is asked for.
    if (FileListBox->count() == 0) {
        dialogs().message(QStringLiteral("Et ole lisännyt yhtään tiedostoa"));
        return;
    }
    const QString archive = dialogs().saveFileName(QStringLiteral("Tee varmuuskopio"), QString(),
                                                   QStringLiteral("Varmuuskopio (*.var)"), QStringLiteral("var"));
    if (archive.isEmpty())
        return;
    qint32 volumeSize = CbVolumeSize->currentData().toInt();
    // Only the first character of the chosen name is checked, in either case; a match forces
    // volumes of 1400000 bytes whatever the combo says.
    if (archive.left(1).toUpper() == QLatin1String("A")) {
        dialogs().message(QStringLiteral("Asema-A on levykeasema - lisää asemaan levyke"));
        volumeSize = 1400000;
    }
    // The options are set on the engine before Backup, from the combo's item data, the title field
    // and the check box.
    Backupfile1.setMaxSize(volumeSize);
    Backupfile1.setBackupTitle(EdBackupTitle->text());
    Backupfile1.setSaveFileID(CbSaveFileID->isChecked());

    QStringList patterns;
    for (int i = 0; i < FileListBox->count(); ++i)
        patterns << FileListBox->item(i)->text();
    // Backup runs inside this call, so the buttons are disabled until it returns.
    setRunning(true);
    const bool ok = Backupfile1.Backup(patterns, archive);
    setRunning(false);
    if (ok)
        dialogs().message(
            QStringLiteral("Varmuuskopio on tehty. Tiivistyksen määrä = %1 %").arg(Backupfile1.CompressionRate()));
    else
        dialogs().message(QStringLiteral("Varmuuskopiointi keskeytyi!"));
    // The vanished files are listed whether or not the backup succeeded.
    const QStringList& vanished = Backupfile1.VanishedFiles();
    if (!vanished.isEmpty()) {
        // Named, so that nobody takes the archive for holding them.
        QStringList shown;
        // At most ten names are shown; with 25 vanished files the message holds ten names and then
        // "... (yhteensä 25)".
        for (int i = 0; i < std::min<int>(10, int(vanished.size())); ++i)
            shown << arkivo::backup::printableName(vanished[i]);
        if (vanished.size() > 10)
            shown << QStringLiteral("... (yhteensä %1)").arg(vanished.size());
        dialogs().message(QStringLiteral("Nämä tiedostot hävisivät ennen kuin ne ehdittiin kopioida, eivätkä ne "
                                         "ole varmuuskopiossa:\n") +
                              shown.join(QLatin1Char('\n')),
                          QStringLiteral("Arkivo-viesti"), arkivo::platform::Dialogs::Icon::Warning);
    }
    // Moving the restore page to the archive's folder makes the new archive appear in its list.
    browseTo(QFileInfo(archive).absolutePath());
}

void TForm2::Backupfile1Progress(arkivo::backup::TBackupFile&, const QString& fileName,
                                 arkivo::backup::TPercentage percent, bool&) {
    // The engine's closing event carries 100, which hides the bar and clears the file name; cont
    // is left as it came, so the run goes on.
    ProgressBar1->setVisible(percent < 100);
    if (percent < 100) {
        ProgressBar1->setValue(percent);
        Label1->setText(fileName);
    } else {
        Label1->clear();
    }
}

QString TForm2::selectedArchive() const {
    const QListWidgetItem* item = FileListBox1->currentItem();
    // Item texts are bare file names from DirectoryListBox1Change, so they are joined to m_folder
    // here.
    return item ? QDir(m_folder).filePath(item->text()) : QString();
}

void TForm2::FileListBox1Click() {
    MeFiles->clear();
    const QString archive = selectedArchive();
    if (archive.isEmpty())
        return;
    // An engine of its own: a run may be going on in Backupfile1.
    arkivo::backup::TBackupFile info;
    // With the prompts set, a failed read shows its error in a dialog.
    info.setPrompts(m_prompts);
    QStringList ids;
    QString title;
    info.GetArchiveInfo(archive, &ids, title);
    Edit2->setText(title);
    // readArchiveInfo clears the title on every failure, so an empty title covers both a failed
    // read and a header with no title.
    if (title.isEmpty()) {
        Edit1->clear();
        return;
    }
    if (info.TotalSize() == arkivo::backup::kSaturatedTotal) {
        // Beyond what the header holds, and no list to add it up from.
        Edit1->setText(QStringLiteral("%1 tiedosto, yli 2 Gt yhteensä").arg(info.FileCount()));
    } else {
        // Kibibytes rounded half to even, as the summary always did.
        const double kib = std::nearbyint(double(info.TotalSize()) / 1024.0);
        Edit1->setText(QStringLiteral("%1 tiedosto, %2 KB yhteensä").arg(info.FileCount()).arg(qint64(kib)));
    }
    QStringList lines;
    for (const QString& id : ids) {
        // The date and size hold no tab: a tab in the name stays in the name.
        const int tab = int(id.lastIndexOf(QLatin1Char('\t')));
        // Each line is name, tab, DOS date and time, "=", size; "x\ty\t1000=20" gives the name
        // "x\ty", the date 1000 and the size 20.
        const int eq = int(id.indexOf(QLatin1Char('='), tab + 1));
        const QString when = id.mid(tab + 1, eq - tab - 1);
        // A date field that isn't a number reads as 0.
        const QDateTime dt = arkivo::fromDosDateTime(when.toUInt());
        lines << arkivo::backup::printableName(id.left(tab)) + QStringLiteral(". Pvm. ") +
                     arkivo::fi::shortDate(dt.date()) + QStringLiteral(", ") + id.mid(eq + 1) +
                     QStringLiteral(" tavua");
    }
    // The scan result is the one left by GetArchiveInfo above, telling whether the list stopped
    // early and after how many lines.
    const arkivo::backup::FileIdScan scan = info.FileIdsRead();
    if (scan.cut != arkivo::backup::FileIdCut::None) {
        // Said plainly where the list ends and why.
        const QString why = scan.cut == arkivo::backup::FileIdCut::MoreLinesThanFiles
                                ? QStringLiteral("luettelossa on enemmän rivejä kuin paketissa tiedostoja")
                            : scan.cut == arkivo::backup::FileIdCut::LongLine
                                ? QStringLiteral("seuraava rivi on pidempi kuin yksikään tiedostonimi")
                                : QStringLiteral("loput eivät mahdu muistiin näytettäviksi");
        lines << QStringLiteral("--- Luettelo katkaistu %1 rivin jälkeen: %2 ---").arg(scan.lines).arg(why);
    }
    // A note is shown only when no lines were read and the list wasn't cut.
    if (lines.isEmpty())
        lines << QStringLiteral("Tässä paketissa ei ole tiedostojen lisätietoja");
    MeFiles->setPlainText(lines.join(QLatin1Char('\n')));
}

void TForm2::rbOrigpathClick() {
    // The path field and the full-path box matter only for another folder, so they are enabled
    // only when that button is checked.
    const bool other = rbOtherPath->isChecked();
    EdPath->setEnabled(other);
    CbFullPath->setEnabled(other);
    if (other)
        EdPath->setFocus();
}

void TForm2::Button3Click() {
    if (m_running)
        return;
    // With rbOrigpath checked, the folder stays empty when passed to Restore.
    QString folder;
    if (!rbOrigpath->isChecked()) {
        folder = EdPath->text().trimmed();
        if (folder.isEmpty()) {
            dialogs().message(QStringLiteral("Lisää hakemisto"));
            return;
        }
    }
    // The full-path box counts only while it is enabled, that is, while another folder is chosen.
    Backupfile1.setRestoreFullPath(CbFullPath->isEnabled() && CbFullPath->isChecked());
    const QString archive = selectedArchive();
    setRunning(true);
    // With no archive selected, Restore isn't called and the result counts as a failure.
    const bool ok = !archive.isEmpty() && Backupfile1.Restore(archive, folder);
    setRunning(false);
    if (ok)
        dialogs().message(QStringLiteral("Palautus onnistui, %1 tiedosto %2 palautettu")
                              .arg(Backupfile1.ProcessedFiles())
                              .arg(Backupfile1.FileCount()));
    else if (!Backupfile1.ErrorRaised()) // else the engine's message was all
        dialogs().message(QStringLiteral("Palautus keskeytyi"));
}

// When idle, cancel closes the dialog; during a run, closeEvent and done also come here, so the
// user is asked whether to stop instead.
void TForm2::BtnCancelClick() {
    if (!m_running) {
        close();
        return;
    }
    if (!Backupfile1.IsBusy())
        return; // the run is ending; its message is on the way
    // Stop is requested only after a Yes; the run then ends inside its own handler.
    if (dialogs().askYesNo(QStringLiteral("Tahdotko keskeyttää toiminnon?")) == arkivo::platform::Dialogs::Answer::Yes)
        Backupfile1.Stop();
}

void TForm2::browseTo(const QString& folder) {
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString root = QStorageInfo(path).rootPath();
    // The blocker keeps the combo from signalling while its index is set, so the tree is
    // positioned only by the lines below.
    const QSignalBlocker block(DriveComboBox1);
    // The combo's item data hold mount roots; when the archive's root isn't among them, the combo
    // keeps its current drive.
    const int drive = DriveComboBox1->findData(root);
    if (drive >= 0)
        DriveComboBox1->setCurrentIndex(drive);
    const QModelIndex index = m_folders->index(path);
    DirectoryListBox1->setCurrentIndex(index);
    DirectoryListBox1->scrollTo(index);
    // m_folder is set first, because DirectoryListBox1Change keeps it when the tree has no valid
    // current index for this path.
    m_folder = path;
    DirectoryListBox1Change();
}

void TForm2::DriveComboBox1Change() {
    const QString root = DriveComboBox1->currentData().toString();
    const QModelIndex index = m_folders->index(root);
    // Rooting the tree at the drive's parent keeps the drive itself as a visible top item; a drive
    // with no valid parent shows the whole model.
    DirectoryListBox1->setRootIndex(index.parent().isValid() ? index.parent() : QModelIndex());
    DirectoryListBox1->setCurrentIndex(index);
    DirectoryListBox1->expand(index);
}

void TForm2::DirectoryListBox1Change() {
    const QModelIndex current = DirectoryListBox1->currentIndex();
    // Without a valid current index the previous m_folder is kept.
    if (current.isValid())
        m_folder = m_folders->filePath(current);
    FileListBox1->clear();
    // Only plain files named *.var are listed, sorted by name, and the details of an earlier
    // selection are cleared.
    const QStringList archives = QDir(m_folder).entryList({QStringLiteral("*.var")}, QDir::Files, QDir::Name);
    FileListBox1->addItems(archives);
    Edit1->clear();
    Edit2->clear();
    MeFiles->clear();
}

void TForm2::FormShow() {
    // Every real showing starts on the backup page.
    PageControl1->setCurrentIndex(0);
}

void TForm2::FormClose() {
    // The panel link may be absent, in which case nothing is done.
    if (arkivo::PanelLink* panel = arkivo::panelLink())
        panel->setHandleNavy();
}

void TForm2::showEvent(QShowEvent* event) {
    // Minimising and restoring don't run FormShow, so the current page stays.
    if (!arkivo::isMinimiseOrRestore(event))
        FormShow();
    QDialog::showEvent(event);
}

void TForm2::closeEvent(QCloseEvent* event) {
    // A run in progress is asked about first, like the close buttons do; the
    // dialog never goes while a run is on its stack.
    if (m_running) {
        // Ignoring the event keeps the dialog open while BtnCancelClick asks whether to stop.
        event->ignore();
        BtnCancelClick();
        return;
    }
    QDialog::closeEvent(event);
}

void TForm2::done(int result) {
    // QDialog's accept and reject end here, so Esc during a run asks whether to stop instead of
    // closing.
    if (m_running) {
        BtnCancelClick();
        return;
    }
    // FormClose runs only when the dialog really closes.
    FormClose();
    QDialog::done(result);
}
