#pragma once

#include "backup/archive_format.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// The volumes of one archive in one folder, and how a new set takes the
// place of an old one so that at every instant one of them restores whole.
//
// The new volumes are written under temporary names first. Then:
//   1. a journal ".kopio.var.arkivo-replace" names the new and the old run
//      (written and synced), when there are later volumes on either side;
//   2. the old set's later volumes move aside to ".kopio.002.arkivo-old";
//   3. the new later volumes take their names;
//   4. the new first volume takes its name: the new set is in place;
//   5. the moved-aside volumes and the journal go.
// Every step is synced to the disk before the next. A run killed in between
// leaves the journal; recoverReplacement() (at the start of the next run or
// restore of that name) puts the old later volumes back when the old first
// volume is still there, and otherwise finishes step 5.

namespace arkivo::backup {

// The run stamp at the end of a volume; none for a volume without one (or missing).
VolumeStamp stampOfVolume(const QString& path);

// Finishes or undoes an interrupted replacement of `firstVolume`'s set.
void recoverReplacement(const QString& firstVolume);

class VolumeReplacement {
public:
    // `firstVolume`: the archive's name. `newRun`: the new set's stamp (empty
    // when it has one volume only).
    VolumeReplacement(const QString& firstVolume, const QByteArray& newRun);

    // Whether volume `number` (2 or more) may be written in this folder: no
    // file has its name, or the file is a later volume of the set being
    // replaced. Else `reason` says whose it is.
    bool mayReplace(int number, QString& reason) const;

    // Puts the finished temporary volumes (index 0: the first volume) in
    // place as above. `step` runs before every change on disk (tests
    // interrupt there). False with `reason` when a step failed; what is on
    // disk is then still one whole set, and recovery sets the rest right.
    bool commit(const std::vector<QByteArray>& temporaries, QString& reason, const std::function<void()>& step = {});

private:
    QString m_first;
    QString m_folder;
    QByteArray m_newRun;
    VolumeStamp m_old; // the stamp of the first volume now under the name
};

} // namespace arkivo::backup
