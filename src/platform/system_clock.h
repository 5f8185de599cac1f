#pragma once

#include <QString>

#include <functional>

namespace arkivo::platform {

// Moves the system clock: clock_settime(CLOCK_REALTIME) (needs CAP_SYS_TIME),
// else the system time service org.freedesktop.timedate1 over D-Bus.
class SystemClock {
public:
    struct [[nodiscard]] Result {
        bool ok = false;
        QString error; // Finnish text when !ok
    };
    using Done = std::function<void(const Result&)>;

    virtual ~SystemClock() = default;
    // Moves the clock by offsetMs: a correction measured just before (the
    // right time minus the local time). The step is made on the clock as it
    // stands when the system makes it, so a wait for the user's password
    // does not leave the clock behind. `done` gets the result, at once or
    // later on the calling thread; the caller never waits for it.
    virtual void shift(qint64 offsetMs, Done done) = 0;
};

class LinuxSystemClock final : public SystemClock {
public:
    void shift(qint64 offsetMs, Done done) override;
};

} // namespace arkivo::platform
