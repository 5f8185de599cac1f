// Keys and the drag by the mouse handle.

#include "app/control_panel.h"

#include "app/drag_outline.h"
#include "app/panel_layout.h"
#include "controls/bevel_panel.h"
#include "controls/popup_menu.h"
#include "controls/shadow_label.h"
#include "controls/short_cut.h"
#include "controls/speed_button.h"
#include "controls/state_controls.h"
#include "sound/nuotit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

using namespace arkivo;

// Used after a keyboard move: app::keyMove moves only the window, so the handle is reset and put
// back at the current layout's handle x.
void TForm1::panelMoved() {
    resetHandle();
    Panel1->setLeft(app::layout(currentLayout()).handle);
}

// Only A–Z, Ä and Ö count. Qt's key codes for these equal their upper-case Latin-1 code points, so
// QChar(key) is the upper-case letter. The first button in findChildren order whose accelerator
// matches is clicked.
bool TForm1::handleAltKey(QKeyEvent* event) {
    const int key = event->key();
    const bool letter =
        (key >= Qt::Key_A && key <= Qt::Key_Z) || key == Qt::Key_Adiaeresis || key == Qt::Key_Odiaeresis;
    if (!letter)
        return false;
    const QChar ch(key);
    // Hidden buttons still answer their Alt key; Alt+C and Alt+D answer either way.
    for (controls::SpeedButton* b : findChildren<controls::SpeedButton*>()) {
        if (b->accelerator() == ch) {
            b->click();
            return true;
        }
    }
    return false;
}

// The checks run in a fixed order and the first match wins: F1 alone, Delete, moves, Ctrl keys,
// Alt letters, volume characters, menu short cuts. For example, Ctrl+A runs showSettings and never
// reaches the Alt buttons.
void TForm1::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    const int key = event->key();

    // Shift+F1 and the like are the menus' short cuts.
    if (key == Qt::Key_F1 && !(mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        showHelp();
        return;
    }
    if (key == Qt::Key_Delete) {
        checkClockNow();
        return;
    }
    const bool keypad = mods & Qt::KeypadModifier;
    if (!(mods & Qt::ControlModifier)) {
        // Keypad keys move the bar even with Shift held; other keys move it only without Shift,
        // which leaves Shift+arrow to the menu short cuts below.
        if (auto to = app::keyMove(key, keypad, pos()); to && (keypad || !(mods & Qt::ShiftModifier))) {
            move(*to);
            panelMoved();
            return;
        }
    }
    if (mods & Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_E:
            openEuro();
            return;
        case Qt::Key_P:
            openFuel();
            return;
        case Qt::Key_H:
            showAlarmClock();
            return;
        case Qt::Key_1:
            showNote1();
            return;
        case Qt::Key_2:
            showNote2();
            return;
        case Qt::Key_V:
            openBackup();
            return;
        case Qt::Key_T:
            openTetris();
            return;
        case Qt::Key_A:
            showSettings();
            return;
        default:
            break;
        }
    }
    if ((mods & Qt::AltModifier) && handleAltKey(event))
        return;
    if (!event->text().isEmpty() && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        // app::volumeKey takes the typed character and the current position and returns a new
        // position, or nothing if the character is not a volume key.
        if (auto position = app::volumeKey(event->text().front(), TrackBar1->value())) {
            TrackBar1->setValue(*position);
            return;
        }
    }
    // The menus' short cuts work with the menus closed; the panel menu is asked first,
    // so Shift+F8 is its first item with the key, the Internet settings.
    if (QAction* item = controls::itemForShortCut({RxPopupMenu2, RxPopupMenu1, RxPopupMenu3, RxPopupMenu4},
                                                  controls::shortCutCode(*event))) {
        item->trigger();
        return;
    }
    QWidget::keyPressEvent(event);
}

// A right click anywhere else on the panel opens RxPopupMenu2.
void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    showPanelMenu(RxPopupMenu2, event->globalPos());
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ProLabelLaskurit && event->type() == QEvent::ContextMenu) {
        showPanelMenu(RxPopupMenu4, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (watched != Panel1)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    // Only a left press starts a drag and is consumed; other buttons pass through, so a right
    // click still arrives as a ContextMenu event.
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton)
            handlePress(e->globalPosition().toPoint());
        return e->button() == Qt::LeftButton;
    }
    case QEvent::MouseMove:
        handleMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        handleRelease(e->globalPosition().toPoint(), e->button());
        // Every release goes to handleRelease, but only a left release is consumed.
        return e->button() == Qt::LeftButton;
    }
    case QEvent::ContextMenu:
        // The handle's right click opens the program menu.
        setHandleGrey();
        showPanelMenu(RxPopupMenu1, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// The points are screen points: the help animation may move the handle under
// the mouse during a drag, and the bar must move by the mouse's way only.
void TForm1::handlePress(const QPoint& at) {
    setHandleNavy();
    m_pressPoint = at;
    m_currentPoint = at;
    m_dragging = true;
    drawOutline(frameGeometry());
}

// Example: press at (100,50), then move to (130,45): the outline is the frame translated by
// (30,-5).
void TForm1::handleMove(const QPoint& at) {
    if (!m_dragging)
        return;
    m_currentPoint = at;
    drawOutline(frameGeometry().translated(m_currentPoint - m_pressPoint));
}

void TForm1::handleRelease(const QPoint& at, Qt::MouseButton button) {
    if (button == Qt::LeftButton && m_dragging) {
        eraseOutline();
        // The window moves by the same offset the outline showed (release point minus press
        // point). Moving pos() by it equals moving frameGeometry() by it.
        move(pos() + (at - m_pressPoint));
        m_dragging = false;
        resetHandle();
        sound::PlayNotationReported(sound::NamedTune(QStringLiteral("Hiiri")));
    }
    // Runs on every release, including non-left ones, putting the handle back at the layout's
    // handle x.
    Panel1->setLeft(app::layout(currentLayout()).handle);
}

// The outline band is created on the first press of a drag, and m_outline keeps the rectangle that
// dragOutline() reports.
void TForm1::drawOutline(const QRect& rect) {
    if (!m_outlineBand)
        m_outlineBand = new DragOutline;
    m_outline = rect;
    m_outlineBand->showAt(rect);
}

// The band is deleted after each drag, so the next press creates a new one; clearing m_outline
// makes dragOutline() return an empty rectangle.
void TForm1::eraseOutline() {
    if (m_outlineBand) {
        m_outlineBand->hide();
        delete m_outlineBand;
        m_outlineBand = nullptr;
    }
    m_outline = QRect();
}
