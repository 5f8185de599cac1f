// The tape calculator's keyboard and keypad: every key reaches the engine
// through FormKeyPress; the few window keys are handled first in FormKeyDown.
#include "nauhalaskukone.h"

#include "calculators/keypad_button.h"
#include "calculators/tape_controls.h"
#include "calculators/tape_view.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/services.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using namespace arkivo::calculators;
namespace platform = arkivo::platform;

QString TNauhalaskukone::displayShown() const {
    return Kuvaruutu->text();
}

// A keypad button's tag is its key code, so a click takes the same path through the engine as the
// typed character.
void TNauhalaskukone::TulostaClick(arkivo::controls::KamButton* button) {
    FormKeyPress(button->tag());
}

// The engine turns one key code into an Outcome. Its tape lines are added before the request is
// acted on, so a Print request prints a tape that already holds this key's lines. The display is
// refreshed after the switch, so a decimal count just accepted by toggleDecimalsEditor shows at
// once.
void TNauhalaskukone::FormKeyPress(int code) {
    const TapeEngine::Outcome out = m_engine.press(code);
    addTapeLines(out.lines);
    switch (out.request) {
    case TapeEngine::Request::Close:
        close();
        break;
    case TapeEngine::Request::Print:
        Paivays2Click();
        break;
    case TapeEngine::Request::DecimalsEditor:
        toggleDecimalsEditor();
        break;
    case TapeEngine::Request::None:
        break;
    }
    refreshDisplay();
    // No control keeps the keyboard: the next key comes to the window again.
    if (m_keyPreview && !m_decimalsEditorOpen && isVisible())
        setFocus(Qt::OtherFocusReason);
}

// Both memory buttons follow the one engine flag and are always enabled or disabled together.
void TNauhalaskukone::refreshDisplay() {
    Kuvaruutu->setText(m_engine.display());
    Nappi_MYhteensa->setEnabled(m_engine.memoryKeysEnabled());
    Nappi_MTyhjenna->setEnabled(m_engine.memoryKeysEnabled());
}

void TNauhalaskukone::addTapeLines(const QStringList& lines) {
    Nauha->addLines(lines);
}

// Opening fills the edit with the engine's current decimals. A second call validates and closes
// it. On bad input the error is shown and the method returns early, so the editor stays open and
// the display stays hidden. For example " 3 " is trimmed to 3 and accepted, "abc" fails toInt, and
// 15 fails the 0..14 range.
void TNauhalaskukone::toggleDecimalsEditor() {
    if (!m_decimalsEditorOpen) {
        Edit1->setText(QString::number(m_engine.decimals()));
        m_decimalsEditorOpen = true;
    } else {
        bool ok = false;
        const int n = Edit1->text().trimmed().toInt(&ok);
        if (!ok) {
            platform::dialogs().message(QStringLiteral("\"%1\" ei ole kelvollinen kokonaisluku.").arg(Edit1->text()),
                                        QStringLiteral("Arkivo-viesti"), platform::Dialogs::Icon::Error);
            return;
        }
        if (n < 0 || n > 14) {
            platform::dialogs().message(QStringLiteral("Desimaalien määrä voi olla 0 - 14."),
                                        QStringLiteral("Arkivo-viesti"), platform::Dialogs::Icon::Error);
            return;
        }
        m_engine.setDecimals(n);
        m_decimalsEditorOpen = false;
    }
    // The number display and the three editor widgets swap places, so exactly one of the two is
    // visible.
    Kuvaruutu->setVisible(!m_decimalsEditorOpen);
    Desimaaliteksti->setVisible(m_decimalsEditorOpen);
    Edit1->setVisible(m_decimalsEditorOpen);
    UpDown1->setVisible(m_decimalsEditorOpen);
    if (m_decimalsEditorOpen)
        Edit1->setFocus(Qt::OtherFocusReason);
}

void TNauhalaskukone::PaivaysClick() {
    addTapeLines(TapeEngine::dateLines(platform::clock().now()));
    if (isVisible())
        setFocus(Qt::OtherFocusReason);
}

// The header line from Label1 is written only while the tape is shown. The blank right-aligned
// line and the star line are always written.
void TNauhalaskukone::NauhanNollausClick() {
    Nauha->clear();
    if (!Nauha->isHidden())
        Nauha->addLine(TapeEngine::alignRight(Label1->text()));
    Nauha->addLines({TapeEngine::alignRight(QString()), TapeEngine::starLine()});
    if (isVisible())
        setFocus(Qt::OtherFocusReason);
}

void TNauhalaskukone::addStarLine() {
    Nauha->addLine(TapeEngine::starLine());
}

// The character code a key gives: Enter 13, Backspace 8, Esc 27, Ctrl+letter
// 1..26 (Ctrl+G is 7), others their upper-cased character. -1: not a character.
int TNauhalaskukone::keyCode(const QKeyEvent* event) {
    // Tab and Backtab give -1 so that keyPressEvent passes them on to QWidget for focus moves.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return -1;
    default:
        break;
    }
    // Ctrl+A gives 1 and Ctrl+Z gives 26. Ctrl with a non-letter gives -1 rather than its text.
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
            return event->key() - Qt::Key_A + 1;
        return -1;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return -1;
    // Upper-casing makes 'a' and 'A' the same code. Characters above 255 are refused.
    const char16_t c = text.at(0).toUpper().unicode();
    return c < 256 ? int(c) : -1;
}

// Ctrl+V the tape menu, Ctrl+L and Ctrl+K the layouts. True: handled.
bool TNauhalaskukone::FormKeyDown(QKeyEvent* event) {
    // This runs before keyCode, so Ctrl+L changes the layout instead of reaching the engine as
    // code 12. On the tape in calculator mode it also makes Ctrl+V open the tape menu.
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_V:
            popUp(PopupMenu4, 10, 10);
            return true;
        case Qt::Key_L:
            setWideLayout();
            return true;
        case Qt::Key_K:
            setNarrowLayout();
            return true;
        default:
            break;
        }
    }
    return false;
}

void TNauhalaskukone::keyPressEvent(QKeyEvent* event) {
    if (FormKeyDown(event))
        return;
    const int code = keyCode(event);
    // Keys that are not characters go to QWidget, which can pass them on to the parent.
    if (code < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    FormKeyPress(code);
}

bool TNauhalaskukone::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == Edit1) {
        // Enter in the decimals edit confirms it, as the Aseta key does.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FormKeyPress(TapeEngine::kDecimals);
            return true;
        }
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            bool ok = false;
            const int n = Edit1->text().trimmed().toInt(&ok);
            // Up and Down step the value by 1 within 0..14, so "14" plus Up stays 14. Text that is
            // not a number is reset to 2.
            Edit1->setText(QString::number(std::clamp(ok ? n + (key->key() == Qt::Key_Up ? 1 : -1) : 2, 0, 14)));
            return true;
        }
        // Other keys are not filtered, so Edit1 takes typed digits normally.
        return false;
    }
    // The tape: in calculator mode the window sees every key first.
    if (watched == Nauha && m_keyPreview) {
        if (FormKeyDown(key))
            return true;
        const int code = keyCode(key);
        // Non-character keys such as arrows stay with the tape, which keeps cursor movement.
        if (code < 0)
            return false;
        // Ctrl+C, Ctrl+X, Ctrl+Z and Ctrl+A stay the tape's editing keys.
        if ((key->modifiers() & Qt::ControlModifier) &&
            (key->key() == Qt::Key_C || key->key() == Qt::Key_X || key->key() == Qt::Key_Z || key->key() == Qt::Key_A))
            return false;
        FormKeyPress(code);
        return true;
    }
    // With m_keyPreview off (editor mode), the tape gets every key unfiltered.
    return QWidget::eventFilter(watched, event);
}

void TNauhalaskukone::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Taking focus on show lets the first typed key reach keyPressEvent.
    setFocus(Qt::OtherFocusReason);
}
