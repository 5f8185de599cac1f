#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The Linux desktop programs that stand in for the Windows tools the menus
// name ("regedit.exe", "control.exe desk.cpl", the default web browser ...).
// Programs are found by their desktop entries (the XDG applications folders)
// and the user's default applications (the mimeapps.list files that xdg-mime
// reads and writes). Resolving starts nothing; the shell starts the result.

namespace arkivo::platform {

// A program to start: the program found on PATH and its arguments.
struct Launch {
    QString program;
    QStringList arguments;
    QString entryId; // the desktop entry it came from ("org.gnome.Nautilus.desktop")
    bool operator==(const Launch&) const = default;
};

class DesktopTools {
public:
    // `applicationDirs`: folders holding *.desktop files, the first wins for an id.
    // `mimeLists`: mimeapps.list and defaults.list files, the first naming a type wins.
    DesktopTools(QStringList applicationDirs, QStringList mimeLists);
    // The user's and the system's folders and lists, in the XDG order.
    static DesktopTools system();

    // The desktop equivalent of a Windows tool name ("notepad", "C:\WINDOWS\notepad.exe",
    // "control.exe timedate.cpl", "Appwiz.cpl"); nothing when none is installed or
    // the name is unknown. `ownFile` is handed to tools that open a file of
    // the program's own (the registry editor opens the settings file).
    std::optional<Launch> resolve(const QString& windowsName, const QString& ownFile = QString()) const;
    // The default program for a URL of the http, https or mailto scheme. The
    // address "http://" (no host) starts the browser on its home page.
    std::optional<Launch> resolveUrl(const QString& url) const;
    // The Finnish message for a tool or address (http, https, mailto) that no
    // installed program starts; it names what is missing ("Internet-selainta").
    static QString missingText(const QString& windowsNameOrUrl);
    // Whether a name is one of the table's Windows tools.
    static bool knowsTool(const QString& windowsName);

    // The entry `id` as a launch with `target` (a file or URL, may be empty).
    // An entry with Terminal=true runs in a terminal; nothing without one.
    std::optional<Launch> launchEntry(const QString& id, const QString& target) const;
    // The default entry id for a MIME type, empty when there is none.
    QString defaultEntry(const QString& mimeType) const;

private:
    QStringList m_applicationDirs;
    QStringList m_mimeLists;
};

// The arguments of a desktop entry's Exec line for one target: quoting as the
// desktop entry specification says, %f %F %u %U replaced by the target (or
// dropped when it is empty), other field codes dropped, %% a percent sign.
QStringList execArguments(const QString& exec, const QString& target);

} // namespace arkivo::platform
