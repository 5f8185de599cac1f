/*
 * Tests the help system. helpPage maps each keyword to its own page compiled into the Qt resources
 * under :/help/, each page is real HTML with a heading, and the contents page links to every other
 * page. WindowHelp::show opens a HelpWindow on a keyword's page and falls back to the contents
 * page for an unknown keyword. The help window must also stay clickable and closable while an
 * application-modal window is open, and it must have no parent once that window is gone.
 */
#include "platform/help_window.h"

#include "common/help_keywords.h"
#include "qt_application.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace arkivo;

TEST(Help, EveryKeywordHasItsOwnCompiledInPage) {
    // The keywords are UTF-8 byte strings, so those with ä or ö are converted with
    // QString::fromUtf8 below.
    const char* keywords[] = {"Käyttöpaneeli",
                              "Toiminnot",
                              "Kokoonpanot",
                              "Valikoidenmuokkaus",
                              "Taustakuvat",
                              "VäritjaFontit",
                              "Kuvakkeet",
                              "Äänieditori",
                              "Päivyri",
                              "Viikkokalenteri",
                              "Kuukausikalenteri",
                              "Vuosikalenteri",
                              "a30hälytyspäivämäärää",
                              "Muistiinpanoja",
                              "Leikepöytä",
                              "Herätyskello",
                              "Ajastin",
                              "Muistilaput",
                              "Näytönlukitsija",
                              "ViestiLappu",
                              "Nauhalaskin",
                              "Eurolaskin",
                              "Polttoainelaskin",
                              "TarkistutaKello",
                              "Varmuuskopiointi",
                              "Tetrispeli",
                              "Sisällys",
                              "Versiohistoria"};
    QStringList pages;
    for (const char* k : keywords) {
        // helpPage returns a bare file name, which the checks below use both as a resource path
        // and as an href.
        const QString page = helpPage(QString::fromUtf8(k));
        // A repeated page would mean two keywords share one page; the message names the later
        // keyword.
        EXPECT_FALSE(pages.contains(page)) << k;
        pages << page;
        // The page is read from the resource system, not from disk, so it must be compiled into
        // the program.
        QFile file(QStringLiteral(":/help/") + page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << k;
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("<h1>"))) << k;
        // More than 400 characters rules out a stub page that holds only a heading.
        EXPECT_GT(html.size(), 400) << k;
    }
    // The contents page links every other page.
    QFile contents(QStringLiteral(":/help/sisallys.html"));
    ASSERT_TRUE(contents.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(contents.readAll());
    // The list holds every keyword's page, including the contents page itself.
    for (const QString& page : pages) {
        // The contents page is skipped because it need not link to itself.
        if (page != QLatin1String("sisallys.html")) {
            // The link must be an exact href attribute holding the bare file name.
            EXPECT_TRUE(html.contains(QStringLiteral("href=\"%1\"").arg(page))) << page.toStdString();
        }
    }
}

TEST(Help, WindowOpensTheKeywordsPageAndFallsBackToTheContents) {
    test::ensureApplication();
    platform::WindowHelp help;
    // The keyword is given in lower case here, while the table above spells it with a capital.
    help.show(QString::fromUtf8("herätyskello")); // keywords compare without case
    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
    EXPECT_EQ(help.window()->currentPage(), QStringLiteral("heratyskello.html"));
    // The browser's text is checked too, so the page has really loaded and is not only named by
    // currentPage.
    EXPECT_TRUE(help.window()->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("SAMMUTA")));
    // An unknown keyword does not leave the previous page open.
    help.show(QStringLiteral("EiTällaista"));
    EXPECT_EQ(help.window()->currentPage(), QStringLiteral("sisallys.html"));
}

TEST(Help, UsableAndClosableFromAModalWindow) {
    test::ensureApplication();
    platform::WindowHelp help;
    QWidget game;
    // An application-modal window blocks input to every other top-level window.
    game.setWindowModality(Qt::ApplicationModal);
    game.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &game);

    // The help window is opened while the modal window is still shown and active.
    help.show(QStringLiteral("Tetrispeli"));
    platform::HelpWindow* window = help.window();
    ASSERT_TRUE(window->isVisible());
    // Clicked as the window system delivers it, which a modal window blocks
    // for every window but its own.
    auto* close = window->findChild<QPushButton*>(QStringLiteral("Sulje"));
    ASSERT_NE(close, nullptr);
    // The point is the button's centre mapped into the window's coordinates, because the click is
    // delivered to the whole window's handle.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, close->mapTo(window, close->rect().center()));
    EXPECT_FALSE(window->isVisible());

    // Once the modal window is closed, the same WindowHelp object is used again.
    game.close();
    help.show(QStringLiteral("Sisällys")); // and without one, a window of its own again
    EXPECT_EQ(help.window()->parentWidget(), nullptr);
}
