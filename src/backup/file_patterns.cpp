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
        // The folder's entry tells the kind on most file systems; where it
        // does not, or for a link, the file system is asked.
        mode_t kind = 0;
        switch (entry->d_type) {
        case DT_DIR:
            kind = S_IFDIR;
            break;
        case DT_REG:
            kind = S_IFREG;
            break;
        case DT_LNK:
        case DT_UNKNOWN: {
            const QByteArray full = native + '/' + name;
            struct stat st {};
            if (::lstat(full.constData(), &st) != 0)
                continue;
            if (S_ISDIR(st.st_mode)) {
                kind = S_IFDIR;
                break;
            }
            // A link counts as the file it leads to; a link to a folder is
            // not followed (it may loop).
            if (S_ISLNK(st.st_mode) && ::stat(full.constData(), &st) != 0)
                continue;
            kind = S_ISREG(st.st_mode) ? S_IFREG : 0;
            break;
        }
        default:
            continue;
        }
        if (kind == S_IFDIR)
            subfolders << fromNativeName(name);
        else if (kind == S_IFREG)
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
    bool firstOnly = false; // stop at the first path found
    bool done() const { return firstOnly && !paths.isEmpty(); }

    void expand(const QString& folder, const QString& mask, bool recursive) {
        const QDir dir(folder);
        QStringList subfolders, found;
        const bool wildcards =
            mask.contains(QLatin1Char('*')) || mask.contains(QLatin1Char('?')) || mask.contains(QLatin1Char('['));
        if (recursive || wildcards)
            listFolder(folder, subfolders, found);
        if (recursive) {
            // Symbolic links to folders are not followed: they may loop.
            for (const QString& sub : subfolders) {
                expand(dir.filePath(sub), mask, true);
                if (done())
                    return;
            }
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
            if (done())
                return;
        }
    }
};

} // namespace

namespace {

Expansion expanded(const QStringList& patterns, const QString& archiveFile, bool firstOnly) {
    static const QRegularExpression recursiveSwitch(QStringLiteral("\\s+/[sS]$"));
    Expansion e;
    e.archive = absoluteName(archiveFile);
    e.firstOnly = firstOnly;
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
        if (e.done())
            break;
    }
    return e;
}

} // namespace

QStringList expandFilePatterns(const QStringList& patterns, const QString& archiveFile) {
    return expanded(patterns, archiveFile, false).paths;
}

bool anyFileMatches(const QStringList& patterns, const QString& archiveFile) {
    return !expanded(patterns, archiveFile, true).paths.isEmpty();
}

} // namespace arkivo::backup
