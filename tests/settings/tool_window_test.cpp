/*
 * Tests attachToolWindow, which centres a window on the primary screen's available area, greys the
 * fake panel when the window is activated, routes F1 from any child control to the help service
 * with a fixed or computed keyword, and hands the panel's picture to a callback at each show.
 */
#include "settings/attach_tool_window.h"

#include "fake_panel.h"
#include "fakes.h"
#include "qt_application.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace arkivo;

namespace {

class ToolWindowTest : public testing::Test {
protected:
    ToolWindowTest() {
        panel.picture = QPixmap(20, 28);
        panel.picture.fill(Qt::yellow);
    }
    struct Application {
        Application() { test::ensureApplication(); }
    } application; // before the panel's picture
    test::TestServices services;
    test::FakePanel panel;
};

TEST_F(ToolWindowTest, CentredGreyOnActivationAndF1FromAnyControl) {
    QWidget window;
    window.setFixedSize(200, 100);
    auto* edit = new QLineEdit(&window);
    // Centring happens at attach, before any show: a 200 by 100 window has its corner 100 left of
    // and 50 above the area's centre.
    attachToolWindow(&window, {.help = QStringLiteral("Nauhalaskin")});

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window.pos(), area.center() - QPoint(100, 50));

    window.show();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    EXPECT_EQ(panel.greys, 1);

    // F1 is the window's, wherever the focus is, also while the window is modal.
    window.setWindowModality(Qt::ApplicationModal);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(services.help.keywords, QStringList{QStringLiteral("Nauhalaskin")});
}

TEST_F(ToolWindowTest, HelpTopicCanFollowThePage) {
    QWidget window;
    QString page = QStringLiteral("Herätyskello");
    // helpNow is called at each F1, so the keyword follows page at the moment of the key press,
    // not at attach.
    attachToolWindow(&window, {.helpNow = [&page] { return page; }});
    window.show();
    QTest::keyClick(&window, Qt::Key_F1);
    page = QStringLiteral("Ajastin");
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(services.help.keywords, (QStringList{QStringLiteral("Herätyskello"), QStringLiteral("Ajastin")}));
}

TEST_F(ToolWindowTest, PictureAtEachShowButNotAtARestore) {
    QWidget window;
    auto* strip = new QLabel(&window);
    int copies = 0;
    attachToolWindow(&window, {.picture = [&](const QPixmap& picture) {
        strip->setPixmap(picture);
        ++copies;
    }});
    EXPECT_EQ(copies, 0);
    window.show();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(strip->pixmap().toImage().pixelColor(0, 0), QColor(Qt::yellow));

    // A restore from minimised does not count as a show for the picture callback.
    window.showMinimized();
    window.showNormal();
    EXPECT_EQ(copies, 1);

    window.hide();
    // An empty pixmap is not passed on at all, so copies stays 1.
    panel.picture = QPixmap(); // no picture: the strip keeps what it has
    window.show();
    EXPECT_EQ(copies, 1);
}

} // namespace
