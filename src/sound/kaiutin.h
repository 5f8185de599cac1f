#pragma once

#include <QString>
#include <QtGlobal>

// The tone unit: sounds one frequency for a given time through the current
// tone route, after the range checks. Nothing here throws: a call that cannot
// sound says why in its result.

namespace arkivo::sound {

// What a sound call gives back: it sounded, or the Finnish text of why not
// (one of PlayTone's three range errors, "Virhe nuotituksessa!").
struct [[nodiscard]] SoundResult {
    bool ok = true;
    QString error;
    static SoundResult failed(const QString& text) { return {false, text}; }
};

bool IsNTFamily();
// Checks the range, then sounds; out of range nothing sounds and no time passes.
SoundResult PlayTone(quint16 frequency, qint32 msecs);
void SpeakerOn(quint16 divisor);
void SpeakerOff();
void StopTone();
void Delay(qint32 msecs);

} // namespace arkivo::sound
