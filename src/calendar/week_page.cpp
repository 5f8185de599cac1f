/*
 * Shows one week of day notes as seven slots, each a header label over a plain-text editor, with a
 * menu and a bottom button bar. Each slot has its own DayDocument. showHeaders works out the
 * week's days and their day keys for the chosen layout. rebuild opens each key's file into its
 * editor, and editorChanged saves every edit straight back. The two Malli actions pick the layout,
 * which both weekDays and weekPanelRects take. Clicking a header fills that day with the diary's
 * schedule template, and autoSchedule does the same for empty days when the diary's options pick
 * them.
 */
#include "calendar/week_page.h"

#include "calendar/calendar_print.h"
#include "calendar/day_document.h"
#include "calendar/diary_page.h"
#include "calendar/kalenteri.h"
#include "common/finnish_format.h"
#include "common/week_text.h"
#include "controls/highlighted_memo.h"
#include "controls/mark_action.h"
#include "controls/timer.h"
#include "controls/widget_colors.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/program_folder.h"
#include "platform/services.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arkivo::calendar {

namespace {

// Height of the bottom button bar; arrange gives the day area everything above it.
constexpr int kBarHeight = 30;

QStringList editorLines(const QPlainTextEdit* editor) {
    // An empty editor has no lines; a text ending in a line break has no empty last line.
    QStringList lines = controls::HighlightedMemo::plainLines(editor);
    // "a\n" gives "a" and "", and comes out as just "a". A list of one line is never shortened.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

WeekPage::WeekPage(TKalenteriAlarm* window) : CalendarPage(QStringLiteral("TabViikko"), window) {
    // The day slots inside this area are placed by hand in arrange, not by a layout.
    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("Panel7"));
    const QString folder = platform::programFolder();
    m_menu = new QMenu(this);
    auto* print = m_menu->addAction(QStringLiteral("&Tulosta Viikko"));
    print->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    print->setShortcutContext(Qt::WidgetShortcut); // the window's key handling runs Ctrl+T
    connect(print, &QAction::triggered, this, &WeekPage::printWeek);
    Malli11 = new controls::MarkAction(QStringLiteral("Malli11"), QStringLiteral("Malli&1"), this, true, true);
    Malli11->setShortcut(QKeySequence(QStringLiteral("Ctrl+1")));
    Malli11->setShortcutContext(Qt::WidgetShortcut);
    Malli21 = new controls::MarkAction(QStringLiteral("Malli21"), QStringLiteral("Malli&2"), this, true, false);
    Malli21->setShortcut(QKeySequence(QStringLiteral("Ctrl+2")));
    Malli21->setShortcutContext(Qt::WidgetShortcut);
    m_menu->addAction(Malli11);
    m_menu->addAction(Malli21);
    connect(Malli11, &QAction::triggered, this, [this] { setWeekLayout(WeekLayout::Malli1); });
    connect(Malli21, &QAction::triggered, this, [this] { setWeekLayout(WeekLayout::Malli2); });

    // Design-time captions; showHeaders replaces them with the week's real headers.
    static const char* const kDesign[7] = {"Maanantai", "Tiistai",  "Keskiviikko", "Torstai",
                                           "Perjantai", "Lauantai", "Sunnuntai"};
    static const char* const kKeyFields[7] = {"EnhancedEdit10", "EnhancedEdit4", "EnhancedEdit5", "EnhancedEdit6",
                                              "EnhancedEdit7",  "EnhancedEdit8", "EnhancedEdit9"};
    for (int j = 0; j < 7; ++j) {
        m_slots[j] = new QWidget(m_area);
        auto* column = new QVBoxLayout(m_slots[j]);
        column->setContentsMargins(1, 1, 1, 1);
        column->setSpacing(0);
        m_headers[j] = new QLabel(QString::fromUtf8(kDesign[j]), m_slots[j]);
        m_headers[j]->setObjectName(QStringLiteral("Panel%1").arg(17 + j));
        m_headers[j]->setAlignment(Qt::AlignCenter);
        m_headers[j]->setAutoFillBackground(true);
        m_headers[j]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        m_headers[j]->setToolTip(QStringLiteral("Klikkaamalla tähän voit lisätä tekstilomakkeeseen Aikataulun"));
        // The page's eventFilter turns a left-button release on a header into headerClicked.
        m_headers[j]->installEventFilter(this);
        m_editors[j] = new QPlainTextEdit(m_slots[j]);
        m_editors[j]->setObjectName(QStringLiteral("RichEdit%1").arg(3 + j));
        m_editors[j]->setToolTip(QStringLiteral("Kirjoita tähän"));
        m_editors[j]->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_editors[j], &QWidget::customContextMenuRequested, this,
                [this, j](const QPoint& pos) { m_menu->popup(m_editors[j]->mapToGlobal(pos)); });
        // Every text change saves the day at once; loadDay suppresses this while it fills the
        // editor.
        connect(m_editors[j], &QPlainTextEdit::textChanged, this, [this, j] { editorChanged(j); });
        column->addWidget(m_headers[j]);
        column->addWidget(m_editors[j], 1);
        // One document per slot, so the seven days are open side by side.
        m_documents[j] = new DayDocument(folder, this);
        m_documents[j]->setObjectName(QString::fromLatin1(kKeyFields[j]));
        connect(m_documents[j], &DayDocument::foreignFile, this, &CalendarPage::noteForeignDayFile);
    }
    buildBottomBar();
}

void WeekPage::buildBottomBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel14"));
    // Placed from the page's size at construction. arrange places it again on every resize,
    // finding it by the Panel14 name.
    bar->setGeometry(0, height() - kBarHeight, width(), kBarHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    auto add = [&](const QString& caption, const QString& hint, auto handler) {
        auto* b = new QPushButton(caption, bar);
        if (!hint.isEmpty())
            b->setToolTip(hint);
        connect(b, &QPushButton::clicked, this, handler);
        row->addWidget(b);
        return b;
    };
    add(QStringLiteral("Valikko F9"), QString(), [this] { m_menu->popup(calendar()->mapToGlobal(QPoint(300, 78))); });
    add(QStringLiteral("Ohje F1"), QString(), [] { platform::help().show(QStringLiteral("Viikkokalenteri")); });
    // F10 and F11 are sent to the calendar's key handler as synthetic key presses, so these
    // buttons do exactly what the keys do.
    add(QStringLiteral("Taustaväri F10"), QString(), [this] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
        calendar()->FormKeyDown(&key);
    });
    add(QStringLiteral("Fontti F11"), QString(), [this] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        calendar()->FormKeyDown(&key);
    });
    add(QStringLiteral("Edellinen viikko"), QStringLiteral("Edellinen viikko (Näp:Ctrl+Numeronäppäimistön 8)"),
        [this] { calendar()->setSelectedDate(calendar()->selectedDate().addDays(-7)); });
    add(QStringLiteral("Seuraava viikko"), QStringLiteral("Seuraava viikko (Näp:Ctrl+Numeronäppäimistön 2)"),
        [this] { calendar()->setSelectedDate(calendar()->selectedDate().addDays(7)); });
    bar->setProperty("isBar", true);
}

QString WeekPage::activeCaption() const {
    return QStringLiteral("VIIKKO: ") + WeekNumberText(calendar()->selectedDate());
}

WeekLayout WeekPage::weekLayout() const {
    // Malli2 only when Malli21 alone is checked; both or neither checked give Malli1.
    return Malli21->isChecked() && !Malli11->isChecked() ? WeekLayout::Malli2 : WeekLayout::Malli1;
}

void WeekPage::setWeekLayout(WeekLayout layout) {
    // Both checks are set, so exactly one is on. arrange then moves the slots, and showHeaders
    // re-reads the days and keys for the new layout.
    Malli11->setChecked(layout == WeekLayout::Malli1);
    Malli21->setChecked(layout == WeekLayout::Malli2);
    arrange();
    showHeaders();
}

void WeekPage::refresh() {
    rebuild();
}

void WeekPage::selectedDateChanged(const QDate&) {
    // While another page is active only the days without text of the new week are filled in.
    if (calendar()->activePage() != TKalenteriAlarm::Page::Week)
        showHeaders();
}

void WeekPage::focusContent() {
    m_editors[0]->setFocus();
}

void WeekPage::showHeaders() {
    // weekDays takes the layout, and slot j shows whichever day it puts at index j.
    const auto days = weekDays(calendar()->selectedDate(), weekLayout());
    for (int j = 0; j < 7; ++j) {
        m_headers[j]->setText(days[j].header);
        controls::setColors(m_headers[j], {{QPalette::WindowText, QColor::fromRgb(days[j].headerText)},
                                           {QPalette::Window, days[j].headerBack ? QColor::fromRgb(*days[j].headerBack)
                                                                                 : palette().color(QPalette::Button)}});
        // m_keys records which day file each slot belongs to; rebuild and editorChanged open files
        // by it.
        m_keys[j] = DayDocument::dayKey(days[j].date);
    }
}

void WeekPage::rebuild() {
    // There is no rebuild when the selected date's Finnish day name gives a negative index from
    // weekdayFromName.
    if (weekdayFromName(fi::dayName(calendar()->selectedDate().dayOfWeek())) < 0)
        return;
    // Headers come first, so m_keys already name the new week's days before any file is opened.
    showHeaders();
    for (int j = 0; j < 7; ++j) {
        // A day whose last save failed is tried once more before its editor takes another day.
        if (m_documents[j]->unsaved())
            saveDay(*m_documents[j], editorLines(m_editors[j]));
        loadDay(j, m_documents[j]->open(m_keys[j]));
    }
    // autoSchedule runs last, on editors already loaded, so it sees which days are really empty.
    arrange();
    autoSchedule();
}

void WeekPage::loadDay(int day, const QStringList& lines) {
    // m_loading stops editorChanged from saving the text just read back into the file.
    m_loading = true;
    m_editors[day]->setPlainText(lines.join(QLatin1Char('\n')));
    m_loading = false;
}

void WeekPage::editorChanged(int day) {
    if (m_loading)
        return;
    // The document may still hold an earlier day's key when the headers changed without a rebuild.
    // Opening the slot's key first makes the edit go to the day its header shows.
    if (m_documents[day]->dayKey() != m_keys[day])
        m_documents[day]->open(m_keys[day]);
    saveDay(*m_documents[day], editorLines(m_editors[day]));
}

void WeekPage::autoSchedule() {
    DiaryPage* diary = calendar()->diary();
    const Schedule schedule = diary->schedule();
    if (schedule == Schedule::None)
        return;
    std::array<bool, 7> empty{};
    for (int j = 0; j < 7; ++j)
        empty[j] = m_editors[j]->toPlainText().isEmpty();
    const AutoScheduleOptions options{diary->autoScheduleWeekdays(), diary->autoScheduleSaturday(),
                                      diary->autoScheduleSunday()};
    // autoScheduleDays uses the diary's weekday, Saturday and Sunday options to pick which empty
    // slots get the template. If none are picked, nothing more happens.
    const std::vector<int> days = autoScheduleDays(options, empty);
    if (days.empty())
        return;
    const std::optional<QStringList> lines = DiaryPage::templateLines(schedule);
    if (!lines)
        return;
    for (int j : days) {
        m_editors[j]->setPlainText(lines->join(QLatin1Char('\n'))); // saved as the day's file
    }
    // Half-hour enables Timer2, one-hour Timer3, and any other schedule Timer4. Timer5 is enabled
    // whatever the schedule.
    controls::Timer* frame = schedule == Schedule::HalfHour  ? diary->Timer2
                             : schedule == Schedule::OneHour ? diary->Timer3
                                                             : diary->Timer4;
    frame->setEnabled(true);
    diary->Timer5->setEnabled(true);
}

void WeekPage::headerClicked(int day) {
    if (!m_editors[day]->toPlainText().isEmpty()) {
        const auto answer = platform::dialogs().askYesNoCancel(
            QStringLiteral("Aikataulu poistaa kaikki aikaisemmat merkinnät tämän päivän osalta! Haluatko jatkaa?"),
            QStringLiteral("Arkivo-varoitus"));
        // No and Cancel both leave the day as it was. Yes clears it, which saves the empty text
        // through editorChanged.
        if (answer != platform::Dialogs::Answer::Yes)
            return;
        m_editors[day]->clear();
    }
    // Only the diary's current schedule gives a template. With Schedule::None the day is left
    // cleared. setPlainText saves the template through editorChanged.
    for (Schedule schedule : {Schedule::HalfHour, Schedule::OneHour, Schedule::QuarterHour}) {
        if (calendar()->diary()->schedule() != schedule)
            continue;
        if (const std::optional<QStringList> lines = DiaryPage::templateLines(schedule))
            m_editors[day]->setPlainText(lines->join(QLatin1Char('\n')));
    }
}

void WeekPage::printWeek() {
    // Headers are refreshed first, so the printed day titles match the selected date and layout.
    showHeaders();
    QList<std::pair<QString, QStringList>> days;
    for (int j = 0; j < 7; ++j)
        days.append({m_headers[j]->text(), editorLines(m_editors[j])});
    calendar()->diary()->printText(weekPrintLines(days));
}

void WeekPage::applyEditorColor(const QColor& color) {
    for (QPlainTextEdit* editor : m_editors) {
        controls::setColors(editor, {{QPalette::Base, color}, {QPalette::Window, color}});
    }
}

void WeekPage::applyEditorFont(const QFont& font) {
    for (QPlainTextEdit* editor : m_editors)
        editor->setFont(font);
}

bool WeekPage::windowKey(QKeyEvent* event) {
    // F9 counts only without modifiers, and the menu appears at the same point as from the Valikko
    // F9 button.
    if (event->key() == Qt::Key_F9 && event->modifiers() == Qt::NoModifier) {
        m_menu->popup(calendar()->mapToGlobal(QPoint(300, 78)));
        // true tells the window the key is handled; false lets the window go on with it.
        return true;
    }
    // Only Ctrl alone counts: with Shift or Alt also held, no key is taken here.
    if (event->modifiers() != Qt::ControlModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_1:
        setWeekLayout(WeekLayout::Malli1);
        return true;
    case Qt::Key_2:
        setWeekLayout(WeekLayout::Malli2);
        return true;
    case Qt::Key_T:
        // From the other pages the diary prints the week from its day files.
        if (calendar()->activePage() != TKalenteriAlarm::Page::Week)
            return false;
        printWeek();
        return true;
    default:
        return false;
    }
}

bool WeekPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        for (int j = 0; j < 7; ++j)
            if (watched == m_headers[j] && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                headerClicked(j);
                return true;
            }
    return CalendarPage::eventFilter(watched, event);
}

void WeekPage::resizeEvent(QResizeEvent* event) {
    CalendarPage::resizeEvent(event);
    // The slots and the bar are placed by hand, so each resize lays them out again.
    arrange();
}

void WeekPage::arrange() {
    // Example: a 700 × 430 page gives a 700 × 400 day area, with the bar at y 400 and 30 high.
    m_area->setGeometry(0, 0, width(), height() - kBarHeight);
    if (auto* bar = findChild<QWidget*>(QStringLiteral("Panel14")))
        bar->setGeometry(0, height() - kBarHeight, width(), kBarHeight);
    // weekPanelRects gives seven rectangles for the layout within the area's size, one per slot.
    // They are in the area's coordinates, since the slots are its children.
    const auto rects = weekPanelRects(weekLayout(), m_area->size());
    for (int j = 0; j < 7; ++j)
        m_slots[j]->setGeometry(rects[j]);
}

} // namespace arkivo::calendar
