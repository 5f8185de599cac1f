#include "controls/direct_paint.h"

#include <QBackingStore>
#include <QGraphicsEffect>
#include <QImage>
#include <QWidget>
#include <QWindow>

namespace arkivo::controls {

QImage* directStoreImage(const QWidget* widget) {
    const QWidget* window = widget->window();
    const QWindow* handle = window->windowHandle();
    if (!handle || handle->surfaceType() != QSurface::RasterSurface || handle->devicePixelRatio() != 1.0)
        return nullptr;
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
    store->beginPaint(target);
    QImage* image = directStoreImage(widget);
    if (image)
        paint(*image, at);
    store->endPaint();
    if (!image)
        return false;
    store->flush(target, window->windowHandle());
    return true;
}

} // namespace arkivo::controls
