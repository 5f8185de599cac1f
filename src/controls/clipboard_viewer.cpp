/*
 * Keeps the clipboard's picture, or failing that its text, and paints it: the constructor ties the
 * clipboard's change signal to refresh(), which reads the new contents and schedules a repaint,
 * and paintEvent draws whichever one refresh() kept.
 */
#include "controls/clipboard_viewer.h"

#include "controls/widget_colors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

namespace arkivo::controls {

ClipboardViewer::ClipboardViewer(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    controls::setColors(this, {{QPalette::Window, Qt::white}}, controls::Fill::Background);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ClipboardViewer::refresh);
    refresh();
}

void ClipboardViewer::refresh() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    m_image = data && data->hasImage() ? qvariant_cast<QImage>(data->imageData()) : QImage();
    // Text is kept only when no picture is; without mime data both stay empty.
    m_text = data && m_image.isNull() ? data->text() : QString();
    update();
}

void ClipboardViewer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_image.isNull()) {
        // Drawn unscaled from the top-left corner; a larger picture is clipped.
        p.drawImage(QPoint(0, 0), m_image);
        return;
    }
    p.setPen(Qt::black);
    p.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
}

} // namespace arkivo::controls
