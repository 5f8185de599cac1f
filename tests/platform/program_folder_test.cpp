/*
 * Tests where the program keeps its files. The ARKIVO_HOME variable sets the program folder, which
 * is created when missing, and that folder holds the registry file. dataFolder picks share/arkivo
 * beside an installed bin folder, and otherwise the source tree's data.
 */
#include "platform/program_folder.h"

#include "platform/registry_store.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace arkivo;

TEST(ProgramFolder, ArkivoHomeDecidesTheFolderAndTheRegistryFile) {
    QTemporaryDir dir;
    // The old value is kept so that the environment can be restored for later tests; an empty old
    // value is treated as unset.
    const QByteArray old = qgetenv("ARKIVO_HOME");
    // The path is two levels deep and does not exist yet, so the check below shows that the folder
    // is created.
    const QString home = dir.filePath(QStringLiteral("koti/arkivo"));
    qputenv("ARKIVO_HOME", QFile::encodeName(home));
    EXPECT_EQ(platform::programFolder(), home);
    EXPECT_TRUE(QDir(home).exists()); // made when missing
    EXPECT_EQ(platform::defaultRegistryPath(), home + QStringLiteral("/Arkivo.reg"));
    if (old.isEmpty())
        qunsetenv("ARKIVO_HOME");
    else
        qputenv("ARKIVO_HOME", old);
}

TEST(DataFolder, BesideAnInstalledProgramElseTheSourceTree) {
    QTemporaryDir prefix;
    // A bin folder alone under the prefix does not make the program count as installed.
    QDir(prefix.path()).mkpath(QStringLiteral("bin"));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    // Not installed: the source tree's data, which holds the help pages.
    EXPECT_TRUE(QFileInfo::exists(arkivo::platform::dataFolder(bin) + QStringLiteral("/help/kayttopaneeli.html")));
    // Creating share/arkivo/help beside bin is what makes the prefix count as an installed
    // program.
    QDir(prefix.path()).mkpath(QStringLiteral("share/arkivo/help"));
    EXPECT_EQ(arkivo::platform::dataFolder(bin), prefix.filePath(QStringLiteral("share/arkivo")));
}
