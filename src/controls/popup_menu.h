#pragma once

#include <QColor>
#include <QMenu>

class QAction;

// A right-click menu in one of three looks:
//  - plain;
//  - with a painted left margin: a vertical gradient from a base colour to a
//    dark one (each of its red, green and blue parts divided by 4) with the
//    program's name "Arkivo" written upward in white bold Arial;
//  - raised buttons: every item drawn as a raised button, no check marks.
// In every look separators are lines and an item shows a check mark only
// while it is checked (never an empty box). Items' short cuts (MarkAction)
// are answered here: the first visible, enabled item with the key's code runs.
namespace arkivo::controls {

class PopupMenu : public QMenu {
    Q_OBJECT

public:
    PopupMenu(const QString& name, QWidget* parent);

    // Margin `width` pixels, gradient from `base`, name in Arial bold `pointSize`.
    void setPaintedMargin(int width, const QColor& base, int pointSize);
    void setRaisedButtons(bool on);
    // The margin's gradient ends: the base colour at the top, the dark one at the bottom.
    static QColor marginDark(const QColor& base);

    // The first visible, enabled item whose short-cut code is `code`, searching submenus too.
    QAction* itemForShortCut(int code) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    void paintMargin();
    void paintRaisedItems();

    int m_marginWidth = 0;
    QColor m_marginBase;
    int m_marginPointSize = 12;
    bool m_raised = false;
};

// The first visible, enabled item with `code` in these menus, in their order.
QAction* itemForShortCut(const QList<PopupMenu*>& menus, int code);

} // namespace arkivo::controls
