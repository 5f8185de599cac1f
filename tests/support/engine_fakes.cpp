/*
 * Implements the engine test doubles. FakeClock moves time only through advance. RecordingTone
 * logs each call and, when linked to a clock, advances it by the tone's length, so tests can
 * measure elapsed time. EngineTestServices saves the global service set, points it at its own
 * doubles, and restores the saved set on destruction.
 */
#include "engine_fakes.h"

#include <QCoreApplication>

namespace arkivo::test {

FakeClock::FakeClock(QDateTime start) : m_now(std::move(start)) {}

void FakeClock::advance(qint64 ms) {
    // Non-positive steps change nothing. The tick count wraps as a 32-bit value.
    if (ms <= 0)
        return;
    m_now = m_now.addMSecs(ms);
    m_tick += quint32(ms);
    sleptTotal += ms;
}

void RecordingTone::playTone(quint16 hz, qint32 ms) {
    // Records the tone whatever its length. A non-positive length still leaves the clock alone,
    // because advance ignores it.
    events.push_back({hz, ms});
    if (m_clock)
        m_clock->advance(ms);
}

void RecordingTone::silence(qint32 ms) {
    // Zero-length silences leave no event, so legato notes, whose tail is 0 ms, show no trailing
    // silence.
    if (ms <= 0)
        return;
    events.push_back({0, ms});
    if (m_clock)
        m_clock->advance(ms);
}

// Keeps only hz > 0, which drops both silences (0) and the negative speaker markers.
std::vector<std::pair<int, int>> RecordingTone::tones() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& e : events)
        if (e.first > 0)
            out.push_back(e);
    return out;
}

// Copies the whole previous set before overwriting it, so the destructor can put back every
// service, dialogs included.
EngineTestServices::EngineTestServices() : m_previous(platform::services()) {
    platform::Services& s = platform::services();
    s.registry = &registry;
    s.clock = &clock;
    s.tone = &tone;
    s.waveVolume = &wave;
    s.shell = &shell;
    // Left null; TestServices installs a dialogs double on top of these.
    s.dialogs = nullptr;
    s.help = &help;
    s.systemClock = &systemClock;
    s.cdDoor = &cdDoor;
}

EngineTestServices::~EngineTestServices() {
    platform::services() = m_previous;
}

QCoreApplication* ensureCoreApplication() {
    if (QCoreApplication* app = QCoreApplication::instance())
        return app;
    // QCoreApplication keeps references to argc and argv, so they are static and outlive it.
    static int argc = 1;
    static char name[] = "arkivo-tests";
    static char* argv[] = {name, nullptr};
    return new QCoreApplication(argc, argv); // lives to the end of the test binary
}

} // namespace arkivo::test
