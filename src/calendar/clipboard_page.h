#pragma once

#include "calendar/calendar_page.h"

class QMenu;

namespace arkivo::controls {
class ClipboardViewer;
}

namespace arkivo::calendar {

// The clipboard viewer "Leikep&öytä  F8": shows what the clipboard holds and
// saves a clipboard picture as a BMP file.
class ClipboardPage : public CalendarPage {
    Q_OBJECT
public:
    explicit ClipboardPage(TKalenteriAlarm* window);

    controls::ClipboardViewer* viewer() const { return ClipboardViewer1; }
    QMenu* menu() const { return m_menu; }
    bool windowKey(QKeyEvent* event) override;

    // "Tallenna &bittikarttakuva "
    void savePicture();

private:
    controls::ClipboardViewer* ClipboardViewer1 = nullptr;
    QMenu* m_menu = nullptr;
};

} // namespace arkivo::calendar
