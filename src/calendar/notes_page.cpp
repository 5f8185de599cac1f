/*
 * Builds the notes page: a strip where the control panel's picture lies under a row of six
 * buttons, above a rich-text editor that takes the remaining height. The open, save and print
 * buttons call member handlers. The colour, font and help buttons are wired by their place in the
 * button table, to the colour and font menus and the help topic. buildMenus makes the editor's
 * context menu and the font and colour menus, and registers their actions on the page itself.
 * Files go through rtf::loadNote and rtf::saveNote, and the dialog objects remember their folders.
 */
#include "calendar/notes_page.h"

#include "calendar/calendar_print.h"
#include "calendar/diary_page.h"
#include "calendar/kalenteri.h"
#include "common/note_file.h"
#include "controls/widget_colors.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/services.h"
#include "settings/file_dialog_memory.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace arkivo::calendar {

// Qt's form of "rtf-tiedosto (*.rtf)|*.rtf|tekstitiedosto (*.txt)|*.txt|kaikki (*.*)|(*.*)".
const QString NotesPage::kOpenFilter = QStringLiteral("rtf-tiedosto (*.rtf);;tekstitiedosto (*.txt);;kaikki (*.*)");
const QString NotesPage::kSaveFilter = kOpenFilter;

NotesPage::NotesPage(TKalenteriAlarm* window) : CalendarPage(QStringLiteral("TabMuistiinpanoja"), window) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The bar shows the control panel's picture behind its buttons, as the alarm page's top strip does.
    auto* strip = new QWidget(this);
    // The picture and the bar share grid cell 0,0, so the bar is drawn over the picture.
    auto* stack = new QGridLayout(strip);
    stack->setContentsMargins(0, 0, 0, 0);
    Image2 = new QLabel(strip);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setScaledContents(true);
    // With an Ignored size policy and a 1-pixel minimum, the pixmap's own size cannot grow the
    // strip, and setScaledContents stretches the picture to whatever size the bar gives it.
    Image2->setMinimumSize(1, 1);
    Image2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    stack->addWidget(Image2, 0, 0);
    auto* bar = new QWidget(strip);
    bar->setObjectName(QStringLiteral("Panel9"));
    stack->addWidget(bar, 0, 0); // over the picture
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 3, 4, 3);
    // Table order matters: the connects at the end of the constructor reach the colour, font and
    // help buttons as m_buttons[3], [4] and [5].
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        void (NotesPage::*handler)();
    } kButtons[] = {
        {"Avaa", "&Avaa", "Avaa (Alt+A)", &NotesPage::AvaaClick},
        {"Tallenna", "&Tallenna", "Tallenna (Alt+T)", &NotesPage::TallennaClick},
        {"Tulosta", "&Printtaa", "Printtaa (Alt+P)", &NotesPage::TulostaClick},
        {"Nappi_Varit", "&Värit", "Värit (Alt+V)", nullptr},
        {"Nappi_Fontit", "&Fontit", "Fontit (Alt+F)", nullptr},
        {"Auta", "Ohje F1", "Ohje (F1)", nullptr},
    };
    for (const auto& b : kButtons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), bar);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setToolTip(QString::fromUtf8(b.hint));
        // Only the first three entries have a member handler. The others are null here and get
        // their lambdas after buildMenus.
        if (b.handler)
            connect(button, &QPushButton::clicked, this, b.handler);
        row->addWidget(button);
        m_buttons << button;
    }
    row->addStretch();
    column->addWidget(strip);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab stays a character in the notes instead of moving focus.
    RichEdit1->setTabChangesFocus(false);
    // The right-click menu is the page's own edit menu, connected in buildMenus.
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(RichEdit1, 1);
    setInset();

    OpenDialog1 = new settings::FileDialogMemory(QStringLiteral("OpenDialog1"), this);
    SaveDialog1 = new settings::FileDialogMemory(QStringLiteral("SaveDialog1"), this);
    FontDialog1 = new settings::FontDialogMemory(QStringLiteral("FontDialog1"), this);
    // The button-font dialog starts from the buttons' current font, taken from the first button.
    // buttonFontClick keeps it up to date.
    FontDialog1->font = m_buttons.first()->font();
    buildMenus();
    // The colour and font menus pop up at fixed points in the calendar window's coordinates, not
    // at the button.
    connect(m_buttons[3], &QPushButton::clicked, this,
            [this] { m_colorMenu->popup(calendar()->mapToGlobal(QPoint(228, 78))); });
    connect(m_buttons[4], &QPushButton::clicked, this,
            [this] { m_fontMenu->popup(calendar()->mapToGlobal(QPoint(300, 78))); });
    connect(m_buttons[5], &QPushButton::clicked, this, [] { platform::help().show(QStringLiteral("Muistiinpanoja")); });
}

void NotesPage::buildMenus() {
    m_editMenu = new QMenu(this);
    // Each item adds its action to the page as well as to the menu. With
    // WidgetWithChildrenShortcut its keys then work whenever focus is inside the page, whether the
    // menu is shown or not. handler may be a lambda or a NotesPage member pointer, and connect
    // accepts either with this as context.
    auto item = [this](QMenu* menu, const QString& caption, const QString& keys, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(QKeySequence(keys));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    item(m_editMenu, QStringLiteral("&Kumoa"), QStringLiteral("Ctrl+Z"), [this] { RichEdit1->undo(); });
    item(m_editMenu, QStringLiteral("K&opioi"), QStringLiteral("Ctrl+C"), [this] { RichEdit1->copy(); });
    // Pasting and clearing set the 10-pixel inset again, as opening a file does.
    item(m_editMenu, QStringLiteral("&Liitä"), QStringLiteral("Ctrl+V"), [this] {
        RichEdit1->paste();
        setInset();
    });
    item(m_editMenu, QStringLiteral("L&eikkaa"), QStringLiteral("Ctrl+X"), [this] { RichEdit1->cut(); });
    item(m_editMenu, QStringLiteral("&Tyhjennä"), QStringLiteral("Ctrl+Del"), [this] {
        RichEdit1->clear();
        setInset();
    });
    item(m_editMenu, QStringLiteral("&Valitse Kaikki"), QStringLiteral("Ctrl+A"), [this] { RichEdit1->selectAll(); });
    // pos arrives in the editor's coordinates and is mapped to the screen for popup.
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_editMenu->popup(RichEdit1->mapToGlobal(pos)); });

    m_fontMenu = new QMenu(this);
    item(m_fontMenu, QStringLiteral("Teksturin fontit"), QStringLiteral("Ctrl+F9"), &NotesPage::editorFontClick);
    item(m_fontMenu, QStringLiteral("Painikkeiden fontit"), QStringLiteral("Ctrl+F10"), &NotesPage::buttonFontClick);
    m_colorMenu = new QMenu(this);
    item(m_colorMenu, QStringLiteral("Teksturin taustaväri"), QStringLiteral("Ctrl+F11"),
         &NotesPage::backgroundColorClick);
    item(m_colorMenu, QStringLiteral("Teksturin fontin väri"), QStringLiteral("Ctrl+F12"), &NotesPage::textColorClick);
}

void NotesPage::setInset() {
    // The margin belongs to the QTextDocument, so a document swapped in by AvaaClick needs it set
    // again.
    RichEdit1->document()->setDocumentMargin(10);
}

void NotesPage::AvaaClick() {
    // An empty path means the dialog was cancelled, and nothing changes.
    const QString path = platform::dialogs().openFileName(QStringLiteral("Avaa"), OpenDialog1->initialDir, kOpenFilter);
    if (path.isEmpty())
        return;
    // Read into a document of its own first, so that a file that fails leaves the notes as they were.
    QTextDocument loaded;
    const rtf::NoteResult result = rtf::loadNote(path, &loaded);
    if (!result.ok) {
        platform::dialogs().error(result.error);
        return;
    }
    RichEdit1->clear();
    // The clone is parented to the editor, so it outlives the local loaded document, which is
    // destroyed when the method returns.
    RichEdit1->setDocument(loaded.clone(RichEdit1));
    setInset();
    // The next open starts in this file's folder, and the next save proposes this file's path.
    OpenDialog1->initialDir = QFileInfo(path).absolutePath();
    m_saveName = path;
}

void NotesPage::TallennaClick() {
    // After an open, the save dialog starts from the opened file's full path. Before any open, it
    // starts from the remembered save folder. m_saveName is set only by AvaaClick.
    const QString dir = m_saveName.isEmpty() ? SaveDialog1->initialDir : m_saveName;
    const QString path =
        platform::dialogs().saveFileName(QStringLiteral("Tallenna"), dir, kSaveFilter, QStringLiteral("rtf"));
    if (!path.isEmpty()) {
        // The folder is remembered only when saving succeeded. On failure, the error text from
        // saveNote is shown.
        const rtf::NoteResult result = rtf::saveNote(path, *RichEdit1->document());
        if (result.ok)
            SaveDialog1->initialDir = QFileInfo(path).absolutePath();
        else
            platform::dialogs().error(result.error);
    }
    RichEdit1->document()->setModified(false);
}

void NotesPage::TulostaClick() {
    // The notes are printed in the editor's font, with the page setup kept on the diary page.
    printDocument(*RichEdit1->document(), RichEdit1->font(), calendar()->diary()->pageSetup());
}

void NotesPage::editorFontClick() {
    // chooseFont gives an empty optional when cancelled, and the font then stays as it was.
    if (const auto font = platform::dialogs().chooseFont(RichEdit1->font()))
        RichEdit1->setFont(*font);
}

void NotesPage::buttonFontClick() {
    // The dialog starts from the remembered button font. The choice is stored back and set on all
    // six buttons.
    if (const auto font = platform::dialogs().chooseFont(FontDialog1->font)) {
        FontDialog1->font = *font;
        for (QPushButton* button : m_buttons)
            button->setFont(*font);
    }
}

void NotesPage::pickColor(QPalette::ColorRole role) {
    const auto color = platform::dialogs().chooseColor(RichEdit1->palette().color(role));
    if (!color)
        return;
    // For the background, both Base and Window take the colour, so either role the editor paints
    // with shows it.
    if (role == QPalette::Base)
        controls::setColors(RichEdit1, {{QPalette::Base, *color}, {QPalette::Window, *color}});
    else
        controls::setColors(RichEdit1, {{role, *color}});
    // The Text palette role alone does not recolour characters that carry their own colour.
    // setTextColor also puts the colour in the current character format, so text typed from the
    // cursor on takes it.
    if (role == QPalette::Text)
        RichEdit1->setTextColor(*color);
}

void NotesPage::backgroundColorClick() {
    pickColor(QPalette::Base);
}

void NotesPage::textColorClick() {
    pickColor(QPalette::Text);
}

void NotesPage::focusContent() {
    // F7 puts the cursor in the notes, so typing and its keys go there.
    RichEdit1->setFocus(Qt::OtherFocusReason);
}

// The picture is scaled to the strip because of setScaledContents in the constructor.
void NotesPage::showBackground(const QPixmap& picture) {
    Image2->setPixmap(picture);
}

} // namespace arkivo::calendar
