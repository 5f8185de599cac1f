#pragma once

#include "app/panel_logic.h"
#include "app/tool_windows.h"
#include "settings/panel_link.h"
#include "settings/panel_settings.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>
#include <optional>

class QMenu;
class DragOutline;

namespace arkivo::settings {
class FormStorage;
}

namespace arkivo::controls {
class BevelFrame;
class BevelPanel;
class CheckBox;
class ClockLabel;
class Control;
class Edit;
class ImageBox;
class MarkAction;
class PopupMenu;
class ShadowLabel;
class SpeedButton;
class Timer;
class TrackBar;
class TrayIcon;
} // namespace arkivo::controls

// The control panel: the thin borderless bar that carries the program name,
// the date-and-clock label, the tool buttons and labels, the mouse handle,
// and minimise and close. It also holds, in hidden controls and menu marks,
// the state other windows read at start, and stores it under
// "Software\Arkivo\WindowState\Paneeli", section "Koko".
class TForm1 : public QWidget, public arkivo::PanelLink, public arkivo::settings::PanelSettings {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The windows the panel opens; the start-up sets them once they exist.
    void setTools(const arkivo::app::ToolWindows& tools);
    arkivo::app::ToolWindows& tools() { return m_tools; }

    // PanelLink and PanelSettings
    bool markChecked(arkivo::PanelMark mark) const override;
    void setMarkChecked(arkivo::PanelMark mark, bool on) override;
    void setAlarmIndicator(arkivo::AlarmIndicator indicator, bool visible) override;
    void setHandleGrey() override;
    void setHandleNavy() override;
    QPixmap backgroundPicture() const override;
    QWidget* panelWindow() const override { return const_cast<TForm1*>(this); }
    bool reminderActive() const override;
    void setReminderActive(bool on) override;
    void startReminderTimer(int ms) override;
    void stopReminderTimer() override;
    void setClockCovered(bool covered) override;

    // A menu item or mark of the panel menu by its name (the layout marks, the items' Visible).
    arkivo::controls::MarkAction* mark(const QString& name) const;
    bool markChecked(const QString& name) const;
    // Any named control, menu item or timer of the panel.
    template <class T> T* part(const QString& name) const { return findChild<T*>(name); }

    // Commands (the panel's keys, controls, menus and tray icons run these).
    void showNote1();
    void showNote2();
    void showAlarmClock();
    void showCalendar();
    void showTape();
    void openEuro();
    void openFuel();
    void showTimeCheck();
    void checkClockNow();
    void openBackup();
    void openTetris();
    void openAbout();
    void showSettings();
    void hidePanel();
    void showPanel();
    void minimiseApplication();
    void closeProgram(); // "Suljetaan", then Timer5 closes the panel
    void lockNow(bool restore);
    void openLockerSettings();
    void showHelp();
    void openCdDoor();
    void closeCdDoor();

    // Layout N (1..10): marks, places, widths and menu items.
    void applyLayout(int number) override;
    int currentLayout() const override;
    // Handle back at its design place, empty and with the help animation stopped.
    void resetHandle() override;
    void restartHelpAnimation() override;

    // PanelSettings (control_panel_settings.cpp)
    void setMenuItemVisible(arkivo::MenuItem item, bool visible) override;
    void setMenuChoices(std::function<bool(arkivo::MenuItem item)> chosen) override {
        m_menuChoices = std::move(chosen);
    }
    void setStartEntry(const QString& path) override;
    void setLockerInUse(bool on) override;
    void applyChimeMarks() override;
    void setClockFormat(const QString& format) override;
    void setTrayAnimation(bool animated) override;
    QPixmap background(int index) const override;
    void showBackground(int index) override;
    bool showOwnBackground(const QString& path) override;
    QFont labelFont(Label which) const override;
    void setLabelFont(Label which, const QFont& font) override;
    QColor labelColor(Label which) const override;
    void setLabelColor(Label which, const QColor& color) override;
    QColor labelShadow(Label which) const override;
    void setLabelShadow(Label which, const QColor& color) override;
    QPixmap glyph(int index) const override;
    bool setGlyphFile(int index, const QString& path) override;
    arkivo::app::HandleState handleState() const;
    void setHandleState(const arkivo::app::HandleState& state);

    // Timer handlers, public so the owner's tests can step them.
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void restAlternation(bool covered);
    void Timer5Timer();
    void Timer6Timer();
    void Timer7Timer();

    arkivo::settings::FormStorage* storage() const { return m_storage; }
    // The week text the calendar label alternates with.
    QString weekText() const;
    bool isDragging() const { return m_dragging; }
    // The drag outline's place on the screen; empty while none shows.
    QRect dragOutline() const { return m_outline; }

signals:
    // Emitted once, after the first show has been painted (start-up figures).
    void firstShown();
    // The panel has closed: the program ends.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // control_panel_build.cpp
    void buildControls();
    void buildHiddenState();
    void buildTimers();
    void buildTrayIcons();
    void connectControls();
    // control_panel_menus.cpp
    void buildMenus();
    void runWindowsTool(const QString& name);
    // control_panel_storage.cpp
    static QStringList storedProperties();

    void FormShow();
    void FormActivate();
    void panelMoved();
    void handlePress(const QPoint& pos);
    void handleMove(const QPoint& pos);
    void handleRelease(const QPoint& pos, Qt::MouseButton button);
    void drawOutline(const QRect& rect);
    void eraseOutline();
    bool handleAltKey(QKeyEvent* event);
    void volumePositionChanged(int position);
    void startVolumeWatch();
    void EditRegChange();
    void loadGlyphs();
    void setStayOnTop(bool on);
    void showPanelMenu(QMenu* menu, const QPoint& at);
    arkivo::controls::ImageBox* backgroundImage(int index) const;
    arkivo::controls::ShadowLabel* label(Label which) const;

    arkivo::app::ToolWindows m_tools;

    arkivo::controls::Control* Panel2 = nullptr;
    arkivo::controls::SpeedButton* SpeedButton1 = nullptr;
    arkivo::controls::ShadowLabel* ProLabel1 = nullptr;
    arkivo::controls::SpeedButton* Muistilappu1 = nullptr;
    arkivo::controls::SpeedButton* Muistilappu2 = nullptr;
    arkivo::controls::SpeedButton* SpeedButton2 = nullptr;
    arkivo::controls::BevelFrame* ProBorder1 = nullptr;
    arkivo::controls::ClockLabel* ProClockLabel1 = nullptr;
    arkivo::controls::SpeedButton* CDonbutton = nullptr;
    arkivo::controls::SpeedButton* CDoffButton = nullptr;
    arkivo::controls::ShadowLabel* ProLabelKalenteri = nullptr;
    arkivo::controls::ShadowLabel* ProLabelLaskurit = nullptr;
    arkivo::controls::BevelPanel* Panel1 = nullptr;
    arkivo::controls::SpeedButton* Pienennys = nullptr;
    arkivo::controls::SpeedButton* SpeedButton3 = nullptr;
    QList<arkivo::controls::ImageBox*> m_indicators;      // Image3, Image4, Image5
    QList<arkivo::controls::ImageBox*> m_backgrounds;     // in the settings dialog's order, bottom up
    QList<arkivo::controls::SpeedButton*> m_accelerators; // SpeedButton4 .. SpeedButton12
    QList<arkivo::controls::Edit*> m_glyphEdits;          // Edit1 .. Edit7
    QList<arkivo::controls::SpeedButton*> m_glyphButtons;
    arkivo::controls::Edit* EditReg = nullptr;
    arkivo::controls::CheckBox* CheckMuistuttaja = nullptr;
    arkivo::controls::TrackBar* TrackBar1 = nullptr;
    QDate m_calendarDate; // Calendar1: the day the panel was created

    arkivo::controls::Timer* Timer1 = nullptr;
    arkivo::controls::Timer* Timer2 = nullptr;
    arkivo::controls::Timer* Timer3 = nullptr;
    arkivo::controls::Timer* Timer4 = nullptr;
    arkivo::controls::Timer* Timer5 = nullptr;
    arkivo::controls::Timer* Timer6 = nullptr;
    arkivo::controls::Timer* Timer7 = nullptr;

    arkivo::controls::TrayIcon* RxTrayIcon1 = nullptr;
    arkivo::controls::TrayIcon* RxTrayIcon2 = nullptr;
    arkivo::controls::TrayIcon* RxTrayIcon3 = nullptr;
    arkivo::controls::PopupMenu* RxPopupMenu1 = nullptr;
    arkivo::controls::PopupMenu* RxPopupMenu2 = nullptr;
    arkivo::controls::PopupMenu* RxPopupMenu3 = nullptr;
    arkivo::controls::PopupMenu* RxPopupMenu4 = nullptr;
    QHash<QString, arkivo::controls::MarkAction*> m_marks;

    arkivo::settings::FormStorage* m_storage = nullptr;
    std::function<bool(arkivo::MenuItem item)> m_menuChoices;

    // Drag by the mouse handle.
    bool m_dragging = false;
    QPoint m_pressPoint; // screen points
    QPoint m_currentPoint;
    QRect m_outline;
    DragOutline* m_outlineBand = nullptr;

    bool m_firstActivation = true;
    bool m_firstShowSignalled = false;
    bool m_timerSetsVolume = false;
    // Timer2, Timer3 and Timer4 as they ran when a window covered the whole bar.
    struct Alternation {
        bool timer2, timer3, timer4;
    };
    std::optional<Alternation> m_restingAlternation;
};
