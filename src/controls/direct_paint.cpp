/*
 * Helpers for painting straight into a top-level window's raster backing store, without a widget
 * repaint. directStoreImage decides whether the store is an unscaled 32-bit image the widget can
 * reach. paintDirectly repeats that check, opens a paint on the target region, lets the caller
 * draw (for instance with copyPixels) and flushes. uncoveredRegion tells the caller which parts of
 * the widget no sibling stacked above it covers.
 */
#include "controls/direct_paint.h"

#include "controls/control.h"

#include <QBackingStore>
#include <QGraphicsEffect>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include <cstring>

namespace arkivo::controls {

QImage* directStoreImage(const QWidget* widget) {
    const QWidget* window = widget->window();
    const QWindow* handle = window->windowHandle();
    // Any device pixel ratio other than 1 would put widget pixels at scaled positions in the
    // image.
    if (!handle || handle->surfaceType() != QSurface::RasterSurface || handle->devicePixelRatio() != 1.0)
        return nullptr;
    // A native child or a graphics effect anywhere between the widget and its window paints
    // elsewhere, so any such ancestor rules direct painting out.
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (w->testAttribute(Qt::WA_NativeWindow) || w->graphicsEffect())
            return nullptr;
    QBackingStore* store = window->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    return image->depth() == 32 && image->devicePixelRatio() == 1.0 ? image : nullptr;
}

void copyPixels(QImage& to, const QPoint& at, const QImage& from, const QRect& area) {
    // Bounds are not checked: area must lie inside from and, shifted by at, inside to. Each row
    // copies width times 4 bytes.
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(to.scanLine(y + at.y()) + (area.left() + at.x()) * 4, from.constScanLine(y) + area.left() * 4,
                    size_t(area.width()) * 4);
}

QRegion uncoveredRegion(const QWidget* widget) {
    QRegion uncovered(widget->rect());
    // Walking up, the later siblings of each ancestor are subtracted as well; the walk stops early
    // once nothing is left uncovered.
    for (const QWidget* w = widget; w && !w->isWindow() && !uncovered.isEmpty(); w = w->parentWidget()) {
        const QObjectList& siblings = w->parentWidget()->children();
        // Children are kept in stacking order: those after it lie above it.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
            if (!above || above->isWindow() || !above->isVisible() || !above->geometry().intersects(w->geometry()))
                continue;
            const auto* control = qobject_cast<const Control*>(above);
            const QRegion painted = control ? control->paintedRegion() : QRegion(above->rect());
            // The sibling's painted region is moved from the sibling's own coordinates into the
            // widget's.
            uncovered -= painted.translated(widget->mapFrom(w->parentWidget(), above->pos()));
        }
    }
    return uncovered;
}

bool paintDirectly(QWidget* widget, const QRegion& area,
                   const std::function<void(QImage& store, const QPoint& at)>& paint) {
    if (!widget->isVisible() || !directStoreImage(widget))
        return false;
    const QRegion inside = area & QRegion(widget->rect());
    if (inside.isEmpty())
        return true;
    QWidget* window = widget->window();
    QBackingStore* store = window->backingStore();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    const QRegion target = inside.translated(at);
    // The image is looked up again after beginPaint, and endPaint is called whether or not it was
    // found.
    store->beginPaint(target);
    QImage* image = directStoreImage(widget);
    if (image)
        paint(*image, at);
    store->endPaint();
    // If the image was no longer usable, nothing was drawn and nothing is flushed.
    if (!image)
        return false;
    store->flush(target, window->windowHandle());
    return true;
}

} // namespace arkivo::controls
