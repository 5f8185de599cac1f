/*
 * Resolves the program's two folders, and both rely on installedData, the share/arkivo folder one
 * level above the executable, whose presence marks an installed program. dataFolder finds
 * read-only data there or in the source tree. programFolder picks a writable folder for user
 * files, trying ARKIVO_HOME, then the executable's folder, then the XDG data home, in that order.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace arkivo::platform {

namespace {

bool usable(const QString& dir) {
    // mkpath also succeeds for a folder that already exists, so existing and new folders are
    // tested alike.
    return QDir().mkpath(dir) && QFileInfo(dir).isWritable();
}

QString installedData(const QString& exeDir) {
    return QDir::cleanPath(exeDir + QStringLiteral("/../share/arkivo"));
}

} // namespace

QString dataFolder(const QString& exeDir) {
    QString dir = exeDir;
    if (dir.isEmpty() && QCoreApplication::instance())
        dir = QCoreApplication::applicationDirPath();
    if (!dir.isEmpty() && QFileInfo(installedData(dir)).isDir())
        return installedData(dir);
#ifdef ARKIVO_SOURCE_DATA_DIR
    if (QFileInfo(QStringLiteral(ARKIVO_SOURCE_DATA_DIR)).isDir())
        return QStringLiteral(ARKIVO_SOURCE_DATA_DIR);
#endif
    return QString();
}

QString programFolder() {
    const QString home = qEnvironmentVariable("ARKIVO_HOME");
    if (!home.isEmpty()) {
        QDir().mkpath(home);
        return QDir(home).absolutePath();
    }
    if (QCoreApplication::instance()) {
        // For example, /opt/x/bin is skipped as the user folder when /opt/x/share/arkivo exists,
        // however writable it is.
        const QString exeDir = QCoreApplication::applicationDirPath();
        // An installed program's folder is a shared bin folder, no place for a user's files.
        if (!exeDir.isEmpty() && QFileInfo(exeDir).isWritable() && !QFileInfo::exists(installedData(exeDir)))
            return exeDir;
    }
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    const QString dir = data + QStringLiteral("/arkivo");
    usable(dir);
    return dir;
}

} // namespace arkivo::platform
