/*
 * Sets up the work-time calculator page. The constructor places one TimePanel that fills the
 * widget and sends its click and double click to colour changes. settingsGroup builds the spin
 * boxes on its first call only, and each change in them goes straight to the panel. Both colour
 * handlers go through setColors, which gives the panel and its margin the same colour.
 */
#include "calendar/worktime_page.h"

#include "common/colors.h"
#include "controls/time_panel.h"
#include "platform/clock.h"
#include "platform/services.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace arkivo::calendar {

WorkTimePage::WorkTimePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabTyoaika"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    TimePanel1 = new controls::TimePanel(QStringLiteral("TimePanel1"), this);
    TimePanel1->setToolTip(QStringLiteral("Klikkaus: Värit vaihtuvat. Tuplaklikkaus: Oletusvärit. "));
    layout->addWidget(TimePanel1);
    connect(TimePanel1, &controls::TimePanel::clicked, this, &WorkTimePage::TimePanel1Click);
    connect(TimePanel1, &controls::TimePanel::doubleClicked, this, &WorkTimePage::TimePanel1DblClick);
}

QGroupBox* WorkTimePage::settingsGroup(QWidget* parent) {
    // Later calls return the first group, whatever parent they pass.
    if (m_settings)
        return m_settings;
    m_settings = new QGroupBox(QStringLiteral("Työaikalaskin"), parent);
    auto* form = new QFormLayout(m_settings);
    // One row per spin box: the member that receives it, its object name, label, tooltip, range,
    // starting value and the panel setter its changes go to.
    const struct {
        QSpinBox** field;
        const char* name;
        const char* label;
        const char* hint;
        int minimum, maximum, value;
        bool (controls::TimePanel::*apply)(int);
    } kFields[] = {
        {&TAlku, "TAlku", "Työ alkaa", "Työ alkaa (0-23h)", 0, 23, 9, &controls::TimePanel::setWorkStart},
        {&TLoppu, "TLoppu", "Työ päättyy", "Työ päättyy (0-23h)", 0, 23, 17, &controls::TimePanel::setWorkFinish},
        {&TYlin, "TYlin", "Ylin tunti", "Ylin näkyvä tunti (0-23h)", 0, 23, 8, &controls::TimePanel::setTopHour},
        {&TTarkka, "TTarkka", "Tarkkuus", "Laskimen tarkkuus (2-15min)", 2, 15, 5, &controls::TimePanel::setTimeShift},
    };
    for (const auto& f : kFields) {
        auto* box = new QSpinBox(m_settings);
        box->setObjectName(QString::fromLatin1(f.name));
        box->setRange(f.minimum, f.maximum);
        // The starting value is set before the connection below exists, so it is not sent to the
        // panel here; only later changes are.
        box->setValue(f.value);
        box->setToolTip(QString::fromUtf8(f.hint));
        // A value the calculator refuses is left alone.
        const auto apply = f.apply;
        connect(box, &QSpinBox::valueChanged, this, [this, apply](int value) { (TimePanel1->*apply)(value); });
        form->addRow(QString::fromUtf8(f.label), box);
        *f.field = box;
    }
    return m_settings;
}

void WorkTimePage::setColors(const QColor& color) {
    TimePanel1->setColor(color);
    TimePanel1->setMarginColor(color);
}

void WorkTimePage::TimePanel1Click() {
    // A number below 99999 taken as a $00BBGGRR colour: mostly reds and greens, as the calculator always had.
    QRandomGenerator random(quint32(platform::clock().now().toMSecsSinceEpoch()));
    setColors(colors::toQColor(qint32(random.bounded(99999))));
}

void WorkTimePage::TimePanel1DblClick() {
    setColors(QColor(0xC0, 0xC0, 0xC0));
}

} // namespace arkivo::calendar
