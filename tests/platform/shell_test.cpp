/*
 * Tests how DesktopTools maps Windows program names, control panel applets and URLs onto programs
 * installed on a Linux desktop, and how DesktopShell starts them. The FakeDesktop fixture replaces
 * PATH with a temporary bin folder of do-nothing scripts. It also gives DesktopTools its own
 * applications folder and mimeapps.list, so resolution depends only on what each test installs. A
 * resolved launch carries the program's full path and its arguments, and execArguments turns a
 * desktop entry's Exec line into that argument list.
 */
#include "platform/desktop_shell.h"
#include "platform/qt_dialogs.h"

#include "fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace arkivo;

namespace {

// A fake desktop: stand-in programs on PATH, desktop entries and a mimeapps.list.
class FakeDesktop : public testing::Test {
protected:
    // PATH is saved before the constructor replaces it and restored in the destructor, so later
    // tests see the real value.
    FakeDesktop() : m_oldPath(qgetenv("PATH")) {
        QDir(dir.path()).mkpath(QStringLiteral("bin"));
        QDir(dir.path()).mkpath(QStringLiteral("applications"));
        // PATH then holds only the fake bin folder, so no real program on the machine can be
        // found.
        qputenv("PATH", QFile::encodeName(dir.filePath(QStringLiteral("bin"))));
    }
    ~FakeDesktop() override { qputenv("PATH", m_oldPath); }

    // The script only exits with status 0, so starting it does nothing; it is made executable for
    // the owner.
    void program(const char* name) {
        const QString path = dir.filePath(QStringLiteral("bin/") + QString::fromLatin1(name));
        write(path, "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Any extra lines, such as Hidden=true or Terminal=true, go after the Exec line.
    void entry(const char* id, const char* exec, const char* extra = "") {
        write(dir.filePath(QStringLiteral("applications/%1.desktop").arg(QString::fromLatin1(id))),
              QByteArray("[Desktop Entry]\nType=Application\nName=X\nExec=") + exec + "\n" + extra);
    }
    void write(const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // DesktopTools takes one list of applications folders and one list of mimeapps.list files;
    // each list here holds a single temporary path.
    platform::DesktopTools tools() const {
        return platform::DesktopTools({dir.filePath(QStringLiteral("applications"))},
                                      {dir.filePath(QStringLiteral("mimeapps.list"))});
    }
    QString bin(const char* name) const { return dir.filePath(QStringLiteral("bin/") + QString::fromLatin1(name)); }

    QTemporaryDir dir;

private:
    QByteArray m_oldPath;
};

TEST_F(FakeDesktop, NothingInstalledResolvesNothingAndStartsNothing) {
    const platform::DesktopTools none = tools();
    for (const char* name : {"notepad.exe", "pbrush.exe", "control.exe", "Appwiz.cpl", "regedit.exe", "cdplayer.exe",
                             "explorer.exe", "tuntematon"})
        EXPECT_FALSE(none.resolve(QString::fromLatin1(name), QStringLiteral("/x/Arkivo.reg"))) << name;
    // With nothing installed, no URL resolves either.
    EXPECT_FALSE(none.resolveUrl(QStringLiteral("http://")));
    EXPECT_FALSE(none.resolveUrl(QStringLiteral("mailto:")));
    platform::DesktopShell shell(none);
    EXPECT_FALSE(shell.openTool(QStringLiteral("regedit.exe")));
    // open fails for a Windows path that names no existing file, and for an empty path.
    EXPECT_FALSE(shell.open(QStringLiteral("C:\\Ohjelmat\\puuttuu.exe")));
    EXPECT_FALSE(shell.open(QString()));
}

TEST_F(FakeDesktop, WindowsToolsResolveToInstalledDesktopEntries) {
    for (const char* p : {"kolourpaint", "gnome-control-center", "gedit", "mousepad", "nautilus", "thunar", "rhythmbox",
                          "firefox-esr", "thunderbird", "gnome-disks", "gnome-logs"})
        program(p);
    entry("org.kde.kolourpaint", "kolourpaint %U");
    entry("gnome-control-center", "gnome-control-center");
    entry("gnome-display-panel", "gnome-control-center display");
    // Hidden=true makes this entry unusable, so timedate.cpl finds nothing.
    entry("gnome-datetime-panel", "gnome-control-center datetime", "Hidden=true\n");
    entry("org.gnome.gedit", "gedit %U");
    entry("org.xfce.mousepad", "mousepad %F");
    entry("org.gnome.Nautilus", "nautilus --new-window %U");
    entry("thunar", "thunar %F");
    entry("org.gnome.Rhythmbox3", "rhythmbox %U");
    entry("firefox-esr", "firefox-esr %u");
    entry("thunderbird", "thunderbird %u");
    entry("org.gnome.DiskUtility", "gnome-disks");
    entry("org.gnome.Logs", "gnome-logs");
    // An entry whose program is not on PATH is skipped.
    entry("org.kde.dolphin", "dolphin %u"); // its program is not installed
    // The user's defaults win over the table's order; a default that is not installed is passed over.
    write(dir.filePath(QStringLiteral("mimeapps.list")),
          "[Added Associations]\ntext/plain=org.gnome.gedit.desktop;\n"
          "[Default Applications]\ntext/plain=org.xfce.mousepad.desktop\n"
          "inode/directory=org.kde.dolphin.desktop;thunar.desktop;\n");

    struct Case {
        const char* name;
        const char* program; // nullptr: nothing
        // These are the arguments expected after field codes such as %U are removed.
        QStringList arguments;
    };
    const Case cases[] = {
        {"pbrush.exe", "kolourpaint", {}},
        {"C:\\WINDOWS\\MSPAINT.EXE", "kolourpaint", {}},
        {"control.exe", "gnome-control-center", {}},
        {"control.exe desk.cpl", "gnome-control-center", {QStringLiteral("display")}},
        {"control.exe timedate.cpl", nullptr, {}}, // its entry is hidden
        {"notepad.exe", "mousepad", {}},
        {"regedit.exe", "mousepad", {QStringLiteral("/koti/Arkivo.reg")}},
        {"explorer.exe", "thunar", {}},
        {"cdplayer.exe", "rhythmbox", {}},
        {"scandskw.exe", "gnome-disks", {}},
        {"drwtsn32.exe", "gnome-logs", {}},
        {"dxdiag.exe", nullptr, {}},
        {"sysedit.exe", nullptr, {}},
        {"control.exe Appwiz.cpl", nullptr, {}},
    };
    const platform::DesktopTools desktop = tools();
    for (const Case& c : cases) {
        // With no file given, the field codes drop out, so pbrush gets no arguments.
        const auto launch = desktop.resolve(QString::fromLatin1(c.name), QStringLiteral("/koti/Arkivo.reg"));
        if (!c.program) {
            EXPECT_FALSE(launch) << c.name;
            continue;
        }
        ASSERT_TRUE(launch) << c.name;
        EXPECT_EQ(launch->program, bin(c.program)) << c.name;
        EXPECT_EQ(launch->arguments, c.arguments) << c.name;
    }
    // The browser starts on its home page for an address without a host; mail gets the address.
    EXPECT_EQ(desktop.resolveUrl(QStringLiteral("http://"))->arguments, QStringList());
    EXPECT_EQ(desktop.resolveUrl(QStringLiteral("http://example.org/"))->arguments,
              QStringList{QStringLiteral("http://example.org/")});
    // A bare mailto: still resolves to the installed mail program.
    EXPECT_EQ(desktop.resolveUrl(QStringLiteral("mailto:"))->program, bin("thunderbird"));
    // The shell starts what resolves.
    EXPECT_TRUE(platform::DesktopShell(desktop).openTool(QStringLiteral("pbrush.exe")));
}

// A terminal program chosen as the default (vim for text) runs in a terminal,
// as the desktop starts it; without a terminal it does not resolve.
TEST_F(FakeDesktop, TerminalProgramsRunInATerminal) {
    program("vim");
    // Terminal=true marks vim as a program that needs a terminal.
    entry("vim", "vim %F", "Terminal=true\n");
    write(dir.filePath(QStringLiteral("mimeapps.list")), "[Default Applications]\ntext/plain=vim.desktop\n");
    // With no terminal emulator on PATH, the text default does not resolve, even though vim is
    // installed.
    EXPECT_FALSE(tools().resolve(QStringLiteral("notepad.exe")));

    program("x-terminal-emulator");
    const auto launch = tools().resolve(QStringLiteral("regedit.exe"), QStringLiteral("/koti/Arkivo.reg"));
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->program, bin("x-terminal-emulator"));
    // The terminal gets -e, then vim's full path, then the file.
    EXPECT_EQ(launch->arguments, (QStringList{QStringLiteral("-e"), bin("vim"), QStringLiteral("/koti/Arkivo.reg")}));
}

// The mail item's address reaches the mail program, also one whose entry takes no %u.
TEST_F(FakeDesktop, MailGetsItsAddress) {
    program("mailer");
    entry("mailer", "mailer --compose");
    write(dir.filePath(QStringLiteral("mimeapps.list")),
          "[Default Applications]\nx-scheme-handler/mailto=mailer.desktop\n");
    const auto launch = tools().resolveUrl(QStringLiteral("mailto:vastaanottaja"));
    ASSERT_TRUE(launch);
    // The Exec line has no %u, so the address is added after the entry's own arguments.
    EXPECT_EQ(launch->arguments, (QStringList{QStringLiteral("--compose"), QStringLiteral("mailto:vastaanottaja")}));
    // missingText gives the message for a scheme that nothing handles; for http it mentions an
    // Internet browser.
    EXPECT_TRUE(
        platform::DesktopTools::missingText(QStringLiteral("http://")).contains(QStringLiteral("Internet-selainta")));
}

TEST(DesktopEntryExec, FieldCodesAndQuoting) {
    using platform::execArguments;
    // %U with no file is dropped entirely.
    EXPECT_EQ(execArguments(QStringLiteral("gedit %U"), QString()), QStringList{QStringLiteral("gedit")});
    // A file name containing a space stays one argument.
    EXPECT_EQ(execArguments(QStringLiteral("gedit %F"), QStringLiteral("/a b")),
              (QStringList{QStringLiteral("gedit"), QStringLiteral("/a b")}));
    // Quoted parts are unquoted and kept as one argument, %i and %c are dropped, and %% becomes a
    // single %.
    EXPECT_EQ(execArguments(QStringLiteral("\"/opt/my app/run\" --x=\"1 2\" %i %c 100%%"), QString()),
              (QStringList{QStringLiteral("/opt/my app/run"), QStringLiteral("--x=1 2"), QStringLiteral("100%")}));
}

TEST(Dialogs, InformationCaptionGivesTodayThroughTheClock) {
    test::TestServices services;
    // informationCaption reads today's date from the clock set here, so the caption follows it.
    services.clock.set(QDateTime(QDate(2026, 1, 5), QTime(8, 0)));
    // Day and month are written without leading zeros.
    EXPECT_EQ(platform::informationCaption(), QString::fromUtf8("Arkivo-info: Tänään on 5.1.2026"));
    services.dialogs.information(QStringLiteral("Teksti"));
    // The fake dialogs log each call as its kind, the caption, a bar and the text.
    EXPECT_EQ(services.dialogs.log.last(), QString::fromUtf8("information: Arkivo-info: Tänään on 5.1.2026 | Teksti"));
}

} // namespace
