#include "common/whole_file.h"

#include "common/finnish_format.h"

#include <QSaveFile>

namespace arkivo {

WriteResult writeWholeFile(const QString& path, const QByteArray& bytes,
                           std::optional<QFileDevice::Permissions> permissions) {
    QSaveFile file(path);
    const auto failed = [&file] {
        const QString reason = fi::fileError(file.errorString());
        file.cancelWriting();
        return WriteResult{false, reason};
    };
    // Unbuffered: each write below reaches the system at once, so a short one
    // is seen and its reason read from the next.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed();
    // Set on the temporary file, so that the file never shows under its
    // name with wider permissions than asked.
    if (permissions && !file.setPermissions(*permissions))
        return failed();
    // A write cut short (the disk filled up on the way) sets no error; the
    // next one fails and says why.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return failed();
        done += written;
    }
    // Nothing is left in a buffer: commit() would rename the file into place
    // even when writing out a buffer failed, leaving it cut.
    if (!file.flush())
        return failed();
    // commit() syncs the data to the disk and renames.
    if (!file.commit())
        return {false, fi::fileError(file.errorString())};
    return {};
}

} // namespace arkivo
