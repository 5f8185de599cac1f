#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace arkivo::controls {
class CheckBox;
class Control;
} // namespace arkivo::controls
namespace arkivo::settings {
class FormStorage;
}

// The calendar's small reminder pop-up: stays on top, at the screen's top-left
// corner unless it has a stored place. Two layouts: the acknowledgement with
// "&Sulje" on the cover panel `Panel2`, and the reminder (cover hidden) with
// "&Lopeta muistuttaminen ja sulje" and "&Jatka muistuttamista ja sulje". It
// shares the reminder-active flag `CheckMuistuttaja` with the control panel
// (same stored value).
class TMuistuttaja : public QWidget {
    Q_OBJECT

public:
    explicit TMuistuttaja(QWidget* parent = nullptr);
    ~TMuistuttaja() override;

    // Shows it in the layout it last had.
    void showPopup();
    // true: the reminder layout (the two buttons); false: the acknowledgement ("&Sulje").
    void setReminderLayout(bool reminder);
    bool isReminderLayout() const;
    void setReminderFlag(bool on);

    QPushButton* Sulje = nullptr;
    QPushButton* Lopeta = nullptr;
    QPushButton* Jatka = nullptr;

private:
    arkivo::controls::CheckBox* CheckMuistuttaja = nullptr;
    arkivo::controls::Control* Panel2 = nullptr;
    QLabel* m_caption = nullptr;
    arkivo::settings::FormStorage* FormStorage1 = nullptr;
    arkivo::settings::FormStorage* FormStorage2 = nullptr;
};
