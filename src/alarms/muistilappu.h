/*
 * Declares the sticky-note window and two thin subclasses that fix its configuration:
 * TMuistilappua builds the first note and TMuistilappub the second. The public accessors expose
 * the editor, tabs, alarm, alarm page and font menu. The private members are widgets and helpers
 * that the build steps create and the handlers share.
 */
#pragma once

#include <QWidget>

class QLabel;
class QMenu;
class QTabWidget;
class QTextEdit;

namespace arkivo::controls {
class CalculatorDropDownEdit;
class DateDropDownEdit;
class DotMatrixDisplay;
class KamButton;
class SpeedButton;
class Timer;
} // namespace arkivo::controls

namespace arkivo::settings {
class FileDialogMemory;
class FontDialogMemory;
class FormStorage;
} // namespace arkivo::settings

namespace arkivo::alarms {
class AlarmPage;
class ThreeStepAlarm;
} // namespace arkivo::alarms

// A sticky note: a rich-text note, its own three-step alarm and a colour
// page. The two notes are one implementation in two configurations; closing
// only hides them.
class Muistilappu : public QWidget {
    Q_OBJECT
public:
    // Selects the layout, colours, fonts, stored-state key and whether the note can be taken out
    // of service.
    enum class Which { First, Second };
    Muistilappu(Which which, QWidget* parent);

    Which which() const { return m_which; }
    // True once the panel has marked a layout without the second note; the window then stays
    // hidden.
    bool outOfService() const { return m_outOfService; }

    QTextEdit* editor() const { return RichEdit1; }
    QTabWidget* tabs() const { return PageControl1; }
    arkivo::alarms::ThreeStepAlarm* alarm() const { return m_alarm; }
    arkivo::alarms::AlarmPage* alarmPage() const { return m_alarmPage; }
    // Set by buildMenus(), which the constructor runs.
    QMenu* fontMenu() const { return m_fontMenu; }

    // The header strip's buttons.
    void OpenClick();
    // False when the chosen file could not be written.
    [[nodiscard]] bool SaveClick();
    // Shows the print dialog and prints the note's document; a cancelled dialog prints nothing.
    void PrintClick();

    // Overridden so that an out-of-service note cannot be shown.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void buildHeader();
    void buildAlarmTab();
    void buildColorTab();
    void buildMenus();
    void attachStorage();
    void startUp();
    void takeOutOfService();

    Which m_which;
    bool m_outOfService = false;
    QWidget* Panel2 = nullptr;
    QLabel* Image1 = nullptr;
    arkivo::controls::SpeedButton* m_openButton = nullptr;
    arkivo::controls::SpeedButton* m_saveButton = nullptr;
    arkivo::controls::SpeedButton* m_printButton = nullptr;
    arkivo::controls::SpeedButton* m_fontButton = nullptr;
    arkivo::controls::SpeedButton* m_helpButton = nullptr;
    arkivo::controls::DateDropDownEdit* DateEdit1 = nullptr;
    arkivo::controls::CalculatorDropDownEdit* RxCalcEdit1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QWidget* ProPanel1 = nullptr;
    QWidget* ProPanel2 = nullptr;
    arkivo::controls::DotMatrixDisplay* LCDLabel1 = nullptr;
    QWidget* m_colorHeading = nullptr;
    // The colour page's nine buttons, in row order.
    QList<arkivo::controls::KamButton*> m_colorButtons;
    arkivo::controls::Timer* m_clockTimer = nullptr;
    // Either a standing alarm owned by StandingAlarms or, when m_ownAlarm is set, one parented to
    // this note.
    arkivo::alarms::ThreeStepAlarm* m_alarm = nullptr;
    bool m_ownAlarm = false;
    arkivo::alarms::AlarmPage* m_alarmPage = nullptr;
    arkivo::settings::FileDialogMemory* OpenDialog1 = nullptr;
    arkivo::settings::FileDialogMemory* SaveDialog1 = nullptr;
    arkivo::settings::FontDialogMemory* FontDialog1 = nullptr;
    arkivo::settings::FormStorage* FormStorage1 = nullptr;
    QMenu* m_fontMenu = nullptr;
    QMenu* m_editMenu = nullptr;
};

class TMuistilappua : public Muistilappu {
    Q_OBJECT
public:
    explicit TMuistilappua(QWidget* parent = nullptr) : Muistilappu(Which::First, parent) {}
};

class TMuistilappub : public Muistilappu {
    Q_OBJECT
public:
    explicit TMuistilappub(QWidget* parent = nullptr) : Muistilappu(Which::Second, parent) {}
};
