/*
 * Holds one alarm's state and keeps it in the registry. Each setter updates a field, writes it
 * under the owner's key and emits a signal for the window to mirror. A user's date or time change
 * goes through storeAndArm, which starts the one-second trigger only while the moment lies ahead
 * and a form's file exists. Each tick runs fire, which waits for the moment to pass, runs the
 * forms of a switched-on alarm and then switches it off. Ringing, beeping and the panel indicator
 * go out through the host's callbacks.
 */
#include "alarms/three_step_alarm.h"

#include "common/finnish_format.h"
#include "platform/clock.h"
#include "platform/registry_store.h"
#include "platform/services.h"
#include "platform/shell.h"

#include <QFileInfo>

namespace arkivo::alarms {

namespace {
const QString kCaptionOff = QStringLiteral("&Hälytys päälle");
const QString kCaptionOn = QStringLiteral("&Hälytys päällä");
} // namespace

// Indexed by form number; form 2 must stay last, as formAction and test treat it as the ringing
// form.
const char* const ThreeStepAlarm::kPathValues[kForms] = {"SoundFileName", "TextFileName", "PiipTextFileName"};

AlarmOwner AlarmOwner::alarmClock() {
    // Red again after a note's blue or maroon title.
    return {QStringLiteral("Software\\Arkivo\\Kello"), QStringLiteral("Hälytys päällä"), 5,
            QStringLiteral("HERÄTYSKELLO"), 0xFF0000};
}

AlarmOwner AlarmOwner::note1() {
    return {QStringLiteral("Software\\Arkivo\\Muistilaput\\KelloML1"), QStringLiteral("Hälytys päällä1"), 3,
            QStringLiteral("MUISTILAPPU 1"), 0x0000FF};
}

AlarmOwner AlarmOwner::note2() {
    return {QStringLiteral("Software\\Arkivo\\Muistilaput2\\KelloML2"), QStringLiteral("Hälytys päällä2"), 4,
            QStringLiteral("MUISTILAPPU 2"), 0x800000};
}

ThreeStepAlarm::ThreeStepAlarm(AlarmOwner owner, AlarmHost host, QObject* parent)
    : QObject(parent), m_owner(std::move(owner)), m_host(std::move(host)), m_caption(kCaptionOff) {
    m_moment = platform::clock().now();
    // Drops the milliseconds so the moment holds whole seconds only.
    m_moment.setTime(QTime(m_moment.time().hour(), m_moment.time().minute(), m_moment.time().second()));
    m_trigger.setObjectName(QStringLiteral("Trigger"));
    // fire checks the clock itself, so an alarm goes off up to a second after its moment.
    m_trigger.setInterval(1000);
    connect(&m_trigger, &QTimer::timeout, this, &ThreeStepAlarm::fire);
}

bool ThreeStepAlarm::available(int form) const {
    const QString& p = m_paths.at(form);
    // An empty path counts as missing without asking the file system; a directory or a vanished
    // file counts as missing too.
    return !p.isEmpty() && QFileInfo(p).isFile();
}

void ThreeStepAlarm::setPath(int form, const QString& text) {
    const QString trimmed = text.trimmed();
    m_paths.at(form) = trimmed;
    m_folders.at(form) = QFileInfo(trimmed).path();
    // An empty path leaves no dialog folder; startUpSteps later puts the program folder there.
    if (trimmed.isEmpty())
        m_folders.at(form).clear();
    // The trimmed text is stored even when empty, so clearing a path also clears its stored value.
    platform::registry().writeString(m_owner.key, QString::fromLatin1(kPathValues[form]), trimmed);
    emit pathChanged(form, trimmed);
    // Availability update: every form's test button follows its file.
    for (int i = 0; i < kForms; ++i) {
        const bool enabled = available(i);
        if (enabled != m_testEnabled.at(i)) {
            m_testEnabled.at(i) = enabled;
            emit testEnabledChanged(i, enabled);
        }
    }
}

void ThreeStepAlarm::changeDate(const QDate& date) {
    // Keeps the time of day: a moment of 5.3. 07:30 given the date 8.3. becomes 8.3. 07:30.
    m_moment = QDateTime(date, m_moment.time());
    storeAndArm();
}

void ThreeStepAlarm::changeTime(const QTime& time) {
    m_moment = QDateTime(m_moment.date(), time);
    storeAndArm();
}

void ThreeStepAlarm::setMoment(const QDateTime& moment) {
    m_moment = moment;
    emit momentChanged(m_moment);
}

void ThreeStepAlarm::storeAndArm() {
    // Stored even when no arming follows, so a past or fileless moment still survives a restart.
    platform::registry().writeString(m_owner.key, QStringLiteral("AlarmTime"), momentText(m_moment));
    bool any = false;
    for (int i = 0; i < kForms; ++i)
        any = any || available(i);
    // The trigger is never stopped here: a moment moved into the past leaves it running, and fire
    // stops it on its next tick.
    if (platform::clock().now() < m_moment && any && !m_trigger.isActive())
        m_trigger.start();
}

void ThreeStepAlarm::setSwitch(bool on) {
    // Returning on an unchanged state also ends the re-entry when switchHandler or fire calls
    // setSwitch(false).
    if (on == m_switch)
        return;
    m_switch = on;
    emit switchChanged(on);
    switchHandler();
}

void ThreeStepAlarm::switchHandler() {
    storeAndArm();
    platform::registry().writeBool(m_owner.key, m_owner.switchValue, m_owner.switchValue, m_switch);
    // The caption is set off first and on only for a switched-on alarm, so it always ends matching
    // the switch.
    setCaption(kCaptionOff);
    if (m_host.indicator)
        m_host.indicator(m_owner.indicator, m_switch);
    if (m_switch)
        setCaption(kCaptionOn);
    if (platform::clock().now() > m_moment)
        fire();
    // If the switch was on, setSwitch(false) runs this handler once more with the switch off, and
    // that inner run shows the panel.
    if (!m_testEnabled[0] && !m_testEnabled[1] && !m_testEnabled[2]) {
        // Switching off with nothing chosen shows the panel as well.
        setSwitch(false);
        showInfoPanel();
    }
}

void ThreeStepAlarm::fire() {
    // Before the moment the tick does nothing and the trigger keeps running.
    if (!(platform::clock().now() > m_moment))
        return;
    m_trigger.stop();
    for (int form = 0; form < kForms; ++form)
        if (m_switch && available(form))
            formAction(form);
    // This runs switchHandler, which stores the switch, hides the indicator and calls fire again;
    // that inner call runs no forms, as the switch is already off.
    setSwitch(false);
    setCaption(kCaptionOff);
}

void ThreeStepAlarm::test(int form) {
    // Form 2's test rings even without a file; only the opening of the file depends on it.
    if (form == 2)
        ringForm3();
    else if (available(form))
        formAction(form);
}

void ThreeStepAlarm::formAction(int form) {
    if (form < 2) {
        if (available(form))
            platform::shell().open(m_paths.at(form));
        return;
    }
    ringForm3();
}

void ThreeStepAlarm::ringForm3() {
    // Without the pop-up (a passed alarm at start-up, before it exists) a
    // single beep rings instead, and the firing goes on to switch off: an
    // alarm left on would fire again at every start and never ring.
    if (available(2))
        platform::shell().open(m_paths.at(2));
    // A missing ring callback counts as not rung, so the beep follows if one is given.
    const bool rang = m_host.ring && m_host.ring(m_owner.popupTitle, m_owner.titleRgb);
    if (!rang && m_host.beep)
        m_host.beep();
}

void ThreeStepAlarm::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    emit captionChanged(caption);
}

void ThreeStepAlarm::showInfoPanel() {
    if (m_info)
        return;
    m_info = true;
    emit infoPanelChanged(true);
}

void ThreeStepAlarm::hideInfoPanel() {
    if (!m_info)
        return;
    m_info = false;
    emit infoPanelChanged(false);
}

bool ThreeStepAlarm::startUpSteps(const QString& programFolder) {
    auto& reg = platform::registry();
    // Each path goes through setPath, so it is written back trimmed and the test buttons take
    // their state before the moment is read.
    for (int form = 0; form < kForms; ++form)
        setPath(form, reg.readString(m_owner.key, QString::fromLatin1(kPathValues[form])));
    for (int form = 0; form < kForms; ++form)
        if (m_paths.at(form).isEmpty())
            m_folders.at(form) = programFolder;
    const QString stored = reg.readString(m_owner.key, QStringLiteral("AlarmTime"));
    if (!stored.isEmpty()) {
        const std::optional<QDateTime> moment = parseMomentText(stored);
        // An unreadable text returns before setMoment and the firing check, leaving the
        // constructor's moment.
        if (!moment)
            return false;
        setMoment(*moment);
    }
    // While the switch is still off, a passed moment only stops the trigger; a stored "on" read
    // later reaches fire through switchHandler.
    if (platform::clock().now() > m_moment)
        fire();
    return true;
}

void ThreeStepAlarm::readStoredSwitch() {
    // The owner's switch name serves as both subkey and value name. An "on" differs from the
    // initial off and runs the handler; an "off" stores nothing.
    setSwitch(platform::registry().readBool(m_owner.key, m_owner.switchValue, m_owner.switchValue));
}

QString ThreeStepAlarm::momentText(const QDateTime& moment) {
    const QString date = fi::shortDate(moment.date());
    // Exact midnight stores the short date alone, and parseMomentText reads a text without a blank
    // back as midnight.
    if (moment.time() == QTime(0, 0))
        return date;
    return date + u' ' + fi::longTime(moment.time());
}

std::optional<QDateTime> ThreeStepAlarm::parseMomentText(const QString& text) {
    const QString trimmed = text.trimmed();
    // The first blank splits the date from the time.
    const qsizetype blank = trimmed.indexOf(u' ');
    const std::optional<QDate> date = fi::parseShortDate(blank < 0 ? trimmed : trimmed.left(blank));
    if (!date)
        return std::nullopt;
    if (blank < 0)
        return QDateTime(*date, QTime(0, 0));
    const std::optional<QTime> time = fi::parseTime(trimmed.mid(blank + 1).trimmed());
    if (!time)
        return std::nullopt;
    return QDateTime(*date, *time);
}

} // namespace arkivo::alarms
