/*
 * Builds the alarm page in three steps (time and date; three alarm forms, each with a path edit, a
 * browse button and a test button; an on switch) and binds every control to a ThreeStepAlarm both
 * ways. User edits reach the alarm through setPath, changeTime, changeDate and setSwitch. The
 * alarm's signals come back into the controls under QSignalBlocker, so a value the alarm sets is
 * not sent back to it. bind() also copies the alarm's current state into the page, which may have
 * been made long after the alarm changed. storedLooks lists "Widget.Property" names for the page's
 * boxes, edits and buttons.
 */
#include "alarms/alarm_page.h"

#include "alarms/file_filter.h"
#include "alarms/three_step_alarm.h"
#include "controls/kam_button.h"
#include "controls/widget_colors.h"
#include "platform/dialogs.h"
#include "platform/services.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace arkivo::alarms {

namespace {

// Indexed by form 0–2, the same index used for m_edits, m_browse, m_test and the alarm's path and
// test calls.
const char* const kFormTitles[3] = {"1. Ääni, Musiikki jne.", "2. Teksti, Kuva, Animaatio jne.",
                                    "3. Teksti, Kuva, Animaatio jne. + Piip-äänet"};
const char* const kEditNames[3] = {"SoundFileEdit", "TextFileEdit", "PiipTextFileEdit"};
const char* const kBrowseNames[3] = {"SoundFileBrowseButton", "TextFileBrowseButton", "PiipTextFileBrowseButton"};
// Each caption marks a different letter with &, so the three browse buttons get distinct Alt
// shortcuts.
const char* const kBrowseCaptions[3] = {"S&elaa", "Se&laa", "Sel&aa"};
const char* const kTestNames[3] = {"SoundFilePlayButton", "TextFilePlaybutton", "PiipTextFilePlaybutton"};

// Description and pattern pairs separated by "|"; browse passes them through dialogFilter before
// opening the dialog.
const QString kSoundFilter =
    QStringLiteral("MP3-ääni (*.mp3)|*.mp3|Wav-ääni (*.wav)|*.wav|Multimedia (*.avi)|*.avi|Kaikki tiedostot (*.*)|*.*");
const QString kShownFilter = QStringLiteral(
    "tekstitiedosto (*.txt)|*.txt|rtf-tiedosto (*.rtf)|*.rtf|Word-tiedosto (*.doc)|*.doc|html-tiedosto (*.htm, "
    "*.html)|*.htm; *.html|bmp-kuva (*.bmp)|*.bmp|jpeg-kuva (*.jpg, *jpeg)|*.jpg; *.jpeg|tif-kuva "
    "(*.tif)|*.tif|gif-kuva tai animaatio (*.gif)|*.gif|kaikki tiedostot (*.*)|*.*");

QGroupBox* makeBox(const QString& name, const QString& title, QWidget* parent, const QRect& geometry) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

// Sets both WindowText and Text, so labels, check boxes and editable text all take the colour.
void setTextColor(QWidget* w, const QColor& c) {
    controls::setColors(w, {{QPalette::WindowText, c}, {QPalette::Text, c}});
}

} // namespace

AlarmPage::AlarmPage(ThreeStepAlarm* alarm, const AlarmPageLook& look, QWidget* parent)
    : QWidget(parent), m_alarm(alarm) {
    build(look);
    bind();
}

void AlarmPage::build(const AlarmPageLook& look) {
    const int w = 297;
    resize(w, kHeight);
    setAutoFillBackground(false);

    // The steps are stacked at y 0, 60 and 260; step 2 is 196 high to hold three 56-high form
    // boxes.
    m_boxes[0] =
        makeBox(QStringLiteral("GroupBox1"), QStringLiteral("VAIHE1:  Hälytysajan asetus"), this, QRect(0, 0, w, 56));
    QFont pickerFont = font();
    pickerFont.setBold(true);
    pickerFont.setPixelSize(look.pickerPixels);
    m_timePicker = new QTimeEdit(m_boxes[0]);
    m_timePicker->setObjectName(QStringLiteral("AlarmTimePicker"));
    m_timePicker->setDisplayFormat(QStringLiteral("H:mm:ss"));
    m_timePicker->setGeometry(8, 20, 130, 28);
    m_timePicker->setFont(pickerFont);
    setTextColor(m_timePicker, look.timeText);
    m_datePicker = new QDateEdit(m_boxes[0]);
    m_datePicker->setObjectName(QStringLiteral("AlarmDatePicker"));
    m_datePicker->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    m_datePicker->setCalendarPopup(true);
    m_datePicker->setGeometry(146, 20, 143, 28);
    m_datePicker->setFont(pickerFont);
    setTextColor(m_datePicker, look.dateText);

    m_boxes[1] = makeBox(QStringLiteral("GroupBox2"), QStringLiteral("VAIHE2:  Hälytysmuodon valinta"), this,
                         QRect(0, 60, w, 196));
    for (int form = 0; form < 3; ++form) {
        // Form boxes are named GroupBox4–6 and stored in m_boxes[3..5], so m_boxes[0..2] stay the
        // three steps; storedLooks names all six.
        QGroupBox* box = makeBox(QStringLiteral("GroupBox%1").arg(4 + form), QString::fromUtf8(kFormTitles[form]),
                                 m_boxes[1], QRect(6, 18 + form * 58, w - 12, 56));
        m_boxes[3 + form] = box;
        auto* edit = new QLineEdit(box);
        edit->setObjectName(QString::fromLatin1(kEditNames[form]));
        edit->setToolTip(QStringLiteral("Hälytysmuodon tiedostopolku"));
        // Worked widths: the edit spans 6 + 157 = 163, browse starts at 297 − 18 − 112 = 167
        // (width 54), and test starts at 223 (width 56), inside the 285-wide box.
        edit->setGeometry(6, 22, w - 12 - 12 - 116, 24);
        m_edits[form] = edit;
        auto* browse = new controls::KamButton(QString::fromLatin1(kBrowseNames[form]),
                                               QString::fromUtf8(kBrowseCaptions[form]), box);
        browse->setGeometry(w - 12 - 6 - 112, 22, 54, 24);
        browse->setColor(look.buttonFace);
        if (!look.browseHint.isEmpty())
            browse->setToolTip(look.browseHint);
        m_browse[form] = browse;
        auto* test = new controls::KamButton(QString::fromLatin1(kTestNames[form]), QStringLiteral("&Testaa"), box);
        test->setGeometry(w - 12 - 6 - 56, 22, 56, 24);
        test->setColor(look.buttonFace);
        // Stays disabled until testEnabledChanged, or bind's first copy, turns it on.
        test->setEnabled(false);
        m_test[form] = test;
    }

    m_boxes[2] = makeBox(QStringLiteral("GroupBox3"), look.step3Title, this, QRect(0, 260, w, 56));
    m_switch = new QCheckBox(QStringLiteral("&Hälytys päälle"), m_boxes[2]);
    m_switch->setObjectName(QStringLiteral("AlarmComingUpCheckBox"));
    m_switch->setGeometry(10, 20, w - 20, 30);
    QFont switchFont = font();
    switchFont.setPixelSize(20);
    m_switch->setFont(switchFont);
    setTextColor(m_switch, Qt::red);
    if (!look.switchHint.isEmpty())
        m_switch->setToolTip(look.switchHint);

    // Lies over the third step until a browse button is clicked.
    m_info = new QWidget(this);
    m_info->setObjectName(QStringLiteral("InfoPaneeli"));
    // Takes the step-3 box's exact geometry so it covers it; bind raises it whenever it is shown.
    m_info->setGeometry(m_boxes[2]->geometry());
    controls::setColors(m_info, {{QPalette::Window, QColor(0xFF, 0xFF, 0xE1)}, {QPalette::WindowText, Qt::red}},
                        controls::Fill::Background);
    auto* infoLayout = new QVBoxLayout(m_info);
    infoLayout->setContentsMargins(6, 4, 6, 4);
    auto* line1 = new QLabel(QStringLiteral("Et ole valinnut mitään hälytystapaa!!!"), m_info);
    QFont bold = line1->font();
    bold.setBold(true);
    line1->setFont(bold);
    line1->setAlignment(Qt::AlignCenter);
    auto* line2 = new QLabel(QStringLiteral("Valitse yksi hälytysmuoto kolmesta vaihtoehdosta."), m_info);
    line2->setAlignment(Qt::AlignCenter);
    line2->setWordWrap(true);
    QFont small = line2->font();
    small.setPixelSize(11);
    line2->setFont(small);
    infoLayout->addWidget(line1);
    infoLayout->addWidget(line2);
    m_info->hide();

    // Group box titles and labels are light on the dark panel.
    for (QGroupBox* box : m_boxes)
        setTextColor(box, look.background.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
    // Edits and pickers keep their own white ground whatever colour the panel behind them takes.
    for (QWidget* w :
         {static_cast<QWidget*>(m_edits[0]), static_cast<QWidget*>(m_edits[1]), static_cast<QWidget*>(m_edits[2]),
          static_cast<QWidget*>(m_timePicker), static_cast<QWidget*>(m_datePicker)}) {
        controls::setColors(w, {{QPalette::Base, Qt::white}, {QPalette::Window, Qt::white}});
    }
    // Edit text is set to black after the white grounds above.
    for (QLineEdit* e : m_edits)
        setTextColor(e, Qt::black);
    setTextColor(m_switch, Qt::red);
}

void AlarmPage::bind() {
    for (int form = 0; form < 3; ++form) {
        // Each change of the edit goes to the alarm as typed, untrimmed.
        connect(m_edits[form], &QLineEdit::textChanged, this,
                [this, form](const QString& text) { m_alarm->setPath(form, text); });
        connect(m_browse[form], &QAbstractButton::clicked, this, [this, form] { browse(form); });
        connect(m_test[form], &QAbstractButton::clicked, this, [this, form] { test(form); });
    }
    // Trimmed comparison: if the alarm answers "a.wav" to a typed " a.wav ", the edit is not
    // rewritten and the user's blanks and cursor stay.
    connect(m_alarm, &ThreeStepAlarm::pathChanged, this, [this](int form, const QString& path) {
        // A loaded value goes into the edit; typing keeps its own blanks.
        if (m_edits[form]->text().trimmed() != path) {
            // Blocked so that setText's textChanged does not send the path straight back to
            // setPath.
            QSignalBlocker block(m_edits[form]);
            m_edits[form]->setText(path);
        }
    });
    connect(m_alarm, &ThreeStepAlarm::testEnabledChanged, this,
            [this](int form, bool on) { m_test[form]->setEnabled(on); });
    // showMoment blocks both pickers, so a moment coming from the alarm is not fed back through
    // these connections.
    connect(m_timePicker, &QTimeEdit::timeChanged, this, [this](const QTime& t) { m_alarm->changeTime(t); });
    connect(m_datePicker, &QDateEdit::dateChanged, this, [this](const QDate& d) { m_alarm->changeDate(d); });
    connect(m_alarm, &ThreeStepAlarm::momentChanged, this, &AlarmPage::showMoment);
    connect(m_switch, &QCheckBox::toggled, this, [this](bool on) { m_alarm->setSwitch(on); });
    connect(m_alarm, &ThreeStepAlarm::switchChanged, this, [this](bool on) {
        QSignalBlocker block(m_switch);
        m_switch->setChecked(on);
    });
    // The alarm's caption becomes the switch's text with no blocking, since setText sends nothing
    // back.
    connect(m_alarm, &ThreeStepAlarm::captionChanged, m_switch, &QCheckBox::setText);
    connect(m_alarm, &ThreeStepAlarm::infoPanelChanged, this, [this](bool on) {
        m_info->setVisible(on);
        if (on)
            m_info->raise();
    });
    // The alarm may have run long before the page was made: it shows what the alarm holds now.
    for (int form = 0; form < 3; ++form) {
        // Blocked so the first copy does not call setPath with the alarm's own path.
        QSignalBlocker block(m_edits[form]);
        m_edits[form]->setText(m_alarm->path(form));
        m_test[form]->setEnabled(m_alarm->testEnabled(form));
    }
    {
        QSignalBlocker block(m_switch);
        m_switch->setChecked(m_alarm->switchOn());
    }
    // An empty caption keeps the built-in "&Hälytys päälle".
    if (!m_alarm->switchCaption().isEmpty())
        m_switch->setText(m_alarm->switchCaption());
    m_info->setVisible(m_alarm->infoPanelVisible());
    if (m_alarm->infoPanelVisible())
        m_info->raise();
    // Fills the pickers last, under blockers, from the alarm's current moment.
    showMoment();
}

void AlarmPage::showMoment() {
    QSignalBlocker blockTime(m_timePicker);
    QSignalBlocker blockDate(m_datePicker);
    m_timePicker->setTime(m_alarm->moment().time());
    m_datePicker->setDate(m_alarm->moment().date());
}

// Browse and test for each form in turn, forms 0 to 2.
QList<controls::KamButton*> AlarmPage::formButtons() const {
    return {m_browse[0], m_test[0], m_browse[1], m_test[1], m_browse[2], m_test[2]};
}

// Only the sound form's dialog has a title; the start folder comes from the alarm. A cancelled
// dialog returns an empty name and leaves the edit as it was; a chosen file goes through
// textChanged to setPath. The info panel is hidden in both cases.
void AlarmPage::browse(int form) {
    const QString title = form == 0 ? QStringLiteral("Valitse hälytysääni") : QString();
    const QString filter = dialogFilter(form == 0 ? kSoundFilter : kShownFilter);
    const QString file = platform::dialogs().openFileName(title, m_alarm->dialogFolder(form), filter);
    if (!file.isEmpty())
        m_edits[form]->setText(file);
    m_alarm->hideInfoPanel();
}

void AlarmPage::test(int form) {
    m_alarm->test(form);
}

// Worked count: 6 box fonts + 3 edits × 2 + 6 buttons × 4 = 36 names.
QStringList AlarmPage::storedLooks() {
    QStringList stored;
    for (int i = 1; i <= 6; ++i)
        stored << QStringLiteral("GroupBox%1.Font").arg(i);
    for (const char* edit : {"SoundFileEdit", "TextFileEdit", "PiipTextFileEdit"})
        for (const char* p : {"Color", "Font"})
            stored << QStringLiteral("%1.%2").arg(QLatin1String(edit), QLatin1String(p));
    for (const char* button : {"SoundFileBrowseButton", "SoundFilePlayButton", "TextFileBrowseButton",
                               "TextFilePlaybutton", "PiipTextFileBrowseButton", "PiipTextFilePlaybutton"})
        for (const char* p : {"Color", "Font", "HotColor", "HotTextColor"})
            stored << QStringLiteral("%1.%2").arg(QLatin1String(button), QLatin1String(p));
    return stored;
}

} // namespace arkivo::alarms
