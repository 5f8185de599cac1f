/*
 * Reads a notation text one character at a time and turns each note into a PlayTone call and a
 * rest through the tone route in services. Octave, lengths and articulation live in PlayerState
 * and carry from one character to the next. dryRun swaps in a SilentTone that counts tones, then
 * puts back both the route and the state; problem and tuneProblem are built on it. A process-wide
 * pointer, set and restored by PlayerInstall, picks the player the free functions use.
 */
#include "sound/nuotit.h"

#include "platform/dialogs.h"
#include "platform/services.h"
#include "platform/tone_output.h"
#include "sound/kaiutin.h"

#include <optional>

namespace arkivo::sound {

namespace {

// duration is 1024 / length in whole milliseconds: N4 gives 256 ms, N3 gives 341 ms.
constexpr int kWholeNoteMs = 1024;
// Articulations are divisors for the silent tail of a note. With N4 (256 ms), normal gives a 32 ms
// tail and 224 ms of tone. Staccato gives a 64 ms tail and 192 ms of tone.
constexpr int kNormal = 8;
constexpr int kStaccato = 4;
// Zero means no tail at all; playNote tests for it before dividing.
constexpr int kLegato = 0;
// One past the last row of kFrequency, so playNote must refuse it before indexing.
constexpr int kNoSemitone = 12; // E#, B#, C-, F-
constexpr int kOctaves = 7;

// Semitone of each letter A..G, plain, sharp and flat (C = 0).
constexpr int kPlain[7] = {9, 11, 0, 2, 4, 5, 7};
// For example "B#" gives kSharp[1], the marker, and so a notation error.
constexpr int kSharp[7] = {10, kNoSemitone, 1, 3, kNoSemitone, 6, 8};
constexpr int kFlat[7] = {8, 10, kNoSemitone, 1, 3, kNoSemitone, 6};

// Hertz by semitone and octave 1..7: equal temperament from A4 = 440 Hz,
// whole hertz, except D6 1174, D7 2344 and A#1 59, which tunes have always
// been played with.
constexpr quint16 kFrequency[12][kOctaves] = {
    {33, 65, 131, 262, 523, 1047, 2093},  {35, 69, 139, 277, 554, 1109, 2217},  {37, 73, 147, 294, 587, 1174, 2344},
    {39, 78, 156, 311, 622, 1245, 2489},  {41, 82, 165, 330, 659, 1319, 2637},  {44, 87, 175, 349, 698, 1397, 2794},
    {46, 92, 185, 370, 740, 1480, 2960},  {49, 98, 196, 392, 784, 1568, 3136},  {52, 104, 208, 415, 831, 1661, 3322},
    {55, 110, 220, 440, 880, 1760, 3520}, {59, 117, 233, 466, 932, 1865, 3729}, {62, 123, 247, 494, 988, 1976, 3951},
};

const QString kNotationError = QStringLiteral("Virhe nuotituksessa!");

// The digits right after pos, as a byte; pos is left on the last digit.
// Taken modulo 256 as it is read, so any number of digits is safe.
std::optional<int> readNumber(const QString& text, qsizetype& pos) {
    // Stays empty when no digit follows, so callers keep the current value; an explicit 0 is a
    // value.
    std::optional<int> value;
    while (pos + 1 < text.size()) {
        const char16_t c = text.at(pos + 1).unicode();
        if (c < u'0' || c > u'9')
            break;
        // "O260" reads 2, then 26, then 260 % 256 = 4.
        value = (value.value_or(0) * 10 + (c - u'0')) % 256;
        ++pos;
    }
    return value;
}

void rest(int ms) {
    platform::tone().silence(ms);
}

// Takes every tone and rest without sound or time, for a dry run of a notation.
// It answers as the NT family: the speaker route's timing waits in real time.
class SilentTone final : public platform::ToneOutput {
public:
    // Claiming the NT family sends PlayTone to playTone, where it is counted, instead of SpeakerOn
    // and Delay.
    bool isNTFamily() const override { return true; }
    void playTone(quint16, qint32) override { ++tones; }
    void silence(qint32) override {}
    void speakerOn(quint16) override {}
    void speakerOff() override {}
    void stopTone() override {}

    int tones = 0;
};

// While null, notationPlayer() returns the player of start values.
NotationPlayer* g_installed = nullptr;

} // namespace

// Lengths are bytes: "N260" is a quarter. A length of 0 has no duration.
bool NotationPlayer::setLength(int n) {
    // Zero would divide by zero below; callers turn false into the notation error.
    if (n == 0)
        return false;
    m_state.length = n;
    m_state.duration = kWholeNoteMs / n;
    return true;
}

SoundResult NotationPlayer::playNote(const QString& text, qsizetype& pos) {
    // play only calls this with pos on an upper-case A..G, so letter is 0..6.
    const int letter = text.at(pos).unicode() - u'A';
    int semitone = kPlain[letter];
    if (pos + 1 < text.size()) {
        const QChar next = text.at(pos + 1);
        if (next == u'#' || next == u'+') {
            semitone = kSharp[letter];
            ++pos;
        } else if (next == u'-') {
            semitone = kFlat[letter];
            ++pos;
        }
    }
    if (const auto n = readNumber(text, pos); n && !setLength(*n))
        return SoundResult::failed(kNotationError);
    if (semitone == kNoSemitone)
        return SoundResult::failed(kNotationError);

    const int tail = m_state.articulation == kLegato ? 0 : m_state.duration / m_state.articulation;
    // The octave stays within 1..7 through the O check and the bounds on < and >. For example A in
    // O4 is kFrequency[9][3] = 440 Hz. A range error from PlayTone ends the tune here.
    if (SoundResult played = PlayTone(kFrequency[semitone][m_state.octave - 1], m_state.duration - tail); !played.ok)
        return played;
    rest(tail);
    // A shift by < or > lasts for one note: "O4>C" plays C5, then the octave is 4 again.
    m_state.octave = m_state.savedOctave;
    setLength(m_state.defaultLength);
    return {};
}

SoundResult NotationPlayer::play(const QString& notation) {
    const SoundResult notationError = SoundResult::failed(kNotationError);
    // Only the articulation resets per call; octave and lengths carry over from the previous tune.
    m_state.articulation = kNormal;
    for (qsizetype pos = 0; pos < notation.size(); ++pos) {
        const char16_t c = notation.at(pos).unicode();
        switch (c) {
        case u'O':
            // "O" without digits leaves the octave as it was.
            if (const auto n = readNumber(notation, pos)) {
                // Octaves outside 1..7 are not in the table.
                if (*n < 1 || *n > kOctaves)
                    return notationError;
                m_state.octave = *n;
                m_state.savedOctave = *n;
            }
            break;
        case u'<':
            // At octave 1 or 7 these do nothing, and savedOctave is left unchanged.
            if (m_state.octave > 1) {
                m_state.savedOctave = m_state.octave;
                --m_state.octave;
            }
            break;
        case u'>':
            if (m_state.octave < kOctaves) {
                m_state.savedOctave = m_state.octave;
                ++m_state.octave;
            }
            break;
        case u'N':
            if (const auto n = readNumber(notation, pos); n && !setLength(*n))
                return notationError;
            // Whatever length is current becomes the default, so "N" alone keeps the current one.
            m_state.defaultLength = m_state.length;
            break;
        case u'T':
            if (const auto n = readNumber(notation, pos); n && !setLength(*n))
                return notationError;
            // A rest of the given or default length: with N4 set, "T" rests 256 ms and "T8" rests
            // 128 ms.
            rest(m_state.duration);
            setLength(m_state.defaultLength);
            break;
        case u'M': {
            // M takes the next character as its kind; "M" at the end of the text is an error.
            ++pos;
            const char16_t kind = pos < notation.size() ? notation.at(pos).unicode() : u'\0';
            if (kind == u'L')
                m_state.articulation = kLegato;
            else if (kind == u'N')
                m_state.articulation = kNormal;
            else if (kind == u'S')
                m_state.articulation = kStaccato;
            else
                return notationError;
            break;
        }
        case u'A':
        case u'B':
        case u'C':
        case u'D':
        case u'E':
        case u'F':
        case u'G':
            if (SoundResult played = playNote(notation, pos); !played.ok)
                return played;
            break;
        default:
            break; // blanks, lower case, stray digits and accidentals
        }
    }
    return {};
}

QString NotationPlayer::dryRun(const QString& notation, int* notes) {
    platform::ToneOutput* real = platform::services().tone;
    SilentTone silent;
    // The state is saved so that a dry run leaves octave and lengths as they were for the next
    // real play.
    const PlayerState saved = m_state;
    platform::services().tone = &silent;
    const SoundResult result = play(notation);
    platform::services().tone = real;
    m_state = saved;
    *notes = silent.tones;
    return result.ok ? QString() : result.error;
}

QString NotationPlayer::problem(const QString& notation) {
    int notes = 0;
    return dryRun(notation, &notes);
}

QString NotationPlayer::tuneProblem(const QString& notation) {
    int notes = 0;
    const QString error = dryRun(notation, &notes);
    if (!error.isEmpty())
        return error;
    // A text that plays without error but sounds no note is still refused.
    return notes == 0 ? kNoNoteProblem : QString();
}

NotationPlayer& notationPlayer() {
    static NotationPlayer startValues;
    return g_installed ? *g_installed : startValues;
}

// Keeps the previous player, so nested installs unwind when destroyed in reverse order.
PlayerInstall::PlayerInstall(NotationPlayer& player) : m_previous(g_installed) {
    g_installed = &player;
}

PlayerInstall::~PlayerInstall() {
    g_installed = m_previous;
}

SoundResult PlayNotation(const QString& notation) {
    return notationPlayer().play(notation);
}

QString NotationProblem(const QString& notation) {
    return notationPlayer().problem(notation);
}

QString TuneProblem(const QString& notation) {
    return notationPlayer().tuneProblem(notation);
}

void PlayNotationReported(const QString& notation) {
    if (const SoundResult played = PlayNotation(notation); !played.ok)
        platform::dialogs().error(played.error);
}

} // namespace arkivo::sound
