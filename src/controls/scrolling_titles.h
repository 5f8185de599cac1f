#pragma once

#include "controls/control.h"

#include <QColor>
#include <QStringList>

class QTimer;

namespace arkivo::controls {

// A display that rolls its lines of text upward without end, each line
// centred, in the font colour on `Color`. It moves only while it shows.
class ScrollingTitles : public Control {
    Q_OBJECT
    Q_PROPERTY(QStringList Titles READ titles WRITE setTitles)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(QFont Font READ font WRITE setTitleFont)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)

public:
    ScrollingTitles(const QString& name, QWidget* parent = nullptr);

    QStringList titles() const { return m_titles; }
    void setTitles(const QStringList& titles);
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor& c);
    void setTitleFont(const QFont& f);

    // Pixels the text has moved up from its start (for tests).
    int offset() const { return m_offset; }
    // One step of the roll: a pixel every 40 ms.
    void step();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int blockHeight() const;

    QStringList m_titles;
    QColor m_color{Qt::black};
    QColor m_fontColor{Qt::green};
    int m_offset = 0;
    QTimer* m_timer;
};

} // namespace arkivo::controls
