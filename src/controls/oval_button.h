#pragma once

#include <QAbstractButton>
#include <QColor>

namespace arkivo::controls {

// A round (oval) push button in its own colour `Color`, its caption in the
// font colour. Clicks and double clicks reach the window as usual.
class OvalButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ color WRITE setColor)

public:
    OvalButton(const QString& name, QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QColor m_color{0xC0, 0xC0, 0xC0};
};

} // namespace arkivo::controls
