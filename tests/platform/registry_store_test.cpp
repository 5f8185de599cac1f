/*
 * Tests RegistryStore, which holds a tree of keys and string values under HKEY_CURRENT_USER and
 * saves it as a registry export text file. Most tests follow the same path: load, then setValue or
 * writeBool, then save, then a fresh load, checking escaping, key order, case-insensitive names
 * and file permissions. They also cover merging with edits made to the file in the meantime,
 * rejected and damaged input, failed saves, UTF-16 exports, and saves gathered until the event
 * loop turns. The Run key is handled apart from the file, as an autostart desktop entry. The
 * RegistryFile fixture gives each test a fresh temporary folder and the file's path within it.
 */
#include "platform/registry_store.h"

#include "qt_application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using arkivo::platform::RegistryStore;

namespace {

// A window-state key used by several tests for position values.
const QString kKoko = QStringLiteral("Software\\Arkivo\\WindowState\\Paneeli\\Koko");
// The Windows autostart key, which the store maps to a desktop entry rather than to the file (see
// RunKeyIsTheAutostartEntry).
const QString kRun = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");

// Returns an empty string when the file cannot be opened, so a missing file fails the content
// checks instead of stopping the test.
QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// ASSERT_TRUE inside a void helper returns only from this helper; the calling test goes on.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class RegistryFile : public testing::Test {
protected:
    QTemporaryDir dir;
    // The file itself does not exist until a test writes it or a store saves it.
    QString path() const { return dir.filePath(QStringLiteral("Arkivo.reg")); }
};

TEST_F(RegistryFile, WritesTheExportFormatAndReadsItBack) {
    {
        RegistryStore store(path());
        // The file does not exist yet, and load's result is ignored; the store starts empty.
        store.load();
        store.setValue(kKoko, QStringLiteral("Panel1_Left"), QStringLiteral("520"));
        // The value holds backslashes and double quotes, which the file must escape.
        store.setValue(QStringLiteral("Software\\Arkivo\\Kello"), QStringLiteral("TextFileName"),
                       QStringLiteral("C:\\Tiedostot\\\"lainaus\".txt"));
        // A newline, quotes and a trailing backslash must all survive a save and a load.
        store.setValue(QStringLiteral("Software\\Arkivo\\Kello"), QStringLiteral("Loki"),
                       QStringLiteral("rivi 1\nrivi \"2\"\\"));
        // writeBool stores its value in a subkey named by its second argument, so this creates the
        // key Kello\Hälytys päällä (see MissingValuesAndIniSwitches).
        store.writeBool(QStringLiteral("Software\\Arkivo\\Kello"), QString::fromUtf8("Hälytys päällä"),
                        QString::fromUtf8("Hälytys päällä"), true);
        ASSERT_TRUE(store.save());
    }
    const QString text = readAll(path());
    // The text opens with the export header line and a blank line, followed directly by the first
    // key.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\")));
    // Each backslash is doubled and each quote gets a backslash before it, so
    // C:\Tiedostot\"lainaus".txt is written as C:\\Tiedostot\\\"lainaus\".txt.
    EXPECT_TRUE(text.contains(QStringLiteral("\"TextFileName\"=\"C:\\\\Tiedostot\\\\\\\"lainaus\\\".txt\"\n")));
    // Keys come sorted: Kello before its subkey, both before WindowState.
    const int kello = text.indexOf(QStringLiteral("[HKEY_CURRENT_USER\\Software\\Arkivo\\Kello]"));
    const int alarm = text.indexOf(QString::fromUtf8("[HKEY_CURRENT_USER\\Software\\Arkivo\\Kello\\Hälytys päällä]"));
    const int koko = text.indexOf(QStringLiteral("[HKEY_CURRENT_USER\\Software\\Arkivo\\WindowState\\Paneeli\\Koko]"));
    // The check kello > 0 also proves that something, namely the header, comes before the first
    // key.
    EXPECT_TRUE(kello > 0 && kello < alarm && alarm < koko) << text.toStdString();

    RegistryStore again(path());
    EXPECT_TRUE(again.load().ok);
    EXPECT_EQ(again.readString(kKoko, QStringLiteral("Panel1_Left")), QStringLiteral("520"));
    EXPECT_EQ(again.readString(QStringLiteral("Software\\Arkivo\\Kello"), QStringLiteral("TextFileName")),
              QStringLiteral("C:\\Tiedostot\\\"lainaus\".txt"));
    EXPECT_EQ(again.readString(QStringLiteral("Software\\Arkivo\\Kello"), QStringLiteral("Loki")),
              QStringLiteral("rivi 1\nrivi \"2\"\\"));
    EXPECT_TRUE(again.readBool(QStringLiteral("Software\\Arkivo\\Kello"), QString::fromUtf8("Hälytys päällä"),
                               QString::fromUtf8("Hälytys päällä")));
    // Writing the loaded tree back out gives the same text, character for character.
    EXPECT_EQ(again.toText(), text);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
    // Only the owner may read and write the settings file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// The file may be edited by hand while the program runs: a save writes back
// only what this process changed since it read the file.
TEST_F(RegistryFile, SaveKeepsWhatOthersChangedMeanwhile) {
    writeAll(path(), "Windows Registry Editor Version 5.00\n\n"
                     "[HKEY_CURRENT_USER\\Software\\Arkivo\\Kello]\n"
                     "\"AlarmTime\"=\"vanha\"\n\"TextFileName\"=\"vanha.txt\"\n\"Poistettava\"=\"x\"\n");
    RegistryStore store(path());
    // The store's view of the file is fixed at this load; the edit below comes after it.
    ASSERT_TRUE(store.load().ok);
    const QString kello = QStringLiteral("Software\\Arkivo\\Kello");

    // Meanwhile, by hand: one value changed, a key added.
    writeAll(path(), "Windows Registry Editor Version 5.00\n\n"
                     "[HKEY_CURRENT_USER\\Software\\Arkivo\\Kello]\n"
                     "\"AlarmTime\"=\"käsin\"\n\"TextFileName\"=\"vanha.txt\"\n\"Poistettava\"=\"x\"\n\n"
                     "[HKEY_CURRENT_USER\\Software\\Arkivo\\Uusi]\n\"A\"=\"1\"\n");
    // This process changes one value and deletes another, and never touches AlarmTime, so the hand
    // edit to AlarmTime must survive the save.
    store.setValue(kello, QStringLiteral("TextFileName"), QStringLiteral("uusi.txt"));
    store.deleteValue(kello, QStringLiteral("Poistettava"));
    ASSERT_TRUE(store.save());

    RegistryStore again(path());
    ASSERT_TRUE(again.load().ok);
    EXPECT_EQ(again.readString(kello, QStringLiteral("AlarmTime")), QString::fromUtf8("käsin"));
    EXPECT_EQ(again.readString(kello, QStringLiteral("TextFileName")), QStringLiteral("uusi.txt"));
    EXPECT_FALSE(again.value(kello, QStringLiteral("Poistettava")));
    // The key added by hand survives as well, even though this store never knew of it.
    EXPECT_EQ(again.readString(QStringLiteral("Software\\Arkivo\\Uusi"), QStringLiteral("A")), QStringLiteral("1"));
    // The running store sees the merged file too.
    EXPECT_EQ(store.readString(kello, QStringLiteral("AlarmTime")), QString::fromUtf8("käsin"));
}

TEST(RegistryStore, NamesAreCaseInsensitiveAndKeepTheFirstSpelling) {
    RegistryStore store;
    store.setValue(QStringLiteral("Software\\Arkivo\\WindowState"), QStringLiteral("Panel1_Left"), QStringLiteral("1"));
    // The same key and value names in other cases address the same entries: the value is replaced,
    // but the names keep their first spelling.
    store.setValue(QStringLiteral("software\\ARKIVO\\Windowstate"), QStringLiteral("PANEL1_LEFT"), QStringLiteral("2"));
    EXPECT_EQ(store.readString(QStringLiteral("SOFTWARE\\arkivo\\windowSTATE"), QStringLiteral("panel1_left")),
              QStringLiteral("2"));
    EXPECT_EQ(store.valueNames(QStringLiteral("Software\\Arkivo\\WindowState")),
              QStringList{QStringLiteral("Panel1_Left")});
    // subKeys lists only direct children, with their stored spelling.
    EXPECT_EQ(store.subKeys(QStringLiteral("Software\\Arkivo")), QStringList{QStringLiteral("WindowState")});
    EXPECT_TRUE(store.toText().contains(QStringLiteral("[HKEY_CURRENT_USER\\Software\\Arkivo\\WindowState]\n"
                                                       "\"Panel1_Left\"=\"2\"\n")));
}

TEST(RegistryStore, MissingValuesAndIniSwitches) {
    RegistryStore store;
    const QString key = QStringLiteral("Software\\Arkivo\\NettiAika");
    EXPECT_EQ(store.readString(key, QStringLiteral("Ei")), QString());
    EXPECT_FALSE(store.keyExists(key)); // reading creates nothing
    // A value that is missing reads as false.
    EXPECT_FALSE(store.readBool(key, QStringLiteral("AutoEi_Checked"), QStringLiteral("AutoEi_Checked")));
    store.writeBool(key, QStringLiteral("AutoEi_Checked"), QStringLiteral("AutoEi_Checked"), true);
    // writeBool(key, sub, name, true) stores "1" under key\sub with the given name.
    EXPECT_EQ(store.readString(key + QStringLiteral("\\AutoEi_Checked"), QStringLiteral("AutoEi_Checked")),
              QStringLiteral("1"));
    store.writeBool(key, QStringLiteral("AutoEi_Checked"), QStringLiteral("AutoEi_Checked"), false);
    EXPECT_FALSE(store.readBool(key, QStringLiteral("AutoEi_Checked"), QStringLiteral("AutoEi_Checked")));
    store.setValue(key + QStringLiteral("\\X"), QStringLiteral("X"), QStringLiteral("True")); // not a number: off
    EXPECT_FALSE(store.readBool(key, QStringLiteral("X"), QStringLiteral("X")));

    // Deleting a key is case-insensitive and removes its whole subtree, so NettiAika goes with it.
    EXPECT_TRUE(store.deleteKey(QStringLiteral("software\\arkivo")));
    EXPECT_FALSE(store.keyExists(key));
    // deleteValue reports false when there was nothing to delete.
    EXPECT_FALSE(store.deleteValue(key, QStringLiteral("Ei")));
}

TEST(RegistryStore, OtherValueKindsAreKeptVerbatim) {
    const QString text = QStringLiteral("Windows Registry Editor Version 5.00\n"
                                        "\n"
                                        "[HKEY_CURRENT_USER\\Software\\Muu]\n"
                                        "@=\"oletus\"\n"
                                        "\"Luku\"=dword:0000002a\n"
                                        "\"Data\"=hex:01,02,03,\\\n"
                                        "  04,05\n"
                                        "\"Teksti\"=\"a\"\n");
    // The text below holds a default value, a dword value and a hex value continued over two
    // lines, besides a plain string.
    RegistryStore store;
    QString error;
    ASSERT_TRUE(store.fromText(text, &error)) << error.toStdString();
    // The value kinds other than strings, including the hex line continued with a backslash, come
    // back unchanged.
    EXPECT_EQ(store.toText(), text);
    // value() returns only string values; a dword reads as absent.
    EXPECT_FALSE(store.value(QStringLiteral("Software\\Muu"), QStringLiteral("Luku")).has_value());
    // The empty name addresses the default value, which the file writes as @.
    EXPECT_EQ(store.readString(QStringLiteral("Software\\Muu"), QString()), QStringLiteral("oletus"));
    // Writing a string over another kind replaces it.
    store.setValue(QStringLiteral("Software\\Muu"), QStringLiteral("luku"), QStringLiteral("42"));
    // The lower-case name matches Luku and keeps its first spelling, and the dword is replaced by
    // a string.
    EXPECT_TRUE(store.toText().contains(QStringLiteral("\"Luku\"=\"42\"\n")));
}

TEST(RegistryStore, RejectsDamagedTextAndKeepsItsTree) {
    RegistryStore store;
    store.setValue(QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c"));
    // Each text breaks one rule: a wrong header, a value before any key, a hive other than
    // HKEY_CURRENT_USER, an unclosed quote in a name, text after a value, and an unclosed key
    // bracket.
    const char* bad[] = {
        "jotain muuta\n",
        "Windows Registry Editor Version 5.00\n\n\"ilman\"=\"avainta\"\n",
        "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\X]\n",
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\X]\n\"auki=\"1\"\n",
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\X]\n\"a\"=\"1\" roskaa\n",
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\X\n",
    };
    for (const char* text : bad) {
        QString error;
        EXPECT_FALSE(store.fromText(QString::fromUtf8(text), &error)) << text;
        // Every error message begins with the Finnish word for line and a line reference.
        EXPECT_TRUE(error.startsWith(QStringLiteral("rivi "))) << error.toStdString();
    }
    // A failed fromText leaves the tree as it was before the call.
    EXPECT_EQ(store.readString(QStringLiteral("A"), QStringLiteral("b")), QStringLiteral("c"));
}

TEST_F(RegistryFile, DamagedFileIsSetAsideWithOneMessage) {
    // The file ends inside an unclosed value name.
    writeAll(path(), "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\X]\n\"rikki");
    RegistryStore store(path());
    const RegistryStore::LoadResult result = store.load();
    EXPECT_FALSE(result.ok);
    // The one message reports that the program goes on with default settings.
    EXPECT_TRUE(result.error.contains(QStringLiteral("oletusasetuksin")));
    // The damaged file is renamed beside the original with a .vioittunut- suffix. The original
    // path is then free, and the damaged content is kept whole.
    EXPECT_TRUE(result.setAsidePath.startsWith(path() + QStringLiteral(".vioittunut-")));
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_TRUE(readAll(result.setAsidePath).endsWith(QStringLiteral("\"rikki")));
    // After a failed load the store is empty, so the defaults apply.
    EXPECT_TRUE(store.subKeys(QString()).isEmpty());

    store.setValue(QStringLiteral("Software\\Arkivo"), QStringLiteral("Uusi"), QStringLiteral("1"));
    // The save writes a fresh file at the original path, which the rename left free.
    ASSERT_TRUE(store.save());
    RegistryStore again(path());
    EXPECT_TRUE(again.load().ok);
    EXPECT_EQ(again.readString(QStringLiteral("Software\\Arkivo"), QStringLiteral("Uusi")), QStringLiteral("1"));
}

TEST_F(RegistryFile, ASaveThatCannotWriteSaysWhereAndWhyAndKeepsTheValues) {
    // A file where the settings folder should be: nothing can be written under it.
    writeAll(dir.filePath(QStringLiteral("kansio")), "ei kansio");
    RegistryStore store(dir.filePath(QStringLiteral("kansio/Arkivo.reg")));
    store.load();
    store.setValue(kKoko, QStringLiteral("Panel1_Left"), QStringLiteral("520"));
    const RegistryStore::SaveResult saved = store.save();
    EXPECT_FALSE(saved.ok);
    // The message starts with a fixed sentence and names the file's path.
    EXPECT_TRUE(saved.error.startsWith(QStringLiteral("Asetuksia ei voitu tallentaa tiedostoon ")))
        << saved.error.toStdString();
    EXPECT_TRUE(saved.error.contains(QStringLiteral("kansio/Arkivo.reg"))) << saved.error.toStdString();
    // The value stays in memory after a failed save.
    EXPECT_EQ(store.readString(kKoko, QStringLiteral("Panel1_Left")), QStringLiteral("520"));
}

TEST_F(RegistryFile, ReadsARegeditExportInUtf16) {
    // Line ends are CRLF, as in a file exported by regedit.
    const QString text = QString::fromUtf8("Windows Registry Editor Version 5.00\r\n\r\n"
                                           "[HKEY_CURRENT_USER\\Software\\Arkivo\\Kello]\r\n"
                                           "\"AlarmTime\"=\"11.12.2026 7:00:00\"\r\n"
                                           "\"Hälytys\"=\"1\"\r\n");
    // FF FE is the UTF-16 little-endian byte order mark; the text follows as its raw UTF-16 code
    // units.
    QByteArray bytes("\xFF\xFE", 2);
    bytes += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    writeAll(path(), bytes);
    RegistryStore store(path());
    ASSERT_TRUE(store.load().ok);
    EXPECT_EQ(store.readString(QStringLiteral("Software\\Arkivo\\Kello"), QStringLiteral("AlarmTime")),
              QStringLiteral("11.12.2026 7:00:00"));
    // The case-insensitive match also covers the non-ASCII letter ä.
    EXPECT_EQ(store.readString(QStringLiteral("Software\\Arkivo\\Kello"), QString::fromUtf8("hälytys")),
              QStringLiteral("1"));
}

TEST_F(RegistryFile, WritesAreGatheredUntilTheEventLoopTurnEnds) {
    arkivo::test::ensureApplication();
    RegistryStore store(path());
    store.load();
    // setValue only schedules a save; two writes in a row give no file yet.
    store.setValue(kKoko, QStringLiteral("Panel1_Left"), QStringLiteral("1"));
    store.setValue(kKoko, QStringLiteral("Panel1_Top"), QStringLiteral("2"));
    EXPECT_FALSE(QFile::exists(path()));
    // One turn of the event loop writes both values in a single save.
    QCoreApplication::processEvents();
    const QString text = readAll(path());
    EXPECT_TRUE(text.contains(QStringLiteral("\"Panel1_Left\"=\"1\"\n\"Panel1_Top\"=\"2\"\n"))) << text.toStdString();
}

TEST_F(RegistryFile, RunKeyIsTheAutostartEntry) {
    RegistryStore store(path());
    store.load();
    const QString autostart = dir.filePath(QStringLiteral("autostart"));
    // A temporary autostart folder is used, so the test never touches the user's real one.
    store.setAutostartDir(autostart);
    const QString entry = autostart + QStringLiteral("/arkivo.desktop");

    // A value in the Run key becomes a desktop entry whose Exec line is the value.
    store.setValue(kRun, QStringLiteral("EditReg_Text"), QStringLiteral("/opt/arkivo/bin/arkivo"));
    const QString desktop = readAll(entry);
    EXPECT_TRUE(desktop.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nExec=/opt/arkivo/bin/arkivo\n")));
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nType=Application\n")));
    // The value reads back through the entry, with its name matched without case.
    EXPECT_EQ(store.readString(kRun, QStringLiteral("editreg_text")), QStringLiteral("/opt/arkivo/bin/arkivo"));
    // A name never set under the Run key reads as absent.
    EXPECT_FALSE(store.value(kRun, QStringLiteral("Muu")).has_value());
    // Nothing from the Run key goes into the registry text.
    EXPECT_FALSE(store.toText().contains(QStringLiteral("CurrentVersion")));

    // Deleting the value removes the entry file.
    EXPECT_TRUE(store.deleteValue(kRun, QStringLiteral("EditReg_Text")));
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_FALSE(store.value(kRun, QStringLiteral("EditReg_Text")).has_value());

    // An empty text is no program: no entry with an empty "Exec=" is left.
    store.setValue(kRun, QStringLiteral("EditReg_Text"), QStringLiteral("/opt/arkivo/bin/arkivo"));
    // Text that is only a space removes an existing entry, and an empty text leaves none.
    store.setValue(kRun, QStringLiteral("EditReg_Text"), QStringLiteral(" "));
    EXPECT_FALSE(QFile::exists(entry));
    store.setValue(kRun, QStringLiteral("EditReg_Text"), QString());
    EXPECT_FALSE(QFile::exists(entry));
}

} // namespace
