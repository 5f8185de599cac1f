/*
 * Maps Windows tool names and http, https and mailto addresses to Linux desktop programs, turning
 * each into a Launch without starting anything. A fixed table pairs each tool's Windows names with
 * an optional MIME type and an ordered list of desktop entry ids. Resolving first asks the
 * mimeapps lists for that type's default entry, and otherwise tries the listed ids in turn. Each
 * id is read from the first applications folder holding it: its Exec line is split into program
 * and arguments, the program is looked up, and a terminal is wrapped around it when the entry asks
 * for one. DesktopTools keeps only folder and list paths, so each lookup reads the files afresh.
 */
#include "platform/desktop_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

#include <utility>
#include <vector>

namespace arkivo::platform {

namespace {

// OwnFile tools are resolved with the caller's own file as their target, and resolve() gives
// nothing when that file name is empty.
enum class Target { None, OwnFile };

struct Tool {
    const char* what; // what the user lacks when none is installed, in the partitive
    // Compared after normalisedToolName(), so they are written in lower case, with no folder and
    // no ".exe".
    std::vector<const char*> windowsNames;
    const char* mimeType; // whose default program comes first; may be null
    Target target;
    std::vector<const char*> entries; // desktop entry ids without ".desktop", most common desktops first
};

// Shared by the notepad and regedit rows, so both find the same editor.
const std::vector<const char*> kTextEditors{"org.gnome.TextEditor",
                                            "org.gnome.gedit",
                                            "gedit",
                                            "org.kde.kate",
                                            "org.kde.kwrite",
                                            "org.xfce.mousepad",
                                            "mousepad",
                                            "pluma",
                                            "xed",
                                            "featherpad",
                                            "leafpad"};

// A function-local static, built on the first call. findTool() returns the first row that has a
// matching Windows name.
const std::vector<Tool>& toolTable() {
    static const std::vector<Tool> table = {
        {"tekstieditoria", {"notepad"}, "text/plain", Target::None, kTextEditors},
        // The registry editor: the program's own settings file in the text editor.
        {"tekstieditoria, jolla asetustiedostoa muokataan",
         {"regedit", "regedt32"},
         "text/plain",
         Target::OwnFile,
         kTextEditors},
        {"piirto-ohjelmaa",
         {"mspaint", "pbrush"},
         nullptr,
         Target::None,
         {"org.kde.kolourpaint", "kolourpaint", "com.github.PintaProject.Pinta", "pinta",
          "com.github.maoschanz.drawing", "mtpaint", "gimp", "org.gimp.GIMP"}},
        {"laskinta",
         {"calc"},
         nullptr,
         Target::None,
         {"org.gnome.Calculator", "gnome-calculator", "org.kde.kcalc", "galculator", "mate-calc", "qalculate-gtk",
          "xcalc"}},
        {"työpöydän asetusohjelmaa",
         {"control"},
         nullptr,
         Target::None,
         {"gnome-control-center", "org.gnome.Settings", "org.kde.systemsettings", "systemsettings",
          "xfce-settings-manager", "matecc", "lxqt-config"}},
        {"päivämäärän ja kellonajan asetusohjelmaa",
         {"timedate.cpl"},
         nullptr,
         Target::None,
         {"gnome-datetime-panel", "kcm_clock", "time-admin", "xfce4-datetime-settings"}},
        {"verkkoasetusten ohjelmaa",
         {"inetcpl.cpl"},
         nullptr,
         Target::None,
         {"gnome-network-panel", "kcm_proxy", "nm-connection-editor"}},
        {"ohjelmien asennusohjelmaa",
         {"appwiz.cpl"},
         nullptr,
         Target::None,
         {"org.gnome.Software", "org.kde.discover", "synaptic", "org.kde.discover.urlhandler"}},
        {"järjestelmätietojen ohjelmaa",
         {"sysdm.cpl"},
         nullptr,
         Target::None,
         {"gnome-info-overview-panel", "gnome-about-panel", "org.kde.kinfocenter", "hardinfo", "xfce4-about"}},
        {"näytön asetusohjelmaa",
         {"desk.cpl"},
         nullptr,
         Target::None,
         {"gnome-display-panel", "kcm_kscreen", "xfce-display-settings", "arandr", "lxqt-config-monitor"}},
        {"laitteistotietojen ohjelmaa",
         {"dxdiag"},
         nullptr,
         Target::None,
         {"hardinfo", "org.kde.kinfocenter", "gnome-info-overview-panel"}},
        // The configuration editor edited the start-up files: the desktop's start-up programs.
        {"käynnistysohjelmien asetusohjelmaa",
         {"sysedit", "msconfig"},
         nullptr,
         Target::None,
         {"gnome-session-properties", "org.gnome.tweaks", "xfce-session-settings", "kcm_autostart"}},
        {"tiedostonhallintaa",
         {"explorer", "winfile"},
         "inode/directory",
         Target::None,
         {"org.gnome.Nautilus", "org.kde.dolphin", "thunar", "nemo", "caja-browser", "pcmanfm", "pcmanfm-qt"}},
        {"levyjen tarkistusohjelmaa",
         {"scandskw", "chkdsk"},
         nullptr,
         Target::None,
         {"org.gnome.DiskUtility", "org.kde.partitionmanager", "gparted"}},
        {"lokien katseluohjelmaa",
         {"drwtsn32"},
         nullptr,
         Target::None,
         {"org.gnome.Logs", "org.kde.ksystemlog", "org.gnome.SystemMonitor", "gnome-system-monitor"}},
        {"musiikkisoitinta",
         {"cdplayer"},
         "x-content/audio-cdda",
         Target::None,
         {"org.gnome.Rhythmbox3", "rhythmbox", "org.kde.elisa", "audacious", "vlc"}},
        {"verkkoyhteyksien ohjelmaa",
         {"rasphone"},
         nullptr,
         Target::None,
         {"nm-connection-editor", "gnome-network-panel"}},
        {"tehtävienhallintaa",
         {"taskmgr", "taskman"},
         nullptr,
         Target::None,
         {"org.gnome.SystemMonitor", "gnome-system-monitor", "org.kde.plasma-systemmonitor", "xfce4-taskmanager"}},
        {"äänenvoimakkuuden säädintä",
         {"sndvol32", "sndvol"},
         nullptr,
         Target::None,
         {"pavucontrol", "gnome-sound-panel", "kcm_pulseaudio"}},
        {"pääteohjelmaa",
         {"cmd", "command"},
         nullptr,
         Target::None,
         {"org.gnome.Terminal", "org.kde.konsole", "xfce4-terminal", "debian-xterm", "xterm"}},
    };
    return table;
}

// Like kMail, it has no Windows names, so findTool() never returns it; only resolveUrl() and
// missingText() reach these two.
const Tool kBrowser{"Internet-selainta",
                    {},
                    "x-scheme-handler/http",
                    Target::None,
                    {"firefox-esr", "firefox", "chromium", "google-chrome", "org.gnome.Epiphany", "org.kde.falkon"}};
const Tool kMail{"sähköpostiohjelmaa",
                 {},
                 "x-scheme-handler/mailto",
                 Target::None,
                 {"thunderbird", "org.mozilla.Thunderbird", "org.gnome.Evolution", "org.kde.kmail2", "claws-mail"}};

// "C:\WINDOWS\notepad.exe", "control.exe timedate.cpl", "Appwiz.cpl" -> "notepad", "timedate.cpl", "appwiz.cpl".
QString normalisedToolName(const QString& windowsName) {
    // Trace of "control.exe timedate.cpl": it is lower-cased and split into two words, and the
    // first word is "control.exe", so the name becomes "timedate.cpl". A lone "control" stays as
    // it is and matches the control panel row.
    QString name = windowsName.trimmed().toLower();
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() >= 2 && (words[0] == QLatin1String("control") || words[0] == QLatin1String("control.exe")))
        name = words[1];
    // Keeps the part after the last backslash, e.g. "c:\windows\notepad.exe" becomes
    // "notepad.exe", and the next step chops that to "notepad".
    name = name.section(QLatin1Char('\\'), -1);
    if (name.endsWith(QLatin1String(".exe")))
        name.chop(4);
    return name;
}

const Tool* findTool(const QString& windowsName) {
    const QString name = normalisedToolName(windowsName);
    for (const Tool& tool : toolTable())
        for (const char* w : tool.windowsNames)
            if (name == QLatin1String(w))
                return &tool;
    return nullptr;
}

// The general escapes of a desktop entry's string values.
QString unescapeValue(const QString& value) {
    // "a\sb" becomes "a b". An unknown escape keeps its character, so "\\" gives one backslash and
    // "\;" gives ";". A backslash at the very end is kept as it is.
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        out += next == u's' ? QChar(u' ') : next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
    }
    return out;
}

// The keys of the [Desktop Entry] group.
QHash<QString, QString> readEntry(const QString& path) {
    // Only keys inside a [Desktop Entry] group are kept. Comments, lines without '=' and lines
    // with an empty key are skipped. A repeated key keeps its last value. An unreadable file gives
    // an empty hash.
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    QTextStream in(&file);
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'[')) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const int eq = line.indexOf(u'=');
        if (!inGroup || eq <= 0 || line.startsWith(u'#'))
            continue;
        keys.insert(line.left(eq).trimmed(), unescapeValue(line.mid(eq + 1).trimmed()));
    }
    return keys;
}

// An absolute path counts only if that file is executable; any other name is searched on PATH. Not
// found gives an empty string.
QString findProgram(const QString& program) {
    if (QFileInfo(program).isAbsolute())
        return QFileInfo(program).isExecutable() ? program : QString();
    return QStandardPaths::findExecutable(program);
}

// A program of a desktop entry with Terminal=true runs in a terminal, as the
// desktop starts it: Debian's chosen terminal first, then the common ones,
// each with the option after which it runs a command and its arguments.
std::optional<Launch> inTerminal(const Launch& inner) {
    // The first terminal installed wins. For example, gnome-terminal gives {"--", program,
    // args...}. The entry id is kept, and nothing is returned when no terminal is installed.
    static const std::pair<const char*, const char*> terminals[] = {
        {"x-terminal-emulator", "-e"}, {"gnome-terminal", "--"}, {"konsole", "-e"}, {"xfce4-terminal", "-x"},
        {"mate-terminal", "-x"},       {"lxterminal", "-e"},     {"xterm", "-e"},
    };
    for (const auto& [name, option] : terminals) {
        const QString terminal = QStandardPaths::findExecutable(QLatin1String(name));
        if (terminal.isEmpty())
            continue;
        return Launch{terminal, QStringList{QLatin1String(option), inner.program} + inner.arguments, inner.entryId};
    }
    return std::nullopt;
}

// An unset or empty variable falls back to the given list. Empty pieces between colons are
// dropped.
QStringList envDirs(const char* variable, const QString& fallback) {
    QString value = qEnvironmentVariable(variable);
    if (value.isEmpty())
        value = fallback;
    return value.split(u':', Qt::SkipEmptyParts);
}

} // namespace

// The words are split on white space. A double-quoted span may hold spaces, and inside it a
// backslash takes the next character literally. For example, Exec=gedit %U with target "/tmp/a
// b.txt" gives {"gedit", "/tmp/a b.txt"}.
QStringList execArguments(const QString& exec, const QString& target) {
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else if (c == u'\\' && i + 1 < exec.size())
                word += exec[++i];
            else
                word += c;
        } else if (c == u'"') {
            // Setting inWord here makes "" count as an empty argument instead of vanishing.
            quoted = inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;

    QStringList arguments;
    for (const QString& w : std::as_const(words)) {
        // Field codes are recognised only as whole words. "--file=%f" stays literal apart from %%
        // becoming %.
        if (w.size() == 2 && w[0] == u'%') {
            const QChar code = w[1];
            if (QStringLiteral("fFuU").contains(code)) {
                if (!target.isEmpty())
                    arguments << target;
                continue;
            }
            if (code == u'%')
                arguments << QStringLiteral("%");
            continue; // %i %c %k and the deprecated codes
        }
        QString a = w;
        a.replace(QLatin1String("%%"), QLatin1String("%"));
        arguments << a;
    }
    return arguments;
}

DesktopTools::DesktopTools(QStringList applicationDirs, QStringList mimeLists)
    : m_applicationDirs(std::move(applicationDirs)), m_mimeLists(std::move(mimeLists)) {}

DesktopTools DesktopTools::system() {
    const QString home = QDir::homePath();
    // value(0) keeps only the first folder, and gives an empty string if the list is empty.
    const QString dataHome = envDirs("XDG_DATA_HOME", home + QStringLiteral("/.local/share")).value(0);
    const QString configHome = envDirs("XDG_CONFIG_HOME", home + QStringLiteral("/.config")).value(0);
    const QStringList dataDirs = envDirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    const QStringList configDirs = envDirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));

    // The user's folder comes before the system ones. Because the first folder holding an id wins,
    // a user's copy of an entry overrides the system's.
    QStringList applications{dataHome + QStringLiteral("/applications")};
    for (const QString& d : dataDirs)
        applications << d + QStringLiteral("/applications");
    // The order is the user's config, then the system config folders, then mimeapps.list and
    // finally defaults.list in each applications folder. Since the first list naming a type wins,
    // the user's choice comes first.
    QStringList lists{configHome + QStringLiteral("/mimeapps.list")};
    for (const QString& d : configDirs)
        lists << d + QStringLiteral("/mimeapps.list");
    for (const QString& d : applications)
        lists << d + QStringLiteral("/mimeapps.list");
    for (const QString& d : applications)
        lists << d + QStringLiteral("/defaults.list");
    return DesktopTools(applications, lists);
}

std::optional<Launch> DesktopTools::launchEntry(const QString& id, const QString& target) const {
    // Takes the id with or without ".desktop", so ids from mimeapps lists and from the table both
    // work.
    const QString file = id.endsWith(QLatin1String(".desktop")) ? id : id + QStringLiteral(".desktop");
    for (const QString& dir : m_applicationDirs) {
        const QString path = QDir(dir).filePath(file);
        if (!QFileInfo::exists(path))
            continue;
        // The first folder holding the id decides, also when its entry is hidden.
        const QHash<QString, QString> keys = readEntry(path);
        if (keys.value(QStringLiteral("Hidden")) == QLatin1String("true"))
            return std::nullopt;
        // A TryExec program that cannot be found makes the entry unusable. Later folders are not
        // tried.
        const QString tryExec = keys.value(QStringLiteral("TryExec"));
        if (!tryExec.isEmpty() && findProgram(tryExec).isEmpty())
            return std::nullopt;
        const QString exec = keys.value(QStringLiteral("Exec"));
        QStringList arguments = execArguments(exec, target);
        // A missing or empty Exec key gives no words, and so no launch.
        if (arguments.isEmpty())
            return std::nullopt;
        // An address for a program whose entry takes none (a mail program
        // registered without %u) is handed on all the same.
        if (!target.isEmpty() && QUrl(target).scheme().size() > 1 && !arguments.contains(target))
            arguments << target;
        // The first word is the program, and takeFirst() leaves the rest as its arguments.
        const QString program = findProgram(arguments.takeFirst());
        if (program.isEmpty())
            return std::nullopt;
        const Launch launch{program, arguments, file};
        // Matched after trimming and lower-casing, so "True" also counts.
        if (keys.value(QStringLiteral("Terminal")).trimmed().toLower() == QLatin1String("true"))
            return inTerminal(launch);
        return launch;
    }
    return std::nullopt;
}

// Reads the lists in order and looks only at lines under [Default Applications] that start with
// "type=". An id is accepted only if launchEntry() with no target resolves it. If no id on a line
// resolves, later lines and lists are read.
QString DesktopTools::defaultEntry(const QString& mimeType) const {
    for (const QString& list : m_mimeLists) {
        QFile file(list);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        bool inDefaults = false;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.startsWith(u'[')) {
                inDefaults = line == QLatin1String("[Default Applications]");
                continue;
            }
            // Matching "text/plain=" rather than "text/plain" keeps a longer type such as
            // "text/plain2" from matching.
            if (!inDefaults || !line.startsWith(mimeType + u'='))
                continue;
            for (const QString& id : line.mid(mimeType.size() + 1).split(u';', Qt::SkipEmptyParts))
                if (launchEntry(id.trimmed(), QString()))
                    return id.trimmed();
        }
    }
    return QString();
}

namespace {

// Once a default entry is found, its launch (or nothing) is returned and the listed ids are not
// tried.
std::optional<Launch> resolveTool(const DesktopTools& tools, const Tool& tool, const QString& target) {
    if (tool.mimeType) {
        const QString id = tools.defaultEntry(QLatin1String(tool.mimeType));
        if (!id.isEmpty())
            return tools.launchEntry(id, target);
    }
    // Without a default, the table's ids are tried in their order, and the first that resolves
    // wins.
    for (const char* id : tool.entries)
        if (auto launch = tools.launchEntry(QLatin1String(id), target))
            return launch;
    return std::nullopt;
}

} // namespace

// Unknown names give nothing. Only OwnFile tools receive a target; the others start with no file.
std::optional<Launch> DesktopTools::resolve(const QString& windowsName, const QString& ownFile) const {
    const Tool* tool = findTool(windowsName);
    if (!tool)
        return std::nullopt;
    if (tool->target == Target::OwnFile && ownFile.isEmpty())
        return std::nullopt;
    // For regedit, for example, the store's settings file goes to the default text/plain program.
    return resolveTool(*this, *tool, tool->target == Target::OwnFile ? ownFile : QString());
}

std::optional<Launch> DesktopTools::resolveUrl(const QString& url) const {
    // The scheme is lower-cased, so "MAILTO:" and "HTTP:" are treated like their lower-case forms.
    const QUrl u(url.trimmed());
    const QString scheme = u.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return resolveTool(*this, kMail, url.trimmed());
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return resolveTool(*this, kBrowser, u.host().isEmpty() ? QString() : url.trimmed());
    return std::nullopt;
}

QString DesktopTools::missingText(const QString& windowsNameOrUrl) {
    // The same scheme test as resolveUrl(), so the message names the browser or mail program for
    // an address.
    const QString scheme = QUrl(windowsNameOrUrl.trimmed()).scheme().toLower();
    const Tool* tool = scheme == QLatin1String("mailto") ? &kMail
                       : scheme == QLatin1String("http") || scheme == QLatin1String("https")
                           ? &kBrowser
                           : findTool(windowsNameOrUrl);
    // A name outside the table is named in quotes, as given but trimmed.
    const QString what =
        tool ? QString::fromUtf8(tool->what) : QStringLiteral("ohjelmaa \"%1\"").arg(windowsNameOrUrl.trimmed());
    return QStringLiteral("Ohjelmaa ei voi käynnistää: koneesta ei löytynyt %1. Asenna sellainen tai valitse "
                          "oletusohjelma työpöydän asetuksista.")
        .arg(what);
}

// Uses the same normalising as resolve(), so "C:\WINDOWS\notepad.exe" and "Appwiz.cpl" are both
// known.
bool DesktopTools::knowsTool(const QString& windowsName) {
    return findTool(windowsName) != nullptr;
}

} // namespace arkivo::platform
