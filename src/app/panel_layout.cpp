/*
 * Holds the ten bar layouts as one table that is built once, on first use, and maps between layout
 * numbers, their mark names and the check states of those marks. makeLayouts fills the table row
 * by row, with at() and hid() recording a control's left edge and whether it shows; a hidden
 * control still keeps its left edge. layoutMarks() builds its name list from the same table, so
 * index i belongs to layout i + 1. layout() and layoutFromMarks() both fall back to layout 1, for
 * an out-of-range number and when no mark is checked.
 */
#include "app/panel_layout.h"

namespace arkivo::app {

namespace {

constexpr Slot hid(int left) {
    return {left, false};
}
constexpr Slot at(int left) {
    return {left, true};
}

// Short aliases, so that each table row below stays on a single line.
constexpr MenuItem kNote2 = MenuItem::ProgramNote2;
constexpr MenuItem kNote1 = MenuItem::ProgramNote1;
constexpr MenuItem kAlarm = MenuItem::ProgramAlarmClock;
constexpr MenuItem kCalendar = MenuItem::ProgramCalendar;
constexpr MenuItem kTape = MenuItem::ProgramTape;
constexpr MenuItem kEuro = MenuItem::ProgramEuro;
constexpr MenuItem kFuel = MenuItem::ProgramFuel;

std::array<Layout, 10> makeLayouts() {
    // The indicator lefts most rows share; rows 4 and 5 give their own, and row 2 gives none, so
    // the indicators stay where they are.
    const std::array<int, 3> standard{129, 154, 178};
    const QList<MenuItem> all{kTape, kFuel, kEuro, kCalendar, kNote2, kNote1, kAlarm};
    const QList<MenuItem> calcs{kTape, kFuel, kEuro};
    // The right-hand group moves with the bar width. Layout 1 is 591 wide, with handle, minimise
    // and close at 520, 551 and 570. Layout 2 is 514 wide, 77 less, and each of the three sits 77
    // further left, at 443, 474 and 493.
    return {{
        // One row a layout: number, mark, the settings dialog's caption, bar width; the left
        // edges of note 1, note 2, alarm clock, clock, CD, calendar and calculators; handle,
        // minimise and close; hidden and kept menu items; the indicators' left edges.
        // clang-format off
        {1,  "Oletus1",                  "Oletuskokoonpano",                              591, at(122),  at(147),  at(172),  at(196), at(343),  at(368),  at(443),  520, 551, 570, {},                                                       all,                                              standard},
        {2,  "Oletuslyhennettyn1",       "ML1, ML2, H-klo, Pvm+klo, CD, Kalenteri",       514, at(122),  at(147),  at(172),  at(196), at(343),  at(368),  hid(443), 443, 474, 493, {},                                                       {kCalendar, kNote2, kNote1, kAlarm},              std::nullopt},
        {3,  "ML1ML2klopvmklokallas1",   "ML1, ML2, H-klo, Pvm+klo, Kalenteri, Laskimet", 566, at(122),  at(147),  at(172),  at(196), hid(343), at(343),  at(418),  495, 526, 545, {},                                                       all,                                              standard},
        {4,  "ml1klopvmklocdkallas1",    "ML1, H-klo, Pvm+klo, CD, Kalenteri, Laskimet",  566, at(122),  hid(147), at(147),  at(172), at(318),  at(343),  at(418),  495, 526, 545, {kNote2},                                                 {kTape, kFuel, kEuro, kCalendar, kNote1, kAlarm}, std::array<int, 3>{129, 154, 154}},
        {5,  "klopvmklokallas1",         "H-klo, Pvm+klo, Kalenteri, Laskimet",           516, hid(122), hid(147), at(122),  at(147), hid(318), at(293),  at(368),  445, 476, 495, {kNote2, kNote1},                                         {kTape, kFuel, kEuro, kCalendar, kAlarm},         std::array<int, 3>{129, 154, 129}},
        {6,  "pvmklokallaseinimerkkej1", "Pvm+klo, Kalenteri, Laskimet",                  491, hid(122), hid(147), hid(172), at(122), hid(343), at(268),  at(343),  420, 451, 470, {kNote2, kNote1, kAlarm},                                 {kTape, kFuel, kEuro, kCalendar},                 standard},
        {7,  "pvmklocdkallas1",          "Pvm+klo, CD, Kalenteri, Laskimet",              516, hid(122), hid(147), hid(172), at(122), at(268),  at(293),  at(368),  445, 476, 495, {kNote2, kNote1, kAlarm},                                 {kTape, kFuel, kEuro, kCalendar},                 standard},
        {8,  "pvmklokaleinimerkkej1",    "Pvm+klo, CD, Kalenteri ",                       441, hid(122), hid(147), hid(172), at(122), at(271),  at(296),  hid(368), 370, 401, 420, {kNote2, kNote1, kAlarm, kTape, kEuro, kFuel},            {kCalendar},                                      standard},
        {9,  "pvmklocdlaseinimerkkej1",  "Pvm+klo, CD, Laskimet",                         441, hid(122), hid(147), hid(172), at(122), at(271),  hid(296), at(296),  370, 401, 420, {kNote2, kNote1, kAlarm, kCalendar},                      calcs,                                            standard},
        {10, "pvmklo2",                  "Pvm+klo, CD",                                   367, hid(122), hid(147), hid(172), at(122), at(271),  hid(296), hid(296), 296, 327, 346, {kNote2, kNote1, kAlarm, kCalendar, kTape, kEuro, kFuel}, {},                                               standard},
        // clang-format on
    }};
}

const std::array<Layout, 10>& layouts() {
    // A function-local static, so it is initialised once, on the first call, and the same table is
    // returned from then on.
    static const std::array<Layout, 10> table = makeLayouts();
    return table;
}

} // namespace

const Layout& layout(int number) {
    // For example, layout(0) and layout(11) both return layout 1, while layout(3) returns the
    // entry at index 2.
    if (number < 1 || number > 10)
        number = 1;
    return layouts()[number - 1];
}

const std::array<QString, 10>& layoutMarks() {
    static const std::array<QString, 10> marks = [] {
        std::array<QString, 10> m;
        for (int i = 0; i < 10; ++i)
            m[i] = QString::fromLatin1(layouts()[i].mark);
        return m;
    }();
    return marks;
}

int layoutFromMarks(const std::array<bool, 10>& checked) {
    // The first checked mark wins: with marks 3 and 7 both checked, the result is 3.
    for (int i = 0; i < 10; ++i)
        if (checked[i])
            return i + 1;
    return 1;
}

} // namespace arkivo::app
