// The alarm's and the reminder's pop-up is painted before the tune holds the
// program, on a tone device that blocks for each tone as the sound card does.

#include "calendar/reminder.h"
#include "calendar/reminder_windows.h"
#include "calendar_fixture.h"
#include "fake_panel.h"
#include "paint_counter.h"
#include "platform/clock.h"
#include "platform/event_wait_painter.h"
#include "platform/tone_output.h"
#include "sound/nuotit.h"

#include <QPushButton>

using namespace arkivo;
using namespace arkivo::test;

namespace {

// Holds the program for each tone's length; notes, as each tone starts,
// whether the watched window has been painted.
class BlockingTone final : public platform::ToneOutput {
public:
    bool isNTFamily() const override { return true; }
    void playTone(quint16, qint32 ms) override {
        paintedAtTone.push_back(painted.paints > 0);
        platform::clock().sleep(ms);
    }
    void silence(qint32 ms) override { platform::clock().sleep(ms); }
    void speakerOn(quint16) override {}
    void speakerOff() override {}
    void stopTone() override {}

    std::vector<bool> paintedAtTone;
    PaintCounter painted;
};

class TunePaintTest : public CalendarTest {
protected:
    void SetUp() override {
        platform::services().tone = &tone;

        sound::SetNamedTune(QStringLiteral("Voice"), QStringLiteral("O4N1CDEFGAB")); // seven whole notes
        create();
        // The pop-up and everything on it: an opaque cover takes the pop-up's own paint.
        popup->installEventFilter(&tone.painted);
        for (QWidget* part : popup->findChildren<QWidget*>())
            part->installEventFilter(&tone.painted);
    }

    BlockingTone tone;
    platform::EventWaitPainter painter;
    platform::WaitPainterInstall install{painter};
    FakePanel panel;
};

TEST_F(TunePaintTest, TheAlarmPopupIsPaintedBeforeItsTune) {
    calendar::reminder().alarmFiring();
    ASSERT_EQ(tone.paintedAtTone.size(), 7u);
    EXPECT_TRUE(tone.paintedAtTone.front()) << "the pop-up was not painted when the tune began";
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(TunePaintTest, TheReminderPopupIsPaintedBeforeItsTune) {
    calendar::reminder().tick();
    ASSERT_EQ(tone.paintedAtTone.size(), 7u);
    EXPECT_TRUE(tone.paintedAtTone.front()) << "the pop-up was not painted when the tune began";
}

} // namespace
