// The locker window's controls and their places.
#include "locker/lukitsin.h"

#include "controls/analog_clock.h"
#include "controls/hand_picture.h"
#include "controls/image_box.h"
#include "controls/push_button.h"
#include "controls/scrolling_titles.h"
#include "controls/shadow_label.h"
#include "controls/state_controls.h"
#include "controls/timer.h"
#include "controls/widget_colors.h"
#include "locker/locker_pictures.h"
#include "locker/telefon.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTextEdit>

using namespace arkivo;
using controls::Edit;
using controls::ImageBox;
using controls::ShadowLabel;

namespace {

// Password fields show each typed character as "*".
class StarStyle final : public QProxyStyle {
public:
    // Only the password-character hint is changed; every other hint goes to the base style, so the
    // field otherwise keeps the look of the application's style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Makes a masked field with its own StarStyle instance. The style is parented to the field, so it
// is deleted together with the field.
Edit* passwordEdit(const QString& name, QWidget* parent) {
    auto* e = new Edit(name, parent);
    auto* style = new StarStyle;
    // QWidget::setStyle does not take ownership of the style, so without this parent each password
    // field would leak its style object.
    style->setParent(e);
    e->setStyle(style);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

// The boxes on the clock are grey panels with black text, whatever the clock's colours.
void panelLook(QWidget* w) {
    // One fixed grey and black is set on the palette, so the boxes and the note panel look the
    // same whatever colours the clock itself uses.
    controls::setColors(w, {{QPalette::Window, QColor(0xd4, 0xd0, 0xc8)}, {QPalette::WindowText, Qt::black}},
                        controls::Fill::Background);
}

// A titled box with a field and a button side by side.
QGroupBox* fieldBox(const QString& name, const QString& title, QWidget* field, QPushButton* action, QWidget* parent) {
    // The field and the button are moved into the box whatever parent they were created with. The
    // field gets stretch 1, so it takes all the spare width of the row and the button keeps its
    // own size.
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    panelLook(box);
    auto* row = new QHBoxLayout(box);
    field->setParent(box);
    action->setParent(box);
    row->addWidget(field, 1);
    row->addWidget(action);
    return box;
}

// Both labels made here sit at (46, 2, 110, 36) on the bar. If both were visible, the one created
// later (AVLabel2) would be drawn over ProLabel1.
ShadowLabel* arkivoLabel(const QString& name, QWidget* parent) {
    auto* l = new ShadowLabel(name, QStringLiteral("Arkivo"), parent);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(24);
    f.setBold(true);
    l->setLabelFont(f);
    l->setFontColor(Qt::blue);
    l->setHighlightColor(Qt::white);
    l->setGeometry(46, 2, 110, 36);
    return l;
}

} // namespace

// The order matters: RxClock1 must exist before buildClockParts and buildNoteParts, because their
// parts are created as its children. All of this runs before connectHandlers, so the texts set
// here fire none of the handlers.
void TLukitsin::build() {
    setObjectName(QStringLiteral("Lukitsin"));
    setWindowTitle(QStringLiteral("Näytön lukitsin"));
    // A frameless top-level window that stays above the others, so it can cover the whole desktop
    // without a title bar.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    controls::setColors(this, {{QPalette::Window, Qt::black}}, controls::Fill::Background);

    Puh = new TTelefon(this);
    Puh->setObjectName(QStringLiteral("Puh"));
    // Edit4 is given the same number at build time, before textChanged is connected, so
    // Edit4Change does not copy it to Puh. The number has to be set here as well.
    Puh->setTelNumber(QStringLiteral("0400123456"));
    Puh->setCPort(TTelefon::COM2);
    Timer1 = new controls::Timer(QStringLiteral("Timer1"), 1000, false, this);

    RxClock1 = new controls::AnalogClock(QStringLiteral("RxClock1"), this);
    RxClock1->setToolTip(QStringLiteral("Arkivo-Näytönlukitsija"));
    buildClockParts();
    buildBottomBar();
    buildNoteParts();
}

void TLukitsin::buildClockParts() {
    // The hand icon in the clock's top-left corner; HandClick runs on a left click on it through
    // eventFilter.
    ProImage2 = new ImageBox(QStringLiteral("ProImage2"), RxClock1);
    ProImage2->setPicture(controls::handPicture(32, true));
    ProImage2->setGeometry(10, 10, 32, 32);
    ProImage2->setToolTip(QStringLiteral("Arkivo-Näytönlukitsija on lukinnut näytön ja näppäimistön"));
    ProImage2->setCursor(Qt::PointingHandCursor);

    ProLabelAsetussivu = new ShadowLabel(QStringLiteral("ProLabelAsetussivu"), QStringLiteral("Asetukset"), RxClock1);
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(40);
    big.setBold(true);
    ProLabelAsetussivu->setLabelFont(big);
    ProLabelAsetussivu->setFontColor(QColor(0x80, 0, 0));
    ProLabelAsetussivu->setHighlightColor(QColor(0x40, 0x40, 0x40));
    ProLabelAsetussivu->setGeometry(10, 6, 230, 50);
    ProLabelAsetussivu->setToolTip(QStringLiteral("Valikko avautuu klikkaamalla tähän hiiren oikealla painikkeella "));
    // eventFilter opens the settings menu when the pointer enters this label, and on a right click
    // on it.
    ProLabelAsetussivu->setMouseTracking(true);

    SuljeNappi = controls::makeButton(RxClock1, QStringLiteral("&Sulje"),
                                      {.name = QStringLiteral("SuljeNappi"),
                                       .hint = QStringLiteral("Sulkee Arkivo-Näytönlukitsijan"),
                                       .enterClicks = false});
    SuljeNappi->setGeometry(14, 62, 90, 28);

    // Edit3 is created on the clock and then moved into KatkaisuBox by fieldBox; the same happens
    // to Edit5 and Edit4 below.
    Edit3 = passwordEdit(QStringLiteral("Edit3"), RxClock1);
    KatkaisuSalasana = controls::makeButton(RxClock1, QStringLiteral("&Salasana"),
                                            {.name = QStringLiteral("KatkaisuSalasana"), .enterClicks = false});
    KatkaisuBox = fieldBox(QStringLiteral("KatkaisuBox"), QStringLiteral("Katkaise hälytysääni"), Edit3,
                           KatkaisuSalasana, RxClock1);
    KatkaisuBox->setGeometry(14, 100, 300, 64);

    Edit5 = passwordEdit(QStringLiteral("Edit5"), RxClock1);
    AsetusSalasana = controls::makeButton(RxClock1, QStringLiteral("&Salasana"),
                                          {.name = QStringLiteral("AsetusSalasana"), .enterClicks = false});
    AsetusBox =
        fieldBox(QStringLiteral("AsetusBox"), QStringLiteral("Avaa Asetukset-sivu"), Edit5, AsetusSalasana, RxClock1);
    AsetusBox->setGeometry(14, 172, 300, 64);

    Edit4 = new Edit(QStringLiteral("Edit4"), RxClock1);
    Edit4->setText(QStringLiteral("0400123456"));
    Edit4->setToolTip(
        QStringLiteral("Kirjoita puhelinnumero, mihin ohjelma voi soittaa hälytyksen (numero tallennetaan muistiin)."));
    PiilotaNappi = controls::makeButton(
        RxClock1, QStringLiteral("&Piilota puhelinnumero"),
        {.name = QStringLiteral("PiilotaNappi"),
         .hint = QStringLiteral("Piilota hälytyksen puhelinnumero sivullisilta klikkaamalla tähän hiirellä"),
         .enterClicks = false});
    PuhelinBox = fieldBox(QStringLiteral("PuhelinBox"), QStringLiteral("Hälytyksen puhelinnumero"), Edit4, PiilotaNappi,
                          RxClock1);
    PuhelinBox->setGeometry(14, 244, 400, 64);

    // The log view is closed at a height of 25 px, which shows about one line. openLog grows it to
    // 291 px and closeLog shrinks it back; its width stays 260.
    Memo1 = new QPlainTextEdit(RxClock1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setToolTip(QStringLiteral("Lokikirja"));
    Memo1->setGeometry(330, 100, 260, 25);
    TyhjennaNappi = controls::makeButton(RxClock1, QStringLiteral("&Tyhjennä"),
                                         {.name = QStringLiteral("TyhjennaNappi"),
                                          .hint = QStringLiteral("Tyhjentää Lokikirjan kokonaan"),
                                          .enterClicks = false});
    PrinttaaNappi = controls::makeButton(
        RxClock1, QStringLiteral("&Printtaa"),
        {.name = QStringLiteral("PrinttaaNappi"), .hint = QStringLiteral("Tulostaa Lokikirjan"), .enterClicks = false});
    LokiSuljeNappi = controls::makeButton(
        RxClock1, QStringLiteral("&Sulje"),
        {.name = QStringLiteral("LokiSuljeNappi"), .hint = QStringLiteral("Sulkee Lokikirjan"), .enterClicks = false});
    // The three log buttons are 84 px wide with 4 px gaps: 330 + 3×84 + 2×4 = 590 = 330 + 260, so
    // the row ends at the log's right edge. At y 396 the row sits 5 px below the opened log (100 +
    // 291 = 391).
    TyhjennaNappi->setGeometry(330, 396, 84, 26);
    PrinttaaNappi->setGeometry(418, 396, 84, 26);
    LokiSuljeNappi->setGeometry(506, 396, 84, 26);
}

void TLukitsin::buildBottomBar() {
    // The bar gets no geometry here; its place is set by placeParts.
    Panel1 = new ImageBox(QStringLiteral("Panel1"), this);
    Panel1->setPicture(locker::barPicture());
    Panel1->setStretch(true);

    ProImage1 = new ImageBox(QStringLiteral("ProImage1"), Panel1);
    ProImage1->setPicture(locker::logBook(32));
    ProImage1->setGeometry(8, 4, 32, 32);
    ProImage1->setToolTip(QStringLiteral("Avaa Lokikirja"));
    // ProImage4 has the same rectangle as ProImage1. Being created later, it is drawn on top
    // whenever both are visible.
    ProImage4 = new ImageBox(QStringLiteral("ProImage4"), Panel1);
    ProImage4->setPicture(controls::handPicture(32, true));
    ProImage4->setGeometry(8, 4, 32, 32);
    ProImage4->setToolTip(QStringLiteral("Arkivo-Näytönlukitsija"));
    ProImage4->setCursor(Qt::PointingHandCursor);

    ProLabel1 = arkivoLabel(QStringLiteral("ProLabel1"), Panel1);
    ProLabel1->setToolTip(QStringLiteral("Aseta hälytyksen puhelinnumero"));
    ProLabel1->setRaiseOnHover(true);
    AVLabel2 = arkivoLabel(QStringLiteral("AVLabel2"), Panel1);

    // The initial text is set before connectHandlers, so Edit1Change does not pass it to the
    // engine here.
    Edit1 = passwordEdit(QStringLiteral("Edit1"), Panel1);
    Edit1->setText(QStringLiteral("arkivo"));
    Edit1->setGeometry(166, 9, 200, 24);
    // Right clicks on Edit1 open the settings menu in eventFilter; with no context menu, the line
    // edit's own edit menu does not open as well.
    Edit1->setContextMenuPolicy(Qt::NoContextMenu);
    // Edit2 shares Edit1's rectangle, and SalaSanaNappi below shares LukitseNappi's: each lock
    // control and its unlock counterpart take the same spot on the bar.
    Edit2 = passwordEdit(QStringLiteral("Edit2"), Panel1);
    Edit2->setGeometry(166, 9, 200, 24);

    // One hint is shared by the lock button and the unlock button.
    const QString hint = QStringLiteral("Klikkaa tähän. kun salasana on kirjoitettu");
    LukitseNappi = controls::makeButton(Panel1, QStringLiteral("&Lukitse näyttö"),
                                        {.name = QStringLiteral("LukitseNappi"), .hint = hint, .enterClicks = false});
    LukitseNappi->setGeometry(376, 7, 130, 28);
    SalaSanaNappi = controls::makeButton(Panel1, QStringLiteral("SALASANA"),
                                         {.name = QStringLiteral("SalaSanaNappi"), .hint = hint, .enterClicks = false});
    SalaSanaNappi->setGeometry(376, 7, 130, 28);
    // No geometry is set for the help button here.
    OhjeNappi = controls::makeButton(
        Panel1, QStringLiteral("Ohje F1"),
        {.name = QStringLiteral("OhjeNappi"), .hint = QStringLiteral("Ohje"), .enterClicks = false});
}

void TLukitsin::buildNoteParts() {
    // The scrolling message panel starts hidden; CheckBox1 shows and hides it.
    PanelViestiLappu = new QWidget(this);
    PanelViestiLappu->setObjectName(QStringLiteral("PanelViestiLappu"));
    Titler1 = new controls::ScrollingTitles(QStringLiteral("Titler1"), PanelViestiLappu);
    Titler1->setToolTip(QStringLiteral("Arkivo-Ajanhallintaohjelman Viesti"));
    QFont noteFont(QStringLiteral("Arial"));
    noteFont.setPixelSize(28);
    noteFont.setBold(true);
    Titler1->setTitleFont(noteFont);
    Titler1->setFontColor(QColor(0, 0xff, 0));
    PanelViestiLappu->hide();

    // The note editor panel is 300×360 at (610, 100) on the clock. Inside it the editor takes y
    // 6–256, the two button rows start at y 262 and 294, and the check box ends at 328 + 24 = 352,
    // within the 360 px height.
    PanelMemo = new QWidget(RxClock1);
    PanelMemo->setObjectName(QStringLiteral("PanelMemo"));
    panelLook(PanelMemo);
    PanelMemo->setGeometry(610, 100, 300, 360);
    Memo2 = new QTextEdit(PanelMemo);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setAcceptRichText(false);
    // Each line of the note is centred, to match the scrolling titles.
    Memo2->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    controls::setColors(
        Memo2, {{QPalette::Base, Qt::black}, {QPalette::Window, Qt::black}, {QPalette::Text, QColor(0, 0xff, 0)}});
    Memo2->setFont(noteFont);
    // Memo2Change is not connected yet, so the next line fills Titler1 itself. This text splits
    // into 7 titles, and the blank line becomes an empty one.
    Memo2->setPlainText(QStringLiteral("Olen\nruokatunnilla!\n\nPalaan\nparin\npäivän\nkuluttua."));
    Memo2->setGeometry(6, 6, 288, 250);
    Titler1->setTitles(Memo2->toPlainText().split(QLatin1Char('\n')));

    // These buttons are kept only by object name; connectHandlers finds them with findChild, so
    // the names must stay exactly as given.
    auto* varit = controls::makeButton(PanelMemo, QStringLiteral("Taustan &väri"),
                                       {.name = QStringLiteral("VariNappi"),
                                        .hint = QStringLiteral("Viestilapun taustan värivalikko"),
                                        .enterClicks = false});
    auto* fontti = controls::makeButton(
        PanelMemo, QStringLiteral("&Fontti"),
        {.name = QStringLiteral("FonttiNappi"), .hint = QStringLiteral("ViestiLapun fontti"), .enterClicks = false});
    auto* ohje = controls::makeButton(
        PanelMemo, QStringLiteral("Ohje F1"),
        {.name = QStringLiteral("ViestiOhjeNappi"), .hint = QStringLiteral("ViestiLapun ohje"), .enterClicks = false});
    auto* tyhjenna = controls::makeButton(PanelMemo, QStringLiteral("&Tyhjennä"),
                                          {.name = QStringLiteral("ViestiTyhjennaNappi"),
                                           .hint = QStringLiteral("Tyhjennä ViestiLappu"),
                                           .enterClicks = false});
    auto* sulje = controls::makeButton(PanelMemo, QStringLiteral("&Sulje "),
                                       {.name = QStringLiteral("ViestiSuljeNappi"),
                                        .hint = QStringLiteral("Sulje ViestiLappu"),
                                        .enterClicks = false});
    CheckBox1 = new controls::CheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Kytke Viesti"), PanelMemo);
    varit->setGeometry(6, 262, 92, 26);
    fontti->setGeometry(104, 262, 92, 26);
    ohje->setGeometry(202, 262, 92, 26);
    tyhjenna->setGeometry(6, 294, 92, 26);
    sulje->setGeometry(104, 294, 92, 26);
    CheckBox1->setGeometry(8, 328, 200, 24);
}
