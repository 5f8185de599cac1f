/*
 * Checks that setColors changes only the palette roles it is given and turns on background filling
 * only when asked. It also checks that the background and text helpers each spread one colour over
 * several roles of a text field, the background helper also turning filling on.
 */
#include "controls/widget_colors.h"

#include "qt_application.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace arkivo;

TEST(WidgetColors, SetTheGivenRolesKeepTheOthersAndFillOnlyWhenAsked) {
    test::ensureApplication();
    QLabel label;
    // Kept to prove that a role not named in the call is left as it was.
    const QColor button = label.palette().color(QPalette::Button);
    controls::setColors(&label, {{QPalette::Window, Qt::black}, {QPalette::WindowText, Qt::white}});
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(label.palette().color(QPalette::Button), button);
    EXPECT_FALSE(label.autoFillBackground());
    // A second call naming only Window keeps the earlier WindowText.
    controls::setColors(&label, {{QPalette::Window, Qt::red}}, controls::Fill::Background);
    EXPECT_TRUE(label.autoFillBackground());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::white));

    // A stored Color paints the field of a text field too; a font colour reaches all text roles.
    QLineEdit edit;
    controls::setBackgroundColor(&edit, Qt::yellow);
    controls::setTextColor(&edit, Qt::blue);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        EXPECT_EQ(edit.palette().color(role), QColor(Qt::yellow)) << role;
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        EXPECT_EQ(edit.palette().color(role), QColor(Qt::blue)) << role;
    EXPECT_TRUE(edit.autoFillBackground());
}
