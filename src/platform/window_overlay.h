#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <cstdint>

class QImage;
class QWidget;

namespace arkivo::platform {

// Thin lines drawn on a widget's window by the X server itself, over a copy
// of the widget's pixels that the server keeps: a line that moves every
// second is taken away and drawn again with a few small requests, where
// sending the changed pixels would cost far more. The widget's own painting
// leaves such a line out and hands the server every area it has painted and
// shown (`keep`), and draws the line again whenever the window has shown its
// backing store over it (`exposed`).
//
// Only on X with the RENDER extension and a 24-bit window of 32-bit pixels;
// elsewhere `ready()` says false and the widget paints the line itself.
class WindowOverlay : public QObject {
    Q_OBJECT

public:
    explicit WindowOverlay(QWidget* widget);
    ~WindowOverlay() override;

    // True when the server can draw on the widget's window now (its window
    // exists and is on X). Sets up what the server needs on first use.
    bool ready();
    // True when the server's copy holds every pixel of `area` (widget
    // coordinates) as last kept, at the widget's present size.
    bool holds(const QRect& area) const;
    // The widget's pixels in `area` (widget coordinates) are now those of
    // `store` (its window's backing store, the widget's corner at `at`):
    // the server's copy takes them. A copy of another size starts anew.
    void keep(const QImage& store, const QPoint& at, const QRegion& area);
    // Puts the kept pixels back on the window in `boxes` (widget coordinates).
    void restore(const QList<QRect>& boxes);
    // An antialiased line `width` pixels wide (widget coordinates).
    void drawLine(const QPointF& from, const QPointF& to, double width, const QColor& color);
    // Sends what was asked.
    void flush();
    // Lets go of the server's copy (the widget was hidden or resized).
    void release();

signals:
    // The window showed its backing store again (it was uncovered): lines
    // drawn by the server are gone where it did.
    void exposed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool setUp();
    void freeCopy();
    void freeAll();

    QWidget* m_widget;
    QPointer<QObject> m_watched;
    void* m_connection = nullptr; // xcb_connection_t*
    uint32_t m_window = 0;
    uint32_t m_format = 0;     // RENDER format of the window's visual
    uint32_t m_maskFormat = 0; // 8-bit alpha, for antialiased edges
    uint32_t m_picture = 0;    // the window as a RENDER picture
    uint32_t m_gc = 0;         // copies back, clipped to the boxes
    uint32_t m_putGc = 0;      // fills the copy, never clipped
    uint32_t m_copy = 0;       // pixmap: the widget's pixels
    uint32_t m_fill = 0;       // RENDER solid fill in m_fillColor
    QColor m_fillColor;
    QSize m_copySize;
    QRegion m_kept;
    bool m_failed = false;
};

} // namespace arkivo::platform
