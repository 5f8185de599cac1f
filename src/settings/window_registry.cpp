/*
 * Keeps one window per LongLived value, made on demand by the maker setWindowMaker installed.
 * longLived calls the maker only while no window is held, and appends each made window to
 * madeOrder. Windows are held through QPointer, so a destroyed window reads as null and the next
 * longLived call makes a new one.
 */
#include "settings/window_registry.h"

#include <QPointer>

#include <array>

namespace arkivo::settings {

namespace {

struct Entry {
    std::function<QWidget*()> make;
    // Nulls itself when the widget is destroyed, which lets longLived make the window again.
    QPointer<QWidget> window;
    // Set only during make(), so a re-entrant call for the same window returns the still-null
    // window.
    bool making = false;
};

std::array<Entry, kLongLivedCount>& entries() {
    static std::array<Entry, kLongLivedCount> held;
    return held;
}

QList<QPointer<QWidget>>& madeOrder() {
    static QList<QPointer<QWidget>> held;
    return held;
}

} // namespace

void setWindowMaker(LongLived which, std::function<QWidget*()> make) {
    entries()[int(which)].make = std::move(make);
}

QWidget* longLived(LongLived which) {
    Entry& e = entries()[int(which)];
    // A window whose construction asks for itself gets nothing rather than a second copy.
    if (e.window || !e.make || e.making)
        return e.window;
    e.making = true;
    e.window = e.make();
    e.making = false;
    if (e.window)
        madeOrder() << e.window;
    return e.window;
}

QWidget* madeLongLived(LongLived which) {
    return entries()[int(which)].window;
}

QList<QWidget*> madeLongLivedWindows() {
    QList<QWidget*> out;
    // Destroyed windows leave null pointers in madeOrder; they are skipped here, not removed.
    for (const QPointer<QWidget>& w : madeOrder())
        if (w)
            out << w;
    return out;
}

void clearLongLived() {
    for (Entry& e : entries())
        e = Entry();
    madeOrder().clear();
}

} // namespace arkivo::settings
