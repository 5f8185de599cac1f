#include "backup/file_patterns.h"

#include "backup/native_path.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace arkivo::backup {

namespace {

// The entries of a folder by their bytes (Qt's listing loses a name that is
// not UTF-8): subfolders that are not links, and files (links to files too).
void listFolder(const QString& folder, QStringList& subfolders, QStringList& files) {
    const QByteArray native = toNativeName(folder);
    DIR* dir = ::opendir(native.constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray full = native + '/' + name;
        struct stat st {};
        if (::lstat(full.constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            subfolders << fromNativeName(name);
            continue;
        }
        if (S_ISLNK(st.st_mode) && ::stat(full.constData(), &st) != 0)
            continue;
        if (S_ISREG(st.st_mode))
            files << fromNativeName(name);
    }
    ::closedir(dir);
    subfolders.sort();
    files.sort();
}

// The name as the mask sees it: a byte that is not UTF-8 is one character
// that no letter of a mask stands for, as "?" and "*" do.
QString matchable(QString name) {
    for (QChar& c : name)
        if (c.unicode() >= 0xdc80 && c.unicode() <= 0xdcff)
            c = QChar(0xfffd);
    return name;
}

struct Expansion {
    QStringList paths;
    QSet<QString> seen;
    QString archive;

    void expand(const QString& folder, const QString& mask, bool recursive) {
        const QDir dir(folder);
        QStringList subfolders, found;
        const bool wildcards =
            mask.contains(QLatin1Char('*')) || mask.contains(QLatin1Char('?')) || mask.contains(QLatin1Char('['));
        if (recursive || wildcards)
            listFolder(folder, subfolders, found);
        if (recursive) {
            // Symbolic links to folders are not followed: they may loop.
            for (const QString& sub : subfolders)
                expand(dir.filePath(sub), mask, true);
        }
        QStringList files;
        if (wildcards) {
            const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(mask));
            std::copy_if(found.cbegin(), found.cend(), std::back_inserter(files),
                         [&](const QString& name) { return re.match(matchable(name)).hasMatch(); });
        } else if (nativeInfo(dir.filePath(mask)).isFile) {
            files << mask;
        }
        for (const QString& name : files) {
            const QString path = QDir::cleanPath(dir.absoluteFilePath(name));
            if (path == archive || seen.contains(path))
                continue;
            seen.insert(path);
            paths << path;
        }
    }
};

} // namespace

QStringList expandFilePatterns(const QStringList& patterns, const QString& archiveFile) {
    static const QRegularExpression recursiveSwitch(QStringLiteral("\\s+/[sS]$"));
    Expansion e;
    e.archive = absoluteName(archiveFile);
    for (const QString& entry : patterns) {
        QString pattern = entry.trimmed();
        const QRegularExpressionMatch m = recursiveSwitch.match(pattern);
        const bool recursive = m.hasMatch();
        if (recursive)
            pattern = pattern.left(m.capturedStart()).trimmed();
        if (pattern.isEmpty())
            continue;
        QString mask = pattern.endsWith(QLatin1Char('/')) ? QString() : fileNameOf(pattern);
        if (mask.isEmpty() || mask == QLatin1String("*.*"))
            mask = QStringLiteral("*");
        const QString folder = pattern.endsWith(QLatin1Char('/')) ? absoluteName(pattern) : folderOfName(pattern);
        e.expand(folder, mask, recursive);
    }
    return e.paths;
}

} // namespace arkivo::backup
