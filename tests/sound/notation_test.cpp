/*
 * Drives PlayNotation through parameter tables. Each case plays its setup tunes, clears the
 * recorded events and the clock mark, and then plays only the tune under test. Each case is
 * checked on three things: the (hz, ms) events, the fake-clock time that passed, and the player's
 * octave and length afterwards. Timing follows duration = 1024 / length. A normal note sounds 7/8
 * of it and rests 1/8: a quarter is 224 + 32 ms. A second table checks error texts and what
 * sounded before an error stops the tune. Single tests cover the 9x speaker path, recovery after
 * bad values, articulation reset and reported errors.
 */
#include "sound/kaiutin.h"
#include "sound/nuotit.h"

#include "fakes.h"

#include "test_names.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace arkivo;
using Events = std::vector<std::pair<int, int>>; // (hz, ms); hz 0 is a silence

namespace {

// Negative hz values mark speakerOn (the second field is the divisor) and speakerOff.
constexpr int kOn = -1, kOff = -2; // RecordingTone's speaker events

class NotationTest : public ::testing::Test {
protected:
    // Plays the tunes before, then records only the tune under test.
    sound::SoundResult play(const std::vector<QString>& before, const QString& tune) {
        for (const QString& t : before)
            EXPECT_TRUE(sound::PlayNotation(t).ok) << t.toStdString();
        // Clearing after the setup tunes keeps their events out of the comparison. start marks the
        // clock so elapsed() counts only the tune under test.
        services.tone.clear();
        start = services.clock.sleptTotal;
        return sound::PlayNotation(tune);
    }
    qint64 elapsed() const { return services.clock.sleptTotal - start; }

    test::TestServices services;
    // Members are built in declaration order: the services exist before the player, and install
    // comes last so that PlayNotation uses this player.
    sound::NotationPlayer player; // the program's start values for every test
    sound::PlayerInstall install{player};
    qint64 start = 0;
};

struct PlayCase {
    const char* name;
    std::vector<QString> before;
    QString tune;
    Events events;
    int octaveAfter;
    int lengthAfter;
};

class PlayTable : public NotationTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayTable, PlaysTonesAndKeepsState) {
    const PlayCase& c = GetParam();
    (void)play(c.before, c.tune);
    EXPECT_EQ(services.tone.events, c.events);
    // Every tone and silence advances the fake clock by its length, so the elapsed time must equal
    // the sum of the expected event lengths.
    int total = 0;
    for (const auto& e : c.events)
        total += e.second;
    EXPECT_EQ(elapsed(), total);
    const sound::PlayerState s = player.state();
    EXPECT_EQ(s.octave, c.octaveAfter);
    EXPECT_EQ(s.length, c.lengthAfter);
    EXPECT_EQ(s.defaultLength, c.lengthAfter);
    // With length 4 the duration is 1024 / 4 = 256 ms.
    EXPECT_EQ(s.duration, 1024 / c.lengthAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Tunes, PlayTable,
    ::testing::Values(PlayCase{"EighthC4", {}, "O4N4C8", {{262, 112}, {0, 16}}, 4, 4},
                      PlayCase{"TwoRests", {}, "O4N4TT", {{0, 256}, {0, 256}}, 4, 4},
                      PlayCase{"RestOwnLength", {"O4N4"}, "T8C", {{0, 128}, {262, 224}, {0, 32}}, 4, 4},
                      PlayCase{"ShiftsOneNote", {"O4N4"}, ">C<C", {{523, 224}, {0, 32}, {131, 224}, {0, 32}}, 4, 4},
                      PlayCase{"TwoShiftsKeepOne", {"O4N4"}, "<<C", {{65, 224}, {0, 32}}, 3, 4},
                      PlayCase{"ShiftStopsAtTop", {"O7N4"}, ">C", {{2093, 224}, {0, 32}}, 7, 4},
                      PlayCase{"Sharp", {"O4N4"}, "C#", {{277, 224}, {0, 32}}, 4, 4},
                      PlayCase{"SharpPlus", {"O4N4"}, "C+", {{277, 224}, {0, 32}}, 4, 4},
                      PlayCase{"Flat", {"O4N4"}, "D-", {{277, 224}, {0, 32}}, 4, 4},
                      PlayCase{"OwnTableValues",
                               {"N4"},
                               "O1A#O6DO7D",
                               {{59, 224}, {0, 32}, {1174, 224}, {0, 32}, {2344, 224}, {0, 32}},
                               7,
                               4},
                      PlayCase{"Staccato", {"O4N4"}, "MSC", {{262, 192}, {0, 64}}, 4, 4},
                      PlayCase{"LegatoNoTail", {"O4N4"}, "MLCMNC", {{262, 256}, {262, 224}, {0, 32}}, 4, 4},
                      PlayCase{"SixthTruncated", {"O4"}, "N6C", {{262, 149}, {0, 21}}, 4, 6},
                      PlayCase{"LowerCaseIgnored", {"O4N4"}, "c4", {}, 4, 4},
                      PlayCase{"OtherCharsIgnored", {"O4N4"}, " =?@HIJKLPQRS#-5C", {{262, 224}, {0, 32}}, 4, 4},
                      PlayCase{"SixteenthDefault", {"O4N16C"}, "C", {{262, 56}, {0, 8}}, 4, 16},
                      PlayCase{"OneNoteLength", {"O4N4"}, "C16C", {{262, 56}, {0, 8}, {262, 224}, {0, 32}}, 4, 4},
                      PlayCase{"NumbersAreBytes", {}, "O260N260C", {{262, 224}, {0, 32}}, 4, 4},
                      PlayCase{"LongNumber", {"O4"}, "N4294967300C", {{262, 224}, {0, 32}}, 4, 4},
                      PlayCase{"OctaveCarriesOver", {"O7MLB1"}, "N4C", {{2093, 224}, {0, 32}}, 7, 4},
                      PlayCase{"DefaultLengthCarriesOver", {"O5N8"}, "C", {{523, 112}, {0, 16}}, 5, 8},
                      PlayCase{"OctaveWithoutDigits", {"O5N4"}, "OC", {{523, 224}, {0, 32}}, 5, 4}),
    test::ByName());

struct ErrorCase {
    const char* name;
    QString tune;
    // Selects which family the recording tone reports, which decides the Hz < 37 check.
    bool ntFamily;
    QString text;  // the result's error text
    Events events; // what sounded before the error
};

class ErrorTable : public NotationTest, public ::testing::WithParamInterface<ErrorCase> {};

const QString kNotation = QStringLiteral("Virhe nuotituksessa!");
const QString kLow37 = QStringLiteral("WinNT ja 2000 ei salli näin matalia ääniä! Vaihda Oktaavi 1:n C-    nuotti "
                                      "Äänieditorista korkeammaksi. Hz < 37");

TEST_P(ErrorTable, StopsTheTune) {
    const ErrorCase& c = GetParam();
    services.tone.setNTFamily(c.ntFamily);
    // O4N4 runs first so that octave and length are known. TrailingM shows that notes before the
    // bad character have already sounded.
    const sound::SoundResult played = play({"O4N4"}, c.tune);
    EXPECT_FALSE(played.ok);
    EXPECT_EQ(played.error, c.text);
    EXPECT_EQ(services.tone.events, c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Tunes, ErrorTable,
    ::testing::Values(ErrorCase{"ESharp", "E#", true, kNotation, {}}, ErrorCase{"BPlus", "B+", true, kNotation, {}},
                      ErrorCase{"CFlat", "C-", true, kNotation, {}}, ErrorCase{"FFlat", "F-", true, kNotation, {}},
                      ErrorCase{"MB", "MB", true, kNotation, {}}, ErrorCase{"MF", "MF", true, kNotation, {}},
                      ErrorCase{"TrailingM", "CM", true, kNotation, {{262, 224}, {0, 32}}},
                      ErrorCase{"OctaveZero", "O0C", true, kNotation, {}},
                      ErrorCase{"OctaveEight", "O8C", true, kNotation, {}},
                      ErrorCase{"OctaveEightAsByte", "O264C", true, kNotation, {}},
                      ErrorCase{"LengthZero", "N0C", true, kNotation, {}},
                      ErrorCase{"LengthZeroAsByte", "N256C", true, kNotation, {}},
                      ErrorCase{"NoteLengthZero", "C512", true, kNotation, {}},
                      ErrorCase{"RestLengthZero", "T0", true, kNotation, {}},
                      ErrorCase{"LowOctaveOnNT", "O1C", true, kLow37, {}},
                      ErrorCase{"LowSharpOnNT", "O1C#", true, kLow37, {}}),
    test::ByName());

TEST_F(NotationTest, LowOctavePlaysOnThe9xFamily) {
    services.tone.setNTFamily(false);
    (void)play({"N4"}, "O1C");
    // Counter 2 gets 1193181 div 33; the tone's 224 ms pass with the speaker on.
    EXPECT_EQ(services.tone.events, (Events{{kOn, 36157}, {kOff, 0}, {0, 32}}));
    // 224 ms of speaker time plus the 32 ms silence.
    EXPECT_EQ(elapsed(), 256);
}

TEST_F(NotationTest, BadOctaveOrLengthLeavesTheStateUsable) {
    (void)play({"O5N8"}, "");
    for (const QString& bad : {QStringLiteral("O9"), QStringLiteral("N0"), QStringLiteral("T256")})
        EXPECT_EQ(sound::PlayNotation(bad).error, kNotation) << bad.toStdString();
    services.tone.clear();
    (void)sound::PlayNotation("C");
    EXPECT_EQ(services.tone.events, (Events{{523, 112}, {0, 16}}));
}

TEST_F(NotationTest, ArticulationResetsForEachTune) {
    (void)play({"O4N4MS"}, "C");
    // The full 224 / 32 split shows that MS from the earlier tune was not kept.
    EXPECT_EQ(services.tone.events, (Events{{262, 224}, {0, 32}}));
    EXPECT_EQ(player.state().articulation, 8);
}

TEST_F(NotationTest, ReportedErrorGoesToTheErrorBox) {
    // C sounds, E# stops the tune before D, and the error text reaches the dialogs double rather
    // than the result.
    sound::PlayNotationReported("O4N4CE#D");
    EXPECT_EQ(services.tone.tones(), (Events{{262, 224}}));
    EXPECT_EQ(services.dialogs.messages(), QStringList{kNotation});
}

} // namespace
