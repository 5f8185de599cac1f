// What the dialog's clicks and edits do to the panel.

#include "settings/settings_dialog.h"

#include "common/font_value.h"
#include "controls/image_box.h"
#include "controls/shadow_label.h"
#include "controls/speed_button.h"
#include "platform/dialogs.h"
#include "platform/registry_store.h"
#include "platform/services.h"
#include "settings/file_dialog_memory.h"
#include "sound/nuotit.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QRadioButton>

using namespace arkivo;
using Label = settings::PanelSettings::Label;
using arkivo::PanelMark;

namespace {

// The four labels' design look: main colour, fonts Arial bold 12 points (11 for the clock).
QColor defaultColor(int label) {
    switch (label) {
    case 0:
        return QColor(0, 0, 0xFF); // blue
    case 3:
        return QColor(0x80, 0, 0); // maroon
    default:
        return QColor(0, 0, 0x80); // navy
    }
}

QFont defaultFont(int label, const QFont& keep) {
    QFont f = keep;
    f.setFamily(QStringLiteral("Arial"));
    f.setBold(true);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    // 12 points at 96 pixels per inch is 16 pixels; the clock's 11 points, 15.
    f.setPixelSize(label == 1 ? 15 : 16);
    return f;
}

const QString kGlyphFilter = QStringLiteral("Bittikartta (*.bmp)");
// Every picture format the panel can show comes first, then the two classic ones.
QString pictureFilter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    patterns.removeDuplicates();
    return QStringLiteral("Kaikki kuvat (%1);;gif-tiedosto (*.gif);;bmp-tiedosto (*.bmp)").arg(patterns.join(u' '));
}

} // namespace

void TForm3::KokoClick(int number) {
    if (m_panel)
        m_panel->applyLayout(number);
}

void TForm3::MenuCheckBoxClick(QCheckBox* box) {
    if (m_panel)
        m_panel->setMenuItemVisible(MenuItem(box->property("item").toInt()), box->isChecked());
}

void TForm3::LukitaanClick() {
    if (radio(QStringLiteral("LukitsijaPoista"))->isChecked()) {
        if (!m_loading)
            platform::dialogs().message(
                QStringLiteral("Olet poistanut Näytönlukitsijan käytöstä - Et voi kytkeä nyt automaattista lukitusta!"),
                QStringLiteral("Arkivo-info"));
        if (m_panel) {
            m_panel->setMarkChecked(PanelMark::NoLockAtStart, true);
            m_panel->setMarkChecked(PanelMark::LockAtStart, false);
        }
        radio(QStringLiteral("LukitaanEi"))->setChecked(true);
        return;
    }
    // Locking at start needs the program to start with the session.
    radio(QStringLiteral("Automatic"))->setChecked(true);
    if (m_panel) {
        m_panel->setMarkChecked(PanelMark::NoLockAtStart, false);
        m_panel->setMarkChecked(PanelMark::LockAtStart, true);
    }
}

void TForm3::LukitsijaPoistaClick() {
    if (m_panel)
        m_panel->setLockerInUse(false);
    if (radio(QStringLiteral("Lukitaan"))->isChecked()) {
        if (m_panel) {
            m_panel->setMarkChecked(PanelMark::NoLockAtStart, true);
            m_panel->setMarkChecked(PanelMark::LockAtStart, false);
        }
        radio(QStringLiteral("LukitaanEi"))->setChecked(true);
    }
}

void TForm3::NaytaEiOhjeClick() {
    if (m_panel)
        m_panel->resetHandle();
}

// ---- Backgrounds ------------------------------------------------------------------------------------

void TForm3::chooseBackgroundRadio(int index) {
    const QSignalBlocker quiet(m_backgroundRadios[index]);
    m_backgroundRadios[index]->setChecked(true);
}

void TForm3::BackgroundClick(int index) {
    m_background = index;
    if (m_panel)
        m_panel->showBackground(index);
}

// Loads the own picture on the panel and in the preview; a file that is
// missing or not a picture beeps, and the panel keeps what it shows.
bool TForm3::showOwnBackground(const QString& path) {
    if (!m_panel || !m_panel->showOwnBackground(path)) {
        if (!m_loading)
            sound::DefaultBeep();
        return false;
    }
    OmaImage->setPicture(m_panel->background(settings::PanelSettings::kOwnBackground));
    m_background = settings::PanelSettings::kOwnBackground;
    return true;
}

void TForm3::OmaTaustaClick() {
    const QString path = TaustaFileEdit->text().trimmed();
    if (path.isEmpty()) {
        if (!m_loading)
            platform::dialogs().message(QStringLiteral("Et ole valinnut omaa taustakuvaa - klikkaa selaa ja hae uusi "
                                                       "taustakuva kovalevyltäsi!"),
                                        QStringLiteral("Arkivo-info"));
        // The radio goes back to the background the panel shows.
        chooseBackgroundRadio(m_background);
        return;
    }
    showOwnBackground(path);
}

void TForm3::connectPathField(QLineEdit* edit, std::function<void()> apply) {
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, apply] { applyPathField(edit, apply); });
}

// A text is taken once: leaving the field again without a change neither
// reloads nor repeats an error.
void TForm3::applyPathField(QLineEdit* edit, const std::function<void()>& apply) {
    const QVariant taken = edit->property("takenText");
    if (taken.isValid() && taken.toString() == edit->text())
        return;
    edit->setProperty("takenText", edit->text());
    apply();
}

void TForm3::SelaaClick() {
    const QString file =
        platform::dialogs().openFileName(QStringLiteral("Avaa kuva"), OpenPictureDialog1->initialDir, pictureFilter());
    TaustaFileEdit->setEnabled(true);
    if (!file.isEmpty()) {
        OpenPictureDialog1->fileName = file;
        TaustaFileEdit->setText(file);
        applyPathField(TaustaFileEdit, [this] { TaustaFileEditChange(); });
    }
}

void TForm3::TaustaFileEditChange() {
    const QString path = TaustaFileEdit->text().trimmed();
    if (path.isEmpty())
        return;
    OpenPictureDialog1->initialDir = QFileInfo(path).absolutePath();
    platform::registry().writeString(sound::kNamedTunesKey, QStringLiteral("TaustaFileName"), path);
    chooseBackgroundRadio(settings::PanelSettings::kOwnBackground);
    showOwnBackground(path);
}

// ---- Colours and fonts ------------------------------------------------------------------------------

void TForm3::ColorClick(int label, bool shadow) {
    controls::ShadowLabel* preview = m_colorPreviews[label];
    const QColor now = shadow ? preview->highlightColor() : preview->fontColor();
    const std::optional<QColor> chosen = platform::dialogs().chooseColor(now);
    if (!chosen)
        return;
    if (m_panel)
        shadow ? m_panel->setLabelShadow(Label(label), *chosen) : m_panel->setLabelColor(Label(label), *chosen);
    shadow ? preview->setHighlightColor(*chosen) : preview->setFontColor(*chosen);
}

void TForm3::FontClick(int label) {
    controls::ShadowLabel* preview = m_colorPreviews[label];
    // The dialog starts on the family that draws the label ("Liberation Sans"
    // for "Arial"); the label keeps the Windows name.
    QFont current = preview->labelFont();
    current.setFamily(installedFontFamily(current.family()));
    std::optional<QFont> chosen = platform::dialogs().chooseFont(current);
    if (!chosen)
        return;
    chosen->setFamily(windowsFontFamily(chosen->family()));
    if (m_panel)
        m_panel->setLabelFont(Label(label), *chosen);
    preview->setLabelFont(*chosen);
}

void TForm3::PalautaVaritClick() {
    for (int i = 0; i < 4; ++i) {
        if (m_panel) {
            m_panel->setLabelColor(Label(i), defaultColor(i));
            m_panel->setLabelShadow(Label(i), Qt::white);
        }
        m_colorPreviews[i]->setFontColor(defaultColor(i));
        m_colorPreviews[i]->setHighlightColor(Qt::white);
    }
}

void TForm3::PalautaFontitClick() {
    for (int i = 0; i < 4; ++i) {
        if (m_panel)
            m_panel->setLabelFont(Label(i), defaultFont(i, m_panel->labelFont(Label(i))));
        m_colorPreviews[i]->setLabelFont(defaultFont(i, m_colorPreviews[i]->labelFont()));
    }
}

// The previews take the panel's labels and glyphs as they are.
void TForm3::updatePreviews() {
    if (!m_panel)
        return;
    for (int i = 0; i < 4; ++i) {
        m_colorPreviews[i]->setLabelFont(m_panel->labelFont(Label(i)));
        m_colorPreviews[i]->setFontColor(m_panel->labelColor(Label(i)));
        m_colorPreviews[i]->setHighlightColor(m_panel->labelShadow(Label(i)));
    }
    for (int i = 0; i < settings::PanelSettings::kBackgroundCount; ++i)
        m_backgroundPreviews[i]->setPicture(m_panel->background(i));
    for (int i = 0; i < m_iconPreviews.size(); ++i)
        m_iconPreviews[i]->setGlyph(m_panel->glyph(i));
}

// ---- Glyphs -----------------------------------------------------------------------------------------

void TForm3::IconSelaaClick(int index) {
    const QString file =
        platform::dialogs().openFileName(QStringLiteral("Avaa kuvake"), OpenPictureDialog2->initialDir, kGlyphFilter);
    if (file.isEmpty())
        return;
    OpenPictureDialog2->fileName = file;
    OpenPictureDialog2->initialDir = QFileInfo(file).absolutePath();
    m_iconEdits[index]->setText(file);
    applyPathField(m_iconEdits[index], [this, index] { IconEditChange(index); });
}

void TForm3::IconEditChange(int index) {
    const QString path = m_iconEdits[index]->text().trimmed();
    if (!m_panel)
        return;
    if (!m_panel->setGlyphFile(index, path)) {
        if (!m_loading)
            platform::dialogs().error(QStringLiteral("Kuvaketta \"%1\" ei voi ladata: tiedostoa ei ole tai se ei ole "
                                                     "kuva.")
                                          .arg(path));
        return;
    }
    m_iconPreviews[index]->setGlyph(m_panel->glyph(index));
}

// ---- Tunes ------------------------------------------------------------------------------------------

void TForm3::TuneTestClick(int field) {
    sound::PlayNotationReported(m_tuneEdits[field]->text());
}

void TForm3::TuneFieldChange(int field) {
    // While the user types, only a text that plays at least one note is stored
    // ("O" on the way to "O9C" would ring silently); an empty field is no tune.
    const QString text = m_tuneEdits[field]->text();
    if (!text.trimmed().isEmpty() && !sound::TuneProblem(text).isEmpty())
        return;
    sound::storeNamedTune(sound::NamedTuneNames()[field], text);
}

void TForm3::TuneFieldLeft(int field) {
    QLineEdit* edit = m_tuneEdits[field];
    const QString text = edit->text();
    if (text.trimmed().isEmpty() || sound::TuneProblem(text).isEmpty())
        return;
    // The field goes back to the tune still stored, the last playable one; a
    // stored text that cannot play either gives way to the default tune.
    const QString name = sound::NamedTuneNames()[field];
    QString kept = sound::NamedTune(name);
    if (!kept.isEmpty() && !sound::TuneProblem(kept).isEmpty())
        kept = sound::DefaultNamedTune(name);
    edit->setText(kept);
    sound::storeNamedTune(name, kept);
    const QString problem = sound::NotationProblem(text);
    platform::dialogs().error(problem.isEmpty() ? QStringLiteral("Virhe nuotituksessa!") : problem);
}
