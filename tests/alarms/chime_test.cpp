/*
 * Tests HourlyChime over a hand-set clock, recording each sound it rings. The rig starts at
 * 10:59:58, so choosing a sound arms the timer for 2005 ms: two seconds to the hour plus 5 ms. A
 * check rings only when the clock reads within the full hour's own second, and only once in that
 * second. Afterwards the timer is re-armed for at most an hour and 5 ms. Choosing no sound stops
 * the timer. Choosing a sound again inside the hour's second arms it at 0, so that hour still
 * rings.
 */
#include "alarms/chime.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

using arkivo::alarms::HourlyChime;

// The chime over a hand-set clock: what it rang and how long it sleeps.
struct ChimeRig {
    QDateTime now{QDate(2026, 12, 11), QTime(10, 59, 58)};
    std::vector<HourlyChime::Sound> rung;
    // The lambdas capture this, so the chime reads and records into the rig it is built in.
    HourlyChime chime{[this] { return now; }, [this](HourlyChime::Sound s) { rung.push_back(s); }};
};

TEST(HourlyChime, SleepsUntilTheFullHourAndRingsItsSoundOnce) {
    struct Case {
        const char* name;
        HourlyChime::Sound sound;
        QTime wake;
        size_t rings;
    };
    const Case cases[] = {
        {"beeps at 11:00:00", HourlyChime::Sound::Beeps, QTime(11, 0, 0, 5), 1},
        {"the tune at 11:00:00.999", HourlyChime::Sound::Tune, QTime(11, 0, 0, 999), 1},
        {"woken early sleeps on", HourlyChime::Sound::Beeps, QTime(10, 59, 59, 990), 0},
        {"10 minutes past reads 100", HourlyChime::Sound::Beeps, QTime(11, 10, 0), 0},
        {"a second late reads 01", HourlyChime::Sound::Tune, QTime(11, 0, 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChimeRig rig;
        rig.chime.setSound(c.sound);
        ASSERT_TRUE(rig.chime.timer().isActive());
        EXPECT_EQ(rig.chime.timer().interval(), 2005) << "no wake-up before the full hour";
        rig.now.setTime(c.wake);
        rig.chime.check();
        ASSERT_EQ(rig.rung.size(), c.rings);
        if (c.rings) {
            EXPECT_EQ(rig.rung[0], c.sound);
        }
        rig.chime.check(); // a second wake-up within the same second
        EXPECT_EQ(rig.rung.size(), c.rings);
        EXPECT_TRUE(rig.chime.timer().isActive());
        // 3600 * 1000 + 5 = 3600005 ms, one hour plus the 5 ms margin.
        EXPECT_LE(rig.chime.timer().interval(), 3600 * 1000 + 5);
    }
}

TEST(HourlyChime, NoSoundStopsTheWakeUpsAndTheNextHourRingsAgain) {
    ChimeRig rig;
    rig.chime.setSound(HourlyChime::Sound::None);
    EXPECT_FALSE(rig.chime.timer().isActive());
    rig.now.setTime(QTime(11, 0, 0));
    rig.chime.check();
    EXPECT_TRUE(rig.rung.empty());

    rig.chime.setSound(HourlyChime::Sound::Beeps);
    // Chosen within the full hour's second: that hour still rings.
    EXPECT_EQ(rig.chime.timer().interval(), 0);
    // Delivers a timer event straight to the chime's timer instead of running an event loop; the
    // const_cast is needed because timer() returns a const reference.
    QTimerEvent tick(rig.chime.timer().timerId());
    QCoreApplication::sendEvent(const_cast<QTimer*>(&rig.chime.timer()), &tick);
    EXPECT_EQ(rig.rung.size(), 1u);
    EXPECT_EQ(rig.chime.timer().interval(), 3600 * 1000 + 5);
    rig.now.setTime(QTime(12, 0, 0, 3));
    rig.chime.check();
    EXPECT_EQ(rig.rung.size(), 2u);
}

} // namespace
