// Runs the arkivo-tune program itself.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TuneRun {
    int exitCode;
    QByteArray output; // stdout and stderr
};

// Runs the built tool with ARKIVO_TONE=none so that nothing sounds, with stdout and stderr merged
// into one output. A crash or kill reports -1 instead of an exit code.
TuneRun tune(const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ARKIVO_TONE", "none");
    p.setProcessEnvironment(env);
    p.start(ARKIVO_TUNE_PATH, args);
    // Waits at most ten seconds for the process.
    EXPECT_TRUE(p.waitForFinished(10000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAll()};
}

TEST(TuneCommandTest, WritesTheWavOfATune) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.wav");
    const TuneRun r = tune({"--wav", path, "O4N4C8"});
    EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
    // 128 ms at 44100 Hz gives 5645 mono 16-bit samples, two bytes each, after a 44-byte header.
    EXPECT_EQ(QFile(path).size(), 44 + 2 * 5645); // 128 ms
}

TEST(TuneCommandTest, BadNotationPrintsTheErrorAndFails) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.wav");
    // The same error text and a failure appear both when playing and when writing a WAV.
    for (const QStringList& args : {QStringList{"E#"}, QStringList{"--wav", path, "E#"}}) {
        const TuneRun r = tune(args);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_EQ(r.output, "Virhe nuotituksessa!\n");
    }
    EXPECT_FALSE(QFile::exists(path)); // nothing half-rendered is left behind
}

// A text that plays without an error but sounds no note is no tune either.
TEST(TuneCommandTest, ATextWithoutANoteFails) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.wav");
    // The text may be a bare octave, several arguments with only a rest and a length, or a space.
    // Each must exit with exactly 1.
    for (const QStringList& args : {QStringList{"O"}, QStringList{"--wav", path, "T4", "N8"}, QStringList{" "}}) {
        const TuneRun r = tune(args);
        EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_EQ(QString::fromUtf8(r.output), QStringLiteral("Nuotituksessa ei ole yhtään nuottia (A-G).\n"));
    }
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
