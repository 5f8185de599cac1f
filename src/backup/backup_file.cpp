/*
 * Holds TBackupFile's shared run machinery: turning error codes into text, choosing the zlib
 * level, keeping progress and errors, and reading an archive's header and file-ID list. setError
 * keeps a run's first failure and clears m_continue so the run stops. reportError sends that
 * failure to OnError, or to the prompts object when there is no handler; progress and volume
 * requests likewise try the callback first. readArchiveInfo parses the header and, when the next
 * entry is the file list, streams its lines through a callback that can stop the scan.
 * GetArchiveInfo and ForEachFileId are two wrappers over readArchiveInfo.
 */
#include "backup/backup_file.h"

#include "backup/archive_format.h"
#include "backup/archive_io.h"
#include "backup/chunk_workers.h"
#include "backup/file_id_list.h"
#include "backup/native_path.h"

#include <QCoreApplication>
#include <QThread>

#include <zlib.h>

#include <algorithm>

namespace arkivo::backup {

// An unknown code gives an empty text, so setError's message is then only ": " and the file.
QString errorText(int code) {
    switch (code) {
    case errCannotReadFile:
        return QStringLiteral("Cannot read file");
    case errOverwriteFailed:
        return QStringLiteral("Overwriting file failed");
    case errCannotReadArchive:
        return QStringLiteral("Cannot read archive");
    case errCannotWriteArchive:
        return QStringLiteral("Cannot write to archive");
    case errInvalidArchive:
        return QStringLiteral("Invalid archive type");
    case errCompression:
        return QStringLiteral("Compression error");
    case errFileIdTemp:
        return QStringLiteral("Cannot create temporary file to save the file IDs");
    default:
        return QString();
    }
}

// The number of chunk workers starts at the default that ChunkWorkers gives.
TBackupFile::TBackupFile() : m_threads(ChunkWorkers::defaultThreads()) {}

TBackupFile::~TBackupFile() = default;

void TBackupFile::setBackupMode(TBackupMode mode) {
    m_backupMode = mode;
    // Incremental mode forces the archive flag on; other modes leave it as it was.
    if (mode == bmIncremental)
        m_setArchiveFlag = true;
}

// clFastest and any unknown level map to 1; Z_DEFAULT_COMPRESSION lets zlib pick its default
// level.
int TBackupFile::zlibLevel() const {
    switch (m_level) {
    case clNone:
        return 0;
    case clDefault:
        return Z_DEFAULT_COMPRESSION;
    case clMax:
        return 9;
    case clFastest:
    default:
        return 1;
    }
}

int TBackupFile::CompressionRate() const {
    if (m_totalSize <= 0)
        return 0;
    // E.g. 400 bytes written of 1000 gives 60; the division truncates, so 333 gives 67, and
    // writing more than the total gives a negative rate.
    return int(100 - m_writtenBytes * 100 / m_totalSize);
}

void TBackupFile::clearError() {
    m_error = 0;
    m_errorText.clear();
    m_errorFile.clear();
    m_errorRaised = false;
}

// The start of every run: no error, nothing processed, going.
void TBackupFile::startRun() {
    clearError();
    m_processedFiles = 0;
    m_processedBytes = 0;
    m_continue = true;
    m_busy = true;
}

// Keeps the first error of a run; later ones follow from it.
void TBackupFile::setError(int code, const QString& file) {
    // The run stops on every error, even those after the first, whose details are dropped.
    m_continue = false;
    if (m_error != 0)
        return;
    m_error = code;
    m_errorFile = file;
    m_errorText = errorText(code);
    if (!file.isEmpty())
        m_errorText += QStringLiteral(": ") + file;
}

void TBackupFile::reportError() {
    if (m_error == 0)
        return;
    // With neither a handler nor prompts, nothing is shown, but the error stays set.
    if (OnError)
        OnError(*this, m_error, m_errorText);
    else if (m_prompts)
        m_prompts->showError(m_errorText);
}

void TBackupFile::progress(const QString& fileName, int fixedPercent) {
    if (!OnProgress)
        return;
    // A fixed percent is used as given; otherwise e.g. 300 of 1200 bytes gives 25.
    qint64 percent = fixedPercent >= 0 ? fixedPercent : m_totalSize > 0 ? m_processedBytes * 100 / m_totalSize : 0;
    // A total that fell short (a header's total stopped at 2 GiB) keeps a
    // running bar below 100 %, which means done.
    if (fixedPercent < 0 && m_processedBytes > m_totalSize)
        percent = 99;
    percent = std::clamp<qint64>(percent, 0, 100);
    // The handler can only stop the run: a true coming back never resets a false m_continue.
    bool cont = m_continue;
    OnProgress(*this, fileName, TPercentage(percent), cont);
    if (!cont)
        m_continue = false;
}

// The end of every run: the closing progress event, then the error, if any.
void TBackupFile::finishRun() {
    // The 100 is sent even after a failure; busy is cleared before the error is shown, so IsBusy
    // is already false during that message.
    progress(QString(), 100);
    m_busy = false;
    reportError();
}

void TBackupFile::idle() {
    QCoreApplication* app = QCoreApplication::instance();
    // Events are processed only on the application's own thread; on a worker thread, or with no
    // application, nothing happens.
    if (app && app->thread() == QThread::currentThread())
        QCoreApplication::processEvents();
}

// The next volume: the handler, else the prompt, else (nobody to ask) go on.
bool TBackupFile::askForVolume(int number) {
    // With no handler and no prompts the answer stays true, so the run goes on.
    bool cont = true;
    if (OnNeedDisk)
        OnNeedDisk(*this, quint16(number), cont);
    else if (m_prompts)
        cont = m_prompts->askForDisk(QStringLiteral("Please insert disk %1 and click OK to continue.").arg(number));
    return cont;
}

void TBackupFile::GetArchiveInfo(const QString& archiveName, QStringList* fileIds, QString& title) {
    // What is kept for showing is bounded; the list itself may be of any length.
    constexpr qint64 kMaxShownText = 64 * 1024 * 1024;
    qint64 kept = 0;
    std::function<bool(const QString&)> each;
    if (fileIds)
        each = [&](const QString& line) {
            // Each line counts two bytes per character plus 64; a 10-character line adds 84, and
            // once the sum passes 64 MiB the false return stops the scan.
            kept += line.size() * 2 + 64;
            if (kept > kMaxShownText)
                return false;
            fileIds->append(line);
            return true;
        };
    readArchiveInfo(archiveName, title, each);
}

// Every line is passed on, with no bound; the result is readArchiveInfo's.
bool TBackupFile::ForEachFileId(const QString& archiveName, const std::function<void(const QString&)>& each) {
    QString title;
    return readArchiveInfo(archiveName, title, [&](const QString& line) {
        each(line);
        return true;
    });
}

bool TBackupFile::readArchiveInfo(const QString& archiveName, QString& title,
                                  const std::function<bool(const QString&)>& each) {
    // Totals, counts, scan result and error are reset, so a failed read leaves none of an earlier
    // archive's figures.
    title.clear();
    m_totalSize = 0;
    m_fileCount = 0;
    m_processedFiles = 0;
    m_fileIdScan = {};
    m_hasFileIds = false;
    clearError();
    InputFile in;
    if (!in.open(archiveName)) {
        setError(errCannotReadArchive, printableName(archiveName));
        reportError();
        return false;
    }
    auto fail = [&] {
        title.clear();
        setError(errInvalidArchive, printableName(archiveName));
        reportError();
        return false;
    };
    std::int32_t length = 0, total = 0, count = 0;
    // The header is an int32 title length, the title bytes, int32 total and int32 count, then the
    // int32 length of the next entry's name.
    if (!in.readInt32(length) || length < 0 || length > kMaxNameLength)
        return fail();
    QByteArray titleBytes(length, Qt::Uninitialized);
    if (!in.read(titleBytes.data(), length) || !in.readInt32(total) || !in.readInt32(count))
        return fail();
    title = decodeStoredText(titleBytes);
    m_totalSize = total;
    m_fileCount = count;
    if (!in.readInt32(length))
        return fail();
    // A name of another length means no file list follows, which still counts as success.
    if (length != int(qstrlen(kFileListName)))
        return true;
    QByteArray name(length, Qt::Uninitialized);
    if (!in.read(name.data(), length))
        return fail();
    // Without a callback the list is read only when the total is saturated, to count the real
    // total from it.
    if (name != kFileListName || (!each && total != kSaturatedTotal))
        return true;
    m_hasFileIds = true;
    if (!in.skip(4))
        return fail();
    // With no callback every line counts as accepted.
    const auto line = [&](QByteArrayView bytes) { return !each || each(decodeStoredName(bytes.toByteArray())); };
    // A negative file count is taken as 0.
    switch (scanFileIdSegment(in, std::max<qint64>(count, 0), line, m_fileIdScan)) {
    case SegmentRead::Ok:
        break;
    case SegmentRead::Damaged:
        return fail();
    case SegmentRead::InflateFailed:
        title.clear();
        setError(errCompression, printableName(archiveName));
        reportError();
        return false;
    }
    // The header's total stops at 2 GiB; the list gives the real figure.
    if (total == kSaturatedTotal && m_fileIdScan.cut == FileIdCut::None)
        m_totalSize = std::max<qint64>(total, m_fileIdScan.totalSize);
    return true;
}

} // namespace arkivo::backup
