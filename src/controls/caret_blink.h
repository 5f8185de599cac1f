#pragma once

#include <QObject>
#include <QTimer>

namespace arkivo::controls {

// The text caret stops blinking after a while without input, as GTK desktops
// do (gtk-cursor-blink-timeout), and starts again at the next key or click:
// a caret that blinks for ever wakes an idle program twice a second. Watches
// the whole application's input; the caret stays shown, only still.
class CaretBlink : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 10000;

    // Watches `app`'s input from now on, with the blink time the platform
    // gave; the owner keeps it while `app` lives.
    explicit CaretBlink(QObject* app);
    ~CaretBlink() override;

    bool blinking() const { return m_blinking; }
    // The time-out: the caret stops blinking.
    void stop();
    const QTimer& timer() const { return m_timer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void input();

    QTimer m_timer;
    int m_flashMs;
    bool m_blinking = true;
};

} // namespace arkivo::controls
