#pragma once

#include <QWidget>

class QToolButton;

namespace arkivo::controls {

// A panel with a caption bar that opens and closes its contents; the caption
// bar stays. `Collapsed` is stored.
class CollapsePanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Collapsed READ isCollapsed WRITE setCollapsed NOTIFY collapsedChanged)

public:
    CollapsePanel(const QString& name, const QString& caption, QWidget* parent = nullptr);

    // The widget shown while the panel is open.
    QWidget* contents() const { return m_contents; }
    bool isCollapsed() const { return m_collapsed; }
    void setCollapsed(bool collapsed);
    void toggle() { setCollapsed(!m_collapsed); }
    // The height while open; closed it is the caption bar's.
    void setOpenHeight(int height);

signals:
    void collapsedChanged(bool collapsed);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    QToolButton* m_bar;
    QWidget* m_contents;
    bool m_collapsed = false;
    int m_openHeight = 100;
};

} // namespace arkivo::controls
