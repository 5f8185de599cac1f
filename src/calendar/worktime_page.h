#pragma once

#include <QWidget>

class QGroupBox;
class QSpinBox;

namespace arkivo::controls {
class TimePanel;
}

namespace arkivo::calendar {

// The diary's inner page "Työaikalaskin": the work-time calculator, and its
// settings group for the diary's "Asetukset" page. A click gives the
// calculator a random colour, a double click the default silver.
class WorkTimePage : public QWidget {
    Q_OBJECT
public:
    explicit WorkTimePage(QWidget* parent = nullptr);

    controls::TimePanel* panel() const { return TimePanel1; }
    // The group "Työaikalaskin" with `TAlku`, `TLoppu`, `TYlin` and `TTarkka`, made once, for the settings page.
    QGroupBox* settingsGroup(QWidget* parent);

    void TimePanel1Click();
    void TimePanel1DblClick();

    QSpinBox* TAlku = nullptr;
    QSpinBox* TLoppu = nullptr;
    QSpinBox* TYlin = nullptr;
    QSpinBox* TTarkka = nullptr;

private:
    void setColors(const QColor& color);

    controls::TimePanel* TimePanel1 = nullptr;
    QGroupBox* m_settings = nullptr;
};

} // namespace arkivo::calendar
