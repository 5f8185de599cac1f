/*
 * Runs the diary page: it wires the header buttons, date edit, editor, schedule options and
 * timers, loads the selected day into the editor through DayDocument and saves each edit back. A
 * date change comes from the calendar into selectedDateChanged, which sets the date edit under
 * m_applyingDate, reloads the day and starts the frame timers. m_loading marks editor changes made
 * by loading so they are not saved. TimerEx1 watches the clock and starts Timer2 to Timer5. Timer2
 * to Timer4 frame the current slot and stop when their schedule is on, and Timer5 scrolls and
 * stops.
 */
#include "calendar/diary_page.h"

#include "calendar/calendar_print.h"
#include "calendar/day_document.h"
#include "calendar/kalenteri.h"
#include "common/finnish_format.h"
#include "common/week_text.h"
#include "controls/date_drop_down_edit.h"
#include "controls/highlighted_memo.h"
#include "controls/led_button.h"
#include "controls/oval_button.h"
#include "controls/speed_button.h"
#include "controls/state_controls.h"
#include "controls/timer.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/program_folder.h"
#include "platform/services.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

namespace arkivo::calendar {

void DiaryPage::connectControls() {
    connect(m_weekBack, &controls::SpeedButton::clicked, this, [this] { moveDays(-7); });
    connect(m_dayBack, &controls::SpeedButton::clicked, this, [this] { moveDays(-1); });
    connect(Tanaan, &controls::SpeedButton::clicked, this, &DiaryPage::TanaanClick);
    connect(m_dayForward, &controls::SpeedButton::clicked, this, [this] { moveDays(1); });
    connect(m_weekForward, &controls::SpeedButton::clicked, this, [this] { moveDays(7); });
    connect(DateEdit1, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        // dateChanged also fires when selectedDateChanged sets the edit, and the flag keeps that
        // from feeding back into the calendar.
        if (!m_applyingDate)
            calendar()->setSelectedDate(date);
    });
    // Every text change, typed or programmatic, reaches editorChanged, which filters out loading.
    connect(HighlightedMemo1, &QPlainTextEdit::textChanged, this, &DiaryPage::editorChanged);
    connect(m_document, &DayDocument::foreignFile, this, &CalendarPage::noteForeignDayFile);

    connect(LEDButton1, &QAbstractButton::clicked, this, &DiaryPage::TyhjennaClick);
    connect(LEDButton2, &QAbstractButton::clicked, this, &DiaryPage::AikatauluClick);
    connect(LEDButton3, &QAbstractButton::clicked, this, &DiaryPage::TulostaClick);
    const auto help = [] { platform::help().show(QStringLiteral("Päivyri")); };
    connect(LEDButton4, &QAbstractButton::clicked, this, help);
    connect(SpeedButton19, &controls::SpeedButton::clicked, this, help);
    // The F10 and F11 buttons build a key press and pass it to the window's key handler, so each
    // button acts as its key.
    connect(SpeedButton7, &controls::SpeedButton::clicked, this, [this] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
        calendar()->FormKeyDown(&key);
    });
    connect(SpeedButton18, &controls::SpeedButton::clicked, this, [this] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        calendar()->FormKeyDown(&key);
    });
    // The buttons' own mnemonics (Alt+Y, Alt+I, Alt+U) click them.

    connect(SRCheckBox1, &QCheckBox::clicked, this, [this] { scheduleOptionClicked(Schedule::OneHour); });
    // clicked comes only from the user, so a template is offered on a user click and never when
    // stored values set the option.
    connect(SRCheckBox2, &QCheckBox::clicked, this, [this] { scheduleOptionClicked(Schedule::HalfHour); });
    connect(SRCheckBox3, &QCheckBox::clicked, this, [this] { scheduleOptionClicked(Schedule::QuarterHour); });
    // toggled also reacts to stored values, so the frame colour follows however the option
    // changes.
    connect(SRCheckBox4, &QCheckBox::toggled, this, &DiaryPage::SRCheckBox4Changed);
    // At most one schedule is on, whoever sets it (the user or the stored values).
    for (controls::CheckBox* box : {SRCheckBox1, SRCheckBox2, SRCheckBox3})
        connect(box, &QCheckBox::toggled, this, [this, box](bool on) {
            // Only turning an option on clears the others; turning one off may leave all three
            // off.
            if (!on)
                return;
            for (controls::CheckBox* other : {SRCheckBox1, SRCheckBox2, SRCheckBox3})
                if (other != box)
                    other->setChecked(false);
        });

    connect(Timer2, &QTimer::timeout, this, &DiaryPage::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &DiaryPage::Timer3Timer);
    connect(Timer4, &QTimer::timeout, this, &DiaryPage::Timer4Timer);
    connect(Timer5, &QTimer::timeout, this, &DiaryPage::Timer5Timer);
    connect(TimerEx1, &QTimer::timeout, this, &DiaryPage::TimerEx1Timer);
    buildColors();
}

// ---- Date and texts ----------------------------------------------------------------------------

QString DiaryPage::activeCaption() const {
    return TKalenteriAlarm::diaryCaption(calendar()->selectedDate());
}

void DiaryPage::selectedDateChanged(const QDate& date) {
    m_applyingDate = true;
    DateEdit1->setDate(date);
    m_applyingDate = false;
    // loadDay runs before the header texts because it may first retry saving the previous day's
    // text, which the editor still shows.
    loadDay();
    showDateTexts();
    // All frame timers restart so the new day frames at once; a timer whose schedule is off does
    // nothing.
    Timer2->setEnabled(true);
    Timer3->setEnabled(true);
    Timer4->setEnabled(true);
    Timer5->setEnabled(true);
    // Today is disabled when the selected date's short text equals today's.
    Tanaan->setEnabled(fi::shortDate(date) != calendar()->todayText());
}

void DiaryPage::showDateTexts() {
    const QDate date = calendar()->selectedDate();
    StaticText1->setText(WeekNumberText(date));
    Label9->setText(QString::number(date.day()));
    Label10->setText(fi::dayName(date.dayOfWeek()));
    Label12->setText(fi::monthName(date.month()));
    OvalButton1->setText(QString::number(date.year()));
}

void DiaryPage::refresh() {
    // The diary shows the file as it is now: the week view may have written it.
    loadDay();
}

void DiaryPage::loadDay() {
    // A day whose last save failed is tried once more before the editor takes another day.
    if (m_document->unsaved())
        saveDay(*m_document, HighlightedMemo1->lines());
    // Loading only shows the file: looking at a day writes nothing.
    const QStringList lines = m_document->open(calendar()->dayKey());
    // Clearing and setting lines emit textChanged; with m_loading set, editorChanged skips them,
    // so loading never writes.
    m_loading = true;
    HighlightedMemo1->clear();
    // An empty day leaves the editor cleared.
    if (!lines.isEmpty())
        HighlightedMemo1->setLines(lines);
    m_loading = false;
}

void DiaryPage::editorChanged() {
    // Text is saved only into the document's own day; if it differs from the selected day, nothing
    // is written, so no day's file gets another day's lines.
    if (!m_loading && m_document->dayKey() == calendar()->dayKey())
        saveDay(*m_document, HighlightedMemo1->lines());
}

void DiaryPage::moveDays(int days) {
    // Going through the calendar lets every page follow the new date; the week buttons pass plus
    // or minus 7.
    calendar()->setSelectedDate(calendar()->selectedDate().addDays(days));
}

void DiaryPage::TanaanClick() {
    calendar()->setSelectedDate(platform::clock().now().date());
}

void DiaryPage::opening() {
    // Today starts disabled; selectedDateChanged enables it for other dates. SRCheckBox4Changed
    // then applies the stored frame setting.
    PageControl2->setCurrentIndex(0);
    Tanaan->setEnabled(false);
    SRCheckBox4Changed();
}

void DiaryPage::windowActivated() {
    // Activation restarts the clock watcher and a scroll check.
    TimerEx1->setEnabled(true);
    Timer5->setEnabled(true);
    SRCheckBox4Changed();
}

void DiaryPage::focusContent() {
    HighlightedMemo1->setFocus(Qt::OtherFocusReason);
}

// ---- Schedules and the frame ---------------------------------------------------------------------

Schedule DiaryPage::schedule() const {
    // If several options were checked, OneHour wins, then HalfHour.
    if (SRCheckBox1->isChecked())
        return Schedule::OneHour;
    if (SRCheckBox2->isChecked())
        return Schedule::HalfHour;
    if (SRCheckBox3->isChecked())
        return Schedule::QuarterHour;
    return Schedule::None;
}

bool DiaryPage::autoScheduleWeekdays() const {
    return SRAutoAikaMaPe->isChecked();
}
bool DiaryPage::autoScheduleSaturday() const {
    return SRAutoAikaLa->isChecked();
}
bool DiaryPage::autoScheduleSunday() const {
    return SRAutoAikaSu->isChecked();
}

controls::CheckBox* DiaryPage::optionBox(Schedule s) const {
    switch (s) {
    case Schedule::OneHour:
        return SRCheckBox1;
    case Schedule::HalfHour:
        return SRCheckBox2;
    case Schedule::QuarterHour:
        return SRCheckBox3;
    case Schedule::None:
        break;
    }
    // None gives null; every caller here passes one of the three schedules.
    return nullptr;
}

std::optional<QStringList> DiaryPage::templateLines(Schedule schedule) {
    if (schedule == Schedule::None)
        return std::nullopt;
    // Templates are read from the program folder, where installTemplates puts them.
    return DayDocument::readLines(QDir(platform::programFolder()).filePath(templateFileName(schedule)));
}

void DiaryPage::frameTick(controls::Timer* timer, Schedule s) {
    // While its schedule is off a frame timer runs on and does nothing.
    if (!optionBox(s)->isChecked())
        return;
    const QTime now = platform::clock().now().time();
    // frameLine's -1 is passed on as it is when the time has no slot.
    HighlightedMemo1->setHighlightedLine(frameLine(s, now.hour(), now.minute()));
    // Stopping after one framing means each start from TimerEx1 frames once.
    timer->setEnabled(false);
}

void DiaryPage::Timer2Timer() {
    frameTick(Timer2, Schedule::HalfHour);
}
void DiaryPage::Timer3Timer() {
    frameTick(Timer3, Schedule::OneHour);
}
void DiaryPage::Timer4Timer() {
    frameTick(Timer4, Schedule::QuarterHour);
}

void DiaryPage::Timer5Timer() {
    // With the frame hidden the editor never scrolls by itself, whoever started the timer.
    const int hour = SRCheckBox4->isChecked() ? -1 : platform::clock().now().time().hour();
    // With HalfHour at 16.xx, 16 > 15 scrolls to the end; at 15.xx it does not.
    for (const Schedule s : {Schedule::HalfHour, Schedule::QuarterHour, Schedule::OneHour})
        if (optionBox(s)->isChecked() && hour > scrollThresholdHour(s))
            HighlightedMemo1->verticalScrollBar()->setValue(HighlightedMemo1->verticalScrollBar()->maximum());
    Timer5->setEnabled(false);
}

void DiaryPage::TimerEx1Timer() {
    const QTime now = platform::clock().now().time();
    // At 13.00.00 all four timers start; at 10.30.00 only Timer2 and Timer4 start; at 10.30.05
    // none do.
    const FrameTimers start = clockWatcherTimers(now.hour(), now.minute(), now.second());
    if (start.timer2)
        Timer2->setEnabled(true);
    if (start.timer3)
        Timer3->setEnabled(true);
    if (start.timer4)
        Timer4->setEnabled(true);
    if (start.timer5)
        Timer5->setEnabled(true);
}

void DiaryPage::SRCheckBox4Changed() {
    if (!SRCheckBox4->isChecked()) {
        // When the frame is shown it takes the text colour and scrolling is allowed.
        SRCheckBox4->setText(QStringLiteral("&Näytä rivin korostus"));
        HighlightedMemo1->setFrameColor(HighlightedMemo1->palette().color(QPalette::Text));
        Timer5->setEnabled(true);
    } else {
        SRCheckBox4->setText(QStringLiteral("Älä &näytä rivin korostusta"));
        // When hidden, the frame takes the editor's own colour, so it does not stand out, and the
        // scroll timer stops.
        HighlightedMemo1->setFrameColor(HighlightedMemo1->color());
        Timer5->setEnabled(false);
    }
}

void DiaryPage::loadTemplate(Schedule s) {
    // The frame timer is chosen to match the schedule: HalfHour uses Timer2, OneHour uses Timer3
    // and the rest use Timer4.
    controls::Timer* frame = s == Schedule::HalfHour ? Timer2 : s == Schedule::OneHour ? Timer3 : Timer4;
    frame->setEnabled(true);
    // Scrolling to the end follows the template only while the frame is shown.
    Timer5->setEnabled(!SRCheckBox4->isChecked());
    // A missing template leaves the editor as it is: no frame lines to show.
    if (const std::optional<QStringList> lines = templateLines(s))
        HighlightedMemo1->setLines(*lines);
}

// clicked comes after the state change, so unchecking an option loads nothing.
void DiaryPage::scheduleOptionClicked(Schedule s) {
    // The template replaces the day's text: asked as the schedule button asks.
    // A "no" keeps the text and the option chosen.
    if (optionBox(s)->isChecked() && askReplaceText())
        loadTemplate(s);
}

bool DiaryPage::askReplaceText() const {
    // An empty editor needs no question; only Yes goes on, and No or Cancel keep the text.
    return HighlightedMemo1->lineCount() == 0 ||
           platform::dialogs().askYesNoCancel(
               QStringLiteral("Aikataulu poistaa kaikki aikaisemmat merkinnät tämän päivän osalta! Haluatko jatkaa?"),
               QStringLiteral("Arkivo-varoitus")) == platform::Dialogs::Answer::Yes;
}

void DiaryPage::TyhjennaClick() {
    // Clearing sends empty lines to the document, which writes nothing, so the file keeps its old
    // text until new text is typed.
    if (HighlightedMemo1->lineCount() > 0 &&
        platform::dialogs().askYesNoCancel(
            QStringLiteral("Poistetaanko kaikki merkinnät tämän päivän osalta? Huom! Jos teet tämän toimenpiteen, "
                           "niin tallennus tapahtuu vasta sitten, kun lisäät uutta tekstiä! Haluatko jatkaa?"),
            QStringLiteral("Arkivo-varoitus")) != platform::Dialogs::Answer::Yes)
        return;
    HighlightedMemo1->clear();
}

void DiaryPage::AikatauluClick() {
    if (!askReplaceText())
        return;
    // Each checked option loads its template; since the options exclude each other, this is
    // normally one.
    for (const Schedule s : {Schedule::HalfHour, Schedule::OneHour, Schedule::QuarterHour})
        if (optionBox(s)->isChecked())
            loadTemplate(s);
}

void DiaryPage::TulostaClick() {
    printText(dayPrintLines(calendar()->selectedDate(), HighlightedMemo1->lines()));
}

void DiaryPage::printWeek() {
    const QDate date = calendar()->selectedDate();
    // Qt counts Monday as 1, so a Sunday (7) goes back 6 days.
    const QDate monday = date.addDays(1 - date.dayOfWeek());
    QList<std::pair<QString, QStringList>> days;
    for (int i = 0; i < 7; ++i) {
        const QDate day = monday.addDays(i);
        QString name = fi::dayName(day.dayOfWeek());
        // The day name's first letter is capitalised for the heading.
        name[0] = name[0].toUpper();
        days.append({name + QLatin1Char(' ') + fi::shortDate(day),
                     DayDocument::readLines(m_document->path(DayDocument::dayKey(day))).value_or(QStringList())});
    }
    printText(weekPrintLines(days));
}

void DiaryPage::printText(const QStringList& lines) {
    // The print buffer takes the editor's font so the printout looks like the editor.
    RichEdit2->setFont(HighlightedMemo1->font());
    printLines(RichEdit2, lines, PageSetupDialog1);
}

// ---- Colours and fonts -----------------------------------------------------------------------------

QColor DiaryPage::editorColor() const {
    return HighlightedMemo1->color();
}

QFont DiaryPage::editorFont() const {
    return HighlightedMemo1->font();
}

void DiaryPage::applyEditorColor(const QColor& color) {
    HighlightedMemo1->setColor(color);
    // SRCheckBox4Changed is re-applied because a hidden frame uses the editor colour and must
    // follow the new one.
    SRCheckBox4Changed();
}

void DiaryPage::applyEditorFont(const QFont& font) {
    HighlightedMemo1->setFont(font);
    // The print buffer keeps the editor's font.
    RichEdit2->setFont(font);
}

} // namespace arkivo::calendar
