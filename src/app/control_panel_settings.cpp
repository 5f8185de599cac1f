// What the settings dialog changes on the panel.

#include "app/control_panel.h"

#include "alarms/standing_alarms.h"
#include "controls/clock_label.h"
#include "controls/image_box.h"
#include "controls/mark_action.h"
#include "controls/shadow_label.h"
#include "controls/speed_button.h"
#include "controls/state_controls.h"
#include "controls/tray_icon.h"

using namespace arkivo;

void TForm1::setMenuItemVisible(MenuItem item, bool visible) {
    // Does nothing when no mark is registered under the item's name.
    if (controls::MarkAction* action = mark(menuItemName(item)))
        action->setVisible(visible);
}

void TForm1::setStartEntry(const QString& path) {
    EditReg->setText(path);
}

void TForm1::setLockerInUse(bool on) {
    // Shows or hides the locker submenu entry in the panel menu, which buildMenus creates hidden,
    // and switches the second tray icon along with it.
    mark(QStringLiteral("AVNytnlukitus1"))->setVisible(on);
    RxTrayIcon2->setActive(on);
}

void TForm1::applyChimeMarks() {
    // When standingAlarms() gives null, nothing happens.
    if (alarms::StandingAlarms* standing = alarms::standingAlarms())
        standing->applyChimeMarks();
}

void TForm1::setClockFormat(const QString& format) {
    ProClockLabel1->setFormat(format);
}

void TForm1::setTrayAnimation(bool animated) {
    // Icons 1 and 3 are switched opposite ways, so after each call exactly one of the two is
    // active.
    RxTrayIcon1->setActive(animated);
    RxTrayIcon3->setActive(!animated);
}

controls::ImageBox* TForm1::backgroundImage(int index) const {
    // Out-of-range indices give null, which background() turns into an empty pixmap.
    if (index < 0 || index >= m_backgrounds.size())
        return nullptr;
    return m_backgrounds[index];
}

QPixmap TForm1::background(int index) const {
    const controls::ImageBox* image = backgroundImage(index);
    return image ? image->picture() : QPixmap();
}

void TForm1::showBackground(int index) {
    // Shows only the image at index and hides the rest; an index outside 0..kBackgroundCount-1
    // hides all of them.
    for (int i = 0; i < kBackgroundCount; ++i)
        if (controls::ImageBox* image = backgroundImage(i))
            image->setVisible(i == index);
}

bool TForm1::showOwnBackground(const QString& path) {
    QPixmap picture;
    // A blank or unloadable path returns false before anything on the panel changes.
    if (path.trimmed().isEmpty() || !picture.load(path.trimmed()))
        return false;
    backgroundImage(kOwnBackground)->setPicture(picture);
    showBackground(kOwnBackground);
    return true;
}

controls::ShadowLabel* TForm1::label(Label which) const {
    switch (which) {
    case Label::Name:
        return ProLabel1;
    case Label::Clock:
        return ProClockLabel1;
    case Label::Calendar:
        return ProLabelKalenteri;
    case Label::Calculators:
        return ProLabelLaskurit;
    }
    // Reached only for a value outside the four cases; the name label is then the fallback.
    return ProLabel1;
}

QFont TForm1::labelFont(Label which) const {
    return label(which)->labelFont();
}

void TForm1::setLabelFont(Label which, const QFont& font) {
    label(which)->setLabelFont(font);
}

QColor TForm1::labelColor(Label which) const {
    return label(which)->fontColor();
}

void TForm1::setLabelColor(Label which, const QColor& color) {
    label(which)->setFontColor(color);
}

QColor TForm1::labelShadow(Label which) const {
    return label(which)->highlightColor();
}

void TForm1::setLabelShadow(Label which, const QColor& color) {
    label(which)->setHighlightColor(color);
}

QPixmap TForm1::glyph(int index) const {
    return index >= 0 && index < m_glyphButtons.size() ? m_glyphButtons[index]->glyph() : QPixmap();
}

bool TForm1::setGlyphFile(int index, const QString& path) {
    // Only the button list is bounds-checked. The edit at the same index is then given the trimmed
    // path, so it shows the file the glyph was loaded from.
    if (index < 0 || index >= m_glyphButtons.size())
        return false;
    QPixmap picture;
    if (path.trimmed().isEmpty() || !picture.load(path.trimmed()))
        return false;
    m_glyphButtons[index]->setGlyph(picture);
    m_glyphEdits[index]->setText(path.trimmed());
    return true;
}
