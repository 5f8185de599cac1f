// The shadow label's accelerator text, the clock label's format and the flat button's click.

#include "common/finnish_format.h"
#include "controls/bevel_frame.h"
#include "controls/clock_label.h"
#include "controls/shadow_label.h"
#include "controls/speed_button.h"
#include "controls/state_controls.h"
#include "controls/timer.h"
#include "fakes.h"
#include "paint_counter.h"
#include "qt_application.h"

#include <QBackingStore>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

#include <gtest/gtest.h>

using namespace arkivo;

TEST(ShadowLabel, DisplayTextDropsAcceleratorAmpersands) {
    const struct {
        const char* caption;
        const char* shown;
        int underlined;
    } cases[] = {
        {"&Arkivo", "Arkivo", 0}, {"&Kalenteri", "Kalenteri", 0},     {"Suljetaan", "Suljetaan", -1},
        {"A && B", "A & B", -1},  {"Nauha&laskin", "Nauhalaskin", 5}, {"loppu&", "loppu&", -1},
    };
    for (const auto& c : cases) {
        int index = -2;
        EXPECT_EQ(controls::ShadowLabel::displayText(QString::fromUtf8(c.caption), &index), QString::fromUtf8(c.shown))
            << c.caption;
        EXPECT_EQ(index, c.underlined) << c.caption;
    }
}

TEST(ShadowLabel, HoverRaisesAndLeavingLowersTheShadow) {
    test::ensureApplication();
    controls::ShadowLabel label(QStringLiteral("ProLabel1"), QStringLiteral("&Arkivo"));
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&label, &move);
    EXPECT_EQ(label.direction(), controls::ShadowLabel::Direction::UpLeft);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    EXPECT_EQ(label.direction(), controls::ShadowLabel::Direction::DownRight);
}

TEST(ShadowLabel, ANewCaptionAsksToRepaintFromTheFirstChangedGlyphOn) {
    test::ensureApplication();
    struct Probe : controls::ShadowLabel {
        using ShadowLabel::assignCaption;
        using ShadowLabel::ShadowLabel;
    } label(QStringLiteral("ProClockLabel1"), QStringLiteral("11.12.2026  13:29:58"));
    label.resize(160, 20);
    EXPECT_TRUE(label.assignCaption(label.caption()).isEmpty());
    const QRect lastDigit = label.assignCaption(QStringLiteral("11.12.2026  13:29:59"));
    ASSERT_FALSE(lastDigit.isEmpty());
    EXPECT_GT(lastDigit.left(), 100);
    EXPECT_EQ(lastDigit.right(), label.rect().right());
    const QRect minute = label.assignCaption(QStringLiteral("11.12.2026  13:30:00"));
    EXPECT_LT(minute.left(), lastDigit.left());
    EXPECT_EQ(label.assignCaption(QStringLiteral("Viikko 50")), label.rect()) << "another width: the whole label";
    EXPECT_EQ(label.assignCaption(QStringLiteral("&Kalenteri")), label.rect());
}

// A clock's second is painted straight into the window from what lay below
// the label at its last paint: the same picture as a repaint, the sibling
// over the label's end left alone, and a strip painted once kept for when
// its digits come back.
TEST(ShadowLabel, PaintsChangedGlyphsStraightIntoTheWindowAsARepaintWould) {
    test::ensureApplication();
    struct Below : QWidget {
        void paintEvent(QPaintEvent*) override {
            QPainter p(this);
            QLinearGradient g(0, 0, width(), height());
            g.setColorAt(0, QColor(250, 240, 120));
            g.setColorAt(1, QColor(60, 140, 200));
            p.fillRect(rect(), g);
        }
    } window;
    window.resize(220, 30);
    struct Probe : controls::ShadowLabel {
        using ShadowLabel::assignCaption;
        using ShadowLabel::paintDirectly;
        using ShadowLabel::ShadowLabel;
    };
    auto* label = new Probe(QStringLiteral("ProClockLabel1"), QStringLiteral("11.12.2026  13:29:58"), &window);
    label->setGeometry(10, 4, 180, 20);
    label->setStyle(controls::ShadowLabel::Style::Recessed);
    label->setFontColor(QColor(0, 0, 0x80));
    EXPECT_FALSE(label->paintDirectly(label->rect())) << "nothing painted yet";
    // A bevel frame drawn over the label's edges, as on the bar, and another
    // widget over its right end.
    auto* frame = new controls::BevelFrame(QStringLiteral("ProBorder1"), 2, true, &window);
    frame->setGeometry(9, 4, 180, 20);
    auto* cover = new QWidget(&window);
    cover->setGeometry(184, 2, 12, 24);
    cover->setAutoFillBackground(true);
    cover->setPalette(QPalette(Qt::red));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    auto* store = static_cast<QImage*>(window.backingStore()->paintDevice());
    // The first paint draws the glyphs before they are in the painter's
    // cache, a shade apart from every later paint: compared are later ones.
    label->repaint();

    for (const char* caption : {"11.12.2026  13:29:59", "11.12.2026  13:30:00", "11.12.2026  13:30:01",
                                "11.12.2026  13:29:59", "11.12.2026  13:30:00"}) {
        const QImage before = store->copy();
        test::PaintCounter paints;
        label->installEventFilter(&paints);
        ASSERT_TRUE(label->paintDirectly(label->assignCaption(QString::fromLatin1(caption)))) << caption;
        label->removeEventFilter(&paints);
        EXPECT_EQ(paints.paints, 0) << caption;
        const QImage direct = store->copy();
        EXPECT_FALSE(direct == before) << caption;
        EXPECT_EQ(direct.pixel(190, 14), QColor(Qt::red).rgb()) << caption;
        label->repaint();
        EXPECT_TRUE(direct == *store) << caption;
    }
}

TEST(ClockLabel, ShowsTheClockInItsFormat) {
    test::ensureApplication();
    test::TestServices services;
    services.clock.set(QDateTime(QDate(2026, 12, 11), QTime(9, 5, 7)));
    controls::ClockLabel label(QStringLiteral("ProClockLabel1"), QStringLiteral("ddddd  tt"));
    label.refresh();
    EXPECT_EQ(label.caption(), QStringLiteral("11.12.2026  9:05:07"));
    label.setFormat(QStringLiteral("ddddd   t"));
    EXPECT_EQ(label.caption(), QStringLiteral("11.12.2026   9:05"));
    EXPECT_EQ(label.property("Format").toString(), QStringLiteral("ddddd   t"));
}

// The clock writes a minute's text once and puts each second's digits in
// it: every second reads as the formatter writes it, in any format.
TEST(ClockLabel, EverySecondReadsAsTheFormatterWritesIt) {
    test::ensureApplication();
    test::TestServices services;
    controls::ClockLabel label(QStringLiteral("ProClockLabel1"), QStringLiteral("ddddd  tt"));
    const QDate day(2026, 12, 31);
    for (const char* format : {"ddddd  tt", "ddddd  t", "hh:nn:ss", "h:n:s", "ss ss"}) {
        label.setFormat(QString::fromLatin1(format));
        for (const QTime& t : {QTime(9, 5, 7), QTime(9, 5, 59), QTime(9, 6, 0), QTime(9, 6, 1), QTime(10, 0, 9),
                               QTime(10, 0, 0), QTime(23, 59, 59), QTime(0, 0, 0)}) {
            const QDateTime now(t.hour() == 0 ? day.addDays(1) : day, t);
            services.clock.set(now);
            label.refresh();
            EXPECT_EQ(label.caption(), fi::formatDateTime(QString::fromLatin1(format), now))
                << format << " " << qPrintable(t.toString());
        }
    }
}

namespace {

// A window with a clock as the bar has it.
controls::ClockLabel* clockIn(QWidget& window) {
    window.resize(200, 30);
    auto* label = new controls::ClockLabel(QStringLiteral("ProClockLabel1"), QStringLiteral("ddddd  tt"), &window);
    label->setGeometry(10, 4, 160, 20);
    return label;
}

} // namespace

// A second's tick paints the clock straight into the window, its seconds
// readied at the first: each looks as a repaint of the clock would.
TEST(ClockLabel, EachTickLooksAsARepaint) {
    test::ensureApplication();
    test::TestServices services;
    services.clock.set(QDateTime(QDate(2026, 12, 11), QTime(9, 5, 57, 200)));
    QWidget window;
    controls::ClockLabel* label = clockIn(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    label->repaint(); // the first paint draws its glyphs a shade apart
    auto* timer = label->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    auto* store = static_cast<QImage*>(window.backingStore()->paintDevice());
    for (const QTime& t : {QTime(9, 5, 58, 5), QTime(9, 5, 59, 5), QTime(9, 6, 0, 5), QTime(9, 6, 1, 5),
                           QTime(9, 6, 13, 5), QTime(9, 6, 20, 5)}) {
        services.clock.set(QDateTime(QDate(2026, 12, 11), t));
        test::PaintCounter paints;
        label->installEventFilter(&paints);
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
        label->removeEventFilter(&paints);
        EXPECT_EQ(paints.paints, 0) << qPrintable(t.toString());
        EXPECT_EQ(label->caption(), fi::formatDateTime(QStringLiteral("ddddd  tt"), services.clock.now()));
        const QImage direct = store->copy();
        label->repaint();
        EXPECT_TRUE(direct == *store) << qPrintable(t.toString());
    }
}

// The clock ticks only while someone can see it: not while hidden, not while
// its window is wholly covered (the screen locker over the bar); it shows the
// time at once when a part of the window shows again.
TEST(ClockLabel, RestsWhileHiddenOrCoveredAndCatchesUpWhenSeen) {
    test::ensureApplication();
    test::TestServices services;
    services.clock.set(QDateTime(QDate(2026, 12, 11), QTime(9, 5, 7, 200)));
    QWidget window;
    controls::ClockLabel* label = clockIn(window);
    EXPECT_FALSE(label->ticking());
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(label->ticking());
    EXPECT_EQ(label->caption(), QStringLiteral("11.12.2026  9:05:07"));

    emit label->coverWatch().coveredChanged(true);
    EXPECT_FALSE(label->ticking());
    test::PaintCounter paints;
    label->installEventFilter(&paints);
    services.clock.set(QDateTime(QDate(2026, 12, 11), QTime(9, 6, 30, 10)));
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.paints, 0);
    emit label->coverWatch().coveredChanged(false);
    EXPECT_TRUE(label->ticking());
    EXPECT_EQ(label->caption(), QStringLiteral("11.12.2026  9:06:30"));
    EXPECT_EQ(paints.paints, 1);

    // The screen locker over the bar: the program says so, whatever the
    // window system reports meanwhile.
    label->setHeldCovered(true);
    EXPECT_FALSE(label->ticking());
    emit label->coverWatch().coveredChanged(false);
    EXPECT_FALSE(label->ticking()) << "uncovered by the window system but held covered";
    label->setHeldCovered(false);
    EXPECT_TRUE(label->ticking());

    window.hide();
    EXPECT_FALSE(label->ticking());
    emit label->coverWatch().coveredChanged(false);
    EXPECT_FALSE(label->ticking()) << "uncovered but hidden";
}

TEST(Timer, OnWholeSecondsTicksJustAfterEachSecondAndStaysOn) {
    test::ensureApplication();
    test::TestServices services;
    services.clock.set(QDateTime(QDate(2026, 12, 11), QTime(12, 59, 59, 300)));
    controls::Timer timer(QStringLiteral("TimerTasaTuntiPieni"), 1000, false);
    timer.setOnWholeSeconds(true);
    timer.setEnabled(true);
    EXPECT_GT(timer.remainingTime(), 650);
    EXPECT_LE(timer.remainingTime(), 705);
    EXPECT_EQ(timer.property("Interval").toInt(), 1000);

    // Just before the full hour: the tick comes right after it, then the
    // timer is running again for the next second.
    services.clock.set(QDateTime(QDate(2026, 12, 11), QTime(12, 59, 59, 990)));
    timer.setEnabled(false);
    int ticks = 0;
    bool activeInHandler = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        activeInHandler = timer.isEnabled();
    });
    QSignalSpy enabled(&timer, &controls::Timer::enabledChanged);
    timer.setEnabled(true);
    EXPECT_LE(timer.remainingTime(), 15);
    services.clock.set(QDateTime(QDate(2026, 12, 11), QTime(13, 0, 0, 4)));
    QTimerEvent tick(timer.timerId()); // the tick, as the event loop delivers it, without waiting for it
    QCoreApplication::sendEvent(&timer, &tick);
    EXPECT_EQ(ticks, 1);
    EXPECT_GT(timer.remainingTime(), 900);
    EXPECT_TRUE(activeInHandler) << "a handler may switch it off, so it is on again before handlers run";
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_EQ(enabled.count(), 1) << "re-arming is not a switch";
}

TEST(SpeedButton, ClicksOnALeftReleaseInsideOnlyAndNamesItsAltKey) {
    test::ensureApplication();
    controls::SpeedButton button(QStringLiteral("SpeedButton9"), QStringLiteral("&Ä"));
    button.resize(20, 20);
    QSignalSpy clicked(&button, &controls::SpeedButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(40, 10)); // released outside: no click
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(button.accelerator(), QChar(u'Ä'));
}

TEST(StateControls, ExposeTheStoredNames) {
    test::ensureApplication();
    controls::TrackBar bar(QStringLiteral("TrackBar1"), 0, 1000);
    EXPECT_TRUE(bar.setProperty("Position", 2000));
    EXPECT_EQ(bar.value(), 1000); // kept within its range
    controls::Edit edit(QStringLiteral("EditReg"));
    edit.setProperty("Text", QStringLiteral("/usr/bin/arkivo"));
    EXPECT_EQ(edit.text(), QStringLiteral("/usr/bin/arkivo"));
    controls::CheckBox box(QStringLiteral("CheckMuistuttaja"), QStringLiteral("Muistutus"));
    box.setProperty("Checked", true);
    EXPECT_TRUE(box.isChecked());
}
