// The calendar window's keys. The window sees every key before the focused
// control, as a key preview does: the application's key presses for any
// widget of this window pass through FormKeyDown first.

#include "calendar/calendar_page.h"
#include "calendar/diary_page.h"
#include "calendar/kalenteri.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/services.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

using namespace arkivo;
using calendar::CalendarPage;

namespace {

// True for a dialog that the calendar opened, directly or from another of its
// dialogs: a message box, a colour, font or file dialog.
bool ownedDialog(const QWidget* window, const QWidget* calendar) {
    if (window == calendar || !window->isModal())
        return false;
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w->window() == calendar)
            return true;
    return false;
}

// True for a control the user types text in: an editable line, text or spin field.
bool isTextField(const QWidget* w) {
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return !line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(w))
        return !rich->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return !spin->isReadOnly() && !spin->findChild<QLineEdit*>()->isReadOnly();
    return false;
}

// Home, End, Insert, Page Up and Page Down move the cursor or switch the
// overwrite mode of a text field; where one has the focus they belong to it,
// and the calendar's own meaning applies everywhere else.
bool isEditingKey(int key) {
    return key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Insert || key == Qt::Key_PageUp ||
           key == Qt::Key_PageDown;
}

} // namespace

bool TKalenteriAlarm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        // F1 in one of the calendar's own dialogs opens the help of the page
        // behind it; the dialogs have no help of their own.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            ownedDialog(static_cast<QWidget*>(watched)->window(), this)) {
            platform::help().show(helpKeyword(activePage()));
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        // A key press that the focused control ignores travels to its
        // parents; the window takes it once, at the first widget.
        auto* key = static_cast<QKeyEvent*>(event);
        const bool editing = isEditingKey(key->key()) && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                             isTextField(static_cast<QWidget*>(watched));
        if (!editing && (QApplication::focusWidget() == watched || watched == this || !QApplication::focusWidget()))
            if (FormKeyDown(key))
                return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TKalenteriAlarm::FormKeyDown(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (isEditingKey(key) && mods == Qt::NoModifier) {
        const QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() == this && isTextField(focus))
            return false;
    }
    if (mods == Qt::ControlModifier && keypad) {
        // Ctrl with the keypad's 4, 6, 8 and 2, whether NumLock gives digits or arrows.
        int days = 0;
        switch (key) {
        case Qt::Key_4:
        case Qt::Key_Left:
            days = -1;
            break;
        case Qt::Key_6:
        case Qt::Key_Right:
            days = 1;
            break;
        case Qt::Key_8:
        case Qt::Key_Up:
            days = -7;
            break;
        case Qt::Key_2:
        case Qt::Key_Down:
            days = 7;
            break;
        default:
            break;
        }
        if (days != 0) {
            setSelectedDate(m_date.addDays(days));
            return true;
        }
    }
    if (mods == Qt::NoModifier) {
        if (key >= Qt::Key_F2 && key <= Qt::Key_F8) {
            const Page page = Page(key - Qt::Key_F2);
            showPage(page);
            if (page == Page::Week)
                m_pages[int(page)]->refresh();
            m_pages[int(page)]->focusContent();
            refreshCaptions();
            return true;
        }
        switch (key) {
        case Qt::Key_Home:
            m_diary->TanaanClick();
            return true;
        case Qt::Key_F10:
            chooseEditorColor();
            return true;
        case Qt::Key_F11:
            chooseEditorFont();
            return true;
        default:
            break;
        }
    }
    // The rest (Ctrl+1, Ctrl+2, Ctrl+T, F9, F12, Page Up/Down, Insert, End)
    // belongs to the pages that own what the key moves.
    for (CalendarPage* page : m_pages)
        if (page->windowKey(event))
            return true;
    // Ctrl+T prints the week even where no week view takes it.
    if (mods == Qt::ControlModifier && key == Qt::Key_T) {
        m_diary->printWeek();
        return true;
    }
    return false;
}

void TKalenteriAlarm::chooseEditorColor() {
    // The colour goes to every editor even when the dialog is cancelled: the
    // week editors take the colour they are offered back.
    const QColor current = m_diary->editorColor();
    const QColor color = platform::dialogs().chooseColor(current).value_or(current);
    for (CalendarPage* page : m_pages)
        page->applyEditorColor(color);
}

void TKalenteriAlarm::chooseEditorFont() {
    const QFont current = m_diary->editorFont();
    const QFont font = platform::dialogs().chooseFont(current).value_or(current);
    for (CalendarPage* page : m_pages)
        page->applyEditorFont(font);
}
