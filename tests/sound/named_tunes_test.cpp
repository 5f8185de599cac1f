/*
 * Checks the named-tune store: loading keeps registry values exactly as read, fills names that
 * were never stored with their default, and writes only non-empty defaults back. Storing trims the
 * text and persists it. NotationPlayer::problem checks notation without sounding it or changing
 * the player. Each test builds test::TestServices before calling anything in sound, so the fakes
 * it installs are in place.
 */
#include "platform/registry_store.h"
#include "sound/nuotit.h"

#include "fakes.h"

#include <gtest/gtest.h>

using namespace arkivo;

namespace {

// The registry entry is written as "kello" but read back as "Kello", so the lookup must ignore
// case. The value set with SetNamedTune before loading is replaced by the default, because the
// registry holds no Voice entry.
TEST(NamedTunesTest, LoadTakesStoredValuesAndAFirstRunHasSoundingAlarms) {
    test::TestServices services;
    sound::SetNamedTune("Voice", "O4C");
    services.registry.setValue(sound::kNamedTunesKey, "kello", " O5N8C ");
    services.registry.setValue(sound::kNamedTunesKey, "Tasa", ""); // emptied by the user
    sound::loadNamedTunes();
    EXPECT_EQ(sound::NamedTune("Kello"), " O5N8C "); // as read
    EXPECT_EQ(sound::NamedTune("Tasa"), "");         // emptied stays empty
    // Never stored: the default tune, written so the next start reads it.
    EXPECT_EQ(sound::NamedTune("Voice"), "O4N4TTCTCTCTETDTDTDTFTETETDTDTC1");
    EXPECT_EQ(services.registry.readString(sound::kNamedTunesKey, "Voice"), "O4N4TTCTCTCTETDTDTDTFTETETDTDTC1");
    // Hiiri's default is empty, and unlike Voice it leaves no registry entry.
    EXPECT_EQ(sound::NamedTune("Hiiri"), ""); // its field's design text is empty
    EXPECT_FALSE(services.registry.value(sound::kNamedTunesKey, "Hiiri").has_value());
}

// O9 is an octave out of range and MX an unknown articulation. Both give the error text, yet the
// octave parsed from the valid tune is still 4 afterwards.
TEST(NamedTunesTest, NotationProblemIsADryRun) {
    test::TestServices services;
    sound::NotationPlayer player;
    EXPECT_EQ(player.problem("O4N4C8"), "");
    EXPECT_EQ(player.problem("O9C"), QString::fromUtf8("Virhe nuotituksessa!"));
    EXPECT_EQ(player.problem("MX"), QString::fromUtf8("Virhe nuotituksessa!"));
    EXPECT_TRUE(services.tone.events.empty()); // nothing played
    EXPECT_EQ(player.state().octave, 4);       // the player's state is kept
}

TEST(NamedTunesTest, StoreTrimsAndTheNextReadSeesIt) {
    test::TestServices services;
    sound::loadNamedTunes();
    // Both the in-memory tune and the registry get the trimmed text.
    sound::storeNamedTune("Hiiri", "  O2N4MLC2O6G32\t");
    EXPECT_EQ(sound::NamedTune("Hiiri"), "O2N4MLC2O6G32");
    EXPECT_EQ(services.registry.readString(sound::kNamedTunesKey, "Hiiri"), "O2N4MLC2O6G32");

    sound::NotationPlayer player;
    (void)player.play(sound::NamedTune("Hiiri"));
    // O2 C is 65 Hz. C2 under ML lasts the whole 1024 / 2 = 512 ms, and G32 lasts 1024 / 32 = 32
    // ms. tones() drops silences, but legato leaves none anyway.
    EXPECT_EQ(services.tone.tones(), (std::vector<std::pair<int, int>>{{65, 512}, {1568, 32}}));
}

} // namespace
