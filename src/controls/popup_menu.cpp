/*
 * Paints the right-click menu in its plain, margin or raised-button look and answers item short
 * cuts from key presses. keyPressEvent turns the key into a short-cut code and searches this menu
 * and its PopupMenu submenus in item order. On a match it closes the menu and triggers that item;
 * any other key goes to QMenu. initStyleOption decides how each item's check is shown, and
 * paintEvent draws the items first and then the margin over them.
 */
#include "controls/popup_menu.h"

#include "controls/mark_action.h"
#include "controls/short_cut.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <qdrawutil.h>

namespace arkivo::controls {

PopupMenu::PopupMenu(const QString& name, QWidget* parent) : QMenu(parent) {
    setObjectName(name);
}

void PopupMenu::setPaintedMargin(int width, const QColor& base, int pointSize) {
    m_marginWidth = width;
    m_marginBase = base;
    m_marginPointSize = pointSize;
    const QMargins m = contentsMargins();
    // Only the left contents margin is widened, so the items start to the right of the painted
    // strip.
    setContentsMargins(width, m.top(), m.right(), m.bottom());
}

void PopupMenu::setRaisedButtons(bool on) {
    m_raised = on;
    update();
}

QColor PopupMenu::marginDark(const QColor& base) {
    // Integer division by 4 per channel. For example, base (200, 100, 40) gives (50, 25, 10).
    return QColor(base.red() / 4, base.green() / 4, base.blue() / 4);
}

QAction* PopupMenu::itemForShortCut(int code) const {
    // Code 0 means no short cut, so it never matches.
    if (!code)
        return nullptr;
    for (QAction* action : actions()) {
        // Hidden or disabled items are skipped, and so is a disabled submenu with everything in
        // it.
        if (!action->isVisible() || !action->isEnabled())
            continue;
        // A submenu is searched before the item holding it is checked. Only PopupMenu submenus and
        // MarkAction items take part.
        if (auto* menu = qobject_cast<PopupMenu*>(action->menu()))
            if (QAction* inner = menu->itemForShortCut(code))
                return inner;
        if (auto* item = qobject_cast<MarkAction*>(action); item && item->shortCut() == code)
            return item;
    }
    return nullptr;
}

QAction* itemForShortCut(const QList<PopupMenu*>& menus, int code) {
    for (PopupMenu* menu : menus)
        if (QAction* item = menu ? menu->itemForShortCut(code) : nullptr)
            return item;
    return nullptr;
}

void PopupMenu::keyPressEvent(QKeyEvent* event) {
    if (QAction* item = itemForShortCut(shortCutCode(*event))) {
        // The menu is closed first, and only then does the item run.
        close();
        item->trigger();
        return;
    }
    QMenu::keyPressEvent(event);
}

void PopupMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    // A check mark shows only on a checked item; an unchecked one shows no empty box.
    if (m_raised || (option->checkType != QStyleOptionMenuItem::NotCheckable && !option->checked))
        option->checkType = QStyleOptionMenuItem::NotCheckable;
    // In the raised look no space is kept for a check column.
    if (m_raised)
        option->menuHasCheckableItems = false;
}

void PopupMenu::paintEvent(QPaintEvent* event) {
    if (m_raised)
        paintRaisedItems();
    else
        QMenu::paintEvent(event);
    if (m_marginWidth > 0)
        paintMargin();
}

void PopupMenu::paintMargin() {
    const int frame = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    // The strip lies inside the menu frame and reaches from the frame to the margin width.
    const QRect margin(frame, frame, m_marginWidth - frame, height() - 2 * frame);
    QPainter p(this);
    p.setClipRect(margin);
    QLinearGradient gradient(margin.topLeft(), margin.bottomLeft());
    gradient.setColorAt(0, m_marginBase);
    gradient.setColorAt(1, marginDark(m_marginBase));
    p.fillRect(margin, gradient);

    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSize(m_marginPointSize);
    p.setFont(font);
    p.setPen(Qt::white);
    // The text runs upward from the margin's bottom - 5, its cell to the right of the left edge.
    p.translate(margin.left(), margin.bottom() - 5);
    p.rotate(-90);
    // Using the ascent as y puts the baseline one ascent from the rotated origin, so the glyphs
    // fall inside the strip.
    p.drawText(0, QFontMetrics(font).ascent(), QStringLiteral("Arkivo"));
}

void PopupMenu::paintRaisedItems() {
    QPainter p(this);
    // In this look the whole background is painted here instead of by QMenu.
    p.fillRect(rect(), palette().button());
    for (QAction* action : actions()) {
        if (!action->isVisible())
            continue;
        const QRect r = actionGeometry(action);
        if (action->isSeparator()) {
            // A separator is drawn as a sunken line across the middle of its row, 2 pixels in from
            // each side.
            qDrawShadeLine(&p, r.left() + 2, r.center().y(), r.right() - 2, r.center().y(), palette(), true);
            continue;
        }
        // The active item is drawn as a pressed button, and its text is shifted one pixel down and
        // right.
        const bool down = action == activeAction();
        qDrawWinButton(&p, r, palette(), down);
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        // The text is split at the tab that MarkAction inserts: the caption goes left with its
        // mnemonic, and the short-cut keys go right.
        const QString caption = option.text.section(u'\t', 0, 0);
        const QString keys = option.text.section(u'\t', 1);
        const QRect text = r.adjusted(8, 0, -8, 0).translated(down ? 1 : 0, down ? 1 : 0);
        p.setPen(action->isEnabled() ? palette().color(QPalette::ButtonText)
                                     : palette().color(QPalette::Disabled, QPalette::ButtonText));
        style()->drawItemText(&p, text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                              action->isEnabled(), caption);
        if (!keys.isEmpty())
            style()->drawItemText(&p, text, Qt::AlignRight | Qt::AlignVCenter, palette(), action->isEnabled(), keys);
    }
}

} // namespace arkivo::controls
