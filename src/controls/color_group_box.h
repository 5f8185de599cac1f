#pragma once

#include <QColor>
#include <QGroupBox>

namespace arkivo::controls {

// A group box whose title has a colour of its own (`FontColor`). With a face
// colour (`Color`) the box is filled with it, framed a shade lighter and
// titled in bold; without one it keeps the window's face behind a silver
// frame. A click on the frame, or the title's Alt accelerator, emits
// frameClicked() (Qt's own accelerator would go to the child focused last,
// even a hidden one).
class ColorGroupBox : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QFont Font READ font WRITE setFont)

public:
    ColorGroupBox(const QString& name, const QString& title, const QColor& titleColor, QWidget* parent,
                  const QColor& face = {});
    QColor color() const { return m_face; }
    void setColor(const QColor& face);
    QColor fontColor() const { return m_titleColor; }
    void setFontColor(const QColor& color);

signals:
    void frameClicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void restyle();
    QColor m_titleColor;
    QColor m_face;
};

} // namespace arkivo::controls
