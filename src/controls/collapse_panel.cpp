/*
 * The caption bar's click toggles the collapsed state; setCollapsed and setOpenHeight both go
 * through layOut(), which places the bar and contents, hides the contents while collapsed, sizes
 * the panel to the bar or the open height and raises it.
 */
#include "controls/collapse_panel.h"

#include <QToolButton>

namespace arkivo::controls {

namespace {
// With the default open height of 100 the contents get 100 - 22 = 78 pixels.
constexpr int kBarHeight = 22;
}

CollapsePanel::CollapsePanel(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent), m_bar(new QToolButton(this)), m_contents(new QWidget(this)) {
    setObjectName(name);
    // Open, it lies over what is under it.
    setAutoFillBackground(true);
    m_contents->setAutoFillBackground(true);
    m_bar->setText(caption);
    m_bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_bar->setAutoRaise(false);
    connect(m_bar, &QToolButton::clicked, this, &CollapsePanel::toggle);
    layOut();
}

void CollapsePanel::setCollapsed(bool collapsed) {
    // Setting the same state returns early, so no signal is emitted.
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    layOut();
    emit collapsedChanged(collapsed);
}

void CollapsePanel::setOpenHeight(int height) {
    m_openHeight = height;
    layOut();
}

void CollapsePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_bar->setGeometry(0, 0, width(), kBarHeight);
    // Sized from the open height, not the current one, so collapsed contents keep their 78 pixels.
    m_contents->setGeometry(0, kBarHeight, width(), m_openHeight - kBarHeight);
}

void CollapsePanel::layOut() {
    m_bar->setArrowType(m_collapsed ? Qt::RightArrow : Qt::DownArrow);
    m_bar->setGeometry(0, 0, width(), kBarHeight);
    m_contents->setGeometry(0, kBarHeight, width(), m_openHeight - kBarHeight);
    m_contents->setVisible(!m_collapsed);
    resize(width(), m_collapsed ? kBarHeight : m_openHeight);
    // Raised after every layout, so the open panel covers later siblings.
    raise();
}

} // namespace arkivo::controls
