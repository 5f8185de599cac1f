#pragma once

#include <QRegion>

#include <functional>

class QImage;
class QWidget;

namespace arkivo::controls {

// A control that changes a little every second (a clock) can paint that
// part straight into its window's backing store and show it, without a trip
// through the widget repaint and the painting of everything below it: far
// less work for a program that otherwise sleeps.

// The backing store image of the widget's window, where the widget paints at
// its offset in the window without scaling; null where that does not hold
// (a native child, a scaled screen, another kind of surface), and the
// widget then repaints the ordinary way.
QImage* directStoreImage(const QWidget* widget);

// Copies the 32-bit pixels of `from` inside `area` (its own coordinates) to
// `to`, where `from`'s top left corner lands at `at`.
void copyPixels(QImage& to, const QPoint& at, const QImage& from, const QRect& area);

// The part of the widget that no visible widget stacked above it paints
// over (its own coordinates): for a control, what its painting may touch;
// for any other widget, all of it.
QRegion uncoveredRegion(const QWidget* widget);

// Lets `paint` draw `area` (widget coordinates, within the widget) into the
// store image, the widget's top left corner at `at`, and shows it. False,
// with nothing drawn, where the store cannot be painted directly.
bool paintDirectly(QWidget* widget, const QRegion& area,
                   const std::function<void(QImage& store, const QPoint& at)>& paint);

} // namespace arkivo::controls
