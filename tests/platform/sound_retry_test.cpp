#include "platform/tone_output_routes.h"

#include "fakes.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace arkivo;

namespace {

void writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

// A sound device missing at the first tune (a sound server not up yet at
// login) is tried again at a later tune, not sooner than a second after the
// failed try. ALSA reads its configuration from ALSA_CONFIG_PATH, so the
// "default" device goes from a card that does not exist to one that writes
// the samples into a file.
TEST(AlsaToneRoute, TriesAMissingDeviceAgainAtALaterTuneAtMostOnceASecond) {
    test::TestServices services;
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("puuttuu.conf"));
    const QString present = dir.filePath(QStringLiteral("tiedosto.conf"));
    const QString samples = dir.filePath(QStringLiteral("aani.raw"));
    writeFile(missing, "pcm.!default { type hw card 57 }\n");
    writeFile(present, "pcm.!default { type file slave.pcm { type null } format raw file \"" +
                           QFile::encodeName(samples) + "\" }\n");
    const QByteArray previous = qgetenv("ALSA_CONFIG_PATH");
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(missing));

    std::unique_ptr<platform::ToneOutput> tone = platform::makeAlsaTone();
    tone->playTone(440, 100);
    EXPECT_EQ(services.clock.sleptTotal, 100) << "a silent tone keeps its time";

    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(present));
    tone->playTone(440, 100);
    EXPECT_FALSE(QFileInfo::exists(samples)) << "not tried again within the second";

    services.clock.advance(1000);
    tone->playTone(440, 100);
    tone.reset();
    EXPECT_GT(QFileInfo(samples).size(), 0) << "the device that came up sounds the tone";

    if (previous.isNull())
        qunsetenv("ALSA_CONFIG_PATH");
    else
        qputenv("ALSA_CONFIG_PATH", previous);
}
