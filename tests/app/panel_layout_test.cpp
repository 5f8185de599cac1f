// The ten layouts applied to the panel: places, visibility, widths, marks and menu items.

#include "panel_fixture.h"

#include "app/panel_layout.h"
#include "controls/control.h"
#include "controls/mark_action.h"
#include "controls/shadow_label.h"

#include <QFontInfo>
#include <QFontMetrics>

using namespace arkivo;
using arkivo::controls::Control;

namespace {

// Left edge per control; a negative value means hidden at that left.
struct Row {
    // Layout number from 1 to 10, passed to applyLayout and used to pick that layout's mark.
    int n;
    // Expected bar width, which the eight background images also take.
    int width;
    // Expected left edges, using the sign rule above. In row 2 the calculators are hidden at 443
    // and the handle moves into that place.
    int note1, note2, alarm, clock, cdOn, calendar, calculators, handle, minimise, close;
    // Object names of the menu items this layout hides; every other item in the list below must be
    // visible.
    QStringList hiddenItems;
};

// Object names of the menu items that some layouts hide.
const QString N2 = QStringLiteral("Muistilappu21"), N1 = QStringLiteral("Muistilappu11"),
              AC = QStringLiteral("Hertyskello1"), CAL = QStringLiteral("ArkivoKalenteri1"),
              TAPE = QStringLiteral("ArkivoNauhalaskuri1"), EURO = QStringLiteral("Eurolaskuri1"),
              FUEL = QStringLiteral("Polttoainelaskuri1");

// One row per layout, from 591 pixels wide down to 367. Down a column, a control that hides lets
// its neighbours close the gap: layout 3 hides the CD button at 343, and the calendar label moves
// from 368 to 343.
const Row kRows[] = {
    {1, 591, 122, 147, 172, 196, 343, 368, 443, 520, 551, 570, {}},
    {2, 514, 122, 147, 172, 196, 343, 368, -443, 443, 474, 493, {}},
    {3, 566, 122, 147, 172, 196, -343, 343, 418, 495, 526, 545, {}},
    {4, 566, 122, -147, 147, 172, 318, 343, 418, 495, 526, 545, {N2}},
    {5, 516, -122, -147, 122, 147, -318, 293, 368, 445, 476, 495, {N2, N1}},
    {6, 491, -122, -147, -172, 122, -343, 268, 343, 420, 451, 470, {N2, N1, AC}},
    {7, 516, -122, -147, -172, 122, 268, 293, 368, 445, 476, 495, {N2, N1, AC}},
    {8, 441, -122, -147, -172, 122, 271, 296, -368, 370, 401, 420, {N2, N1, AC, TAPE, EURO, FUEL}},
    {9, 441, -122, -147, -172, 122, 271, -296, 296, 370, 401, 420, {N2, N1, AC, CAL}},
    {10, 367, -122, -147, -172, 122, 271, -296, -296, 296, 327, 346, {N2, N1, AC, CAL, TAPE, EURO, FUEL}},
};

// Runs the fixture test once for each row of kRows.
class LayoutTest : public test::PanelTest, public ::testing::WithParamInterface<Row> {};

// Checks a control's left edge against the absolute value and its shown flag against the sign. An
// ASSERT here returns from this helper only, so the test goes on to the other controls.
void expectPlace(TForm1& panel, const char* name, int expected) {
    auto* c = panel.part<Control>(QString::fromLatin1(name));
    ASSERT_TRUE(c) << name;
    EXPECT_EQ(c->x(), std::abs(expected)) << name;
    EXPECT_EQ(c->isShownFlag(), expected >= 0) << name;
}

} // namespace

TEST_P(LayoutTest, PlacesControlsSetsWidthAndHidesMenuItems) {
    const Row& row = GetParam();
    TForm1& panel = makePanel();
    // Start from the narrowest layout so every row has something to undo.
    panel.applyLayout(row.n == 10 ? 1 : 10);
    panel.applyLayout(row.n);

    EXPECT_EQ(panel.currentLayout(), row.n);
    // Among the ten layout marks, only the mark of the applied layout is checked.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(panel.markChecked(app::layoutMarks()[i - 1]), i == row.n) << "mark of layout " << i;
    EXPECT_EQ(panel.width(), row.width);
    // All eight images stretch to the bar's width.
    for (const char* image : {"Image1", "Image2", "Image6", "Image7", "Image8", "Image9", "Image10", "Image11"})
        EXPECT_EQ(panel.part<Control>(QString::fromLatin1(image))->width(), row.width) << image;

    // These first two controls keep their places in every layout.
    expectPlace(panel, "SpeedButton1", 6);
    expectPlace(panel, "ProLabel1", 28);
    expectPlace(panel, "Muistilappu1", row.note1);
    expectPlace(panel, "Muistilappu2", row.note2);
    expectPlace(panel, "SpeedButton2", row.alarm);
    expectPlace(panel, "ProBorder1", row.clock);
    expectPlace(panel, "CDonbutton", row.cdOn);
    expectPlace(panel, "ProLabelKalenteri", row.calendar);
    expectPlace(panel, "ProLabelLaskurit", row.calculators);
    expectPlace(panel, "Panel1", row.handle);
    expectPlace(panel, "Pienennys", row.minimise);
    expectPlace(panel, "SpeedButton3", row.close);
    // The door-closing button shares the opening button's place and keeps its own visibility.
    EXPECT_EQ(panel.part<Control>(QStringLiteral("CDoffButton"))->x(), std::abs(row.cdOn));
    EXPECT_FALSE(panel.part<Control>(QStringLiteral("CDoffButton"))->isShownFlag());

    for (const QString& item : {N2, N1, AC, CAL, TAPE, EURO, FUEL}) {
        if (row.n == 2 && (item == TAPE || item == EURO || item == FUEL))
            continue; // layout 2 leaves the calculator items as they were
        EXPECT_EQ(panel.mark(item)->isVisible(), !row.hiddenItems.contains(item)) << item.toStdString();
    }
}

// Names each instance Layout1 to Layout10 after the row's number.
INSTANTIATE_TEST_SUITE_P(AllTen, LayoutTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return "Layout" + std::to_string(info.param.n); });

using arkivo::test::PanelTest;

TEST_F(PanelTest, AlarmIndicatorsFollowTheirButtons) {
    TForm1& panel = makePanel();
    // The layouts run in this order on one panel. Image3 and Image4 stay at 129 and 154
    // throughout, while Image5 goes 154, 129, 129, 178, so after layout 2 it is still where layout
    // 5 put it.
    const std::pair<int, std::array<int, 3>> cases[] = {
        {4, {129, 154, 154}}, {5, {129, 154, 129}}, {2, {129, 154, 129}}, {6, {129, 154, 178}}};
    for (const auto& [layout, lefts] : cases) {
        panel.applyLayout(layout);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(panel.part<Control>(QStringLiteral("Image%1").arg(3 + i))->x(), lefts[i])
                << "layout " << layout << " Image" << 3 + i;
    }
}

// The panel is laid out for Arial's widths. A metric-compatible font must be
// installed (Liberation Sans): a wider fallback cuts the clock at both ends
// and pushes the week text over "Laskimet".
TEST_F(PanelTest, LabelsFitInTheArialCompatibleFont) {
    TForm1& form = makePanel();
    auto* clock = form.findChild<controls::ShadowLabel*>(QStringLiteral("ProClockLabel1"));
    auto* week = form.findChild<controls::ShadowLabel*>(QStringLiteral("ProLabelKalenteri"));
    auto* calculators = form.findChild<controls::ShadowLabel*>(QStringLiteral("ProLabelLaskurit"));
    ASSERT_TRUE(clock && week && calculators);
    // The test fails unless the font resolved for the clock is Liberation Sans.
    EXPECT_EQ(QFontInfo(clock->labelFont()).family(), QStringLiteral("Liberation Sans"));

    // The clock's widest texts (two-digit days and months, every digit) and
    // their one-pixel shadows lie inside the frame's two-pixel bevel.
    auto* border = form.findChild<QWidget*>(QStringLiteral("ProBorder1"));
    ASSERT_TRUE(border);
    // The frame's inner edges, 2 pixels in from each side, given relative to the clock label's
    // left edge so they compare directly with its text rectangle.
    const qreal insideLeft = border->x() + 2 - clock->x();
    const qreal insideRight = border->x() + border->width() - 2 - clock->x(); // exclusive
    // Repeating one digit gives a full-format caption such as "88.88.8888  88:88:88" for 8, so the
    // widest digit decides whether the text fits.
    for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        const QString d = QString::fromLatin1(digit);
        clock->setCaption(d.repeated(2) + u'.' + d.repeated(2) + u'.' + d.repeated(4) + QStringLiteral("  ") +
                          d.repeated(2) + u':' + d.repeated(2) + u':' + d.repeated(2));
        const QRectF text = clock->textRect();
        // One pixel on each side leaves room for the shadow.
        EXPECT_GE(text.left() - 1, insideLeft) << digit;
        EXPECT_LE(text.right() + 1, insideRight) << digit << " " << text.right();
    }
    clock->setCaption(QStringLiteral("12.12.2026  19:29:26"));
    EXPECT_LE(clock->textRect().right() + 1, insideRight);
    // A two-digit week text must end no further right than the calculators label's left edge.
    week->setCaption(QStringLiteral("Viikko 50"));
    EXPECT_LE(week->geometry().right(), calculators->geometry().left()) << week->width();
}
