// The dialog's last four pages: backgrounds, colours and fonts, glyphs and tunes.

#include "settings/settings_dialog.h"

#include "controls/image_box.h"
#include "controls/push_button.h"
#include "controls/shadow_label.h"
#include "controls/speed_button.h"
#include "platform/services.h"
#include "platform/shell.h"
#include "settings/settings_widgets.h"
#include "sound/nuotit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace arkivo;
using settings::group;
using Label = settings::PanelSettings::Label;

namespace {

// The built-in backgrounds in the panel's order (PanelSettings), and the own one.
struct Background {
    // Latin-1 object name given to the background's radio button.
    const char* radio;
    // UTF-8 caption shown on the radio, which is why "Vihreä" can carry its umlaut.
    const char* caption;
    // Suffix of the preview image box's object name, which becomes "Preview" plus this text.
    const char* preview;
};
// buildBackgroundsPage reads the first kBackgroundCount entries by index, so the table must hold
// at least that many in the panel's order. A row's index is the number later passed to
// BackgroundClick and showBackground. The row whose index equals kOwnBackground is routed to
// OmaTaustaClick instead.
const Background kBackgrounds[] = {
    {"Harmaa", "Kivi", "Image7"},    {"KromiByVaskinen1", "Kromi", "Image1"},
    {"Kulta", "Kulta", "Image6"},    {"Punainen", "Punainen", "Image9"},
    {"Puu", "Puu", "Image8"},        {"Sininen", "Sininen", "Image10"},
    {"Vihrea", "Vihreä", "Image11"}, {"OmaTausta", "Oma", "Image2"},
};

// One colour-and-font group: group box title, object name of its ShadowLabel preview, and the
// sample text the preview draws.
struct Colors {
    const char* title;
    const char* preview;
    const char* caption;
};
// Exactly four rows, read by index 0 to 3. Each index becomes Label(i) in ColorClick, FontClick
// and the restore handlers, so the row order must follow the panel's label order.
const Colors kColorGroups[] = {
    {"Arkivo-teksti", "Color1", "Arkivo"},
    {"Päivämäärä + kello", "Color2", "1.1.2002 12:00:00"},
    {"Kalenteri-teksti", "Color3", "Kalenteri"},
    {"Laskimet-teksti", "Color4", "Laskimet"},
};

// One glyph row: group box title, object name of the path field, and object name of the preview
// button.
struct Icon {
    const char* title;
    const char* edit;
    const char* preview;
};
// buildIconsPage reads kGlyphCount rows by index, and that index is the glyph number given to
// setGlyphFile and glyph. Every edit name starts with the four letters "Edit", which the browse
// button's name drops.
const Icon kIcons[] = {
    {"Muistilappu 1", "EditML1", "IkoniML1"},
    {"Muistilappu 2", "EditML2", "IkoniML2"},
    {"Herätyskello", "EditHerKlo", "IkoniHerKlo"},
    {"CD-luukun avaaminen", "EditCDOn", "IkoniCDOn"},
    {"CD-luukun sulkeminen", "EditCDOff", "IkoniCDOff"},
    {"Käyttöpaneelin pienennys", "EditPienennys", "IkoniPienennys"},
    {"Ohjelman sulkeminen", "EditSulje", "IkoniSulje"},
};

// A short tune for the "&Yesterday" example: the opening of the song.
const QString kYesterday = QStringLiteral("O4N8TTG4F4F2T4A4B4O5C+4D4E4F4E2D4D2");

} // namespace

// Builds the own-picture box above the built-in backgrounds and wires every radio to the
// background handlers.
QWidget* TForm3::buildBackgroundsPage() {
    auto* page = new QWidget;
    QBoxLayout* outer = addPage(page, QStringLiteral("Taustakuvat"), "Taustakuvat");
    // Owned by the dialog, this group makes all background radios exclusive, even though the own
    // radio sits in a different group box from the others.
    auto* exclusive = new QButtonGroup(this);

    QGroupBox* own = group(QStringLiteral("Etsi Oma Taustakuva tietokoneesi kovalevyltä"), outer);
    auto* ownGrid = new QGridLayout;
    // The box from group() already has a layout, and QWidget::setLayout refuses to replace one, so
    // the old layout is deleted first.
    delete own->layout();
    own->setLayout(ownGrid);
    // The field starts as a single space and disabled; SelaaClick enables it. TaustaFileEditChange
    // trims the text, so this blank start never loads anything.
    TaustaFileEdit = new QLineEdit(QStringLiteral(" "), own);
    TaustaFileEdit->setObjectName(QStringLiteral("TaustaFileEdit"));
    TaustaFileEdit->setToolTip(QStringLiteral("Taustakuvan tiedostopolku"));
    TaustaFileEdit->setEnabled(false);
    QPushButton* browse = controls::makeButton(
        own, QStringLiteral("S&elaa"), {.hint = QStringLiteral("Etsi uusi taustakuva tietokoneesi kovalevyltä")});
    browse->setObjectName(QStringLiteral("SelaaTausta"));
    // Shows the own picture stretched to 189×28; showOwnBackground fills it after a successful
    // load.
    OmaImage = new controls::ImageBox(QStringLiteral("OmaImage"), own);
    OmaImage->setFixedSize(189, 28);
    OmaImage->setStretch(true);
    OmaImage->setToolTip(QStringLiteral("Oma taustakuva"));
    auto* link =
        new QLabel(QStringLiteral("Taustoja netistä: <a href=\"https://commons.wikimedia.org/wiki/Category:Textures\">"
                                  "Wikimedia Commons</a>"),
                   own);
    // QLabel does not open the link itself; the click goes through platform::shell().open instead.
    link->setOpenExternalLinks(false);
    connect(link, &QLabel::linkActivated, this, [](const QString& url) { platform::shell().open(url); });
    // Row 0 holds the path field across two columns with the browse button after it. Row 1 holds
    // the preview, and the loop below puts the own radio at column 1. Row 2 holds the link across
    // all three columns.
    ownGrid->addWidget(TaustaFileEdit, 0, 0, 1, 2);
    ownGrid->addWidget(browse, 0, 2);
    ownGrid->addWidget(OmaImage, 1, 0);
    ownGrid->addWidget(link, 2, 0, 1, 3);

    QGroupBox* builtIn = group(QStringLiteral("Vakiotaustakuvat"), outer);
    auto* grid = new QGridLayout;
    delete builtIn->layout();
    builtIn->setLayout(grid);
    for (int i = 0; i < settings::PanelSettings::kBackgroundCount; ++i) {
        const Background& b = kBackgrounds[i];
        auto* r = new QRadioButton(QString::fromUtf8(b.caption));
        r->setObjectName(QString::fromLatin1(b.radio));
        // The radio at index 2 starts checked. Because this happens before the toggled connection
        // below, building the page calls no handler.
        r->setChecked(i == 2);
        exclusive->addButton(r);
        // The order here is the panel's index order, so chooseBackgroundRadio(index) and
        // m_backgroundRadios[index] stay aligned.
        m_backgroundRadios << r;
        auto* preview = new controls::ImageBox(QStringLiteral("Preview") + QString::fromLatin1(b.preview), builtIn);
        preview->setFixedSize(189, 20);
        preview->setStretch(true);
        // Every index gets a preview, including the own one, because updatePreviews sets a picture
        // for all kBackgroundCount indices.
        m_backgroundPreviews << preview;
        // The own radio goes beside OmaImage, and its grid preview stays hidden since OmaImage
        // already shows that picture.
        if (i == settings::PanelSettings::kOwnBackground) {
            ownGrid->addWidget(r, 1, 1);
            preview->hide();
        } else {
            // Built-in backgrounds take grid row i, with the preview in column 0 and the radio in
            // column 1.
            grid->addWidget(preview, i, 0);
            grid->addWidget(r, i, 1);
        }
        // toggled fires for both the radio turning off and the one turning on, so only the newly
        // checked radio acts.
        connect(r, &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            // OmaTaustaClick may find no path and send the radio back with chooseBackgroundRadio.
            // That call blocks signals, so it does not re-enter this lambda.
            if (i == settings::PanelSettings::kOwnBackground)
                OmaTaustaClick();
            else
                BackgroundClick(i);
        });
    }
    outer->addStretch(1);
    connect(browse, &QPushButton::clicked, this, &TForm3::SelaaClick);
    // Edits reach TaustaFileEditChange only through applyPathField, which skips a text already
    // taken.
    connectPathField(TaustaFileEdit, [this] { TaustaFileEditChange(); });
    return page;
}

// Builds four colour-and-font groups in a 2×2 grid, with a restore box below them.
QWidget* TForm3::buildColorsPage() {
    auto* page = new QWidget;
    QBoxLayout* outer = addPage(page, QStringLiteral("Käyttöpaneelin värit ja fontit"), "VäritjaFontit");
    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        const Colors& c = kColorGroups[i];
        auto* box = new QGroupBox(QString::fromUtf8(c.title));
        auto* h = new QVBoxLayout(box);
        h->setContentsMargins(4, 2, 4, 4);
        auto* preview = new controls::ShadowLabel(QString::fromLatin1(c.preview), QString::fromUtf8(c.caption), box);
        preview->setFixedHeight(26);
        preview->setAlignment(Qt::AlignCenter);
        // Labels 0 and 3 preview with the Highlight style, labels 1 and 2 with Recessed.
        preview->setStyle(i == 0 || i == 3 ? controls::ShadowLabel::Style::Highlight
                                           : controls::ShadowLabel::Style::Recessed);
        preview->setColor(QColor(0xC0, 0xC0, 0xC0));
        h->addWidget(preview);
        // Appended in label order; the handlers index m_colorPreviews by the same number they pass
        // as Label(i).
        m_colorPreviews << preview;
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        QPushButton* main =
            controls::makeButton(box, QStringLiteral("Pääväri"), {.hint = QStringLiteral("Valitse uusi väri")});
        QPushButton* shadow =
            controls::makeButton(box, QStringLiteral("Varjon väri"), {.hint = QStringLiteral("Valitse uusi väri")});
        QPushButton* font =
            controls::makeButton(box, QStringLiteral("Fontti"), {.hint = QStringLiteral("Valitse uusi fontti")});
        // Three buttons share a narrow group: little padding, so every caption shows whole.
        for (QPushButton* b : {main, shadow, font})
            b->setStyleSheet(QStringLiteral("padding: 2px 2px;"));
        // Object names are numbered from 1, so i = 0 gives "Paavari1".
        main->setObjectName(QStringLiteral("Paavari%1").arg(i + 1));
        shadow->setObjectName(QStringLiteral("Varjonvari%1").arg(i + 1));
        font->setObjectName(QStringLiteral("Fontti%1").arg(i + 1));
        row->addWidget(main);
        row->addWidget(shadow);
        row->addWidget(font);
        h->addLayout(row);
        // Fills the grid two per row; for example, i = 3 gives row 3 / 2 = 1 and column 3 % 2 = 1.
        grid->addWidget(box, i / 2, i % 2);
        // Each lambda captures its own i, so every button knows which label it changes.
        connect(main, &QPushButton::clicked, this, [this, i] { ColorClick(i, false); });
        connect(shadow, &QPushButton::clicked, this, [this, i] { ColorClick(i, true); });
        connect(font, &QPushButton::clicked, this, [this, i] { FontClick(i); });
    }
    outer->addLayout(grid);
    QGroupBox* restore = group(QStringLiteral("Palauta oletusvärit ja -fontit"), outer);
    auto* row = new QHBoxLayout;
    QPushButton* colors =
        controls::makeButton(restore, QStringLiteral("Palauta värit"), {.hint = QStringLiteral("Palauta oletusvärit")});
    QPushButton* fonts = controls::makeButton(restore, QStringLiteral("Palauta fontit"),
                                              {.hint = QStringLiteral("Palauta oletusfontit")});
    colors->setObjectName(QStringLiteral("PalautaVarit"));
    fonts->setObjectName(QStringLiteral("PalautaFontit"));
    row->addWidget(colors);
    row->addWidget(fonts);
    // The static_cast relies on group() giving the box a box layout.
    static_cast<QBoxLayout*>(restore->layout())->addLayout(row);
    outer->addStretch(1);
    connect(colors, &QPushButton::clicked, this, &TForm3::PalautaVaritClick);
    connect(fonts, &QPushButton::clicked, this, &TForm3::PalautaFontitClick);
    return page;
}

// Builds one row per glyph: preview button, path field and browse button.
QWidget* TForm3::buildIconsPage() {
    auto* page = new QWidget;
    QBoxLayout* outer = addPage(page, QStringLiteral("Käyttöpaneelin kuvakkeet"), "Kuvakkeet");
    // m_iconEdits and m_iconPreviews are appended in glyph order, so index i in IconSelaaClick,
    // IconEditChange and updatePreviews refers to the same glyph.
    for (int i = 0; i < settings::PanelSettings::kGlyphCount; ++i) {
        const Icon& icon = kIcons[i];
        auto* box = new QGroupBox(QString::fromUtf8(icon.title));
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(4, 1, 4, 2);
        // The preview button has an empty caption and shows only the glyph that IconEditChange or
        // updatePreviews gives it.
        auto* preview = new controls::SpeedButton(QString::fromLatin1(icon.preview), QString(), box);
        preview->setFixedSize(22, 20);
        auto* edit = new QLineEdit(box);
        edit->setObjectName(QString::fromLatin1(icon.edit));
        edit->setToolTip(QStringLiteral("Tähän tulee kuvakkeen tiedostopolku"));
        QPushButton* browse = controls::makeButton(
            box, QStringLiteral("Selaa"), {.hint = QStringLiteral("Etsi uusi kuvake tietokoneesi kovalevyltä")});
        // For example, "EditML1" loses "Edit" and the button becomes "SelaaML1".
        browse->setObjectName(QStringLiteral("Selaa") + QString::fromLatin1(icon.edit).mid(4));
        row->addWidget(preview);
        row->addWidget(edit, 1);
        row->addWidget(browse);
        outer->addWidget(box);
        m_iconEdits << edit;
        m_iconPreviews << preview;
        connect(browse, &QPushButton::clicked, this, [this, i] { IconSelaaClick(i); });
        // As with the background path, leaving the field only reloads when the text differs from
        // the last one taken.
        connectPathField(edit, [this, i] { IconEditChange(i); });
    }
    outer->addStretch(1);
    return page;
}

// Builds the four tune fields, each with a test button and example or default buttons, and wires
// typing and leaving the field to the tune handlers.
QWidget* TForm3::buildTunesPage() {
    auto* page = new QWidget;
    QBoxLayout* outer = addPage(page, QStringLiteral("Vaihda hälytysääniä"), "Äänieditori");
    auto* note = new QLabel(QStringLiteral("HUOM! Järjestelmä-ääniä ei voi sammuttaa keskellä nuotitusta."));
    note->setWordWrap(true);
    outer->addWidget(note);

    // A tune field's group title, its starting notation, and its test button caption with its own
    // & mnemonic.
    struct Field {
        const char* title;
        const char* design;
        const char* test;
    };
    // The second field starts empty, which TuneFieldChange stores as no tune.
    const Field fields[] = {
        {"Kalenterin hälytysääni", "O4N4TTCTCTCTETDTDTDTFTETETDTDTC1", "&Testaa"},
        {"Hiirikahvan äänimerkki", "", "T&estaa"},
        {"Tasatuntiäänimerkin Ääni 2", "O4N4C8", "Te&staa"},
        {"Kellojen hälytysääni", "O4N4TTC2D4E6F8G10A12B14", "Test&aa"},
    };
    // Indexed by field number, so NamedTuneNames must return at least four names.
    const QStringList names = sound::NamedTuneNames();
    for (int i = 0; i < 4; ++i) {
        QGroupBox* box = group(QString::fromUtf8(fields[i].title), outer);
        // The starting text is set before textChanged is connected below, so building the page
        // stores no tune.
        auto* edit = new QLineEdit(QString::fromLatin1(fields[i].design), box);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setToolTip(QStringLiteral("Kirjoita tähän nuotit"));
        box->layout()->addWidget(edit);
        // Field order matters outside this page: the Ääni 2 radio on the actions page plays
        // m_tuneEdits[2], the third field.
        m_tuneEdits << edit;
        auto* row = new QHBoxLayout;
        QPushButton* test =
            controls::makeButton(box, QString::fromUtf8(fields[i].test), {.hint = QStringLiteral("Testaa nuotitus")});
        test->setObjectName(QStringLiteral("Testaa%1").arg(i + 1));
        row->addWidget(test);
        connect(test, &QPushButton::clicked, this, [this, i] { TuneTestClick(i); });
        // Makes a button that writes a fixed tune into this field. setText fires textChanged, so
        // TuneFieldChange stores the tune when it plays or is empty; editingFinished does not run.
        auto put = [this, row, box, edit](const QString& caption, const QString& hint, const QString& tune,
                                          const QString& name) {
            QPushButton* b = controls::makeButton(box, caption, {.hint = hint});
            b->setObjectName(name);
            row->addWidget(b);
            connect(b, &QPushButton::clicked, this, [edit, tune] { edit->setText(tune); });
        };
        // Only the first field gets two examples and a clear button; the clear button's empty text
        // stores as no tune.
        if (i == 0) {
            put(QStringLiteral("&Ukko-Nooa"), QStringLiteral("Esimerkkinuotitus Ukko-Nooa"),
                sound::DefaultNamedTune(names[0]), QStringLiteral("UkkoNooa"));
            put(QStringLiteral("&Yesterday"), QStringLiteral("Esimerkkinuotitus Yesterday"), kYesterday,
                QStringLiteral("Yesterday"));
            put(QStringLiteral("Ty&hjennä"), QStringLiteral("Tyhjennä tekstiruutu"), QString(),
                QStringLiteral("Tyhjenna"));
        } else {
            // Index 0 is never used. The other captions put the mnemonic on different letters (i,
            // n, ä), so the three default buttons get separate Alt keys.
            const char* captions[] = {"", "Oletusään&i", "Oletusää&ni", "Oletus&ääni"};
            put(QString::fromUtf8(captions[i]), QStringLiteral("Oletusääni"), sound::DefaultNamedTune(names[i]),
                QStringLiteral("Oletus%1").arg(i + 1));
        }
        row->addStretch(1);
        static_cast<QBoxLayout*>(box->layout())->addLayout(row);
        // Typing stores only playable or empty text; leaving the field with unplayable text brings
        // back the stored tune and shows the error.
        connect(edit, &QLineEdit::textChanged, this, [this, i] { TuneFieldChange(i); });
        connect(edit, &QLineEdit::editingFinished, this, [this, i] { TuneFieldLeft(i); });
    }
    outer->addStretch(1);
    return page;
}
