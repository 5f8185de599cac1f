#pragma once

#include <QWidget>

class QAction;
class QComboBox;
class QDateTimeEdit;
class QPlainTextEdit;

namespace arkivo::controls {
class ColorGroupBox;
class KamButton;
class Timer;
class Edit;
} // namespace arkivo::controls
namespace arkivo::settings {
class FormStorage;
}

namespace arkivo::timecheck {
class ClickPanel;
class ColorButton;
class ColorRadio;
class StatusLine;
class TimeCheck;
} // namespace arkivo::timecheck

// The internet time check: asks a TIME server (RFC 868) for the time, sets
// the system clock to it and logs the local time stamps and the correction.
// It can close itself 2 or 6 seconds after the connection. Created hidden at
// start; closing only hides it.
class TTimeForm : public QWidget {
    Q_OBJECT
public:
    explicit TTimeForm(QWidget* parent = nullptr);
    ~TTimeForm() override;

    // The registry key of the window's stored values.
    static const QString kKey;
    // The time servers offered in `Palvelin`, the first one chosen.
    static const QStringList kDefaultServers;

    arkivo::timecheck::TimeCheck& timeCheck() { return *TimeSocket; }

    // Handlers, named after their controls and events.
    void FormCreate();
    void Button1Click();
    void KamButton2Click();
    void PalvelinChange(const QString& text);
    void AutoEiClick();
    void Auto2sekClick();
    void Auto6sekClick();
    void Timer1Timer();
    void StatusBarClick();
    void StatusBarDblClick();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void saveAutoClose();
    void appendLog(const QString& line);
    void setLogActive(bool active);
    void takeStamps();
    void setToyColors(const QColor& face, const QColor& font);

    QPlainTextEdit* TimeData = nullptr;
    arkivo::timecheck::StatusLine* StatusBar = nullptr;
    arkivo::timecheck::ClickPanel* ProPanel1 = nullptr;
    arkivo::controls::ColorGroupBox* GroupBox1 = nullptr;
    arkivo::controls::ColorGroupBox* GroupBox2 = nullptr;
    QComboBox* Palvelin = nullptr;
    arkivo::timecheck::ColorRadio* AutoEi = nullptr;
    arkivo::timecheck::ColorRadio* Auto2sek = nullptr;
    arkivo::timecheck::ColorRadio* Auto6sek = nullptr;
    arkivo::controls::KamButton* Button1 = nullptr;
    arkivo::controls::KamButton* KamButton2 = nullptr;
    arkivo::timecheck::ColorButton* SpeedButton1 = nullptr;
    QAction* Ohje1 = nullptr;
    arkivo::controls::Timer* Timer1 = nullptr;
    QDateTimeEdit* DateTimePicker1 = nullptr;
    QDateTimeEdit* DateTimePicker2 = nullptr;
    QDateTimeEdit* DateTimePicker3 = nullptr;
    arkivo::controls::Edit* Edit1 = nullptr;
    arkivo::timecheck::TimeCheck* TimeSocket = nullptr;
    arkivo::settings::FormStorage* FormStorage1 = nullptr;
};
