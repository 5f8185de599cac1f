#pragma once

#include "platform/clock.h"
#include "platform/services.h"

namespace arkivo::platform {

// Paces the tries of a device that may come later (a sound server that is
// not up yet at login): after a failure the next use tries again, but not
// sooner than a second after the last try, so a device that keeps failing
// costs one try a second at most.
class RetryPause {
public:
    bool mayTry() const { return !m_failed || quint32(clock().tickCount() - m_failedAt) >= kPauseMs; }
    void failed() {
        m_failed = true;
        m_failedAt = clock().tickCount();
    }
    void succeeded() { m_failed = false; }

private:
    static constexpr quint32 kPauseMs = 1000;
    bool m_failed = false;
    quint32 m_failedAt = 0;
};

} // namespace arkivo::platform
