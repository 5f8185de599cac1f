/*
 * Builds the alarm popup, a fixed 544×68 window that stays on top, with black background and lime
 * text. A label inside it shows the window title. Lopeta and Jatka sit in the lower strip, and
 * Panel2, which holds Sulje, covers that same strip. Whether Panel2 is shown selects the layout:
 * hidden means the reminder layout with Lopeta and Jatka showing. All three buttons pass their
 * clicks on to the shared reminder object. Two form storages keep the hidden reminder flag and
 * Panel2's visibility.
 */
#include "calendar/muistuttaja.h"

#include "calendar/reminder.h"
#include "calendar/reminder_windows.h"
#include "controls/control.h"
#include "controls/push_button.h"
#include "controls/state_controls.h"
#include "controls/widget_colors.h"
#include "settings/attach_tool_window.h"
#include "settings/form_storage.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

using namespace arkivo;

TMuistuttaja::TMuistuttaja(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Muistuttaja"));
    setWindowTitle(QStringLiteral("Kalenterin hälytys"));
    setFixedSize(544, 68);
    move(0, 0);
    controls::setColors(this, {{QPalette::Window, Qt::black}, {QPalette::WindowText, QColor(0, 0xFF, 0)}}, // lime
                        controls::Fill::Background);

    // The caption bar inside the window repeats the title, in lime green.
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("CaptionBar"));
    m_caption->setGeometry(0, 0, 544, 24);
    controls::setColors(m_caption, {{QPalette::Window, QColor(0, 0, 0x80)}, {QPalette::WindowText, QColor(0, 0xFF, 0)}},
                        controls::Fill::Background);
    m_caption->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    m_caption->setIndent(6);
    m_caption->setText(windowTitle());
    // The label follows every later title change, not just the first title.
    connect(this, &QWidget::windowTitleChanged, m_caption, &QLabel::setText);

    CheckMuistuttaja = new controls::CheckBox(QStringLiteral("CheckMuistuttaja"), QStringLiteral("Muistutus"), this);
    // Never shown: it holds the reminder flag so that FormStorage1 can store it as
    // CheckMuistuttaja.Checked.
    CheckMuistuttaja->setVisible(false);
    Lopeta = controls::makeButton(this, QStringLiteral("&Lopeta muistuttaminen ja sulje"),
                                  {.name = QStringLiteral("Lopeta"), .place = QRect(8, 32, 260, 28)});
    Jatka = controls::makeButton(this, QStringLiteral("&Jatka muistuttamista ja sulje"),
                                 {.name = QStringLiteral("Jatka"), .place = QRect(276, 32, 260, 28)});
    // Created after Lopeta and Jatka and placed over them (y 24 to 68 covers their y 32 to 60), so
    // it hides them while it is visible.
    Panel2 = new controls::Control(QStringLiteral("Panel2"), this);
    Panel2->setGeometry(0, 24, 544, 44);
    Panel2->setAutoFillBackground(true);
    Sulje = controls::makeButton(Panel2, QStringLiteral("&Sulje"),
                                 {.name = QStringLiteral("Sulje"), .place = QRect(222, 8, 100, 28)});
    connect(Sulje, &QPushButton::clicked, this, [] { calendar::reminder().suljeClicked(); });
    connect(Lopeta, &QPushButton::clicked, this, [] { calendar::reminder().lopetaClicked(); });
    connect(Jatka, &QPushButton::clicked, this, [] { calendar::reminder().jatkaClicked(); });

    FormStorage1 =
        new settings::FormStorage(this, QStringLiteral("Software\\Arkivo\\WindowState\\Paneeli"),
                                  QStringLiteral("Koko"), false, {QStringLiteral("CheckMuistuttaja.Checked")});
    FormStorage2 = new settings::FormStorage(this, QStringLiteral("Software\\Arkivo\\WindowState\\Muistuttaja"),
                                             QStringLiteral("Paikka"), true, {QStringLiteral("Panel2.Visible")});
    // The storages are attached only after all the controls they name exist.
    attachToolWindow(this, {.centre = false});
    FormStorage1->attach();
    FormStorage2->attach();
}

TMuistuttaja::~TMuistuttaja() = default;

void TMuistuttaja::showPopup() {
    bringToFront(this);
}

// true hides Panel2, which shows Lopeta and Jatka; false shows Panel2 with only Sulje.
void TMuistuttaja::setReminderLayout(bool reminder) {
    Panel2->setVisible(!reminder);
}

bool TMuistuttaja::isReminderLayout() const {
    // isHidden() reports an explicit hide even while the window itself is not shown, where
    // isVisible() would be false for both layouts.
    return Panel2->isHidden();
}

void TMuistuttaja::setReminderFlag(bool on) {
    CheckMuistuttaja->setChecked(on);
}
