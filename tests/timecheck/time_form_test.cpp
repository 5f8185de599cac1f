/*
 * Tests the TTimeForm window end to end: it finds child widgets by object name, starts checks
 * against a LoopbackTimeServer, and reads results from the log text, the status label, the fake
 * system clock and the fake registry. A check runs from the Button1 click through the form's
 * TimeCheck and its TimeClient, and the reply becomes a clock shift and log lines. The fixture's
 * services and panel outlive each form, and create() replaces the form, so shared fakes such as
 * systemClock.shifts are cleared by tests that loop. The window's settings go to the registry
 * under kKey and are read back by a new window.
 */
#include "timecheck/time_form.h"

#include "common/colors.h"
#include "controls/color_group_box.h"
#include "controls/kam_button.h"
#include "controls/timer.h"
#include "fake_panel.h"
#include "fakes.h"
#include "loopback_time_server.h"
#include "timecheck/time_check.h"
#include "timecheck/time_form_widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace arkivo;
using arkivo::test::LoopbackTimeServer;
using arkivo::test::processUntil;

namespace {

// The registry key under which the window keeps its choices; the tests read the fake registry by
// this key plus a section suffix and a value name.
const QString kKey = QStringLiteral("Software\\Arkivo\\WindowState\\NettiAika");

// Seconds since 1900 as the four bytes a TIME server sends.
QByteArray timeReply(const QDateTime& moment) {
    // TIME replies count seconds from 1900-01-01 UTC; quint32 keeps only the low 32 bits, so the
    // count wraps as the protocol's does.
    const QDateTime epoch(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC);
    const quint32 n = quint32(epoch.secsTo(moment));
    QByteArray bytes(4, '\0');
    // Most significant byte first: for 2002-01-01 the count 3 218 832 000 becomes the bytes BF DB
    // 7A 80 used elsewhere in these tests.
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(n >> (24 - 8 * i));
    return bytes;
}

struct TimeFormTest : ::testing::Test {
    // The fakes are members of the fixture rather than of the form, so their records persist
    // across the several forms one test may create.
    test::TestServices services;
    test::FakePanel panel;
    std::unique_ptr<TTimeForm> form;

    // Destroys the form before the fakes it uses, so anything the form does while closing still
    // finds them.
    void TearDown() override { form.reset(); }
    TTimeForm& create() {
        // Assigning a new form destroys the previous one first, which lets a test check what a
        // fresh window reads back.
        form = std::make_unique<TTimeForm>();
        return *form;
    }

    template <typename T> T* child(const char* name) { return form->findChild<T*>(QString::fromLatin1(name)); }
    // One entry per log line; tests compare whole lines, so the exact line text matters.
    QStringList log() { return child<QPlainTextEdit>("TimeData")->toPlainText().split('\n'); }
    QString status() { return child<QLabel>("StatusBar")->text(); }
    controls::Timer* timer1() { return child<controls::Timer>("Timer1"); }
    // A red log text is how the window shows that a check is still under way.
    bool logIsRed() { return child<QPlainTextEdit>("TimeData")->palette().color(QPalette::Text) == Qt::red; }

    // Points the window at the loopback server and runs one check to its end.
    void fetchFrom(LoopbackTimeServer& server, quint16 port = 0) {
        // Port 0 means the loopback server's own port; a nonzero port such as closedPort() sends
        // the check to a port where the connection is refused.
        form->timeCheck().client().setPort(port ? port : server.port());
        child<QComboBox>("Palvelin")->setEditText("127.0.0.1");
        child<QAbstractButton>("Button1")->click();
    }
    bool idle() { return !form->timeCheck().client().isBusy(); }
};

TEST_F(TimeFormTest, ReplySetsTheClockAndLogsTheCorrection) {
    create();
    LoopbackTimeServer server;
    server.answerWith(QByteArray::fromHex("BFDB7A80"));
    QStringList statuses;
    QObject::connect(&form->timeCheck(), &timecheck::TimeCheck::statusChanged,
                     [&](const QString& text) { statuses << text; });
    fetchFrom(server);
    // Waits for both the clock shift and the client going idle, because the shift can land before
    // the connection is closed.
    ASSERT_TRUE(processUntil([&] { return !services.systemClock.shifts.empty() && idle(); }));
    QCoreApplication::processEvents();

    ASSERT_EQ(services.systemClock.shifts.size(), 1u);
    // The shift is the whole difference in milliseconds between the fake clock's now and the
    // server time decoded from the reply.
    EXPECT_EQ(services.systemClock.shifts[0],
              services.clock.now().msecsTo(QDateTime(QDate(2002, 1, 1), QTime(0, 0), Qt::UTC)));
    const QStringList lines = log();
    const int first = lines.indexOf("-Aika1 = 0,001 sek ennen tarkistusta");
    ASSERT_GE(first, 0) << lines.join('|').toStdString();
    EXPECT_EQ(lines.mid(first, 5),
              (QStringList{"-Aika1 = 0,001 sek ennen tarkistusta", "+Aika2 = 0,001 sek jälkeen tarkistuksen",
                           " PRINTATAAN TIETOKONEEN AIKALEIMAT->", "   -Aika1: 11.12.2026 12:00:00",
                           "   +Aika2: 11.12.2026 12:00:00"}));
    EXPECT_TRUE(lines.value(first + 5).startsWith(" Kellonaikaa korjattu:- ")) << lines.join('|').toStdString();
    // The status texts come in this order for a check that connects, receives the reply and is
    // closed by the server.
    EXPECT_EQ(statuses, (QStringList{"Yhdistetään...", "DNS tarkistus tehty", "Yhteys saatu", "Tietoa tulee...",
                                     "Yhteys katkaistu"}));
    EXPECT_EQ(status(), "Yhteys katkaistu");
    EXPECT_FALSE(logIsRed());
}

TEST_F(TimeFormTest, CorrectionIsServerTimeMinusLocalTime) {
    struct Case {
        int offsetSecs;
        bool setOk;
        QString line;
    };
    // Offsets are relative to the fake clock; the 13-hour case crosses midnight, which the
    // correction must still show as 13h rather than wrapping at a day.
    const Case cases[] = {
        {75, true, " Kellonaikaa korjattu:+ 0h 1min 15sek"},
        {-(2 * 3600 + 3), true, " Kellonaikaa korjattu:- 2h 0min 3sek"},
        {13 * 3600, true, " Kellonaikaa korjattu:+ 13h 0min 0sek"}, // past midnight
        {0, true, " Kellonaikaa korjattu:+ 0h 0min 0sek"},
        {75, false, " Kellonaikaa ei korjattu, ero:+ 0h 1min 15sek"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        create();
        // The systemClock fake belongs to the fixture, so the previous case's shift would
        // otherwise still be counted.
        services.systemClock.shifts.clear();
        // When setting fails, the fake returns the given reason, which the form writes to the log.
        services.systemClock.result = {c.setOk, c.setOk ? QString() : QStringLiteral("ei oikeutta")};
        LoopbackTimeServer server;
        server.answerWith(timeReply(services.clock.now().addSecs(c.offsetSecs)));
        fetchFrom(server);
        ASSERT_TRUE(processUntil([&] { return log().contains(c.line) && idle(); })) << log().join('|').toStdString();
        // The shift is asked for even when setting fails; only the log lines differ.
        EXPECT_EQ(services.systemClock.shifts, std::vector<qint64>{c.offsetSecs * 1000LL});
        // The "+Aika2" timestamp line is written only after a successful set.
        EXPECT_EQ(log().filter("+Aika2: ").size(), c.setOk ? 1 : 0);
        EXPECT_EQ(log().contains("   Kelloa ei voitu asettaa: ei oikeutta"), !c.setOk);
        EXPECT_EQ(child<QLineEdit>("Edit1")->text(), c.line);
    }
}

TEST_F(TimeFormTest, ClockIsMovedByTheMeasuredCorrectionWhileTheWindowGoesOn) {
    // The system asks for a password before it sets the clock: the window
    // keeps running, and the clock moves by the correction measured at the
    // reply however long the user takes.
    create();
    // deferred holds the set request open until finish(), standing in for the password prompt.
    services.systemClock.deferred = true;
    LoopbackTimeServer server;
    server.answerWith(timeReply(services.clock.now().addSecs(75)));
    fetchFrom(server);
    ASSERT_TRUE(processUntil([&] { return !services.systemClock.shifts.empty() && idle(); }));
    // The correction is fixed at reply time: 75 s, not 75 s plus the 40 s that pass before
    // finish().
    EXPECT_EQ(services.systemClock.shifts, std::vector<qint64>{75000});
    EXPECT_TRUE(logIsRed()) << "the check is still under way";
    EXPECT_EQ(log().filter("Kellonaikaa").size(), 0);
    // The check counts as running until the clock is set, so a second start is refused.
    EXPECT_FALSE(form->timeCheck().start(QStringLiteral("127.0.0.1"))) << "one check at a time";

    services.clock.advance(40000); // the user types the password
    // The log still reports 1min 15sek, showing that the 40 s of waiting are not added to the
    // correction.
    services.systemClock.finish();
    EXPECT_TRUE(log().contains(" Kellonaikaa korjattu:+ 0h 1min 15sek")) << log().join('|').toStdString();
    EXPECT_FALSE(logIsRed());
}

TEST_F(TimeFormTest, FailedChecksAreReportedAndSetNothing) {
    struct Case {
        const char* name;
        bool listen;
        QByteArray answer;
        bool driveTimeout;
        QString status;
        QString logPart;
    };
    const Case cases[] = {
        {"refused", false, {}, false, "Yhteys epäonnistui", "kieltäytyi yhteydestä"},
        {"short", true, QByteArray::fromHex("BFDB"), false, "Vastaus jäi vajaaksi", "2 tavua 4:stä"},
        {"silent", true, {}, true, "Ei vastausta", "ei vastannut 10 sekunnissa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        create();
        LoopbackTimeServer server;
        // The silent case queues nothing and does not close, so the server accepts and then stays
        // quiet until the timeout is driven.
        if (!c.driveTimeout)
            server.answerWith(c.answer, true);
        fetchFrom(server, c.listen ? 0 : test::closedPort());
        if (c.driveTimeout) {
            // The timeout is driven only after the connection exists, so it is reported as no
            // reply rather than as no connection.
            ASSERT_TRUE(processUntil([&] { return status() == "Yhteys saatu"; }));
            form->timeCheck().client().onTimeout();
        }
        ASSERT_TRUE(processUntil([&] { return idle() && status() == c.status; })) << status().toStdString();
        // An extra event pass makes sure no later status or log line overwrites the one just
        // matched.
        QCoreApplication::processEvents();
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(log().filter(c.logPart).size(), 1) << log().join('|').toStdString();
        EXPECT_EQ(log().filter("Kellonaikaa korjattu").size(), 0);
        EXPECT_TRUE(services.systemClock.shifts.empty());
        EXPECT_FALSE(logIsRed());
    }
    // A refused connection never claims a connection.
    EXPECT_EQ(services.systemClock.shifts.size(), 0u);
}

TEST_F(TimeFormTest, FirstStartChecksNoRadioAndNeverClosesItself) {
    create();
    // A form created with no stored choice starts with none of the three auto-close buttons
    // checked.
    for (const char* name : {"AutoEi", "Auto2sek", "Auto6sek"})
        EXPECT_FALSE(child<QRadioButton>(name)->isChecked()) << name;
    form->show();
    LoopbackTimeServer server;
    server.answerWith({}, false);
    fetchFrom(server);
    ASSERT_TRUE(processUntil([&] { return status() == "Yhteys saatu"; }));
    // With no auto-close choice the close timer is not started even when a connection is made.
    EXPECT_FALSE(timer1()->isActive());
    // Ends the still-open check so the client is not left busy when the test finishes.
    form->timeCheck().client().onTimeout();
}

TEST_F(TimeFormTest, AutoCloseChoiceIsStoredAndClosesAfterTheConnection) {
    create();
    // With this panel mark set, showing the window starts a check by itself, without a button
    // click.
    panel.setMarkChecked(PanelMark::CheckClockNow, true);
    child<QRadioButton>("Auto2sek")->click();
    // Clicking a radio stores both radios' checked states and the chosen interval in milliseconds.
    EXPECT_EQ(services.registry.value(kKey + "\\Auto2sek_Checked", "Auto2sek_Checked"), "1");
    EXPECT_EQ(services.registry.value(kKey + "\\AutoEi_Checked", "AutoEi_Checked"), "0");
    EXPECT_EQ(services.registry.value(kKey + "\\Interval", "Interval"), "2000");

    // The panel's "check now" mark starts the check as the window shows.
    LoopbackTimeServer server;
    // answerWith({}, false) leaves the connection open and silent, so nothing but the close timer
    // can end the window.
    server.answerWith({}, false); // connects, never answers: the window still closes
    form->timeCheck().client().setPort(server.port());
    child<QComboBox>("Palvelin")->setEditText("127.0.0.1");
    form->show();
    ASSERT_TRUE(processUntil([&] { return status() == "Yhteys saatu"; }));
    ASSERT_TRUE(timer1()->isActive());
    EXPECT_EQ(timer1()->interval(), 2000);

    // Calling the timer's handler directly stands in for waiting 2 seconds; it hides the window,
    // stops the timer and clears the panel mark.
    form->Timer1Timer();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(timer1()->isActive());
    EXPECT_FALSE(panel.markChecked(PanelMark::CheckClockNow));
    // The close timer does not end the check itself, so the pending fetch is ended here.
    form->timeCheck().client().onTimeout();

    // A new window reads the choice back; "Suljen itse" keeps the interval but stops closing.
    create();
    EXPECT_TRUE(child<QRadioButton>("Auto2sek")->isChecked());
    EXPECT_EQ(timer1()->interval(), 2000);
    // Choosing "AutoEi" flips both stored flags but leaves the stored interval at 2000.
    child<QRadioButton>("AutoEi")->click();
    EXPECT_EQ(services.registry.value(kKey + "\\AutoEi_Checked", "AutoEi_Checked"), "1");
    EXPECT_EQ(services.registry.value(kKey + "\\Auto2sek_Checked", "Auto2sek_Checked"), "0");
    EXPECT_EQ(services.registry.value(kKey + "\\Interval", "Interval"), "2000");
}

TEST_F(TimeFormTest, TypedServerIsLoggedAndUsed) {
    create();
    LoopbackTimeServer server;
    server.answerWith(QByteArray::fromHex("BFDB7A80"));
    auto* palvelin = child<QComboBox>("Palvelin");
    // The combo starts on the first of four default servers.
    EXPECT_EQ(palvelin->currentText(), TTimeForm::kDefaultServers.first());
    EXPECT_EQ(palvelin->count(), 4);
    form->timeCheck().client().setPort(server.port());
    palvelin->lineEdit()->clear();
    QTest::keyClicks(palvelin->lineEdit(), "127.0.0.1");
    // Typing in the editor writes the new address to the log at once, before any check runs.
    EXPECT_TRUE(log().contains("Osoitteeksi vaihdettu: 127.0.0.1"));
    child<QAbstractButton>("Button1")->click();
    ASSERT_TRUE(processUntil([&] { return !services.systemClock.shifts.empty(); }));
    EXPECT_EQ(form->timeCheck().client().host(), "127.0.0.1");
}

TEST_F(TimeFormTest, ButtonsHelpAndColorToy) {
    create();
    child<QAbstractButton>("KamButton2")->click();
    // KamButton2 asks the shell fake to start the tool named "rasphone".
    EXPECT_EQ(services.shell.tools, QStringList{"rasphone"});
    child<QPushButton>("SpeedButton1")->click();
    form->show();
    // F1 goes to the active window, so the form is made active first; both SpeedButton1 and F1 ask
    // help for the same keyword.
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_EQ(services.help.keywords, (QStringList{"TarkistutaKello", "TarkistutaKello"}));

    auto* panel1 = child<timecheck::ClickPanel>("ProPanel1");
    auto* group1 = child<controls::ColorGroupBox>("GroupBox1");
    // A click on the status bar colours the panel with one value and several other controls' font
    // colours with its low 16 bits flipped.
    form->StatusBarClick();
    const qint32 face = colors::fromQColor(panel1->color());
    EXPECT_LE(face, 99998);
    EXPECT_EQ(colors::fromQColor(group1->fontColor()), face ^ 0xFFFF);
    EXPECT_EQ(child<controls::KamButton>("Button1")->color(), panel1->color());
    EXPECT_EQ(child<timecheck::ColorRadio>("Auto6sek")->fontColor(), group1->fontColor());

    // The looks are kept in section "Paikka" when the window closes, and come back with a new one.
    form->close();
    const QString paikka = kKey + "\\Paikka";
    EXPECT_EQ(services.registry.value(paikka, "ProPanel1_Color"), QString::number(face));
    EXPECT_EQ(services.registry.value(paikka, "Button1_Color"), QString::number(face));
    EXPECT_EQ(services.registry.value(paikka, "GroupBox1_FontColor"), QString::number(face ^ 0xFFFF));
    EXPECT_EQ(services.registry.value(paikka, "KamButton2_Enabled"), "True");
    create();
    EXPECT_EQ(colors::fromQColor(child<timecheck::ClickPanel>("ProPanel1")->color()), face);
    EXPECT_EQ(colors::fromQColor(child<timecheck::ColorRadio>("AutoEi")->fontColor()), face ^ 0xFFFF);
    panel1 = child<timecheck::ClickPanel>("ProPanel1");

    // A double click sets the panel to navy and KamButton2's font to white.
    form->StatusBarDblClick();
    EXPECT_EQ(colors::fromQColor(panel1->color()), colors::clNavy);
    EXPECT_EQ(child<controls::KamButton>("KamButton2")->fontColor(), QColor(Qt::white));
}

} // namespace
