/*
 * Runs a game of TTetrisPeli1: starting it, the fall-timer tick, level changes, random obstacles,
 * the end with its high-score check, pause and resume, and the clock and duration lines.
 * UusiPeliClick resets the counters and the board and starts Timer1. Each Timer1Timer calls
 * TETRIS1->Step; on a landing it adds points and rows, may change the level and, from level 6 on,
 * may add obstacles; on GameOver it calls gameOver, which stops the timer. m_state gates pause,
 * resume and the duration refresh, and m_started and m_ended bound the shown duration.
 */
#include "tetris/tetris_window.h"

#include "common/finnish_format.h"
#include "common/week_text.h"
#include "controls/dot_matrix_display.h"
#include "controls/state_controls.h"
#include "controls/timer.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/services.h"
#include "sound/nuotit.h"
#include "tetris/game_rules.h"
#include "tetris/random_source.h"
#include "tetris/tetris_labels.h"
#include "tetris/ttetris.h"

#include <QLabel>
#include <QPushButton>

using arkivo::tetris::RandomSource;

namespace {

constexpr const char* kLevelTune = "O6C4B12";
constexpr const char* kEndTune = "O1N4D1";
constexpr const char* kRecordTune = "O4N4C6C12C12C6C4C6E2";

// Every time stamp of the window is read through the platform clock service.
QDateTime now() {
    return arkivo::platform::clock().now();
}

} // namespace

// Only the level and total-row labels and the score display are refreshed; LCP and LDL keep their
// text, and the timer and m_state are left as they were.
void TTetrisPeli1::setCounters(qint32 score, qint32 level, qint32 totalRows) {
    m_score = score;
    m_level = level;
    m_totalRows = totalRows;
    LCL->setText(QString::number(level));
    LDLT->setText(QString::number(totalRows));
    showScore();
}

void TTetrisPeli1::UusiPeliClick() {
    // The screen number goes back to 0 before NewGame, after a game that may have ended on a later
    // level's set-up.
    TETRIS1->setScreenNumber(0);
    m_score = 0;
    m_level = 0;
    m_totalRows = 0;
    TETRIS1->NewGame();
    LCP->setText(QStringLiteral("0"));
    LDL->setText(QStringLiteral("0"));
    LDLT->setText(QStringLiteral("0"));
    LCL->setText(QStringLiteral("0"));
    showScore();

    Timer1->setInterval(arkivo::tetris::kFirstIntervalMs);
    Timer1->setEnabled(true);
    JatkaButton->hide();
    TaukoButton->show();
    m_state = State::Running;

    // The name edit is locked during play; handleKey hands keys to ParasNimi only while it is
    // writable.
    ParasNimi->setReadOnly(true);
    ParasNimi->setFocus();

    m_started = now();
    // An invalid end time makes showDuration measure up to the current moment until gameOver sets
    // it.
    m_ended = QDateTime();
    AlkoiLabel->setText(arkivo::fi::longTime(m_started.time()));
    LoppuiLabel->clear();
    Panel2->hide();
    showDuration();
}

void TTetrisPeli1::Timer1Timer() {
    // Only Landed and GameOver are acted on; any other result is a normal fall step and just
    // refreshes the score display.
    const int result = TETRIS1->Step();
    if (result == arkivo::tetris::Landed) {
        const int removed = TETRIS1->lastDeletedLine();
        // The points use the free rows counted without outlining, the rows removed by this landing
        // and the level as it was before any change below.
        m_score += arkivo::tetris::landingPoints(TETRIS1->FreeRows(false), removed, m_level);
        LCP->setText(QString::number(TETRIS1->numberOfPieces()));
        LDL->setText(QString::number(removed));
        m_totalRows += removed;
        LDLT->setText(QString::number(m_totalRows));
        // A change is applied only when levelChangeFor gives one, and it sees the total that
        // already includes this landing's rows.
        if (const auto change = arkivo::tetris::levelChangeFor(m_level, m_totalRows))
            changeLevel(*change);
        // Checked after a possible level change, so the landing that raises the level to 6 already
        // draws obstacles.
        if (m_level > 5)
            randomObstacles();
    } else if (result == arkivo::tetris::GameOver) {
        gameOver();
    }
    showScore();
}

void TTetrisPeli1::changeLevel(const arkivo::tetris::LevelChange& change) {
    // The fall timer is stopped before the modal message so no step runs while it is up; it is
    // restarted only after the new screen is set.
    Timer1->setEnabled(false);
    Timer1->setInterval(change.intervalMs);
    arkivo::sound::PlayNotationReported(QString::fromLatin1(kLevelTune));
    // The outline stays until the board next changes.
    const int freeRows = TETRIS1->FreeRows(true); // outlined while the message is up
    arkivo::platform::dialogs().message(QStringLiteral("Vaihdetaan tasoa...\nVapautettuja rivejä = ") +
                                        QString::number(freeRows));
    TETRIS1->setScreenNumber(arkivo::tetris::screenForLevel(change.level));
    Timer1->setEnabled(true);
    // The level is stored only after the message and the new screen.
    m_level = change.level;
    LCL->setText(QString::number(m_level));
}

void TTetrisPeli1::randomObstacles() {
    auto& random = RandomSource::instance();
    // The same odds value a is used for all three draws below.
    const int a = arkivo::tetris::obstacleOdds(m_totalRows);
    if (random.below(a) <= a / 2)
        TETRIS1->PutBlock(random.below(9), -1, arkivo::tetris::kObstacleGrey);
    if (m_level > 7 && random.below(a) == 0) {
        // Each colour channel is below(200) + 55, so none is under 55; red goes in the low byte,
        // green in the next and blue in the third, e.g. red 100, green 60, blue 200 gives 100 |
        // 15360 | 13107200 = 13122660.
        const int hole = random.below(9);
        const int red = random.below(200) + 55;
        const int green = random.below(200) + 55;
        const int blue = random.below(200) + 55;
        TETRIS1->AddLine(hole, red | green << 8 | blue << 16);
    }
    // Level 9 only: a grey block at a random row from 1 upward, not at the entry row -1 used
    // above.
    if (m_level == 9 && random.below(a) <= a / 2) {
        const int column = random.below(9);
        TETRIS1->PutBlock(column, random.below(19) + 1, arkivo::tetris::kObstacleGrey);
    }
}

void TTetrisPeli1::gameOver() {
    Timer1->setEnabled(false);
    m_state = State::Over;
    m_ended = now();
    LoppuiLabel->setText(arkivo::fi::longTime(m_ended.time()));
    showDuration();
    Panel2->show();
    Panel2->raise();

    // The record is the score the game ends with, drop points since the last landing included.
    showScore();
    bool ok = false;
    // If the shown high score does not parse, ok stays false and any score counts as a record; an
    // equal score is no record, e.g. holder 1200 and score 1200 ends with the plain message, 1201
    // sets a record.
    const qint64 record = Pisteet->text().trimmed().toLongLong(&ok);
    if (ok && record >= m_score) {
        arkivo::sound::PlayNotationReported(QString::fromLatin1(kEndTune));
        arkivo::platform::dialogs().message(QStringLiteral("Peli loppui!!!"));
        return;
    }
    Pisteet->setText(QString::number(m_score));
    arkivo::sound::PlayNotationReported(QString::fromLatin1(kRecordTune));
    arkivo::platform::dialogs().message(QStringLiteral("PISTE-ENNÄTYS!!! Tallenna nimesi."));
    // The name edit is unlocked only for a record; TallennaClick locks it again.
    ParasNimi->setReadOnly(false);
    ParasNimi->setFocus();
    ParasNimi->selectAll();
    if (m_score > 10000)
        arkivo::platform::dialogs().message(
            QStringLiteral("TOSIKOVA PISTE-ENNÄTYS!!! Tallenna nimesi. Lähetä nimesi ja ikäsi myös tänne "
                           "sähköpostilla, niin kerrotaan ennätys muillekin."));
}

void TTetrisPeli1::TaukoClick() {
    // A pause is taken only from Running; a click before the first game or after its end does
    // nothing.
    if (m_state != State::Running)
        return;
    Timer1->setEnabled(false);
    m_state = State::Paused;
    JatkaButton->show();
    JatkaButton->raise();
    TaukoButton->hide();
    JatkaButton->setFocus();
}

void TTetrisPeli1::JatkaClick() {
    if (m_state != State::Paused)
        return;
    Timer1->setEnabled(true);
    m_state = State::Running;
    JatkaButton->hide();
    TaukoButton->show();
}

void TTetrisPeli1::TallennaClick() {
    // Only locks the name edit again; the name stays in ParasNimi.
    ParasNimi->setReadOnly(true);
}

void TTetrisPeli1::OhjeClick() {
    arkivo::platform::help().show(QStringLiteral("Tetrispeli"));
}

void TTetrisPeli1::TrackBar1Change() {
    // TTETRIS ignores values below 3, keeping its previous size.
    TETRIS1->setPreviewSize(TrackBar1->value());
}

QString TTetrisPeli1::clockLine(const QDateTime& moment) {
    // Week 5 shows as "Vko 05": the number is padded to two digits.
    return arkivo::fi::formatDateTime(
               QStringLiteral("\"Tänään on\" dddd, d. mmmm\"ta\" yyyy \"  - Klo:\" hh:mm:ss -  "), moment) +
           QStringLiteral("  Vko ") +
           QStringLiteral("%1").arg(arkivo::weekNumber(moment.date()), 2, 10, QLatin1Char('0'));
}

void TTetrisPeli1::Timer2Timer() {
    setWindowTitle(clockLine(now()));
    // The duration keeps counting during a pause; in Idle and Over it is not refreshed.
    if (m_state == State::Running || m_state == State::Paused)
        showDuration();
}

void TTetrisPeli1::showScore() {
    // Right-aligned, as a counter reads.
    LSCO->setCaption(QString::number(m_score).rightJustified(LSCO->characters(), QLatin1Char(' ')));
}

void TTetrisPeli1::showDuration() {
    const QDateTime end = m_ended.isValid() ? m_ended : now();
    // A start after the end, as after the clock is set back, shows 0 rather than a negative
    // duration.
    const qint64 seconds = m_started.isValid() ? qMax<qint64>(0, m_started.secsTo(end)) : 0;
    // Hours are not padded or wrapped, e.g. 3725 seconds shows as "1:02:05".
    KestoLabel->setText(QStringLiteral("%1:%2:%3")
                            .arg(seconds / 3600)
                            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                            .arg(seconds % 60, 2, 10, QLatin1Char('0')));
}
