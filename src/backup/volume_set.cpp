/*
 * Puts a new set of archive volumes in place of an old one so that a crash at any step can be
 * undone or completed. VolumeReplacement::commit writes a journal naming the new and old run
 * stamps, then moves the old set's later volumes aside under hidden names. It renames the new
 * temporaries into place from the last to the first and then removes the journal.
 * recoverReplacement reads a leftover journal and either finishes or rolls back, judged by the
 * stamp the first volume carries.
 */
#include "backup/volume_set.h"

#include "backup/archive_io.h"
#include "backup/native_path.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace arkivo::backup {

namespace {

constexpr char kAsideSuffix[] = ".arkivo-old";
constexpr char kJournalSuffix[] = ".arkivo-replace";
constexpr char kJournalHead[] = "arkivo-replace";

QString folderOf(const QString& path) {
    return folderOfName(path);
}

QString asideName(const QString& volume) {
    return folderOfName(volume) + QStringLiteral("/.") + fileNameOf(volume) + QLatin1String(kAsideSuffix);
}

QString journalName(const QString& firstVolume) {
    // Example: for a first volume "/d/x" the aside name is "/d/.x.arkivo-old" and the journal is
    // "/d/.x.arkivo-replace".
    return asideName(firstVolume).chopped(int(sizeof kAsideSuffix) - 1) + QLatin1String(kJournalSuffix);
}

QString reasonOf(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool renameNative(const QString& from, const QString& to) {
    return ::rename(toNativeName(from).constData(), toNativeName(to).constData()) == 0;
}

// The later volumes (2 and up) of the first volume's name that are there, and
// those moved aside, by number.
struct Found {
    std::vector<int> volumes;
    std::vector<int> aside;
};

Found findLater(const QString& firstVolume) {
    Found found;
    // Later volumes share volume 2's name minus its last three characters, which hold the number.
    const QString stem = fileNameOf(volumeName(firstVolume, 2)).chopped(3); // "kopio."
    const QByteArray nativeStem = toNativeName(stem);
    const QByteArray asideStem = '.' + nativeStem;
    DIR* dir = ::opendir(toNativeName(folderOf(firstVolume)).constData());
    if (!dir)
        return found;
    // Zero means the name is not a later volume: exactly three digits are required, and 000 and
    // 001 are excluded.
    auto number = [](QByteArrayView digits) {
        if (digits.size() != 3 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return 0;
        const int n = digits.toInt();
        return n >= 2 ? n : 0;
    };
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name.startsWith(nativeStem)) {
            if (const int n = number(name.sliced(nativeStem.size())))
                found.volumes.push_back(n);
        } else if (name.startsWith(asideStem) && name.endsWith(kAsideSuffix)) {
            // The digits lie between the dot-prefixed stem and the suffix. sizeof counts the
            // terminating NUL, hence the + 1.
            const QByteArrayView digits =
                name.sliced(asideStem.size(), name.size() - asideStem.size() - qsizetype(sizeof kAsideSuffix) + 1);
            if (const int n = number(digits))
                found.aside.push_back(n);
        }
    }
    ::closedir(dir);
    return found;
}

bool writeJournal(const QString& firstVolume, const QByteArray& newRun, const QByteArray& oldRun) {
    OutputFile journal;
    // Three lines: a head that recoverReplacement checks, then the new and old run stamps in hex.
    // An empty stamp gives an empty line.
    const QByteArray text = QByteArray(kJournalHead) + '\n' + newRun.toHex() + '\n' + oldRun.toHex() + '\n';
    if (!journal.create(journalName(firstVolume)) || !journal.write(text.constData(), text.size()) ||
        !journal.finish(true) || !journal.commit())
        return false;
    return syncFolder(folderOf(firstVolume));
}

} // namespace

VolumeStamp stampOfVolume(const QString& path) {
    InputFile in;
    if (!in.open(path))
        return {};
    return decodeVolumeStamp(in.tail(kVolumeStampSize));
}

void recoverReplacement(const QString& firstVolume) {
    InputFile journal;
    if (!journal.open(journalName(firstVolume)))
        return;
    const QByteArray text = journal.tail(4096);
    journal.close();
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 3 || lines[0] != kJournalHead)
        return; // not ours to act on
    const QByteArray newRun = QByteArray::fromHex(lines[1]);
    const QByteArray oldRun = QByteArray::fromHex(lines[2]);
    const QString folder = folderOf(firstVolume);
    const bool firstThere = nativeInfo(firstVolume).isFile;
    const VolumeStamp first = stampOfVolume(firstVolume);
    // The first volume is renamed last, so it decides the direction. Recovery goes forward when
    // that volume carries the new stamp or, for an unstamped new set, when it no longer carries
    // the old one.
    const bool forward =
        firstThere && (!newRun.isEmpty() ? first.runId == newRun : oldRun.isEmpty() || first.runId != oldRun);
    const Found found = findLater(firstVolume);
    if (forward) {
        // The new set is in place: only the old volumes set aside are left over.
        for (const int n : found.aside)
            ::unlink(toNativeName(asideName(volumeName(firstVolume, n))).constData());
    } else {
        // The old first volume is still there: its later volumes come back.
        if (!newRun.isEmpty())
            for (const int n : found.volumes)
                if (stampOfVolume(volumeName(firstVolume, n)).runId == newRun)
                    ::unlink(toNativeName(volumeName(firstVolume, n)).constData());
        // To roll back, the new run's later volumes have been removed, so each aside volume can
        // take back its own name.
        for (const int n : found.aside)
            renameNative(asideName(volumeName(firstVolume, n)), volumeName(firstVolume, n));
    }
    // The folder is synced before and after the journal goes, so the journal disappears only once
    // the undo or completion is on disk.
    syncFolder(folder);
    ::unlink(toNativeName(journalName(firstVolume)).constData());
    syncFolder(folder);
}

VolumeReplacement::VolumeReplacement(const QString& firstVolume, const QByteArray& newRun)
    : m_first(absoluteName(firstVolume)), m_folder(folderOf(firstVolume)), m_newRun(newRun),
      m_old(stampOfVolume(firstVolume)) {}

bool VolumeReplacement::mayReplace(int number, QString& reason) const {
    const QString name = volumeName(m_first, number);
    if (!nativeInfo(name).exists)
        return true;
    // A volume may be overwritten only when the old first volume had a stamp and this one carries
    // the same run. With an unstamped old set, every existing later name is refused.
    if (!m_old.runId.isEmpty() && stampOfVolume(name).runId == m_old.runId)
        return true;
    reason = QStringLiteral("%1 belongs to another archive").arg(printableName(name));
    return false;
}

bool VolumeReplacement::commit(const std::vector<QByteArray>& temporaries, QString& reason,
                               const std::function<void()>& step) {
    // step, when given, runs before each step of the sequence.
    auto at = [&] {
        if (step)
            step();
    };
    auto failed = [&](const QString& what) {
        reason = what + QStringLiteral(": ") + reasonOf(errno);
        // Recovery acts only when a journal was written. It then finds the old first volume and
        // puts back what was set aside.
        recoverReplacement(m_first);
        return false;
    };
    std::vector<int> oldLater;
    if (!m_old.runId.isEmpty())
        for (const int n : findLater(m_first).volumes)
            if (stampOfVolume(volumeName(m_first, n)).runId == m_old.runId)
                oldLater.push_back(n);
    const int count = int(temporaries.size());
    // A single new volume with no old later ones replaces the old by one rename, which needs no
    // journal.
    const bool journal = !oldLater.empty() || count > 1;
    if (journal) {
        at();
        if (!writeJournal(m_first, m_newRun, m_old.runId))
            return failed(printableName(journalName(m_first)));
    }
    if (!oldLater.empty()) {
        for (const int n : oldLater) {
            at();
            if (!renameNative(volumeName(m_first, n), asideName(volumeName(m_first, n))))
                return failed(printableName(volumeName(m_first, n)));
        }
        at();
        syncFolder(m_folder);
    }
    if (count > 1) {
        // Volumes go in from the last down to 2, and the first only after them, so a set whose
        // first volume is new is already complete.
        for (int n = count; n >= 2; --n) {
            at();
            if (::rename(temporaries[size_t(n - 1)].constData(), toNativeName(volumeName(m_first, n)).constData()) != 0)
                return failed(printableName(volumeName(m_first, n)));
        }
        at();
        syncFolder(m_folder);
    }
    at();
    if (::rename(temporaries[0].constData(), toNativeName(m_first).constData()) != 0)
        return failed(printableName(m_first));
    at();
    // Once the first volume is renamed, the new set stands, so a failed sync is reported without
    // rolling back.
    if (!syncFolder(m_folder)) {
        reason = printableName(m_folder) + QStringLiteral(": ") + reasonOf(errno);
        return false;
    }
    // The aside copies are removed before the journal, so a crash here leaves the journal to
    // finish the cleanup.
    if (journal) {
        for (const int n : oldLater) {
            at();
            ::unlink(toNativeName(asideName(volumeName(m_first, n))).constData());
        }
        at();
        ::unlink(toNativeName(journalName(m_first)).constData());
        syncFolder(m_folder);
    }
    return true;
}

} // namespace arkivo::backup
