/*
 * Builds and runs the year calendar page: a year planner above, and below it a tab set with one
 * page for editing a day's mark and three save slots, each tied to a data file in the program
 * folder. Paiva and Kuukausi pick the day whose mark Teksti, Aktivoi and Varit show and edit.
 * showCurrentMark copies the mark into these controls, and the handlers write it back to the
 * planner and repaint. m_keptMarks holds the marks as last saved or loaded, and hasUnsavedMarks
 * compares against it before a year change discards them.
 */
#include "calendar/year_page.h"

#include "calendar/kalenteri.h"
#include "calendar/marks_file.h"
#include "common/colors.h"
#include "common/week_text.h"
#include "controls/push_button.h"
#include "controls/state_controls.h"
#include "controls/tab_sheet.h"
#include "controls/year_planner.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "sound/nuotit.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace arkivo::calendar {

namespace {

// Slot n uses kFiles[n - 1]; every slot argument in this file runs from 1 to 3.
const char* const kFiles[3] = {"Data.dat", "Data2.dat", "Data3.dat"};

// A click in a selector's text (not its arrows) tells where the date comes from more easily.
class SelectorClick : public QObject {
public:
    SelectorClick(QObject* parent, std::function<void()> onClick) : QObject(parent), m_onClick(std::move(onClick)) {}
    // Returning false lets the press go on to the line edit as well; the filter only adds the
    // hint.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            m_onClick();
        return false;
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

YearPage::YearPage(TKalenteriAlarm* window) : CalendarPage(QStringLiteral("TabVuosi"), window) {
    // beep is a member set here to the default sound; saveSlot and openSlot call it when a file
    // operation fails.
    beep = [] { sound::DefaultBeep(); };
    YearPlanner1 = new controls::YearPlanner(QStringLiteral("YearPlanner1"), this);
    YearPlanner1->setGeometry(2, 2, 672, 268);
    connect(YearPlanner1, &controls::YearPlanner::dayDoubleClicked, this, &YearPage::plannerDoubleClicked);
    connect(YearPlanner1, &controls::YearPlanner::yearChanged, this, &YearPage::yearChanged);

    auto* settings = new QGroupBox(this);
    settings->setGeometry(2, 272, 672, 180);
    PageControl3 = new QTabWidget(settings);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    PageControl3->setGeometry(90, 6, 576, 144);
    auto* help = controls::makeButton(settings, QStringLiteral("Ohje F1"),
                                      {.hint = QStringLiteral("Ohje (F1)"), .place = QRect(6, 10, 78, 26)});
    connect(help, &QPushButton::clicked, this, [] { platform::help().show(QStringLiteral("Vuosikalenteri")); });

    // The marks page must be added first, because opening and plannerDoubleClicked switch to index
    // 0 to show it.
    auto* marksPage = new QWidget;
    marksPage->setObjectName(QStringLiteral("TabSheet5"));
    marksPage->setToolTip(QStringLiteral("Värivalikko ja merkintöjen poisto"));
    PageControl3->addTab(marksPage, QStringLiteral("Merkitse omia päivämääriä"));
    buildMarksPage(marksPage);
    for (int slot = 1; slot <= 3; ++slot)
        buildSlotPage(slot);

    auto* clear = controls::makeButton(
        settings, QStringLiteral("Poista merkit &Z"),
        {.hint = QStringLiteral("Poistaa kaikki näkyvät omat merkinnät (Alt+Z)"), .place = QRect(90, 152, 180, 24)});
    connect(clear, &QPushButton::clicked, this, &YearPage::PoistaMerkitClick);
    auto* clearPeriod = controls::makeButton(
        settings, QStringLiteral("Poista ajanjakso &X"),
        {.hint = QStringLiteral("Poistaa merkityn ajanjakson (Alt+X)"), .place = QRect(280, 152, 180, 24)});
    connect(clearPeriod, &QPushButton::clicked, this, &YearPage::PoistaAjanjaksoClick);
    m_caption = QStringLiteral("VUOSI: ") + QString::number(YearPlanner1->year());
}

void YearPage::buildMarksPage(QWidget* page) {
    auto* dayLabel = new QLabel(QStringLiteral("Päivä:"), page);
    dayLabel->setGeometry(8, 10, 60, 20);
    Paiva = new QSpinBox(page);
    Paiva->setObjectName(QStringLiteral("Paiva"));
    Paiva->setRange(1, 31);
    Paiva->setGeometry(70, 8, 56, 24);
    Paiva->setToolTip(QStringLiteral("Valitse päivä (1-31) tästä tai tuplaklikkaamalla kalenterista"));
    auto* monthLabel = new QLabel(QStringLiteral("Kuukausi:"), page);
    monthLabel->setGeometry(8, 40, 60, 20);
    Kuukausi = new QSpinBox(page);
    Kuukausi->setObjectName(QStringLiteral("Kuukausi"));
    Kuukausi->setRange(1, 12);
    Kuukausi->setGeometry(70, 38, 56, 24);
    Kuukausi->setToolTip(QStringLiteral("Valitse kuukausi (1-12) tästä tai tuplaklikkaamalla kalenterista"));
    // Each value change reloads the shown mark at once, so the day and month always name the mark
    // that the fields below edit.
    for (QSpinBox* selector : {Paiva, Kuukausi}) {
        selector->findChild<QLineEdit*>()->setReadOnly(true); // changed by the arrows only
        selector->findChild<QLineEdit*>()->installEventFilter(
            new SelectorClick(selector, [this] { selectorClicked(); }));
        connect(selector, &QSpinBox::valueChanged, this, &YearPage::showCurrentMark);
    }
    auto* textLabel = new QLabel(QStringLiteral("Teksti:"), page);
    textLabel->setGeometry(140, 10, 50, 20);
    Teksti = new controls::Edit(QStringLiteral("Teksti"), page);
    Teksti->setGeometry(192, 8, 200, 24);
    Teksti->setToolTip(QStringLiteral("Kirjoita merkinnälle teksti"));
    connect(Teksti, &QLineEdit::editingFinished, this, &YearPage::TekstiExit);
    // Each key typed goes into the mark at once: the planner never takes the
    // focus, so a double click on the next day would never leave the field.
    connect(Teksti, &QLineEdit::textEdited, this, &YearPage::TekstiExit);
    auto* weekLabel = new QLabel(QStringLiteral("Viikko:"), page);
    weekLabel->setGeometry(140, 40, 50, 20);
    // Viikko is set only by plannerDoubleClicked; changes made with the arrows leave the old week
    // number in place.
    Viikko = new QLabel(QStringLiteral("--"), page);
    Viikko->setObjectName(QStringLiteral("Viikko"));
    Viikko->setGeometry(192, 40, 40, 20);

    auto* colors = new QGroupBox(QStringLiteral("Väritä merkit"), page);
    colors->setGeometry(404, 0, 160, 80);
    Aktivoi = new controls::CheckBox(QStringLiteral("Aktivoi"), QStringLiteral("A&ktivoi värit"), colors);
    Aktivoi->setGeometry(8, 20, 140, 22);
    Aktivoi->setToolTip(QStringLiteral("Aktivoi värien käyttö merkinnöissä (Alt+K)"));
    connect(Aktivoi, &QCheckBox::clicked, this, &YearPage::AktivoiClick);
    Varit = controls::makeButton(colors, QStringLiteral("Vä&rit"),
                                 {.hint = QStringLiteral("Avaa Värivalikko (Alt+R)"), .place = QRect(8, 46, 100, 24)});
    // Starts disabled; showCurrentMark and AktivoiClick enable it only while the current mark uses
    // colour.
    Varit->setEnabled(false);
    connect(static_cast<QPushButton*>(Varit), &QPushButton::clicked, this, &YearPage::VaritClick);
}

void YearPage::buildSlotPage(int slot) {
    const QString file = QString::fromLatin1(kFiles[slot - 1]);
    // Slots 1 to 3 become TabSheet6 to TabSheet8, and tabs 1 to 3 after the marks page.
    auto* sheet = new controls::TabSheet(QStringLiteral("TabSheet%1").arg(slot + 5));
    PageControl3->addTab(sheet, QStringLiteral("Tallenna%1").arg(slot));
    auto* nameLabel = new QLabel(QStringLiteral("Muuta nimi:"), sheet);
    nameLabel->setGeometry(8, 10, 80, 20);
    TallennaEdit[slot - 1] = new controls::Edit(QStringLiteral("Tallenna%1Edit").arg(slot), sheet);
    TallennaEdit[slot - 1]->setGeometry(90, 8, 160, 24);
    TallennaEdit[slot - 1]->setToolTip(QStringLiteral("Kirjoita tähän välilehden nimi"));
    TallennaEdit[slot - 1]->setText(QStringLiteral("Tallenna%1").arg(slot));
    // Whatever is typed in the edit becomes the slot tab's caption at once.
    connect(TallennaEdit[slot - 1], &QLineEdit::textChanged, sheet, &controls::TabSheet::setCaption);

    auto* save = controls::makeButton(
        sheet, QStringLiteral("Tallenna"),
        {.hint = QStringLiteral("Tallenna suoraan Arkivo kansioon nimellä ") + file, .place = QRect(8, 44, 100, 26)});
    connect(save, &QPushButton::clicked, this, [this, slot] { saveSlot(slot); });
    auto* open = controls::makeButton(
        sheet, QStringLiteral("Avaa "),
        {.hint = QStringLiteral("Tuo merkinnät Arkivo-tiedostosta ") + file, .place = QRect(116, 44, 100, 26)});
    connect(open, &QPushButton::clicked, this, [this, slot] { openSlot(slot); });
    auto* backup = controls::makeButton(
        sheet, QStringLiteral("Varmuuskopio"),
        {.hint = QStringLiteral("Tee tiedostosta varmuuskopio (%1)").arg(file), .place = QRect(224, 44, 110, 26)});
    connect(backup, &QPushButton::clicked, this, [this, slot] { backupSlot(slot); });
    // Slot 1's box is named AutoAvaa, the others AutoAvaa2 and AutoAvaa3.
    const QString autoName = slot == 1 ? QStringLiteral("AutoAvaa") : QStringLiteral("AutoAvaa%1").arg(slot);
    AutoAvaa[slot - 1] = new controls::CheckBox(autoName, QStringLiteral("Automatisoi merkkien avaus"), sheet);
    AutoAvaa[slot - 1]->setGeometry(8, 80, 260, 22);
    AutoAvaa[slot - 1]->setToolTip(QStringLiteral("Automaattinen avaus (merkki poistuu tuplaklikkaamalla)"));
    connect(AutoAvaa[slot - 1], &QCheckBox::clicked, this, [this, slot] { autoOpenClicked(slot); });
    // The page watches the box for double clicks, which eventFilter turns into unchecking it.
    AutoAvaa[slot - 1]->installEventFilter(this);
}

QString YearPage::activeCaption() const {
    return m_caption;
}

// For example, slot 2 gives Data2.dat inside the program folder.
QString YearPage::slotPath(int slot) {
    return QDir(platform::programFolder()).filePath(QString::fromLatin1(kFiles[slot - 1]));
}

int YearPage::currentDay() const {
    return Paiva->value();
}

int YearPage::currentMonth() const {
    return Kuukausi->value();
}

void YearPage::setCurrent(int month, int day) {
    // Blocking both boxes stops each setValue from calling showCurrentMark on a half-changed date,
    // such as the new day with the old month; the single call after both shows the right mark.
    const QSignalBlocker blockDay(Paiva), blockMonth(Kuukausi);
    Paiva->setValue(day);
    Kuukausi->setValue(month);
    showCurrentMark();
}

// Returns the first checked slot, or 0 when none is checked, which opening takes to mean nothing
// to open.
int YearPage::autoOpenSlot() const {
    for (int slot = 1; slot <= 3; ++slot)
        if (AutoAvaa[slot - 1]->isChecked())
            return slot;
    return 0;
}

void YearPage::opening() {
    PageControl3->setCurrentIndex(0);
    if (const int slot = autoOpenSlot())
        openSlot(slot);
}

bool YearPage::hasUnsavedMarks() const {
    const controls::PlannerMarks& marks = YearPlanner1->marks();
    // m_keptMarks is the state at the last successful save, completed load or year change, as set
    // by marksKept.
    if (marks == m_keptMarks)
        return false;
    // Marks emptied since: nothing of the user's is there to lose.
    for (int i = 0; i < controls::PlannerMarks::kCount; ++i)
        if (!marks[i].text.isEmpty() || marks[i].useColor)
            return true;
    // A mark with no text and useColor off counts as empty whatever colour it stores, so marks
    // that differ only in that way hold nothing to lose.
    return false;
}

void YearPage::marksKept() {
    m_keptMarks = YearPlanner1->marks();
}

bool YearPage::moveToYear(int year) {
    // Staying on the same year asks nothing and succeeds.
    if (year == YearPlanner1->year())
        return true;
    // Any answer but yes returns false, with the planner still on the old year.
    if (hasUnsavedMarks() &&
        platform::dialogs().askYesNo(
            QStringLiteral("Vuosikalenterissa on tallentamattomia merkintöjä, ja ne poistuvat, kun vuosi vaihtuu "
                           "(vuodesta %1 vuoteen %2). Haluatko jatkaa?")
                .arg(YearPlanner1->year())
                .arg(year),
            QStringLiteral("Arkivo-varoitus")) != platform::Dialogs::Answer::Yes)
        return false;
    YearPlanner1->setYear(year);
    // Whatever marks the planner holds after setYear become the baseline, so the next year change
    // asks nothing until they are edited.
    marksKept();
    return true;
}

void YearPage::yearChanged(int year) {
    m_caption = QStringLiteral("Vuosi: ") + QString::number(year);
    showCurrentMark();
    // The calendar window refreshes its captions so the new activeCaption text is shown.
    calendar()->refreshCaptions();
}

void YearPage::showCurrentMark() {
    const controls::PlannerMark& mark = YearPlanner1->marks().at(currentMonth(), currentDay());
    // The stored colour is kept as the starting colour for VaritClick's dialog, even when the mark
    // does not use it.
    m_presetColor = colors::toQColor(mark.color);
    Aktivoi->setChecked(mark.useColor);
    Varit->setEnabled(mark.useColor);
    Teksti->setText(mark.text);
}

void YearPage::plannerDoubleClicked(int month, int day) {
    setCurrent(month, day);
    Viikko->setText(QString::number(weekNumber(QDate(YearPlanner1->year(), month, day))));
    YearPlanner1->clearSelection();
    // setCurrent has already shown the mark; this second reload runs after clearSelection, once
    // the selection is gone.
    showCurrentMark();
    PageControl3->setCurrentIndex(0);
    // Focus goes to the text so the user can type the mark straight after the double click.
    Teksti->setFocus();
}

void YearPage::selectorClicked() {
    platform::dialogs().information(
        QStringLiteral("Saat tähän päiväyksen helpommin tuplaklikkaamalla kalenterin päivämäärien numeroita!"));
}

void YearPage::TekstiExit() {
    // Called on every edit and on leaving the field, so the mark always matches the field; an
    // empty field clears the mark's text.
    YearPlanner1->marks().at(currentMonth(), currentDay()).text = Teksti->text();
    YearPlanner1->update();
}

void YearPage::AktivoiClick() {
    Varit->setEnabled(Aktivoi->isChecked());
    // Only the flag changes and the mark's colour stays stored, so turning it back on restores the
    // earlier colour.
    YearPlanner1->marks().at(currentMonth(), currentDay()).useColor = Aktivoi->isChecked();
    YearPlanner1->update();
    YearPlanner1->clearSelection();
    showCurrentMark();
}

void YearPage::VaritClick() {
    YearPlanner1->clearSelection();
    // Reloading first makes m_presetColor the current mark's colour, which the dialog starts from.
    showCurrentMark();
    const auto color = platform::dialogs().chooseColor(m_presetColor);
    // A cancelled dialog leaves the mark unchanged.
    if (!color)
        return;
    controls::PlannerMark& mark = YearPlanner1->marks().at(currentMonth(), currentDay());
    mark.color = colors::fromQColor(*color);
    // Choosing a colour also turns colour use on, so a chosen colour is never stored without being
    // shown.
    mark.useColor = true;
    YearPlanner1->update();
    showCurrentMark();
}

void YearPage::PoistaMerkitClick() {
    YearPlanner1->clearMarks();
    YearPlanner1->clearSelection();
    showCurrentMark();
}

void YearPage::PoistaAjanjaksoClick() {
    // The period to remove is the planner's selection; clearing it and reloading the shown mark is
    // all this does.
    YearPlanner1->clearSelection();
    showCurrentMark();
}

void YearPage::saveSlot(int slot) {
    // The text being typed belongs to the mark too.
    TekstiExit();
    const QString path = slotPath(slot);
    // A file that could not be read may hold marks the user still wants: asked before it is replaced.
    controls::PlannerMarks scratch;
    // Only a failed read asks; any other outcome of loading goes straight on to the save, and
    // scratch is discarded either way.
    if (const FileResult read = loadMarksFile(path, scratch);
        read.failed() &&
        platform::dialogs().askYesNo(QStringLiteral("Merkintätiedostoa %1 ei voi lukea (%2). Korvataanko se "
                                                    "vuosikalenterin merkinnöillä?")
                                         .arg(QDir::toNativeSeparators(path), read.reason),
                                     QStringLiteral("Arkivo-varoitus")) != platform::Dialogs::Answer::Yes)
        return;
    if (const FileResult saved = saveMarksFile(path, YearPlanner1->marks(), YearPlanner1->year()); saved.done()) {
        // Only a successful save moves the baseline; after a failure the marks still count as
        // unsaved.
        marksKept();
    } else {
        beep();
        // Unsaved marks are lost at the next change of year or at the end of
        // the run, so the failure is said, not only beeped.
        platform::dialogs().message(
            QStringLiteral("Merkintöjä ei voitu tallentaa tiedostoon %1 (%2). Merkinnät ovat yhä vuosikalenterissa; "
                           "tallenna ne uudelleen, kun kansioon voi kirjoittaa.")
                .arg(QDir::toNativeSeparators(path), saved.reason),
            QStringLiteral("Arkivo-viesti"), platform::Dialogs::Icon::Warning);
    }
}

void YearPage::openSlot(int slot) {
    const QString path = slotPath(slot);
    // The file is read straight into the planner's own marks.
    const FileResult load = loadMarksFile(path, YearPlanner1->marks());
    if (load.failed()) {
        beep();
        platform::dialogs().message(
            QStringLiteral("Merkintätiedostoa %1 ei voitu lukea: %2. Siitä ei otettu yhtään merkintää; "
                           "vuosikalenterin merkinnät ovat ennallaan.")
                .arg(QDir::toNativeSeparators(path), load.reason),
            QStringLiteral("Arkivo-viesti"), platform::Dialogs::Icon::Warning);
    } else if (load.done()) {
        // The baseline moves only when the load is done; an outcome that is neither failed nor
        // done shows no message and leaves the baseline as it was.
        marksKept();
    }
    // Repainting and reloading the fields run after every outcome, a failed one included.
    YearPlanner1->update();
    showCurrentMark();
}

// The slot number is not used: every slot's button opens the same backup through the openBackup
// callback, and nothing happens while that callback is unset.
void YearPage::backupSlot(int) {
    if (openBackup)
        openBackup(window());
}

void YearPage::autoOpenClicked(int slot) {
    // Unchecking needs nothing more; checking one slot unchecks the other two, so clicks leave at
    // most one slot set to open automatically.
    if (!AutoAvaa[slot - 1]->isChecked())
        return;
    for (int other = 1; other <= 3; ++other)
        if (other != slot)
            AutoAvaa[other - 1]->setChecked(false);
}

void YearPage::autoOpenDoubleClicked(int slot) {
    AutoAvaa[slot - 1]->setChecked(false);
}

bool YearPage::eventFilter(QObject* watched, QEvent* event) {
    // A double click on an auto-open box unchecks it and is consumed here, so it does not reach
    // the box.
    if (event->type() == QEvent::MouseButtonDblClick)
        for (int slot = 1; slot <= 3; ++slot)
            if (watched == AutoAvaa[slot - 1]) {
                autoOpenDoubleClicked(slot);
                return true;
            }
    // Everything else, including double clicks on other objects, goes to CalendarPage's filter.
    return CalendarPage::eventFilter(watched, event);
}

} // namespace arkivo::calendar
