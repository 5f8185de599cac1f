// The locker window's event handlers.
#include "locker/lukitsin.h"

#include "controls/analog_clock.h"
#include "controls/image_box.h"
#include "controls/scrolling_titles.h"
#include "controls/shadow_label.h"
#include "controls/state_controls.h"
#include "controls/timer.h"
#include "controls/widget_colors.h"
#include "locker/break_in_log.h"
#include "locker/telefon.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/services.h"
#include "settings/panel_link.h"
#include "sound/nuotit.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

using namespace arkivo;

// Each password action is connected both to its button and to Return in its field, so pressing
// Enter in the field does the same as the click. The note's buttons are found by object name; if a
// name no longer matched, findChild would return null and that connect would fail.
void TLukitsin::connectHandlers() {
    connect(LukitseNappi, &QPushButton::clicked, this, &TLukitsin::LukitseNappiClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &TLukitsin::LukitseNappiClick);
    connect(SalaSanaNappi, &QPushButton::clicked, this, &TLukitsin::SalaSanaNappiClick);
    connect(Edit2, &QLineEdit::returnPressed, this, &TLukitsin::SalaSanaNappiClick);
    connect(AsetusSalasana, &QPushButton::clicked, this, &TLukitsin::AsetusSalasanaClick);
    connect(Edit5, &QLineEdit::returnPressed, this, &TLukitsin::AsetusSalasanaClick);
    connect(KatkaisuSalasana, &QPushButton::clicked, this, &TLukitsin::KatkaisuSalasanaClick);
    connect(Edit3, &QLineEdit::returnPressed, this, &TLukitsin::KatkaisuSalasanaClick);
    // The close button only asks the window to close; closeEvent decides whether it does.
    connect(SuljeNappi, &QPushButton::clicked, this, &QWidget::close);
    connect(OhjeNappi, &QPushButton::clicked, this, [] { platform::help().show(QStringLiteral("Näytönlukitsija")); });
    connect(AVLabel2, &controls::ShadowLabel::clicked, this, &TLukitsin::AVLabel2Click);
    // A left click on ProLabel1 asks the engine to show the phone box; a right click on it is
    // taken by eventFilter for the settings menu.
    connect(ProLabel1, &controls::ShadowLabel::clicked, this, [this] { m_engine.showPhoneBox(); });
    connect(ProLabelAsetussivu, &controls::ShadowLabel::clicked, this, &TLukitsin::openLog);
    connect(PiilotaNappi, &QPushButton::clicked, this, [this] { m_engine.hidePhoneBox(); });
    connect(Edit1, &QLineEdit::textChanged, this, &TLukitsin::Edit1Change);
    connect(Edit4, &QLineEdit::textChanged, this, &TLukitsin::Edit4Change);
    connect(Timer1, &QTimer::timeout, this, &TLukitsin::Timer1Timer);
    connect(TyhjennaNappi, &QPushButton::clicked, this, &TLukitsin::TyhjennaClick);
    connect(PrinttaaNappi, &QPushButton::clicked, this, &TLukitsin::PrinttaaClick);
    connect(LokiSuljeNappi, &QPushButton::clicked, this, &TLukitsin::closeLog);

    // The message note.
    connect(Memo2, &QTextEdit::textChanged, this, &TLukitsin::Memo2Change);
    // The colour dialog starts from the scroller's current colour. On cancel nothing changes;
    // otherwise the editor's background and the scroller get the same colour.
    connect(findChild<QPushButton*>(QStringLiteral("VariNappi")), &QPushButton::clicked, this, [this] {
        if (const std::optional<QColor> c = platform::dialogs().chooseColor(Titler1->color())) {
            controls::setColors(Memo2, {{QPalette::Base, *c}, {QPalette::Window, *c}});
            Titler1->setColor(*c);
        }
    });
    // The chosen font goes to both the editor and the scroller; a cancelled dialog leaves both as
    // they are.
    connect(findChild<QPushButton*>(QStringLiteral("FonttiNappi")), &QPushButton::clicked, this, [this] {
        if (const std::optional<QFont> f = platform::dialogs().chooseFont(Memo2->font())) {
            Memo2->setFont(*f);
            Titler1->setTitleFont(*f);
        }
    });
    connect(findChild<QPushButton*>(QStringLiteral("ViestiOhjeNappi")), &QPushButton::clicked, this,
            [] { platform::help().show(QStringLiteral("ViestiLappu")); });
    // Clearing fires textChanged, so Memo2Change then gives Titler1 a single empty title, because
    // splitting an empty string yields one empty part.
    connect(findChild<QPushButton*>(QStringLiteral("ViestiTyhjennaNappi")), &QPushButton::clicked, Memo2,
            &QTextEdit::clear);
    connect(findChild<QPushButton*>(QStringLiteral("ViestiSuljeNappi")), &QPushButton::clicked, this,
            [this] { m_engine.hideNoteEditor(); });
    // placeParts runs after the visibility change, so the layout takes the shown or hidden message
    // panel into account.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        PanelViestiLappu->setVisible(on);
        placeParts();
    });
}

// The lock does not read Edit1 here; Edit1Change has already passed each edit of it to the engine.
void TLukitsin::LukitseNappiClick() {
    m_engine.lock();
}

// The engine alone judges the typed password; the field is not cleared here.
void TLukitsin::SalaSanaNappiClick() {
    m_engine.unlockPassword(Edit2->text());
}

void TLukitsin::AsetusSalasanaClick() {
    m_engine.settingsPassword(Edit5->text());
}

void TLukitsin::KatkaisuSalasanaClick() {
    m_engine.silencePassword(Edit3->text());
}

// When locked, the unlock field is cleared before the engine reacts to the click and focused after
// it. Unlocked, the click only goes to the engine.
void TLukitsin::RxClock1Click() {
    if (m_engine.locked()) {
        Edit2->clear();
        m_engine.clockClicked();
        Edit2->setFocus();
    } else {
        m_engine.clockClicked();
    }
}

// Same pattern for the settings password field: clear, tell the engine, focus.
void TLukitsin::AVLabel2Click() {
    Edit5->clear();
    m_engine.avLabelClicked();
    Edit5->setFocus();
}

// Same pattern for the alarm-silencing field, reached from either hand icon.
void TLukitsin::HandClick() {
    Edit3->clear();
    m_engine.handClicked();
    Edit3->setFocus();
}

// Runs on each Timer1 timeout.
void TLukitsin::Timer1Timer() {
    // The alarm's own tune always plays; a failing tone route stays silent.
    (void)sound::PlayNotation(QStringLiteral("O7MLB1"));
}

// Each edit of the field replaces the engine's lock password. The panel's no-password mark is
// cleared only when a panel link exists.
void TLukitsin::Edit1Change() {
    m_engine.setPassword(Edit1->text());
    if (PanelLink* panel = panelLink())
        panel->setMarkChecked(PanelMark::NoPassword, false);
}

// The number to dial follows each edit of the phone field.
void TLukitsin::Edit4Change() {
    Puh->setTelNumber(Edit4->text());
}

// One scrolling title per line of the note, blank lines included.
void TLukitsin::Memo2Change() {
    Titler1->setTitles(Memo2->toPlainText().split(QLatin1Char('\n')));
}

// The whole log text replaces the view, and the cursor moves to the end so the newest line is
// visible even in the 25 px closed height.
void TLukitsin::addLogLine() {
    m_log->addLine();
    Memo1->setPlainText(m_log->text());
    Memo1->moveCursor(QTextCursor::End);
}

// The log grows to 291 px before the engine is told, and its three buttons are shown explicitly.
void TLukitsin::openLog() {
    Memo1->resize(Memo1->width(), 291);
    m_engine.openLog();
    for (QWidget* b : {TyhjennaNappi, PrinttaaNappi, LokiSuljeNappi})
        b->show();
}

void TLukitsin::closeLog() {
    Memo1->resize(Memo1->width(), 25);
    m_engine.closeLog();
}

// Both the view and the stored log are emptied.
void TLukitsin::TyhjennaClick() {
    Memo1->clear();
    m_log->clear();
}

// A cancelled print dialog prints nothing. The font is rebuilt for the printer device so its size
// follows the printer's resolution.
void TLukitsin::PrinttaaClick() {
    QPrinter printer;
    if (!platform::dialogs().print(printer))
        return;
    QPainter p;
    if (!p.begin(&printer)) {
        platform::dialogs().error(QStringLiteral("Tulostus epäonnistui."));
        return;
    }
    p.setFont(QFont(Memo1->font(), p.device()));
    const int line = p.fontMetrics().lineSpacing();
    const QRect page = p.viewport();
    int y = 0;
    for (const QString& text : Memo1->toPlainText().split(QLatin1Char('\n'))) {
        // A new page starts when the next line would pass the bottom. With a page 1000 px high and
        // a 50 px line spacing, the line at y 950 still fits (950 + 50 = 1000) and the next one
        // goes to a new page.
        if (y + line > page.height()) {
            printer.newPage();
            y = 0;
        }
        // drawText takes a baseline, so the ascent is added to put the top of the text at y.
        p.drawText(0, y + p.fontMetrics().ascent(), text);
        y += line;
    }
    p.end();
}

// popup does not block, and the given point is in global screen coordinates.
void TLukitsin::showMenu(QMenu* menu, const QPoint& at) {
    menu->popup(at);
}

bool TLukitsin::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Quit && watched == qApp && m_engine.locked() && isVisible()) {
        // The session ends (a signal, the session manager's quit): the
        // program must end too. The locked window refuses every close, which
        // would cancel the quit, so the event loop is left at once instead;
        // the screen stays covered and grabbed until the process is gone,
        // and what is stored is written on the way out.
        QCoreApplication::exit(0);
        return true;
    }
    // The window's key preview: Ctrl and Alt wherever its focus is.
    if (type == QEvent::KeyPress && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this &&
        (watched == QApplication::focusWidget() || (!QApplication::focusWidget() && watched == this))) {
        // Only a press on the focus widget (or on the window itself when nothing has focus) is
        // counted, so one press is not counted again as it passes through parent widgets.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Holding Ctrl or Alt counts once, because auto-repeated presses are ignored.
        if (key->isAutoRepeat())
            return false;
        if (key->key() == Qt::Key_Control || key->key() == Qt::Key_Alt) {
            m_engine.ctrlOrAltPressed();
            // Ctrl and Alt are consumed; every other key goes on to its widget.
            return true;
        }
        return false;
    }
    // An Enter event has no mouse data, so for it both left and right below are false.
    if (type != QEvent::MouseButtonPress && type != QEvent::Enter)
        return false;
    // The event is cast only for a press; for Enter, mouse stays null.
    const auto* mouse = type == QEvent::MouseButtonPress ? static_cast<QMouseEvent*>(event) : nullptr;
    const bool left = mouse && mouse->button() == Qt::LeftButton;
    const bool right = mouse && mouse->button() == Qt::RightButton;
    // Every press on the clock is consumed, whichever button; Enter on it passes through.
    if (watched == RxClock1) {
        if (left)
            RxClock1Click();
        else if (right)
            showMenu(m_clockMenu, mouse->globalPosition().toPoint());
        return mouse != nullptr;
    }
    // Only a left press on a hand icon is consumed.
    if (watched == ProImage2 || watched == ProImage4) {
        if (left)
            HandClick();
        return left;
    }
    // The menu opens at the fixed screen point (10, 47) as the pointer enters; the event is not
    // consumed.
    if (watched == ProLabelAsetussivu && type == QEvent::Enter) {
        showMenu(m_settingsMenu, QPoint(10, 47));
        return false;
    }
    // A right press on any of these four controls opens the settings menu at the pointer. The
    // right press on the settings label reaches this check because only Enter is handled above.
    if (right && (watched == ProLabel1 || watched == ProImage1 || watched == Edit1 || watched == ProLabelAsetussivu)) {
        showMenu(m_settingsMenu, mouse->globalPosition().toPoint());
        return true;
    }
    // A left press on ProImage1 opens the log. A left press on ProLabel1 or Edit1 passes through,
    // so the label's clicked signal and normal typing still work.
    if (left && watched == ProImage1) {
        openLog();
        return true;
    }
    return false;
}
