#include "sound/kaiutin.h"

#include "platform/clock.h"
#include "platform/services.h"
#include "platform/tone_output.h"
#include "platform/wait_painter.h"

#include <QString>

namespace arkivo::sound {

namespace {

constexpr quint32 kTimerClockHz = 1193181; // input clock of the PC's timer counter 2
constexpr int kLowestNT = 37;              // the NT family's tone function refuses lower
constexpr int kLowest9x = 20;
constexpr int kHighest = 20000;

} // namespace

bool IsNTFamily() {
    return platform::tone().isNTFamily();
}

SoundResult PlayTone(quint16 frequency, qint32 msecs) {
    const bool nt = IsNTFamily();
    if (msecs < -1)
        return SoundResult::failed(
            QStringLiteral("Nuotitus liian nopea! Vaihda nuotitusta Äänieditorista.: MSecs < -1"));
    const int lowest = nt ? kLowestNT : kLowest9x;
    if (frequency < lowest)
        return SoundResult::failed(
            QStringLiteral("WinNT ja 2000 ei salli näin matalia ääniä! Vaihda Oktaavi 1:n C-    nuotti "
                           "Äänieditorista korkeammaksi. Hz < %1")
                .arg(lowest));
    if (frequency > kHighest)
        return SoundResult::failed(
            QStringLiteral("Älä sävellä näin korkeita ääniä! Vaihda nuottia Äänieditorista.     Hz > 20000"));

    // A window shown just before a tune is painted before it sounds; a route
    // that blocks for the tone's length then holds a painted window.
    platform::PaintPending();
    if (nt) {
        platform::tone().playTone(frequency, msecs);
        return {};
    }
    SpeakerOn(quint16(kTimerClockHz / frequency));
    if (msecs >= 0) { // -1 leaves the speaker sounding until SpeakerOff
        Delay(msecs);
        SpeakerOff();
    }
    return {};
}

void SpeakerOn(quint16 divisor) {
    platform::tone().speakerOn(divisor);
}

void SpeakerOff() {
    platform::tone().speakerOff();
}

void StopTone() {
    if (IsNTFamily())
        platform::tone().stopTone();
    else
        SpeakerOff();
}

void Delay(qint32 msecs) {
    platform::Delay(msecs);
}

} // namespace arkivo::sound
