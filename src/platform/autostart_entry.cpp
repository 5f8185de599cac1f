/*
 * Writes and reads back an XDG autostart entry. write() escapes the Exec command, the value's name
 * and its raw text into the file; read() scans the lines and unescapes those three keys. Because
 * the raw text is kept in X-Arkivo-Value, read() returns it unchanged even when Exec was quoted,
 * and it falls back to Exec only when that key is absent. Writing a blank text deletes the file
 * instead.
 */
#include "platform/autostart_entry.h"

#include "common/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace arkivo::platform {

namespace {

// Desktop-entry string values escape the backslash and control characters.
QString desktopEscape(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

// Reverses desktopEscape, and also turns "\s" into a space. Any other escaped character stands for
// itself, so "\\\\" gives one backslash. A lone backslash at the end is kept as it is.
QString desktopUnescape(const QString& text) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar n = text[++i];
            out += n == QLatin1Char('n')   ? QChar(QLatin1Char('\n'))
                   : n == QLatin1Char('t') ? QChar(QLatin1Char('\t'))
                   : n == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
                   : n == QLatin1Char('s') ? QChar(QLatin1Char(' '))
                                           : n;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

// An empty XDG_CONFIG_HOME counts as unset.
QString AutostartEntry::defaultDir() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart");
}

QString AutostartEntry::path() const {
    return QDir(dir).filePath(QStringLiteral("arkivo.desktop"));
}

std::optional<std::pair<QString, QString>> AutostartEntry::read() const {
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // The name defaults to "EditReg_Text" when the file has no X-Arkivo-RunValue line.
    QString name = QStringLiteral("EditReg_Text"), exec, value;
    bool haveValue = false;
    // A key that appears more than once takes its last value.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // The mid() offsets 5, 18 and 15 are the lengths of the key prefixes, including the '='.
        if (line.startsWith(QLatin1String("Exec=")))
            exec = desktopUnescape(line.mid(5));
        else if (line.startsWith(QLatin1String("X-Arkivo-RunValue=")))
            name = desktopUnescape(line.mid(18));
        else if (line.startsWith(QLatin1String("X-Arkivo-Value="))) {
            value = desktopUnescape(line.mid(15));
            haveValue = true;
        }
    }
    // haveValue separates an empty X-Arkivo-Value from a missing one: a present but empty value
    // yields an empty text, not Exec.
    return std::make_pair(name, haveValue ? value : exec);
}

bool AutostartEntry::write(const QString& name, const QString& text) const {
    // An empty command starts nothing, and an entry with "Exec=" is a broken
    // one to the desktop: the entry goes instead.
    if (text.trimmed().isEmpty())
        return !QFile::exists(path()) || remove();
    // Creates the directory and its parents. If this fails, nothing is written.
    if (!QDir().mkpath(dir))
        return false;
    // A program path with blanks is quoted so that the desktop starts it as one word.
    QString exec = text.trimmed();
    // Quotes only when the whole trimmed text is an existing file. "/opt/my app/run" becomes
    // "\"/opt/my app/run\"", while a command with arguments is left alone because it names no
    // file.
    if (exec.contains(QLatin1Char(' ')) && !exec.startsWith(QLatin1Char('"')) && QFileInfo(exec).isFile())
        exec = QLatin1Char('"') + exec + QLatin1Char('"');
    const QString content = QStringLiteral("[Desktop Entry]\n"
                                           "Type=Application\n"
                                           "Name=Arkivo\n"
                                           "Comment=Arkivo-työkalut käynnistyvät kirjauduttaessa\n"
                                           "Exec=%1\n"
                                           "X-GNOME-Autostart-enabled=true\n"
                                           "X-Arkivo-RunValue=%2\n"
                                           "X-Arkivo-Value=%3\n")
                                .arg(desktopEscape(exec), desktopEscape(name), desktopEscape(text));
    // The file is replaced whole. The result is only the write's ok flag.
    return writeWholeFile(path(), content.toUtf8()).ok;
}

bool AutostartEntry::remove() const {
    return QFile::remove(path());
}

} // namespace arkivo::platform
