/*
 * Tests PlayTone, StopTone and PlaySignal against the recording tone fake, which logs frequency
 * and duration pairs on the NT family and speaker events with a value on the other family. The
 * table pins the limits: a duration below -1 fails first, then a frequency below 37 Hz on NT or
 * below 20 Hz otherwise, or above 20000 Hz. A failed tone neither sounds nor waits, and a duration
 * of -1 plays until stopped.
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
using Events = std::vector<std::pair<int, int>>;

namespace {

// Negative first members mark speaker events in the recorded list; real tones carry a positive
// frequency there.
constexpr int kOn = -1, kOff = -2, kStop = -3; // RecordingTone's speaker events

const char* const kTooFast = "Nuotitus liian nopea! Vaihda nuotitusta Äänieditorista.: MSecs < -1";
const char* const kLow37 = "WinNT ja 2000 ei salli näin matalia ääniä! Vaihda Oktaavi 1:n C-    nuotti "
                           "Äänieditorista korkeammaksi. Hz < 37";
const char* const kLow20 = "WinNT ja 2000 ei salli näin matalia ääniä! Vaihda Oktaavi 1:n C-    nuotti "
                           "Äänieditorista korkeammaksi. Hz < 20";
const char* const kHigh = "Älä sävellä näin korkeita ääniä! Vaihda nuottia Äänieditorista.     Hz > 20000";

struct ToneCase {
    const char* name;
    bool ntFamily;
    int hz;
    int ms;
    const char* error; // nullptr: plays
    Events events;
};

class PlayToneTable : public ::testing::TestWithParam<ToneCase> {
protected:
    test::TestServices services;
};

TEST_P(PlayToneTable, ChecksThenSounds) {
    const ToneCase& c = GetParam();
    services.tone.setNTFamily(c.ntFamily);
    const sound::SoundResult played = sound::PlayTone(quint16(c.hz), c.ms);
    EXPECT_EQ(played.ok, !c.error);
    EXPECT_EQ(played.error, c.error ? QString::fromUtf8(c.error) : QString());
    EXPECT_EQ(services.tone.events, c.events);
    // A tone that plays waits its duration on the fake clock; -1 waits nothing, since max(-1, 0)
    // is 0.
    EXPECT_EQ(services.clock.sleptTotal, c.error ? 0 : std::max(c.ms, 0));
}

// On the other family the value with kOn shrinks as the frequency rises, 59659 at 20 Hz against 59
// at 20000 Hz, and a tone until stopped leaves the speaker on with no kOff event.
INSTANTIATE_TEST_SUITE_P(Limits, PlayToneTable,
                         ::testing::Values(ToneCase{"NTLowest", true, 37, 10, nullptr, {{37, 10}}},
                                           ToneCase{"NTTooLow", true, 36, 10, kLow37, {}},
                                           ToneCase{"NTHighest", true, 20000, 10, nullptr, {{20000, 10}}},
                                           ToneCase{"TooHigh", true, 20001, 10, kHigh, {}},
                                           ToneCase{"TooFast", true, 440, -2, kTooFast, {}},
                                           ToneCase{"TooFastBeforeTooLow", true, 10, -2, kTooFast, {}},
                                           ToneCase{"NTUntilStopped", true, 440, -1, nullptr, {{440, -1}}},
                                           ToneCase{"9xLowest", false, 20, 10, nullptr, {{kOn, 59659}, {kOff, 0}}},
                                           ToneCase{"9xTooLow", false, 19, 10, kLow20, {}},
                                           ToneCase{"9xHigh", false, 20000, 10, nullptr, {{kOn, 59}, {kOff, 0}}},
                                           ToneCase{"9xUntilStopped", false, 440, -1, nullptr, {{kOn, 2711}}}),
                         test::ByName());

// The fake starts on the NT family, where stopping logs kStop; on the other family stopping
// switches the speaker off instead.
TEST(KaiutinTest, StopToneByFamily) {
    test::TestServices services;
    sound::StopTone();
    services.tone.setNTFamily(false);
    sound::StopTone();
    EXPECT_EQ(services.tone.events, (Events{{kStop, 0}, {kOff, 0}}));
}

struct SignalCase {
    const char* name;
    int kind;
    bool ntFamily;
    Events events;
};

class SignalTable : public ::testing::TestWithParam<SignalCase> {
protected:
    test::TestServices services;
};

TEST_P(SignalTable, PlaysItsTones) {
    services.tone.setNTFamily(GetParam().ntFamily);
    (void)sound::PlaySignal(GetParam().kind);
    EXPECT_EQ(services.tone.events, GetParam().events);
}

// Kinds 0 to 2 play fixed tone sequences, kind 2 taking the speaker path on the other family;
// kinds 3 and -1 play nothing.
INSTANTIATE_TEST_SUITE_P(Kinds, SignalTable,
                         ::testing::Values(SignalCase{"Rising", 0, true, {{1047, 100}, {1109, 100}, {1175, 100}}},
                                           SignalCase{"Falling", 1, true, {{2093, 100}, {1976, 100}, {1857, 100}}},
                                           SignalCase{"Low", 2, true, {{40, 500}}},
                                           SignalCase{"LowOn9x", 2, false, {{kOn, 29829}, {kOff, 0}}},
                                           SignalCase{"KindThree", 3, true, {}}, SignalCase{"Negative", -1, true, {}}),
                         test::ByName());

} // namespace
