#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

class QWidget;

namespace arkivo::platform {

// Tells when a top-level window becomes wholly covered by other windows and
// when a part of it shows again, as the X server reports it. Where the
// server cannot tell (another window system, a compositing window manager
// that keeps every window's picture) the window never counts as covered.
class WindowCoverWatch final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit WindowCoverWatch(QObject* parent = nullptr);
    ~WindowCoverWatch() override;

    // Starts watching `window`'s top-level window (made now if it has none yet).
    void watch(QWidget* window);
    bool covered() const { return m_covered; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void coveredChanged(bool covered);

private:
    QPointer<QWidget> m_window;
    unsigned m_id = 0;
    bool m_covered = false;
    bool m_installed = false;
};

} // namespace arkivo::platform
