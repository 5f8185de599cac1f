// Fuzz target: an arbitrary file read as an archive. GetArchiveInfo, Test,
// ListFiles and Restore into a scratch folder must end with a result, never
// a crash, a hang, or a file written outside the folder.
//
// The input is the first volume and also volume 2, so continuation records
// reach a real volume; when it holds a volume stamp, the bytes up to the end
// of the first stamp are volume 1 and the rest is volume 2, so that stamped
// volumes can agree. The target folder holds a symbolic link to a folder
// outside it, which no restore may write through.

#include "backup/archive_format.h"
#include "backup/backup_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using arkivo::backup::TBackupFile;

namespace {

void writeFile(const QString& name, const char* data, qsizetype size) {
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(data, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir scratch;
    static const QString archive = scratch.filePath(QStringLiteral("f.var"));
    static const QString volume2 = scratch.filePath(QStringLiteral("f.002"));
    static const QString target = scratch.filePath(QStringLiteral("out"));
    static const QString outside = scratch.filePath(QStringLiteral("outside"));
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype stamp = bytes.indexOf(QByteArray(arkivo::backup::kVolumeStampMarker, 8));
    const qsizetype split = stamp >= 0 ? std::min(bytes.size(), stamp + arkivo::backup::kVolumeStampSize) : 0;
    writeFile(archive, bytes.constData(), split > 0 ? split : bytes.size());
    writeFile(volume2, bytes.constData() + split, bytes.size() - split);
    QDir().mkpath(outside);
    QDir().mkpath(target);
    // Stored names like "/x/a", "c:\x\a" or "x/a" all pass through "x" below the target.
    for (const char* link : {"x", "tmp", "d"})
        QFile::link(outside, QDir(target).filePath(QLatin1String(link)));

    TBackupFile engine;
    engine.setThreads(2);
    QStringList ids;
    QString title;
    engine.GetArchiveInfo(archive, &ids, title);
    engine.Test(archive);
    engine.ListFiles(archive, [](const QString&, quint32) {});
    for (bool fullPath : {false, true}) {
        engine.setRestoreFullPath(fullPath);
        engine.Restore(archive, target);
    }
    // Everything restored stays inside the target folder.
    const QStringList left = QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : left)
        if (name != QLatin1String("f.var") && name != QLatin1String("f.002") && name != QLatin1String("out") &&
            name != QLatin1String("outside"))
            std::abort();
    if (!QDir(outside).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        std::abort();
    QDir(target).removeRecursively();
    return 0;
}
