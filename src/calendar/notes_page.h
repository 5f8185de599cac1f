#pragma once

#include "calendar/calendar_page.h"

class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;

namespace arkivo::settings {
class FileDialogMemory;
class FontDialogMemory;
} // namespace arkivo::settings

namespace arkivo::calendar {

// The free notes "Muistiinpanoja  F7": a rich-text editor whose text, colour
// and font are kept between runs, opened from and saved to rich-text or
// plain-text files, and printed.
class NotesPage : public CalendarPage {
    Q_OBJECT
public:
    explicit NotesPage(TKalenteriAlarm* window);

    QTextEdit* editor() const { return RichEdit1; }
    void showBackground(const QPixmap& picture) override;
    void focusContent() override;
    QMenu* editMenu() const { return m_editMenu; }
    QMenu* fontMenu() const { return m_fontMenu; }
    QMenu* colorMenu() const { return m_colorMenu; }

    // Handlers.
    void AvaaClick();
    void TallennaClick();
    void TulostaClick();
    void editorFontClick();
    void buttonFontClick();
    void backgroundColorClick();
    void textColorClick();
    // The text keeps a 10-pixel inset from each edge of the editor.
    void setInset();

    static const QString kOpenFilter;
    static const QString kSaveFilter;

private:
    void buildMenus();
    void pickColor(QPalette::ColorRole role);

    QTextEdit* RichEdit1 = nullptr;
    QLabel* Image2 = nullptr; // the panel's picture behind the button bar
    QList<QPushButton*> m_buttons;
    QMenu* m_editMenu = nullptr;
    QMenu* m_fontMenu = nullptr;
    QMenu* m_colorMenu = nullptr;
    settings::FileDialogMemory* OpenDialog1 = nullptr;
    settings::FileDialogMemory* SaveDialog1 = nullptr;
    settings::FontDialogMemory* FontDialog1 = nullptr;
    QString m_saveName;
};

} // namespace arkivo::calendar
