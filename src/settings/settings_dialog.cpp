/*
 * Builds and runs the settings window: seven tab pages, each with a header that takes focus when
 * its page opens. F2 to F8 switch pages, and F1 opens the help topic of the page shown. The
 * constructor gives the panel a menu-choice callback, restores the stored choices through
 * FormStorage with m_loading set, refreshes the previews, then reads the direct values in
 * createFromStore; the destructor withdraws the callback. On each show that isMinimiseOrRestore
 * does not flag, the dialog returns to the first page and clears the menu items of tools the
 * current layout leaves out.
 */
#include "settings/settings_dialog.h"

#include "controls/image_box.h"
#include "controls/shadow_label.h"
#include "controls/speed_button.h"
#include "platform/help.h"
#include "platform/registry_store.h"
#include "platform/services.h"
#include "settings/attach_tool_window.h"
#include "settings/file_dialog_memory.h"
#include "settings/form_storage.h"
#include "settings/settings_widgets.h"
#include "sound/nuotit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace arkivo;

namespace {

const QString kStorageKey = QStringLiteral("Software\\Arkivo\\WindowState");

// The help topic of each page.
const char* const kPageTopics[] = {"Toiminnot",     "Kokoonpanot", "Valikoidenmuokkaus", "Taustakuvat",
                                   "VäritjaFontit", "Kuvakkeet",   "Äänieditori"};

} // namespace

TForm3::TForm3(settings::PanelSettings* panel, QWidget* parent) : QWidget(parent, Qt::Window), m_panel(panel) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Asetukset"));
    setFixedSize(402, 470);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    OpenPictureDialog1 = new settings::FileDialogMemory(QStringLiteral("OpenPictureDialog1"), this);
    OpenPictureDialog2 = new settings::FileDialogMemory(QStringLiteral("OpenPictureDialog2"), this);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(buildActionsPage(), QStringLiteral("Toiminnot  F2"));
    PageControl1->addTab(buildLayoutsPage(), QStringLiteral("Kokoonpanot  F3"));
    PageControl1->addTab(buildMenusPage(), QStringLiteral("Valikoiden muokkaus  F4"));
    PageControl1->addTab(buildBackgroundsPage(), QStringLiteral("Taustakuvat  F5"));
    PageControl1->addTab(buildColorsPage(), QStringLiteral("Värit ja Fontit  F6"));
    PageControl1->addTab(buildIconsPage(), QStringLiteral("Kuvakkeet  F7"));
    PageControl1->addTab(buildTunesPage(), QStringLiteral("Äänieditori  F8"));
    PageControl1->setUsesScrollButtons(true);
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->widget(i)->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
    // Focusing the header on every tab change keeps focus on the page just opened, whichever way
    // it was chosen. The bounds check covers an index of -1.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index < m_headers.size())
            m_headers[index]->setFocus();
    });
    // F1 opens the help topic of the page shown; activation turns the panel's handle grey.
    attachToolWindow(this, {.helpNow = [this] { return QString::fromUtf8(kPageTopics[qBound(0, currentPage(), 6)]); }});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl1);

    // The callback is in place before the storage restores choices that reach the panel as they
    // load.
    if (m_panel)
        m_panel->setMenuChoices([this](MenuItem item) { return menuItemChosen(item); });
    // m_loading is true only while attach() restores the stored choices.
    m_loading = true;
    FormStorage1 = new settings::FormStorage(this, kStorageKey, QStringLiteral("Valikot"), true, storedProperties());
    FormStorage1->attach();
    m_loading = false;
    updatePreviews();
    createFromStore();
}

TForm3::~TForm3() {
    // Clearing the callback stops the panel from calling back into a destroyed dialog.
    if (m_panel)
        m_panel->setMenuChoices({});
}

// Each entry is "object.property". The menu boxes, background radios, glyph fields and colour
// previews must already exist, so this runs only after every page is built.
QStringList TForm3::storedProperties() const {
    QStringList list;
    for (const QCheckBox* box : m_menuBoxes)
        list << box->objectName() + QStringLiteral(".Checked");
    const char* const radios[] = {"Automatic",   "AutomaticEi",  "StartIso",      "StartPieni",   "StayOnTop",
                                  "StayOnTopNo", "Lukitaan",     "LukitaanEi",    "LukitsijaOta", "LukitsijaPoista",
                                  "Alarm60min",  "Alarm60minEi", "Alarm60minIso", "Sekunnit",     "SekunnitEi",
                                  "Animaatio",   "AnimaatioEi"};
    for (const char* r : radios)
        list << QString::fromLatin1(r) + QStringLiteral(".Checked");
    for (int n = 1; n <= 10; ++n)
        list << QStringLiteral("Koko%1.Checked").arg(n);
    for (const QRadioButton* r : m_backgroundRadios)
        list << r->objectName() + QStringLiteral(".Checked");
    list << QStringLiteral("TaustaFileEdit.Text");
    for (const QLineEdit* e : m_iconEdits)
        list << e->objectName() + QStringLiteral(".Text");
    list << QStringLiteral("TaustaFileEdit.Enabled");
    for (const char* d : {"OpenPictureDialog1", "OpenPictureDialog2"})
        list << QString::fromLatin1(d) + QStringLiteral(".FileName")
             << QString::fromLatin1(d) + QStringLiteral(".InitialDir");
    for (const controls::ShadowLabel* c : m_colorPreviews)
        list << c->objectName() + QStringLiteral(".Font") << c->objectName() + QStringLiteral(".HighlightColor");
    return list;
}

// After the stored choices: the direct values, the picture dialog's folder,
// the own background and the glyphs. Errors end these steps silently.
void TForm3::createFromStore() {
    sound::loadNamedTunes();
    const QStringList tunes = sound::NamedTuneNames(); // Voice, Hiiri, Tasa, Kello: Edit1 .. Edit4
    // Fields and names pair by index, in the order NamedTuneNames returns them.
    for (int i = 0; i < m_tuneEdits.size(); ++i)
        m_tuneEdits[i]->setText(sound::NamedTune(tunes[i]));
    const QString path = platform::registry().readString(sound::kNamedTunesKey, QStringLiteral("TaustaFileName"));
    {
        // The stored path is set with signals blocked so the change handler does not react. An
        // empty stored path keeps what the field already holds.
        const QSignalBlocker quiet(TaustaFileEdit);
        if (!path.isEmpty())
            TaustaFileEdit->setText(path);
    }
    // The picture dialog starts in the program's folder only when it has no remembered folder and
    // the path field is disabled.
    if (OpenPictureDialog1->initialDir.isEmpty() && !TaustaFileEdit->isEnabled())
        OpenPictureDialog1->initialDir = QCoreApplication::applicationDirPath();
    // A failed own background ends the steps here, so the glyphs are not loaded either; with no
    // panel there is nowhere to load them.
    if (ownBackgroundChosen() && !showOwnBackground(TaustaFileEdit->text().trimmed()))
        return;
    if (!m_panel)
        return;
    // Non-empty glyph paths load in index order, each updating its preview. The first file that
    // fails ends the loop and leaves the later glyphs as they were.
    for (int i = 0; i < m_iconEdits.size(); ++i) {
        const QString file = m_iconEdits[i]->text().trimmed();
        if (file.isEmpty())
            continue;
        if (!m_panel->setGlyphFile(i, file))
            return;
        m_iconPreviews[i]->setGlyph(m_panel->glyph(i));
    }
}

QBoxLayout* TForm3::addPage(QWidget* page, const QString& headerText, const char* helpTopic) {
    QLabel* header = nullptr;
    QBoxLayout* layout = settings::makePage(page, headerText, helpTopic, &header);
    m_headers << header;
    return layout;
}

bool TForm3::stayOnTopChosen() const {
    return radio(QStringLiteral("StayOnTop"))->isChecked();
}

bool TForm3::ownBackgroundChosen() const {
    return m_backgroundRadios[settings::PanelSettings::kOwnBackground]->isChecked();
}

QString TForm3::backgroundPath() const {
    return TaustaFileEdit->text().trimmed();
}

bool TForm3::menuItemChosen(MenuItem item) const {
    const QCheckBox* box = menuBox(item);
    // An item with no check box counts as chosen, so items the menu page does not govern stay
    // shown.
    return !box || box->isChecked();
}

QRadioButton* TForm3::radio(const QString& name) const {
    return findChild<QRadioButton*>(name);
}

QCheckBox* TForm3::menuBox(MenuItem item) const {
    // Searches for the box whose "item" property holds this item's number; the first match wins.
    for (QCheckBox* box : m_menuBoxes)
        if (box->property("item").toInt() == int(item))
            return box;
    return nullptr;
}

void TForm3::showPage(int index) {
    PageControl1->setCurrentIndex(index);
    if (index >= 0 && index < m_headers.size())
        m_headers[index]->setFocus();
}

int TForm3::currentPage() const {
    return PageControl1->currentIndex();
}

// The tools the current layout leaves off the panel lose their program-menu items.
void TForm3::uncheckLeftOutTools() {
    if (!m_panel)
        return;
    const MenuItem note2 = MenuItem::ProgramNote2, note1 = MenuItem::ProgramNote1, alarm = MenuItem::ProgramAlarmClock,
                   calendar = MenuItem::ProgramCalendar, tape = MenuItem::ProgramTape, fuel = MenuItem::ProgramFuel,
                   euro = MenuItem::ProgramEuro;
    QList<MenuItem> off;
    // Layouts 4 to 10 leave off a growing set of tools. Layout 5 clears both notes; layout 8
    // clears both notes, the alarm clock, tape, fuel and euro. Any other layout clears nothing,
    // and items without a box are skipped.
    switch (m_panel->currentLayout()) {
    case 4:
        off = {note2};
        break;
    case 5:
        off = {note2, note1};
        break;
    case 6:
    case 7:
        off = {note2, note1, alarm};
        break;
    case 8:
        off = {note2, note1, alarm, tape, fuel, euro};
        break;
    case 9:
        off = {note2, note1, alarm, calendar};
        break;
    case 10:
        off = {note2, note1, alarm, calendar, tape, fuel, euro};
        break;
    default:
        break;
    }
    for (const MenuItem item : off)
        if (QCheckBox* box = menuBox(item))
            box->setChecked(false);
}

void TForm3::FormShow() {
    showPage(0);
    uncheckLeftOutTools();
    updatePreviews();
}

void TForm3::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a show that isMinimiseOrRestore does not flag resets the page and refreshes the
    // previews.
    if (!isMinimiseOrRestore(event))
        FormShow();
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Unmodified F2 to F8 map to pages 0 to 6, so F5 opens page 3; a key with a modifier goes on
    // to QWidget.
    if (key >= Qt::Key_F2 && key <= Qt::Key_F8 && event->modifiers() == Qt::NoModifier) {
        showPage(key - Qt::Key_F2);
        return;
    }
    QWidget::keyPressEvent(event);
}
