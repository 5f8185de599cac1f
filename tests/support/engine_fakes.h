#pragma once

// Test doubles for the platform layer's Core services, and a fixture helper that
// installs a whole set of them (all but the dialogs) for the length of a test.
// Engine tests need no more than these and a QCoreApplication.

#include "platform/cd_door.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/registry_store.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "platform/system_clock.h"
#include "platform/tone_output.h"
#include "platform/wave_volume.h"

#include <QDateTime>
#include <QStringList>

#include <utility>
#include <vector>

class QCoreApplication;

namespace arkivo::test {

// A clock that stands still until a test moves it; sleep() moves it.
class FakeClock final : public platform::Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 12, 11), QTime(12, 0, 0)));
    QDateTime now() const override { return m_now; }
    quint32 tickCount() const override { return m_tick; }
    void sleep(int ms) override { advance(ms); }
    void advance(qint64 ms);
    void set(const QDateTime& now) { m_now = now; }
    qint64 sleptTotal = 0;

private:
    QDateTime m_now;
    quint32 m_tick = 1000;
};

// Records tones as (hz, ms) and silences as (0, ms); keeps the fake clock's time.
class RecordingTone final : public platform::ToneOutput {
public:
    explicit RecordingTone(FakeClock* clock = nullptr, bool ntFamily = true) : m_clock(clock), m_nt(ntFamily) {}
    bool isNTFamily() const override { return m_nt; }
    void setNTFamily(bool nt) { m_nt = nt; }
    void playTone(quint16 hz, qint32 ms) override;
    void silence(qint32 ms) override;
    void speakerOn(quint16 divisor) override { events.push_back({-1, divisor}); }
    void speakerOff() override { events.push_back({-2, 0}); }
    void stopTone() override { events.push_back({-3, 0}); }
    // Tones only (hz > 0), and everything including silences (hz == 0).
    std::vector<std::pair<int, int>> tones() const;
    std::vector<std::pair<int, int>> events;
    void clear() { events.clear(); }

private:
    FakeClock* m_clock;
    bool m_nt;
};

class RecordingShell final : public platform::Shell {
public:
    bool open(const QString& target) override {
        opened << target;
        return result;
    }
    bool openTool(const QString& name) override {
        tools << name;
        return result;
    }
    QStringList opened;
    QStringList tools;
    bool result = true;
};

class RecordingHelp final : public platform::Help {
public:
    void show(const QString& keyword) override { keywords << keyword; }
    QStringList keywords;
};

// Records each shift; answers at once with `result`, or, when `deferred`,
// keeps the answer for the test to give with finish().
class RecordingSystemClock final : public platform::SystemClock {
public:
    void shift(qint64 offsetMs, Done done) override {
        shifts.push_back(offsetMs);
        if (deferred)
            pending = std::move(done);
        else
            done(result);
    }
    void finish() {
        Done done = std::move(pending);
        pending = nullptr;
        if (done)
            done(result);
    }
    std::vector<qint64> shifts;
    Result result{true, {}};
    bool deferred = false;
    Done pending;
};

class RecordingCdDoor final : public platform::CdDoor {
public:
    bool open() override {
        ++opens;
        return true;
    }
    bool close() override {
        ++closes;
        return true;
    }
    int opens = 0, closes = 0;
};

// Installs the doubles of every Core service (in-memory registry included, no
// dialogs) and puts the previous set back when it goes out of scope.
class EngineTestServices {
public:
    EngineTestServices();
    ~EngineTestServices();
    EngineTestServices(const EngineTestServices&) = delete;
    EngineTestServices& operator=(const EngineTestServices&) = delete;

    FakeClock clock;
    RecordingTone tone{&clock};
    platform::MemoryWaveVolume wave;
    RecordingShell shell;
    RecordingHelp help;
    RecordingSystemClock systemClock;
    RecordingCdDoor cdDoor;
    platform::RegistryStore registry;

private:
    platform::Services m_previous;
};

// The one QCoreApplication of an engine test binary, made on first use.
QCoreApplication* ensureCoreApplication();

} // namespace arkivo::test
