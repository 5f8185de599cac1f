// A note's colour page, menus, file buttons, show and close.

#include "alarms/muistilappu.h"

#include "alarms/alarm_page.h"
#include "alarms/file_filter.h"
#include "alarms/look_menus.h"
#include "alarms/note_file.h"
#include "alarms/three_step_alarm.h"
#include "controls/calculator_drop_down_edit.h"
#include "controls/date_drop_down_edit.h"
#include "controls/kam_button.h"
#include "controls/speed_button.h"
#include "controls/timer.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "settings/file_dialog_memory.h"
#include "settings/tool_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QShortcut>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimeEdit>

using namespace arkivo;

// Builds the colour tab: a bold heading that takes focus, then nine rows of label and colour
// button, each row with its own way to apply the chosen colour.
void Muistilappu::buildColorTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));
    auto* heading = new QLabel(QStringLiteral("Valitse sopivat värit"), page);
    heading->setObjectName(QStringLiteral("Panel3"));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFrameShape(QFrame::Panel);
    heading->setFrameShadow(QFrame::Raised);
    heading->setFocusPolicy(Qt::StrongFocus);
    heading->setGeometry(8, 8, 308, 28);
    QFont hf = heading->font();
    hf.setBold(true);
    heading->setFont(hf);
    m_colorHeading = heading;

    // Needs buildAlarmTab() to have run, since it reads the alarm page's pickers, path edits and
    // buttons.
    alarms::AlarmPage* alarm = m_alarmPage;
    QList<QWidget*> edits;
    for (QLineEdit* e : alarm->pathEdits())
        edits << e;
    // The lists are captured by value in the row lambdas, so each row acts on the widgets that
    // exist at build time.
    const QList<controls::KamButton*> formButtons = alarm->formButtons();
    struct Row {
        const char* label;
        std::function<void(const QColor&)> apply;
    };
    const Row rows[9] = {
        {"Kalenterin näyttö", [this](const QColor& c) { alarms::setBackground(DateEdit1, c); }},
        {"Laskukoneen näyttö", [this](const QColor& c) { alarms::setBackground(RxCalcEdit1, c); }},
        {"Muistilapun tausta", [this](const QColor& c) { alarms::setBackground(RichEdit1, c); }},
        {"Hälytyskellon tausta", [this](const QColor& c) { alarms::setBackground(ProPanel1, c); }},
        {"Digitaalinäytön tausta", [this](const QColor& c) { alarms::setBackground(ProPanel2, c); }},
        {"Hälytysajan asetus",
         [alarm](const QColor& c) {
             alarms::setBackground(alarm->timePicker(), c);
             alarms::setBackground(alarm->datePicker(), c);
         }},
        {"Tiedostopolkulaatikot",
         [edits](const QColor& c) {
             for (QWidget* w : edits)
                 alarms::setBackground(w, c);
         }},
        {"Nappien perusväri",
         [formButtons](const QColor& c) {
             for (controls::KamButton* b : formButtons)
                 b->setColor(c);
         }},
        {"Nappien HotLink-väri",
         [formButtons](const QColor& c) {
             for (controls::KamButton* b : formButtons)
                 b->setHotColor(c);
         }},
    };
    for (int i = 0; i < 9; ++i) {
        auto* label = new QLabel(QString::fromUtf8(rows[i].label), page);
        // Rows are 36 px apart from y 46, so the ninth row sits at 46 + 8 × 36 = 334.
        label->setGeometry(14, 46 + i * 36, 170, 28);
        auto* button =
            new controls::KamButton(QStringLiteral("KamButton%1").arg(i + 1), QStringLiteral("Valitse väri"), page);
        button->setGeometry(196, 46 + i * 36, 110, 28);
        m_colorButtons << button;
        const auto apply = rows[i].apply;
        connect(button, &QAbstractButton::clicked, this, [button, apply] {
            // The dialog starts from the button's own colour. On a choice the button takes the
            // colour too, so it shows what was applied; Cancel changes nothing.
            if (const std::optional<QColor> c = platform::dialogs().chooseColor(button->color())) {
                apply(*c);
                button->setColor(*c);
            }
        });
    }
    PageControl1->addTab(page, QStringLiteral("Värit"));
}

void Muistilappu::buildMenus() {
    using alarms::addColorItem;
    using alarms::addFontItem;
    // Reads the alarm page and the header widgets, so it runs after build().
    alarms::AlarmPage* page = m_alarmPage;
    QList<QWidget*> edits, buttons;
    for (QLineEdit* e : page->pathEdits())
        edits << e;
    for (controls::KamButton* b : page->formButtons())
        buttons << b;
    const QList<controls::KamButton*> formButtons = page->formButtons();

    m_fontMenu = new QMenu(this);
    m_fontMenu->setObjectName(QStringLiteral("FonttiMenu"));
    addFontItem(m_fontMenu, QStringLiteral("&Kalenteri"), QStringLiteral("K"), {DateEdit1});
    addFontItem(m_fontMenu, QStringLiteral("&Laskukone"), QStringLiteral("L"), {RxCalcEdit1});
    QAction* note = m_fontMenu->addAction(QStringLiteral("&Muistilappu\tM"));
    connect(note, &QAction::triggered, this, [this] {
        // The whole note: its editor font and every run of the text.
        if (const std::optional<QFont> f = platform::dialogs().chooseFont(FontDialog1->font)) {
            FontDialog1->font = *f;
            RichEdit1->setFont(*f);
            RichEdit1->document()->setDefaultFont(*f);
            // Setting the widget font alone would leave runs that carry their own format
            // unchanged, hence the merge over the whole document.
            QTextCursor all(RichEdit1->document());
            all.select(QTextCursor::Document);
            QTextCharFormat format;
            format.setFont(*f);
            all.mergeCharFormat(format);
        }
    });
    QMenu* clock = m_fontMenu->addMenu(QStringLiteral("&Hälytyskello"));
    QMenu* buttonMenu = clock->addMenu(QStringLiteral("&Painikkeet"));
    // The normal font goes to every form button; the HotLink item only sets their hover text
    // colour.
    addFontItem(buttonMenu, QStringLiteral("&Normaali"), QStringLiteral("N"), buttons);
    addColorItem(buttonMenu, QStringLiteral("&HotLink"), QStringLiteral("H"), [formButtons](const QColor& c) {
        for (controls::KamButton* b : formButtons)
            b->setHotTextColor(c);
    });
    const char* const steps[] = {"VAIHE&1", "VAIHE&2", "VAIHE&3"};
    for (int i = 0; i < 3; ++i)
        addFontItem(clock, QString::fromLatin1(steps[i]), QString::number(i + 1), {page->groupBox(i + 1)});
    const char* const titles[] = {"&Otsikko1", "Ot&sikko2", "Ots&ikko3"};
    const char* const keys[] = {"O", "S", "I"};
    for (int i = 0; i < 3; ++i)
        addFontItem(clock, QString::fromLatin1(titles[i]), QString::fromLatin1(keys[i]), {page->groupBox(i + 4)});
    addFontItem(clock, QStringLiteral("&Tiedostopolut"), QStringLiteral("T"), edits);
    addFontItem(clock, QStringLiteral("H&älytys päälle"), QStringLiteral("Ä"),
                {static_cast<QWidget*>(page->switchBox())});

    // The edit menu, as the editor's context menu.
    m_editMenu = new QMenu(this);
    m_editMenu->setObjectName(QStringLiteral("EditMenu"));
    m_editMenu->addAction(QStringLiteral("&Kumoa\tCtrl+Z"), RichEdit1, &QTextEdit::undo);
    m_editMenu->addSeparator();
    m_editMenu->addAction(QStringLiteral("K&opioi\tCtrl+C"), RichEdit1, &QTextEdit::copy);
    m_editMenu->addAction(QStringLiteral("&Liitä\tCtrl+V"), RichEdit1, &QTextEdit::paste);
    m_editMenu->addAction(QStringLiteral("L&eikkaa\tCtrl+X"), RichEdit1, &QTextEdit::cut);
    m_editMenu->addAction(QStringLiteral("&Tyhjennä\tCtrl+Del"), RichEdit1, &QTextEdit::clear);
    m_editMenu->addSeparator();
    m_editMenu->addAction(QStringLiteral("&Valitse Kaikki\tCtrl+A"), RichEdit1, &QTextEdit::selectAll);
    // A custom policy replaces the editor's built-in menu; the request's point is in viewport
    // coordinates, hence the mapping from the viewport.
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_editMenu->popup(RichEdit1->viewport()->mapToGlobal(at)); });
    // Ctrl+Del works only while the editor has focus; the menu's tab text only displays it.
    auto* clearAll = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), RichEdit1);
    clearAll->setContext(Qt::WidgetShortcut);
    connect(clearAll, &QShortcut::activated, RichEdit1, &QTextEdit::clear);

    connect(m_openButton, &controls::SpeedButton::clicked, this, &Muistilappu::OpenClick);
    connect(m_saveButton, &controls::SpeedButton::clicked, this, &Muistilappu::SaveClick);
    connect(m_printButton, &controls::SpeedButton::clicked, this, &Muistilappu::PrintClick);
    connect(m_fontButton, &controls::SpeedButton::clicked, this,
            [this] { m_fontMenu->popup(QPoint(x() + 75, y() + 48)); });
    connect(m_helpButton, &controls::SpeedButton::clicked, this,
            [] { alarms::showHelp(QStringLiteral("Muistilaput")); });
}

void Muistilappu::OpenClick() {
    // Only the second note asks about unsaved changes before opening; the first opens straight
    // over them.
    if (m_which == Which::Second && RichEdit1->document()->isModified()) {
        const auto answer = platform::dialogs().askYesNoCancel(QStringLiteral("Tiedosto muuttunut. Tallennetaanko?"),
                                                               QStringLiteral("Arkivo-viesti"));
        if (answer == platform::Dialogs::Answer::Cancel)
            return;
        // A save that fails or is cancelled keeps the changed text: nothing is
        // opened over it, and the next open asks again.
        if (answer == platform::Dialogs::Answer::Yes && !SaveClick())
            return;
    }
    // Cleared first, so a cancelled dialog leaves no previous name behind.
    OpenDialog1->fileName.clear();
    const QString file =
        platform::dialogs().openFileName(QString(), QString(), alarms::dialogFilter(OpenDialog1->filter));
    if (file.isEmpty())
        return;
    OpenDialog1->fileName = file;
    // The note is replaced only once the new content has been read.
    const alarms::NoteResult result = alarms::loadNote(file, RichEdit1->document());
    if (!result.ok) {
        platform::dialogs().error(result.error);
        return;
    }
    // A later save proposes the file just opened.
    SaveDialog1->fileName = file;
}

bool Muistilappu::SaveClick() {
    // The dialog proposes the file last opened or saved.
    const QString file = platform::dialogs().saveFileName(
        QString(), SaveDialog1->fileName, alarms::dialogFilter(SaveDialog1->filter), QStringLiteral("rtf"));
    // A cancelled dialog saves nothing: the text is still unsaved and the flag stays.
    if (file.isEmpty())
        return false;
    // The name is remembered before writing, so after a failed write the next save proposes it
    // again.
    SaveDialog1->fileName = file;
    const alarms::NoteResult result = alarms::saveNote(file, *RichEdit1->document());
    if (!result.ok) {
        platform::dialogs().error(result.error);
        return false;
    }
    // Cleared only after a successful write; OpenClick() reads this flag to ask about unsaved
    // text.
    RichEdit1->document()->setModified(false);
    return true;
}

void Muistilappu::PrintClick() {
    QPrinter printer;
    if (!platform::dialogs().print(printer))
        return;
    printer.setDocName(QString());
    RichEdit1->document()->print(&printer);
}

void Muistilappu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (isMinimiseOrRestore(event))
        return; // a restore keeps the page and the pickers as the user left them
    PageControl1->setCurrentIndex(0);
    // Typing goes into the note, also on the first show of a fresh setup.
    RichEdit1->setFocus();
    m_clockTimer->setEnabled(true);
    // An alarm that is switched off has its moment reset to now; a switched-on alarm keeps the
    // moment set for it.
    if (!m_alarm->switchOn())
        m_alarm->setMoment(platform::clock().now());
}

void Muistilappu::closeEvent(QCloseEvent* event) {
    // The clock display stops while the note is closed; showEvent() starts it again.
    m_clockTimer->setEnabled(false);
    QWidget::closeEvent(event);
}
