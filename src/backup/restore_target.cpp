/*
 * Decides where a stored file is restored and whether it may be, and makes its folder without
 * leaving the chosen root. restoreTarget turns a stored name into a path and refuses names with
 * "..", a NUL or no parts. makeFolderWithin creates folders one component at a time and checks
 * each link by its resolved path. shouldRestore applies the restore mode to the file already
 * there.
 */
#include "backup/restore_target.h"

#include "backup/native_path.h"

#include "common/dos_datetime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace arkivo::backup {

RestoreTarget restoreTarget(const QString& stored, const QString& folder, bool fullPath) {
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    // A drive prefix or a leading backslash marks a name made on Windows. Only then are
    // backslashes separators, and such a name never counts as absolute here.
    const bool windowsName = drive.match(stored).hasMatch() || stored.startsWith(QLatin1Char('\\'));
    QString path = stored;
    if (windowsName)
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool absolute = path.startsWith(QLatin1Char('/')) && !windowsName;
    if (path.contains(QChar(0)))
        return {}; // no file system takes such a name

    QStringList parts;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return {};
        if (part != QLatin1String("."))
            parts << part;
    }
    // Example: "c:\docs\a.txt" leaves the parts docs and a.txt. With folder "/r/" that gives
    // "/r/docs/a.txt" under fullPath, otherwise "/r/a.txt".
    if (windowsName && !parts.isEmpty() && parts.first().endsWith(QLatin1Char(':')))
        parts.removeFirst();
    if (parts.isEmpty())
        return {};

    if (folder.isEmpty()) {
        // An archive made elsewhere has no original place on this system.
        if (!absolute)
            return {};
        return {QLatin1Char('/') + parts.join(QLatin1Char('/')), true};
    }
    if (fullPath)
        return {folder + parts.join(QLatin1Char('/')), true};
    return {folder + parts.last(), true};
}

namespace {

// The path with every link resolved, by its bytes; empty when it does not resolve.
QByteArray realPath(const QString& path) {
    char resolved[PATH_MAX];
    return ::realpath(toNativeName(path).constData(), resolved) ? QByteArray(resolved) : QByteArray();
}

} // namespace

bool makeFolderWithin(const QString& root, const QString& folder) {
    if (!makeNativePath(root))
        return false;
    const QByteArray realRoot = realPath(root);
    if (realRoot.isEmpty())
        return false;
    auto inside = [&](const QString& path) {
        const QByteArray real = realPath(path);
        // Comparing with the root plus '/' keeps a sibling such as "/r2" from counting as inside
        // "/r".
        return !real.isEmpty() && (real == realRoot || real.startsWith(realRoot + '/'));
    };
    QString path = root;
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    for (const QString& part : folder.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        const QByteArray native = toNativeName(path);
        struct stat st {};
        if (::lstat(native.constData(), &st) != 0) {
            // EEXIST is accepted because the name may appear between the lstat and the mkdir; the
            // second lstat then sees what is really there.
            if (::mkdir(native.constData(), 0777) != 0 && errno != EEXIST)
                return false;
            if (::lstat(native.constData(), &st) != 0)
                return false;
        }
        // A link is followed only when its target resolves inside the root and is a folder.
        // Anything else that is not a folder stops the walk with false.
        if (S_ISLNK(st.st_mode) ? !inside(path) || !nativeInfo(path).isDir : !S_ISDIR(st.st_mode))
            return false;
    }
    return true;
}

bool shouldRestore(const QString& path, quint32 storedDosTime, TRestoreMode mode) {
    if (mode == rmAll)
        return true;
    const NativeInfo existing = nativeInfo(path);
    const bool exists = existing.exists;
    // The dates are compared as DOS date-times, so the existing file's date has the stored one's
    // precision. rmExistingNewer's "older" already implies that the file exists.
    const bool older = exists && toDosDateTime(existing.modified) < storedDosTime;
    switch (mode) {
    case rmAll:
        return true;
    case rmNoOverwrite:
        return !exists;
    case rmNewer:
        return !exists || older;
    case rmExisting:
        return exists;
    case rmExistingNewer:
        return older;
    }
    return false;
}

} // namespace arkivo::backup
