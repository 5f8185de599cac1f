#include "common/whole_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace arkivo;

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Owner, group and others; the "user" bits follow whoever runs the test.
constexpr int kNotUser = 0xF0FF;

// The only entries of the folder: a failed or finished write leaves no temporary file.
QStringList entries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class WholeFile : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("muistio.rtf"));
};

} // namespace

TEST_F(WholeFile, ReplacesTheFileAndKeepsItsPermissionsUnlessOthersAreGiven) {
    ASSERT_TRUE(writeWholeFile(path, "vanha").ok);
    const auto shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, shared));

    const WriteResult written = writeWholeFile(path, "uusi teksti");
    EXPECT_TRUE(written.ok);
    EXPECT_TRUE(written.reason.isEmpty());
    EXPECT_EQ(contents(path), QByteArray("uusi teksti"));
    EXPECT_EQ(QFile::permissions(path) & kNotUser, shared & kNotUser);

    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(writeWholeFile(path, "", ownerOnly).ok);
    EXPECT_EQ(contents(path), QByteArray());
    EXPECT_EQ(QFile::permissions(path) & kNotUser, ownerOnly & kNotUser);
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("muistio.rtf")});
}

TEST_F(WholeFile, FailureGivesTheSystemsReasonAndLeavesTheOldFile) {
    // A missing folder and a folder in the file's place fail whoever runs the test.
    EXPECT_EQ(writeWholeFile(dir.filePath(QStringLiteral("poissa/muistio.rtf")), "x").reason,
              QStringLiteral("Tiedostoa tai kansiota ei ole"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kansio")));
    EXPECT_FALSE(writeWholeFile(dir.filePath(QStringLiteral("kansio")), "x").ok);

    ASSERT_TRUE(writeWholeFile(path, "vanha").ok);
    if (geteuid() != 0) { // the superuser writes into a read-only folder all the same
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const WriteResult denied = writeWholeFile(path, "uusi");
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(denied.ok);
        EXPECT_EQ(denied.reason, QStringLiteral("Ei käyttöoikeutta"));
        EXPECT_EQ(contents(path), QByteArray("vanha"));
    }
    EXPECT_EQ(entries(dir), (QStringList{QStringLiteral("kansio"), QStringLiteral("muistio.rtf")}));
}

// A file-size limit fails the write itself, as a full disk does: the open
// worked, the bytes did not fit. A small file is written from the buffer at
// the end, a large one on the way.
TEST_F(WholeFile, WriteThatRunsOutOfRoomLeavesTheOldFile) {
    for (const qsizetype size : {qsizetype(1000), qsizetype(64 * 1024)}) {
        ASSERT_TRUE(writeWholeFile(path, "vanha").ok);
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = 100;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const WriteResult result = writeWholeFile(path, QByteArray(size, 'x'));
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);

        EXPECT_FALSE(result.ok) << size;
        EXPECT_EQ(result.reason, QStringLiteral("Tiedosto on liian suuri")) << size;
        EXPECT_EQ(contents(path), QByteArray("vanha")) << size;
        EXPECT_EQ(entries(dir), QStringList{QStringLiteral("muistio.rtf")}) << size;
    }
}
