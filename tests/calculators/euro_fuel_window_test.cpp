/*
 * GUI tests drive the euro converter TEuroForm and the fuel calculator TPolttoaine with QTest key
 * and mouse events. They check edit texts, the spelled-out amounts, visibility, focus and dialog
 * messages. Before each test the CalculatorWindows fixture makes sure an application exists, and
 * its TestServices member holds the fake dialogs: the tests queue colours there and read back the
 * messages shown. The type() helper focuses a CurrencyEdit before typing so the edit handles focus
 * as it would for a user.
 */
#include "calculators/calc_widgets.h"
#include "calculators/euro_form.h"
#include "calculators/polttoaine.h"
#include "controls/currency_edit.h"
#include "controls/kam_button.h"

#include "fakes.h"
#include "qt_application.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using arkivo::controls::CurrencyEdit;

namespace {

class CalculatorWindows : public ::testing::Test {
protected:
    void SetUp() override { arkivo::test::ensureApplication(); }
    arkivo::test::TestServices services;
};

// The edit is focused first so the keystrokes reach it through its normal focus handling.
void type(CurrencyEdit* edit, const char* text) {
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

TEST_F(CalculatorWindows, EuroConvertsMarkkaaAndWritesBothInWords) {
    TEuroForm form;
    form.show();
    // Both word panels start with their caption text.
    EXPECT_EQ(form.edMarkat->text(), "Markat ja Pennit");
    EXPECT_EQ(form.edVerbal->text(), "Eurot ja Sentit");
    type(form.Markat, "123.45"); // a full stop is taken as the decimal comma
    EXPECT_EQ(form.Markat->text(), "123,45");
    // 123,45 ÷ 5,94573 ≈ 20,7628, shown rounded to 20,76.
    EXPECT_EQ(form.Eurot->text(), "20,76");
    EXPECT_EQ(form.edMarkat->text(), "Satakaksikymmentäkolme markkaa neljäkymmentäviisi penniä");
    EXPECT_EQ(form.edVerbal->text(), "Kaksikymmentä euroa seitsemänkymmentäkuusi senttiä");
    // A click in the input clears the pair; the words stay.
    QTest::mouseClick(form.Markat, Qt::LeftButton);
    EXPECT_EQ(form.Markat->text(), "");
    EXPECT_EQ(form.Eurot->text(), "");
    // A billion is more than the words can cover, so a notice replaces them.
    type(form.Markat, "1000000000");
    EXPECT_EQ(form.edMarkat->text(), "Tekstinä ei voi näyttää yli miljardin kokoisia lukuja");
}

TEST_F(CalculatorWindows, EuroSwitchesDirectionFromTheResultEdit) {
    TEuroForm form;
    form.show();
    // Clicking the result edit swaps direction: Markat is hidden and the Eurot1/Markat1 pair is
    // shown.
    QTest::mouseClick(form.Eurot, Qt::LeftButton);
    EXPECT_FALSE(form.Markat->isVisible());
    EXPECT_TRUE(form.Eurot1->isVisible());
    EXPECT_TRUE(form.Markat1->isVisible());
    type(form.Eurot1, "1");
    // 1 × 5,94573 rounds to 5,95 in both the value and the text.
    EXPECT_EQ(form.Markat1->value(), 5.95L);
    EXPECT_EQ(form.Markat1->text(), "5,95");
    EXPECT_EQ(form.edMarkat->text(), "Viisi markkaa yhdeksänkymmentäviisi penniä");
    EXPECT_EQ(form.edVerbal->text(), "Yksi euroa");
    QTest::mouseClick(form.Markat1, Qt::LeftButton);
    EXPECT_TRUE(form.Markat->isVisible());
    EXPECT_FALSE(form.Eurot1->isVisible());
    // 5,94573 markkaa is exactly one euro.
    type(form.Markat, "5,94573");
    EXPECT_EQ(form.Eurot->text(), "1,00");
}

TEST_F(CalculatorWindows, EuroShowsLargeAmountsWholeAndWordsOfAZeroResult) {
    TEuroForm form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Ten characters limit typing, not the amount shown.
    type(form.Markat, "123456789");
    // 123456789 ÷ 5,94573 ≈ 20763941,35, shown with space-grouped thousands.
    EXPECT_EQ(form.Eurot->text(), "20 763 941,35");
    QTest::keyClicks(form.Markat, "12");
    EXPECT_EQ(form.Markat->text(), "1234567891") << "the eleventh character is not taken";
    form.Eurot->setFocus();
    // Once focus leaves, the input is reformatted with grouping spaces and two decimals.
    EXPECT_EQ(form.Markat->text(), "1 234 567 891,00");
    form.EurotClick();
    type(form.Eurot1, "200000");
    // 200000 × 5,94573 = 1189146.
    EXPECT_EQ(form.Markat1->text(), "1 189 146,00");

    // A result that rounds to 0 shows no words, not the previous amount's.
    QTest::mouseClick(form.Eurot1, Qt::LeftButton);
    ASSERT_FALSE(form.edMarkat->text().isEmpty());
    // 0,0001 × 5,94573 ≈ 0,0006, which rounds to 0, so both the result and the words are blank.
    type(form.Eurot1, "0,0001");
    EXPECT_EQ(form.Markat1->text(), "");
    EXPECT_EQ(form.edMarkat->text(), "");
}

TEST_F(CalculatorWindows, EuroAltKeysFocusTheVisibleEditInBothDirections) {
    TEuroForm form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Markat->setFocus();
    // Alt+E and Alt+M go to whichever euro or markka edit is visible in the current direction.
    QTest::keyClick(&form, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.Eurot);
    QTest::keyClick(&form, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.Markat);
    form.EurotClick();
    QTest::keyClick(&form, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.Markat1);
    QTest::keyClick(&form, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.Eurot1);
}

TEST_F(CalculatorWindows, EuroColorGoesToPanelsAndIsKept) {
    {
        TEuroForm form;
        form.show();
        // The colour is queued before the click so the fake dialog returns it.
        services.dialogs.colors.push_back(QColor(Qt::darkGreen));
        form.SpeedButton2Click();
        EXPECT_EQ(form.edMarkat->color(), QColor(Qt::darkGreen));
        EXPECT_EQ(form.edVerbal->hotColor(), QColor(Qt::darkGreen));
        form.close();
    }
    // A fresh form, never shown, already has the colour chosen in the earlier form, so the choice
    // outlives that form.
    TEuroForm next;
    EXPECT_EQ(next.edVerbal->color(), QColor(Qt::darkGreen));
}

TEST_F(CalculatorWindows, FuelSumsAndTheirMessages) {
    TPolttoaine form;
    form.KamButton2Click(); // untouched: the edits hold a single blank
    // Blank inputs give one message about a number that is not valid.
    ASSERT_EQ(services.dialogs.messages().size(), 1);
    EXPECT_TRUE(services.dialogs.messages().first().contains("ei ole kelvollinen luku"));

    form.Ajettu->setText("300");
    form.Tankattu->setText("20");
    QTest::mouseClick(form.KamButton1, Qt::LeftButton);
    // 20 ÷ 300 × 100 litres per 100 km, shown to 15 significant digits.
    EXPECT_EQ(form.Kulutus->text(), "6,66666666666667");
    form.Ajettu->setText("0");
    // A distance of 0 gives a second message and leaves the previous result in place.
    form.KamButton2Click();
    EXPECT_EQ(services.dialogs.messages().size(), 2);
    EXPECT_EQ(form.Kulutus->text(), "6,66666666666667"); // kept

    form.Ajomatka->setText("250");
    form.Litrat->setText("8");
    form.Litrahinta->setText("1,5");
    QTest::mouseClick(form.KamButton4, Qt::LeftButton);
    // 250 ÷ 100 × 8 × 1,5 = 30.
    EXPECT_EQ(form.Hinta->text(), "30");
}

TEST_F(CalculatorWindows, FuelLaskeButtonsAreReachedFromTheKeyboard) {
    TPolttoaine form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Ajettu->setText("400");
    form.Tankattu->setText("30");
    form.Ajomatka->setText("250");
    form.Litrat->setText("8");
    form.Litrahinta->setText("1,5");

    // Tab goes from the last input of a group to its button; Enter presses it.
    form.Tankattu->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.KamButton1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // 30 ÷ 400 × 100 = 7,5.
    EXPECT_EQ(form.Kulutus->text(), "7,5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab from the button moves on to the first input of the next group.
    EXPECT_EQ(QApplication::focusWidget(), form.Ajomatka);

    // Alt+L computes the sum of the group holding the focus.
    form.Kulutus->clear();
    form.Litrat->setFocus();
    // With the focus in the price group, Alt+L fills Hinta only and leaves Kulutus empty.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(form.Hinta->text(), "30");
    EXPECT_EQ(form.Kulutus->text(), "");
    form.Ajettu->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(form.Kulutus->text(), "7,5");
    // The keyboard path showed no messages.
    EXPECT_TRUE(services.dialogs.messages().isEmpty());
}

} // namespace
