// The time window's handlers: fetching, the auto-close choice, the colour toy and help.
#include "timecheck/time_form.h"

#include "common/colors.h"
#include "controls/color_group_box.h"
#include "controls/kam_button.h"
#include "controls/state_controls.h"
#include "controls/timer.h"
#include "controls/widget_colors.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/registry_store.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "settings/attach_tool_window.h"
#include "settings/panel_link.h"
#include "timecheck/time_check.h"
#include "timecheck/time_form_widgets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPlainTextEdit>
#include <QRandomGenerator>

using namespace arkivo;
using namespace arkivo::timecheck;

namespace {

// Each name is also its own section name in the registry calls below.
const QString kAutoEi = QStringLiteral("AutoEi_Checked");
const QString kAuto2sek = QStringLiteral("Auto2sek_Checked");
const QString kAuto6sek = QStringLiteral("Auto6sek_Checked");
const QString kInterval = QStringLiteral("Interval");

} // namespace

void TTimeForm::FormCreate() {
    platform::RegistryStore& registry = platform::registry();
    // Each switch is a value in a section of its own name; missing reads unchecked.
    Auto2sek->setChecked(registry.readBool(kKey, kAuto2sek, kAuto2sek));
    Auto6sek->setChecked(registry.readBool(kKey, kAuto6sek, kAuto6sek));
    AutoEi->setChecked(registry.readBool(kKey, kAutoEi, kAutoEi));
    bool ok = false;
    // The interval is stored as text in a subkey; missing, non-numeric or non-positive text gives
    // 0, so "6000" gives 6000 while "abc" gives 0.
    const int interval = registry.value(kKey + QLatin1Char('\\') + kInterval, kInterval).value_or(QString()).toInt(&ok);
    Timer1->setIntervalKeepingState(ok && interval > 0 ? interval : 0);
}

void TTimeForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A minimise or restore does not count as opening the window, so it never starts a check.
    if (isMinimiseOrRestore(event))
        return;
    // When the panel's check-clock-now mark is set, each fresh show starts a fetch at once.
    if (PanelLink* link = panelLink(); link && link->markChecked(PanelMark::CheckClockNow))
        Button1Click();
}

void TTimeForm::closeEvent(QCloseEvent* event) {
    // Clearing the mark keeps the next show from fetching again, and stopping Timer1 keeps a
    // pending auto-close from firing while the window is closed.
    if (PanelLink* link = panelLink())
        link->setMarkChecked(PanelMark::CheckClockNow, false);
    Timer1->setEnabled(false);
    event->accept();
}

void TTimeForm::Button1Click() {
    // currentText includes a typed address; TimeCheck::start does nothing while a check is under
    // way.
    TimeSocket->start(Palvelin->currentText());
}

void TTimeForm::KamButton2Click() {
    // The desktop's network connection editor, when one is installed.
    platform::shell().openTool(QStringLiteral("rasphone"));
}

void TTimeForm::PalvelinChange(const QString& text) {
    appendLog(QStringLiteral("Osoitteeksi vaihdettu: ") + text);
}

void TTimeForm::AutoEiClick() {
    // Choosing "close myself" leaves the interval as it was; the connection handler checks AutoEi
    // and so never starts the timer.
    AutoEi->setChecked(true);
    saveAutoClose();
}

void TTimeForm::Auto2sekClick() {
    Auto2sek->setChecked(true);
    // Only the interval changes here: 2000 ms for the 2-second choice, 6000 ms for the 6-second
    // one.
    Timer1->setIntervalKeepingState(2000);
    saveAutoClose();
}

void TTimeForm::Auto6sekClick() {
    Auto6sek->setChecked(true);
    Timer1->setIntervalKeepingState(6000);
    saveAutoClose();
}

void TTimeForm::saveAutoClose() {
    platform::RegistryStore& registry = platform::registry();
    // All three switches and the interval are written every time, so the stored values always
    // match the radios; the interval is kept as decimal text, as FormCreate expects.
    registry.writeBool(kKey, kAuto2sek, kAuto2sek, Auto2sek->isChecked());
    registry.writeBool(kKey, kAuto6sek, kAuto6sek, Auto6sek->isChecked());
    registry.writeBool(kKey, kAutoEi, kAutoEi, AutoEi->isChecked());
    registry.setValue(kKey + QLatin1Char('\\') + kInterval, kInterval, QString::number(Timer1->interval()));
    registry.scheduleSave();
}

void TTimeForm::Timer1Timer() {
    close();
}

void TTimeForm::StatusBarClick() {
    // Seeded with the tick count; bounded(99999) gives 0 to 99998, and the text colour flips the
    // low 16 bits, so 256 (0x000100) gives 0x00FEFF.
    QRandomGenerator random(platform::clock().tickCount());
    const qint32 face = qint32(random.bounded(99999));
    setToyColors(colors::toQColor(face), colors::toQColor(face ^ 0xFFFF));
}

void TTimeForm::StatusBarDblClick() {
    // The defaults are navy faces with white text, as the controls are built.
    setToyColors(colors::toQColor(colors::clNavy), colors::toQColor(colors::clWhite));
}

void TTimeForm::setToyColors(const QColor& face, const QColor& font) {
    // The face colour goes to the panel and the two KamButtons, the text colour to the captions;
    // the log and the status line keep their own colours.
    ProPanel1->setColor(face);
    Button1->setColor(face);
    KamButton2->setColor(face);
    GroupBox1->setFontColor(font);
    GroupBox2->setFontColor(font);
    SpeedButton1->setFontColor(font);
    AutoEi->setFontColor(font);
    Auto2sek->setFontColor(font);
    Auto6sek->setFontColor(font);
    Button1->setFontColor(font);
    KamButton2->setFontColor(font);
}

void TTimeForm::SpeedButton1Click() {
    platform::help().show(QStringLiteral("TarkistutaKello"));
}

void TTimeForm::appendLog(const QString& line) {
    TimeData->appendPlainText(line);
}

void TTimeForm::setLogActive(bool active) {
    controls::setColors(TimeData, {{QPalette::Text, active ? Qt::red : Qt::black}});
}

void TTimeForm::takeStamps() {
    const TimeCheck::Stamps& stamps = TimeSocket->stamps();
    DateTimePicker1->setDateTime(stamps.connected);
    DateTimePicker2->setDateTime(stamps.after);
    // The correction is shown without its sign and modulo one day, so -90 061 000 ms (25 h 1 min 1
    // s) shows as 1:01:01.
    const qint64 difference = stamps.differenceMs < 0 ? -stamps.differenceMs : stamps.differenceMs;
    DateTimePicker3->setTime(QTime(0, 0).addMSecs(int(difference % (24 * 3600 * 1000))));
    // An empty line leaves the previous correction line in Edit1.
    if (!stamps.line.isEmpty())
        Edit1->setText(stamps.line);
}
