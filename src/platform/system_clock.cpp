/*
 * Steps the wall clock by a measured offset: first directly, and, when the process lacks the
 * right, through the system time service over D-Bus. The direct step reports at once. The D-Bus
 * route starts an asynchronous call whose watcher maps the reply or its error name to a Finnish
 * message, then hands that to the caller's callback later on the same thread.
 */
#include "platform/system_clock.h"

#include "common/finnish_format.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace arkivo::platform {

namespace {

// systemd's time service: SetTime(usec_utc, relative, interactive). With
// interactive set, polkit may ask the user for a password, so the call is
// given time for that; it does not block the program meanwhile.
constexpr const char* kTimedService = "org.freedesktop.timedate1";
constexpr const char* kTimedPath = "/org/freedesktop/timedate1";
constexpr int kTimedCallTimeoutMs = 120000;

// Only an error reply fails. Known error names get their own text; any other name falls back to
// the service's own message.
SystemClock::Result timedResult(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ErrorMessage)
        return {true, {}};
    const QString name = reply.errorName();
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Spawn.ServiceNotFound"))
        return {false, QStringLiteral("ohjelmalla ei ole oikeutta asettaa kelloa eikä järjestelmän "
                                      "aikapalvelua (timedated) ole saatavilla")};
    if (name == QLatin1String("org.freedesktop.timedate1.AutomaticTimeSyncEnabled"))
        return {false, QStringLiteral("järjestelmän automaattinen ajan tahdistus (NTP) on päällä")};
    if (name == QLatin1String("org.freedesktop.DBus.Error.AccessDenied") ||
        name == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"))
        return {false, QStringLiteral("järjestelmän aikapalvelu ei antanut lupaa asettaa kelloa")};
    if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
        return {false, QStringLiteral("järjestelmän aikapalvelu ei vastannut")};
    return {false, QStringLiteral("järjestelmän aikapalvelu ilmoitti virheen: %1").arg(reply.errorMessage())};
}

void shiftThroughTimed(qint64 offsetMs, const SystemClock::Done& done) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        done({false, QStringLiteral("ohjelmalla ei ole oikeutta asettaa kelloa eikä järjestelmän väylää "
                                    "(D-Bus) tavoiteta")});
        return;
    }
    // The interface name is the same string as the service name.
    QDBusMessage call =
        QDBusMessage::createMethodCall(kTimedService, kTimedPath, kTimedService, QStringLiteral("SetTime"));
    // Relative: the service adds the offset to the clock when it sets it.
    call << qlonglong(offsetMs * 1000) << true << true;
    call.setInteractiveAuthorizationAllowed(true);
    // The watcher deletes itself after reporting. It is also the connection's context object, so
    // the callback cannot run once it is gone.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kTimedCallTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [done](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        done(timedResult(QDBusPendingReply<>(*w).reply()));
    });
}

} // namespace

void LinuxSystemClock::shift(qint64 offsetMs, Done done) {
    constexpr qint64 kNsPerSecond = 1000000000;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    // Example: 100 s and 900000000 ns plus an offset of 250 ms give 101150000000 ns, which splits
    // into 101 s and 150000000 ns.
    const qint64 ns = qint64(ts.tv_sec) * kNsPerSecond + ts.tv_nsec + offsetMs * 1000000;
    ts.tv_sec = static_cast<time_t>(ns / kNsPerSecond);
    ts.tv_nsec = static_cast<long>(ns % kNsPerSecond);
    if (clock_settime(CLOCK_REALTIME, &ts) == 0) {
        done({true, {}});
        return;
    }
    // errno is copied at once, before any other call can change it.
    const int error = errno;
    // Without the right to set the clock, the step goes to the time service. It is sent as the
    // offset rather than the time computed here, because the service applies it to its own clock
    // at the moment it sets it.
    if (error == EPERM) {
        shiftThroughTimed(offsetMs, done);
        return;
    }
    if (error == EINVAL) {
        done({false, QStringLiteral("järjestelmä ei hyväksy aikaa (siirto %1 ms)").arg(offsetMs)});
        return;
    }
    done({false, QStringLiteral("kellon asettaminen epäonnistui: %1")
                     .arg(fi::fileError(QString::fromLocal8Bit(std::strerror(error))))});
}

} // namespace arkivo::platform
