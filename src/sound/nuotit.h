#pragma once

#include "sound/kaiutin.h"

#include <QString>
#include <QStringList>

// The notation player ("O4N4TTC2D4E6F8G10A12B14"), the named tunes, the beep
// signals and the wave volume on a 0..1000 scale.

namespace arkivo::sound {

struct PlayerState {
    int octave = 4;
    int savedOctave = 4;
    int length = 1;
    int defaultLength = 1;
    int duration = 1024;
    int articulation = 8;
};

// Plays notation texts through the tone route. Its state survives from one
// tune to the next (octave, lengths); only the articulation resets. A tune
// stops at its first error, which the result gives ("Virhe nuotituksessa!" or
// a range error of the tone unit); what played before it stays played.
class NotationPlayer {
public:
    SoundResult play(const QString& notation);
    // The message for a notation that cannot play, empty when it plays. A dry
    // run: no sound, no time, the state as it was.
    QString problem(const QString& notation);
    // As problem(), and a text that plays without error but sounds no note
    // ("O", "T4", blanks) is a problem too: kNoNoteProblem. A dry run.
    QString tuneProblem(const QString& notation);
    const PlayerState& state() const { return m_state; }

private:
    QString dryRun(const QString& notation, int* notes);
    bool setLength(int n);
    SoundResult playNote(const QString& text, qsizetype& pos);

    PlayerState m_state;
};

// The program's player: main() makes one beside the tone route and installs
// it for the run, a test installs its own for its length. Uninstalled, calls
// go to a player of the program's start values.
NotationPlayer& notationPlayer();
class PlayerInstall {
public:
    explicit PlayerInstall(NotationPlayer& player);
    ~PlayerInstall();
    PlayerInstall(const PlayerInstall&) = delete;
    PlayerInstall& operator=(const PlayerInstall&) = delete;

private:
    NotationPlayer* m_previous;
};

// What tuneProblem() gives for a text without a single note.
inline const QString kNoNoteProblem = QStringLiteral("Nuotituksessa ei ole yhtään nuottia (A-G).");

// The installed player's play and dry runs.
SoundResult PlayNotation(const QString& notation);
QString NotationProblem(const QString& notation);
QString TuneProblem(const QString& notation);
// Plays and, on an error, shows it in the standard error box (through Dialogs).
void PlayNotationReported(const QString& notation);

// Named tunes "Voice", "Kello", "Hiiri", "Tasa": held in one place for the run.
QString NamedTune(const QString& name);
void SetNamedTune(const QString& name, const QString& text);
// Where the tunes are stored, one string value per name.
inline const QString kNamedTunesKey = QStringLiteral("Software\\Arkivo\\WindowState\\Paneeli\\Omatausta");
const QStringList& NamedTuneNames();           // "Voice", "Hiiri", "Tasa", "Kello"
QString DefaultNamedTune(const QString& name); // the text of the settings dialog's default button
// Takes each stored value as read. A value never stored: "Voice", "Tasa" and
// "Kello" take their default tunes and store them; "Hiiri" is empty.
void loadNamedTunes();
// Holds text without leading and trailing blanks and writes it under its name.
void storeNamedTune(const QString& name, const QString& text);

// The system's default beep: a short tone (880 Hz, 150 ms); a tone that cannot sound is no error.
void DefaultBeep();
// Beep signals 0..2; any other kind plays nothing.
SoundResult PlaySignal(int kind);

int GetWaveVolume();       // 0..1000; 0 without a mixer
bool SetWaveVolume(int v); // false for v > 1000 or without a mixer

} // namespace arkivo::sound
