/*
 * Draws lines on a widget's X window with the RENDER extension, over a server-side pixmap that
 * holds the widget's pixels. ready() sets everything up lazily for the window's native id: it
 * checks for LSB-first 32-bit pixels at depth 24 and for RENDER, finds the picture formats, then
 * creates the window picture and two GCs. A failed setup sticks in m_failed, while a new window id
 * frees everything and starts again. keep() uploads painted pixels into the pixmap, restore()
 * copies them back through a clipped GC to erase lines, and drawLine() composites a quad as a
 * triangle strip. An event filter on the QWindow queues exposed() after each Expose and frees the
 * server objects before the native surface goes away.
 */
#include "platform/window_overlay.h"

#include "platform/xcb_reply.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/render.h>
#include <xcb/xcb.h>

#include <cstring>
#include <vector>

namespace arkivo::platform {

namespace {

// The header keeps the connection as void*, so each use casts it back here.
xcb_connection_t* x(void* c) {
    return static_cast<xcb_connection_t*>(c);
}

// RENDER coordinates are 16.16 fixed point: 1.5 becomes 98304.
xcb_render_fixed_t fixed(double v) {
    return xcb_render_fixed_t(std::lround(v * 65536));
}

// Pixels go to the server in requests of at most this many bytes, below the
// smallest limit an X server may set.
constexpr int kRequestBytes = 64 * 1024;

} // namespace

WindowOverlay::WindowOverlay(QWidget* widget) : QObject(widget), m_widget(widget) {}

WindowOverlay::~WindowOverlay() {
    freeAll();
}

// Once setup has failed the object stays unusable for its lifetime. An unchanged window id returns
// true at once, while an id of 0 (no native window yet) returns false without marking failure, so
// a later call can still set up.
bool WindowOverlay::ready() {
    if (m_failed)
        return false;
    const QWidget* window = m_widget->window();
    const uint32_t id = uint32_t(window->internalWinId());
    if (m_window && id == m_window)
        return true;
    freeAll();
    if (!id)
        return false;
    m_window = id;
    if (!setUp()) {
        freeAll();
        m_failed = true;
        return false;
    }
    return true;
}

bool WindowOverlay::setUp() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    m_connection = c;
    const xcb_setup_t* setup = xcb_get_setup(c);
    // keep() copies QImage scanlines byte for byte, so the server must take little-endian 4-byte
    // pixels.
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    bool fourBytes = false;
    // The last depth-24 pixmap format listed decides the question.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24)
            fourBytes = f.data->bits_per_pixel == 32;
    const xcb_query_extension_reply_t* render = xcb_get_extension_data(c, &xcb_render_id);
    if (!fourBytes || !render || !render->present)
        return false;
    const XcbReply geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, m_window), nullptr));
    const XcbReply attributes(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, m_window), nullptr));
    const XcbReply formats(xcb_render_query_pict_formats_reply(c, xcb_render_query_pict_formats(c), nullptr));
    if (!geometry || !attributes || !formats || geometry->depth != 24)
        return false;
    // m_format becomes the RENDER format of the window's own visual, so the picture composites in
    // the window's pixel layout.
    for (auto s = xcb_render_query_pict_formats_screens_iterator(formats.p); s.rem; xcb_render_pictscreen_next(&s))
        for (auto d = xcb_render_pictscreen_depths_iterator(s.data); d.rem; xcb_render_pictdepth_next(&d))
            for (auto v = xcb_render_pictdepth_visuals_iterator(d.data); v.rem; xcb_render_pictvisual_next(&v))
                if (v.data->visual == attributes->visual)
                    m_format = v.data->format;
    // An alpha-only 8-bit direct format, passed to tri_strip so the line's edges are antialiased.
    for (auto f = xcb_render_query_pict_formats_formats_iterator(formats.p); f.rem; xcb_render_pictforminfo_next(&f))
        if (f.data->type == XCB_RENDER_PICT_TYPE_DIRECT && f.data->depth == 8 && f.data->direct.alpha_mask == 0xff &&
            !f.data->direct.red_mask && !f.data->direct.green_mask && !f.data->direct.blue_mask)
            m_maskFormat = f.data->id;
    if (!m_format || !m_maskFormat)
        return false;
    m_picture = xcb_generate_id(c);
    xcb_render_create_picture(c, m_picture, m_window, m_format, 0, nullptr);
    // No exposure events for copies: the copy's source is always whole.
    const uint32_t noExposures = 0;
    m_gc = xcb_generate_id(c);
    xcb_create_gc(c, m_gc, m_window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    m_putGc = xcb_generate_id(c);
    xcb_create_gc(c, m_putGc, m_window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    // When the window has no QWindow handle, nothing watches for exposes or surface destruction.
    if (QWindow* handle = m_widget->window()->windowHandle()) {
        m_watched = handle;
        handle->installEventFilter(this);
    }
    return true;
}

bool WindowOverlay::holds(const QRect& area) const {
    // After a resize this is false until keep() fills a copy of the new size, and an area only
    // partly kept is also false.
    return m_copy && m_copySize == m_widget->size() && (QRegion(area) - m_kept).isEmpty();
}

void WindowOverlay::keep(const QImage& store, const QPoint& at, const QRegion& area) {
    if (!ready())
        return;
    xcb_connection_t* c = x(m_connection);
    // A size change frees the copy and clears m_kept; the new pixmap's pixels are undefined until
    // kept.
    if (m_copy && m_copySize != m_widget->size())
        freeCopy();
    if (!m_copy) {
        m_copySize = m_widget->size();
        m_copy = xcb_generate_id(c);
        xcb_create_pixmap(c, 24, m_copy, m_window, uint16_t(m_copySize.width()), uint16_t(m_copySize.height()));
    }
    // Clipping to the store's rectangle, shifted into widget coordinates, keeps the scanline reads
    // below inside the image.
    const QRegion inside = area & QRect(QPoint(0, 0), m_copySize) & store.rect().translated(-at);
    std::vector<uint8_t> rows;
    for (const QRect& r : inside) {
        const int rowBytes = r.width() * 4;
        // Example: a 300-pixel row is 1200 bytes, so 65536 / 1200 = 54 rows (64800 bytes) go in
        // one request; a row over 16384 pixels still goes one row per request.
        const int perRequest = std::max(1, kRequestBytes / rowBytes);
        for (int y = r.top(); y <= r.bottom(); y += perRequest) {
            const int count = std::min(perRequest, r.bottom() + 1 - y);
            rows.resize(size_t(rowBytes) * count);
            for (int i = 0; i < count; ++i)
                std::memcpy(rows.data() + size_t(i) * rowBytes,
                            store.constScanLine(y + i + at.y()) + (r.left() + at.x()) * 4, size_t(rowBytes));
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_copy, m_putGc, uint16_t(r.width()), uint16_t(count),
                          int16_t(r.left()), int16_t(y), 0, 24, uint32_t(rows.size()), rows.data());
        }
    }
    // Only the parts actually uploaded join m_kept, which holds() then tests against.
    m_kept += inside;
}

void WindowOverlay::restore(const QList<QRect>& boxes) {
    if (!m_copy || boxes.isEmpty() || !ready())
        return;
    xcb_connection_t* c = x(m_connection);
    // The copy is in widget coordinates and the window in window coordinates; `at` is the widget's
    // offset between them.
    const QPoint at = m_widget->mapTo(m_widget->window(), QPoint(0, 0));
    std::vector<xcb_rectangle_t> clip;
    clip.reserve(size_t(boxes.size()));
    QRect bounds;
    for (const QRect& b : boxes) {
        // Boxes are cut to the copy's size and empty ones dropped; `bounds` collects their union
        // for a single copy.
        const QRect r = b & QRect(QPoint(0, 0), m_copySize);
        if (r.isEmpty())
            continue;
        clip.push_back({int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height())});
        bounds |= r;
    }
    if (clip.empty())
        return;
    // The clip origin at `at` places widget-coordinate boxes at their window positions, so copying
    // the one bounding rectangle changes only pixels inside the boxes.
    xcb_set_clip_rectangles(c, XCB_CLIP_ORDERING_UNSORTED, m_gc, int16_t(at.x()), int16_t(at.y()),
                            uint32_t(clip.size()), clip.data());
    xcb_copy_area(c, m_copy, m_window, m_gc, int16_t(bounds.x()), int16_t(bounds.y()), int16_t(bounds.x() + at.x()),
                  int16_t(bounds.y() + at.y()), uint16_t(bounds.width()), uint16_t(bounds.height()));
}

void WindowOverlay::drawLine(const QPointF& from, const QPointF& to, double width, const QColor& color) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length <= 0 || !ready())
        return;
    xcb_connection_t* c = x(m_connection);
    // The solid-fill picture is recreated only when the colour changes and is reused otherwise.
    if (!m_fill || m_fillColor != color) {
        if (m_fill)
            xcb_render_free_picture(c, m_fill);
        const QRgba64 rgba = color.rgba64();
        m_fill = xcb_generate_id(c);
        // RENDER colours take 16 bits per channel, which QRgba64 gives directly.
        xcb_render_create_solid_fill(c, m_fill, {rgba.red(), rgba.green(), rgba.blue(), rgba.alpha()});
        m_fillColor = color;
    }
    const QPointF at = m_widget->mapTo(m_widget->window(), QPoint(0, 0));
    // `side` is the line's unit normal times half the width. Example: (0,0) to (10,0), width 2
    // gives d=(10,0) and side=(0,1), so the corners (0,1), (0,-1), (10,1), (10,-1) form two
    // triangles covering a 10×2 rectangle.
    const QPointF side = QPointF(-d.y(), d.x()) * (width / 2 / length);
    const QPointF corners[] = {from + side + at, from - side + at, to + side + at, to - side + at};
    xcb_render_pointfix_t points[4];
    for (int i = 0; i < 4; ++i)
        points[i] = {fixed(corners[i].x()), fixed(corners[i].y())};
    // OVER blends the fill with what is there; the alpha mask format gives the edges partial
    // coverage.
    xcb_render_tri_strip(c, XCB_RENDER_PICT_OP_OVER, m_fill, m_picture, m_maskFormat, 0, 0, 4, points);
}

void WindowOverlay::flush() {
    // Requests stay buffered on the connection until this; nothing is sent before setup has found
    // a connection.
    if (m_connection)
        xcb_flush(x(m_connection));
}

void WindowOverlay::release() {
    // Only the pixmap goes; the GCs and pictures stay for the next keep().
    freeCopy();
}

void WindowOverlay::freeCopy() {
    // Without the application object no request is made; the id is dropped either way.
    if (m_copy && qGuiApp)
        xcb_free_pixmap(x(m_connection), m_copy);
    m_copy = 0;
    m_copySize = QSize();
    m_kept = QRegion();
}

void WindowOverlay::freeAll() {
    freeCopy();
    // m_connection itself is never cleared, so flush() still works after a free.
    if (m_connection && qGuiApp) {
        xcb_connection_t* c = x(m_connection);
        if (m_fill)
            xcb_render_free_picture(c, m_fill);
        if (m_picture)
            xcb_render_free_picture(c, m_picture);
        if (m_gc)
            xcb_free_gc(c, m_gc);
        if (m_putGc)
            xcb_free_gc(c, m_putGc);
    }
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = nullptr;
    // With the ids cleared, the next ready() sees m_window as 0 and sets up again.
    m_fill = m_picture = m_gc = m_putGc = m_format = m_maskFormat = 0;
    m_window = 0;
    m_fillColor = QColor();
}

bool WindowOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watched) {
        // Queued so that exposed() runs after Qt has put its backing store on the window, not
        // before.
        if (event->type() == QEvent::Expose)
            // The window shows its backing store after this event: the lines
            // go back on once it has.
            QMetaObject::invokeMethod(this, &WindowOverlay::exposed, Qt::QueuedConnection);
        else if (event->type() == QEvent::PlatformSurface &&
                 static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                     QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            freeAll();
    }
    // Always false, so the window still gets every event.
    return false;
}

} // namespace arkivo::platform
