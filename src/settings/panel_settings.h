#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include "settings/menu_items.h"
#include "settings/panel_link.h"

#include <functional>

// What the settings dialog changes on the control panel. The panel implements
// it; the dialog holds it as a plain pointer set at start (null in tests that
// make the dialog alone, and every use checks).

namespace arkivo::settings {

class PanelSettings {
public:
    // The four labels the colours-and-fonts page shapes.
    enum class Label { Name, Clock, Calendar, Calculators };
    // The backgrounds in the dialog's order: Kivi, Kromi, Kulta, Punainen, Puu, Sininen, Vihreä, Oma.
    static constexpr int kOwnBackground = 7;
    static constexpr int kBackgroundCount = 8;
    // The seven replaceable glyphs: note 1, note 2, alarm clock, CD open, CD close, minimise, close.
    static constexpr int kGlyphCount = 7;

    virtual ~PanelSettings() = default;

    // Hidden marks of the panel menu.
    virtual bool markChecked(arkivo::PanelMark mark) const = 0;
    virtual void setMarkChecked(arkivo::PanelMark mark, bool on) = 0;
    // The items of the program and panel menus that the dialog's menu page governs.
    virtual void setMenuItemVisible(arkivo::MenuItem item, bool visible) = 0;

    // The dialog's menu check boxes: whether an item is chosen to show. A
    // layout that keeps a tool shows its item only when it is chosen.
    virtual void setMenuChoices(std::function<bool(arkivo::MenuItem item)> chosen) = 0;
    virtual int currentLayout() const = 0;
    virtual void applyLayout(int number) = 0;
    // Start with the desktop session: the program's path, or empty for none.
    virtual void setStartEntry(const QString& path) = 0;
    // The locker's panel-menu submenu and tray icon.
    virtual void setLockerInUse(bool on) = 0;
    // The alarm clock's chime timers follow the chime marks.
    virtual void applyChimeMarks() = 0;
    virtual void setClockFormat(const QString& format) = 0;
    virtual void setTrayAnimation(bool animated) = 0;
    virtual void resetHandle() = 0;
    virtual void restartHelpAnimation() = 0;

    virtual QPixmap background(int index) const = 0;
    // Shows built-in background `index` and hides the others.
    virtual void showBackground(int index) = 0;
    // Loads the own background from a picture file and shows it; false when
    // the file is missing or not a picture (nothing changes then).
    virtual bool showOwnBackground(const QString& path) = 0;

    virtual QFont labelFont(Label label) const = 0;
    virtual void setLabelFont(Label label, const QFont& font) = 0;
    virtual QColor labelColor(Label label) const = 0;
    virtual void setLabelColor(Label label, const QColor& color) = 0;
    virtual QColor labelShadow(Label label) const = 0;
    virtual void setLabelShadow(Label label, const QColor& color) = 0;

    virtual QPixmap glyph(int index) const = 0;
    // Loads glyph `index` from a picture file and keeps the path for the next
    // activation; false when it cannot be loaded (glyph and path stay).
    virtual bool setGlyphFile(int index, const QString& path) = 0;
};

} // namespace arkivo::settings
