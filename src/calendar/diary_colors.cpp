// The diary header's colours: clicks on the month name, the weekday name, the
// day panel, the header area and the year button choose colours that are
// shared out to their neighbours and kept with the window's stored values.

#include "calendar/diary_page.h"
#include "controls/led_button.h"
#include "controls/oval_button.h"
#include "controls/speed_button.h"
#include "controls/widget_colors.h"
#include "platform/dialogs.h"
#include "platform/services.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace arkivo::calendar {

namespace {

void setBackground(QWidget* w, const QColor& color) {
    if (auto* led = qobject_cast<controls::LedButton*>(w)) {
        led->setColor(color);
        return;
    }
    if (auto* oval = qobject_cast<controls::OvalButton*>(w)) {
        oval->setColor(color);
        return;
    }
    controls::setColors(w, {{QPalette::Window, color}, {QPalette::Base, color}, {QPalette::Button, color}},
                        controls::Fill::Background);
}

// Runs `onClick` for a left click (or a double click) on a widget that has no click signal of its own.
class ClickFilter : public QObject {
public:
    ClickFilter(QWidget* target, QEvent::Type type, std::function<void()> onClick)
        : QObject(target), m_type(type), m_onClick(std::move(onClick)) {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == m_type) {
            m_onClick();
            return true;
        }
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_onClick;
};

} // namespace

void DiaryPage::pickColor(QWidget* target, const QList<QWidget*>& followers, bool font) {
    const QColor current = target->palette().color(font ? QPalette::WindowText : QPalette::Window);
    const std::optional<QColor> chosen = platform::dialogs().chooseColor(current);
    if (!chosen)
        return;
    for (QWidget* w : QList<QWidget*>{target} + followers) {
        if (font)
            controls::setTextColor(w, *chosen);
        else
            setBackground(w, *chosen);
    }
}

void DiaryPage::buildColors() {
    const QList<QWidget*> diaryButtons{LEDButton1, LEDButton2, LEDButton3, LEDButton4};
    new ClickFilter(Label12, QEvent::MouseButtonPress, [this, diaryButtons] {
        pickColor(Label12,
                  QList<QWidget*>{OvalButton1, StaticText1, GroupBox5, SpeedButton7, SpeedButton18, SpeedButton19} +
                      diaryButtons,
                  true);
    });
    new ClickFilter(Label10, QEvent::MouseButtonPress, [this] { pickColor(Label10, {Label9}, true); });
    new ClickFilter(Panel6, QEvent::MouseButtonPress, [this] { pickColor(Panel6, {}, false); });
    new ClickFilter(Panel24, QEvent::MouseButtonPress, [this, diaryButtons] {
        pickColor(Panel24, QList<QWidget*>{StaticText1, GroupBox5, Panel27} + diaryButtons, false);
    });
    // The click waits out the double-click time, so that a double click
    // resets the colours without a colour dialog coming up in between.
    auto* pending = new QTimer(OvalButton1);
    pending->setSingleShot(true);
    pending->setInterval(QApplication::doubleClickInterval());
    connect(OvalButton1, &controls::OvalButton::clicked, pending, qOverload<>(&QTimer::start));
    connect(pending, &QTimer::timeout, this, [this] {
        const std::optional<QColor> chosen = platform::dialogs().chooseColor(OvalButton1->color());
        if (chosen)
            OvalButton1->setColor(*chosen);
    });
    connect(OvalButton1, &controls::OvalButton::doubleClicked, this, [this, pending] {
        pending->stop();
        OvalButton1->setColor(QColor(0xC0, 0xC0, 0xC0));
        controls::setTextColor(OvalButton1, Qt::black);
    });
}

} // namespace arkivo::calendar
