/*
 * Runs one time check: it asks TimeClient for the server time, reports each step through
 * statusChanged and logged, and on a reply shifts the system clock by the difference from the
 * local clock. start refuses while the client is busy or a clock shift is pending. activeChanged
 * goes true on connection and false after the clock result or a failure. m_stamps gathers the
 * connect time, the difference, the time after setting and the result line.
 */
#include "timecheck/time_check.h"

#include "common/finnish_format.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "platform/system_clock.h"
#include "timecheck/time_reply.h"

#include <QPointer>

namespace arkivo::timecheck {

TimeCheck::TimeCheck(QObject* parent) : QObject(parent) {
    // Lookup, data arrival and closing only report a status; connection, reply and failure have
    // their own handlers.
    connect(&m_client, &TimeClient::lookupDone, this,
            [this] { emit statusChanged(QStringLiteral("DNS tarkistus tehty")); });
    connect(&m_client, &TimeClient::connected, this, &TimeCheck::onConnected);
    connect(&m_client, &TimeClient::dataArriving, this,
            [this] { emit statusChanged(QStringLiteral("Tietoa tulee...")); });
    connect(&m_client, &TimeClient::replyReceived, this, &TimeCheck::onReply);
    connect(&m_client, &TimeClient::failed, this, &TimeCheck::onFailed);
    connect(&m_client, &TimeClient::closed, this, [this] { emit statusChanged(QStringLiteral("Yhteys katkaistu")); });
}

bool TimeCheck::start(const QString& host) {
    // m_settingClock also refuses a new check until the shift callback has run.
    if (m_client.isBusy() || m_settingClock)
        return false;
    emit statusChanged(QStringLiteral("Yhdistetään..."));
    // The status is emitted before fetch, even when fetch returns false.
    return m_client.fetch(host);
}

QString TimeCheck::nowText() const {
    const QDateTime now = platform::clock().now();
    return fi::shortDate(now.date()) + QLatin1Char(' ') + fi::longTime(now.time());
}

void TimeCheck::onConnected() {
    emit sessionConnected();
    emit statusChanged(QStringLiteral("Yhteys saatu"));
    emit activeChanged(true);
    emit logged(QStringLiteral("-Aika1 = 0,001 sek ennen tarkistusta"));
    emit logged(QStringLiteral("+Aika2 = 0,001 sek jälkeen tarkistuksen"));
    emit logged(QStringLiteral(" PRINTATAAN TIETOKONEEN AIKALEIMAT->"));
    emit logged(QStringLiteral("   -Aika1: ") + nowText());
    // The connect stamp is taken after the log lines are emitted.
    m_stamps.connected = platform::clock().now();
}

void TimeCheck::onReply(const QDateTime& serverUtc) {
    // The difference is taken against the whole local date and time at the
    // reply, so a correction across midnight or of whole days shows as it is.
    // The clock is moved by that difference: a password asked for first does
    // not set it behind, and the window goes on meanwhile.
    const QDateTime before = platform::clock().now();
    // e.g. local 12:00:00.000 and server 12:00:01.500 give 1500 ms; the value is negative when the
    // local clock is ahead.
    m_stamps.differenceMs = before.msecsTo(serverUtc);
    m_settingClock = true;
    // The QPointer makes a callback that arrives after this object is destroyed do nothing.
    const QPointer<TimeCheck> self(this);
    platform::systemClock().shift(m_stamps.differenceMs, [self, serverUtc](const platform::SystemClock::Result& r) {
        if (self)
            self->onClockSet(serverUtc, r);
    });
}

void TimeCheck::onClockSet(const QDateTime& serverUtc, const platform::SystemClock::Result& result) {
    // The flag is cleared first, so start accepts a new check once the result is reported.
    m_settingClock = false;
    m_stamps.after = platform::clock().now();
    const QString difference = differenceText(m_stamps.differenceMs);
    if (result.ok) {
        emit logged(QStringLiteral("   +Aika2: ") + nowText());
        m_stamps.line = QStringLiteral(" Kellonaikaa korjattu:") + difference;
    } else {
        // On failure the server time is logged in local time, so it can be compared with the
        // stamps above.
        const QDateTime serverLocal = serverUtc.toLocalTime();
        emit logged(QStringLiteral("   Palvelimen aika: ") + fi::shortDate(serverLocal.date()) + QLatin1Char(' ') +
                    fi::longTime(serverLocal.time()));
        emit logged(QStringLiteral("   Kelloa ei voitu asettaa: ") + result.error);
        m_stamps.line = QStringLiteral(" Kellonaikaa ei korjattu, ero:") + difference;
    }
    emit logged(m_stamps.line);
    emit activeChanged(false);
}

void TimeCheck::onFailed(TimeClient::Failure failure, const QString& reason) {
    switch (failure) {
    case TimeClient::Failure::NoConnection:
        emit statusChanged(QStringLiteral("Yhteys epäonnistui"));
        break;
    case TimeClient::Failure::ShortReply:
        emit statusChanged(QStringLiteral("Vastaus jäi vajaaksi"));
        break;
    case TimeClient::Failure::NoReply:
        emit statusChanged(QStringLiteral("Ei vastausta"));
        break;
    case TimeClient::Failure::Network:
        emit statusChanged(QStringLiteral("Yhteys katkesi"));
        break;
    }
    emit logged(QStringLiteral("Ajan tarkistus epäonnistui: ") + reason + QStringLiteral("; kelloa ei asetettu."));
    // A failure ends the check without touching the clock.
    emit activeChanged(false);
}

} // namespace arkivo::timecheck
