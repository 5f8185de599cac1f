#pragma once

#include "settings/panel_settings.h"

#include <QList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace arkivo::controls {
class ImageBox;
class ShadowLabel;
class SpeedButton;
} // namespace arkivo::controls

namespace arkivo::settings {
class FileDialogMemory;
class FormStorage;
} // namespace arkivo::settings

// The settings dialog "Asetukset": seven pages, no OK or Cancel; every click
// takes effect at once on the control panel. Its own choices live under
// "Software\Arkivo\WindowState", section "Valikot"; the picture path and the
// four tunes are direct values under "...\Paneeli\Omatausta". The tune fields
// hold the named tunes ("Voice", "Hiiri", "Tasa", "Kello") for the whole run.
class TForm3 : public QWidget {
    Q_OBJECT

public:
    // The stored choices are applied to `panel` as they load, as clicks would.
    explicit TForm3(arkivo::settings::PanelSettings* panel = nullptr, QWidget* parent = nullptr);
    ~TForm3() override;

    // What the panel reads at activation.
    bool stayOnTopChosen() const;
    bool ownBackgroundChosen() const;
    QString backgroundPath() const;
    // Whether the menus page shows a menu item ("Pienenn1"); true for items it does not govern.
    bool menuItemChosen(arkivo::MenuItem item) const;

    // The page control: 0..6.
    void showPage(int index);
    int currentPage() const;

    // Handlers (public so tests drive them as a click would).
    void KokoClick(int number);
    void MenuCheckBoxClick(QCheckBox* box);
    void LukitaanClick();
    void LukitsijaPoistaClick();
    void BackgroundClick(int index);
    void OmaTaustaClick();
    void SelaaClick();
    void TaustaFileEditChange();
    void ColorClick(int label, bool shadow);
    void FontClick(int label);
    void PalautaVaritClick();
    void PalautaFontitClick();
    void IconSelaaClick(int index);
    void IconEditChange(int index);
    void TuneTestClick(int field);
    void TuneFieldChange(int field);
    void TuneFieldLeft(int field); // Enter or the focus leaving the field
    void NaytaEiOhjeClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A page with its header (focused when the page opens) and help button; its layout below them.
    QBoxLayout* addPage(QWidget* page, const QString& headerText, const char* helpTopic);
    // settings_dialog_pages.cpp
    QWidget* buildActionsPage();
    QWidget* buildLayoutsPage();
    QWidget* buildMenusPage();
    // settings_dialog_looks.cpp
    QWidget* buildBackgroundsPage();
    QWidget* buildColorsPage();
    QWidget* buildIconsPage();
    QWidget* buildTunesPage();
    // settings_dialog.cpp
    QStringList storedProperties() const;
    void createFromStore();
    void FormShow();
    void uncheckLeftOutTools();
    QRadioButton* radio(const QString& name) const;
    QCheckBox* menuBox(arkivo::MenuItem item) const;
    void connectRadio(QRadioButton* button, void (TForm3::*handler)());
    // A path is taken when the user presses Enter or leaves the field (and at
    // "Selaa"), not at every key: a half-typed path is no file.
    void connectPathField(QLineEdit* edit, std::function<void()> apply);
    void applyPathField(QLineEdit* edit, const std::function<void()>& apply);
    void chooseBackgroundRadio(int index);
    bool showOwnBackground(const QString& path);
    void updatePreviews();

    arkivo::settings::PanelSettings* m_panel = nullptr;
    arkivo::settings::FormStorage* FormStorage1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QList<QWidget*> m_headers;               // each page's header, focused when it opens
    QList<QCheckBox*> m_menuBoxes;           // page 3, governing the MenuItem in their property "item"
    QList<QRadioButton*> m_backgroundRadios; // in PanelSettings' background order
    QList<arkivo::controls::ImageBox*> m_backgroundPreviews;
    QLineEdit* TaustaFileEdit = nullptr;
    arkivo::controls::ImageBox* OmaImage = nullptr;
    arkivo::settings::FileDialogMemory* OpenPictureDialog1 = nullptr; // backgrounds
    arkivo::settings::FileDialogMemory* OpenPictureDialog2 = nullptr; // glyphs
    int m_background = 2;                                             // the background shown, "Kulta" at first
    QList<arkivo::controls::ShadowLabel*> m_colorPreviews;            // Color1 .. Color4
    QList<QLineEdit*> m_iconEdits;                                    // EditML1 .. EditSulje
    QList<arkivo::controls::SpeedButton*> m_iconPreviews;             // IkoniML1 .. IkoniSulje
    QList<QLineEdit*> m_tuneEdits;                                    // Edit1 .. Edit4
    bool m_loading = false;                                           // the stored choices are being restored
};
