#include "locker/screen_seal.h"

#include "controls/widget_colors.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace arkivo::locker {

namespace {
constexpr int kRetryMs = 100;
constexpr int kRetries = 30;
} // namespace

ScreenSeal::ScreenSeal(QWidget* locker, std::function<bool()> wanted, std::unique_ptr<InputGrabs> grabs)
    : m_locker(locker), m_wanted(std::move(wanted)), m_grabs(std::move(grabs)) {
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &ScreenSeal::keep);
    qApp->installEventFilter(this);
}

ScreenSeal::~ScreenSeal() {
    if (m_sealed)
        m_grabs->release();
    for (const QPointer<QWidget>& cover : m_covers)
        delete cover;
}

void ScreenSeal::setGrabs(std::unique_ptr<InputGrabs> grabs) {
    if (m_sealed)
        m_grabs->release();
    m_sealed = false;
    m_grabs = std::move(grabs);
    keep();
}

void ScreenSeal::keep() {
    if (!m_wanted()) {
        m_retry.stop();
        m_tries = 0;
        m_grabs->keepAbove({}, {});
        if (m_sealed)
            m_grabs->release();
        m_sealed = false;
        return;
    }
    QList<QPointer<QWidget>> guarded{m_locker};
    for (const QPointer<QWidget>& cover : m_covers)
        if (cover && cover->isVisible())
            guarded << cover;
    m_grabs->keepAbove(guarded, [this] { keep(); });
    // A pop-up menu holds the grabs while it is open; they come back when it closes.
    if (QApplication::activePopupWidget()) {
        m_retry.start(kRetryMs);
        return;
    }
    if (m_grabs->grab(m_locker)) {
        // Focus changes are not reported to us while we hold the keyboard,
        // so the locker says itself that it is the active window: message
        // boxes then open over it rather than under it.
        if (!QApplication::activeModalWidget() && QApplication::activeWindow() != m_locker)
            QApplication::setActiveWindow(m_locker);
        m_sealed = true;
        m_tries = 0;
        m_retry.stop();
        return;
    }
    m_sealed = false;
    if (++m_tries < kRetries) {
        m_retry.start(kRetryMs);
        return;
    }
    m_tries = 0;
    if (m_refused)
        m_refused();
}

void ScreenSeal::cover(const QList<QRect>& places) {
    int n = 0;
    for (const QRect& place : places) {
        if (n >= m_covers.size() || !m_covers[n]) {
            auto* cover = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
            cover->setObjectName(QStringLiteral("LukitsinPeite"));
            controls::setColors(cover, {{QPalette::Window, Qt::black}}, controls::Fill::Background);
            if (n < m_covers.size())
                m_covers[n] = cover;
            else
                m_covers << cover;
        }
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->geometry() == place)
                m_covers[n]->setScreen(screen);
        m_covers[n]->setGeometry(place);
        m_covers[n]->showFullScreen();
        ++n;
    }
    // A screen that went takes its cover with it.
    for (int i = n; i < m_covers.size(); ++i)
        if (m_covers[i])
            m_covers[i]->hide();
}

void ScreenSeal::hideCovers() {
    for (const QPointer<QWidget>& cover : m_covers)
        if (cover)
            cover->hide();
}

QList<QRect> ScreenSeal::coveredAreas() const {
    QList<QRect> areas;
    if (m_locker->isVisible())
        areas << m_locker->geometry();
    for (const QPointer<QWidget>& cover : m_covers)
        if (cover && cover->isVisible())
            areas << cover->geometry();
    return areas;
}

// Our own boxes while the locker shows: over it, and with the keyboard while sealed.
bool ScreenSeal::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show && watched->isWidgetType() && m_locker->isVisible()) {
        // A box of ours that opens without an owner while the locker shows
        // (one dial's second box, after the first has closed and taken the
        // active window with it) would open under the locker, which keeps
        // above everything: out of sight, with the keyboard held. It is
        // given the locker as its owner before it maps, so it opens over it.
        auto* shown = static_cast<QWidget*>(watched);
        QWindow* handle = shown->windowHandle();
        if (shown != m_locker && shown->windowType() == Qt::Dialog && !shown->parentWidget() && handle &&
            !handle->transientParent())
            handle->setTransientParent(m_locker->windowHandle());
        // While sealed, our box takes the keyboard with it, whoever holds the
        // input focus of the desktop.
        if (shown != m_locker && shown->windowType() == Qt::Dialog && m_sealed)
            m_grabs->giveKeyboard(shown);
    } else if (type == QEvent::Hide && watched->isWidgetType() && m_sealed &&
               static_cast<QWidget*>(watched)->windowType() == Qt::Dialog) {
        // The box closed: the keyboard goes back to the box under it or the locker.
        QTimer::singleShot(0, this, [this] {
            if (m_sealed)
                m_grabs->giveKeyboard(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_locker);
        });
    }
    return false;
}

} // namespace arkivo::locker
