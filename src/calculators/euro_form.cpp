/*
 * The euro calculator window: build() makes the panels, the edits and the two word panels and
 * links them by signals. Each group box holds two edits at the same spot. Markat converts into
 * Eurot (markkaa to euros), Eurot1 converts into Markat1 (euros to markkaa), and
 * showEurosToMarkkaa() shows one pair and hides the other. Typing in an input edit converts its
 * amount into the partner edit and writes the amount in words. The result edits only rewrite their
 * own words. m_converting marks the moment a result is being set, so that writeWords reads a blank
 * result as 0. Clicking an edit empties its pair, and clicking the shown result edit turns the
 * direction round.
 */
#include "euro_form.h"

#include "calculators/calc_widgets.h"
#include "calculators/euro_engine.h"
#include "calculators/tape_controls.h"
#include "controls/color_group_box.h"
#include "controls/currency_edit.h"
#include "controls/widget_colors.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/services.h"
#include "settings/attach_tool_window.h"
#include "settings/form_storage.h"
#include "sound/nuotit.h"

using arkivo::controls::ColorGroupBox;
using arkivo::controls::CurrencyEdit;
using namespace arkivo::calculators;
namespace platform = arkivo::platform;

TEuroForm::TEuroForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("EuroForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Eurolaskin"));
    setFixedSize(438, 283);

    euro::setMarkkaWords(MSMarkka);
    euro::setEuroWords(MSEuro);
    build();
    // Starts in the markkaa-to-euros direction. This has to come after build(), which creates the
    // four edits.
    showEurosToMarkkaa(false);
    arkivo::attachToolWindow(this, {.help = QStringLiteral("Eurolaskin")});

    // The word panels' colours and Panel1's colour are the only widget properties listed for
    // storage. They name objects by the object names given in build(), which has run by now.
    FormStorage1 = new arkivo::settings::FormStorage(
        this, QStringLiteral("Software\\Arkivo\\Laskimet\\Eurolaskin"), QStringLiteral("Paikka"), false,
        {QStringLiteral("edMarkat.Color"), QStringLiteral("edMarkat.HotColor"), QStringLiteral("edVerbal.Color"),
         QStringLiteral("edVerbal.HotColor"), QStringLiteral("Panel1.Color")});
    FormStorage1->setObjectName(QStringLiteral("FormStorage1"));
    FormStorage1->attach();
}

TEuroForm::~TEuroForm() = default;

void TEuroForm::build() {
    Panel1 = new FramePanel(QStringLiteral("Panel1"), 438, 283, this);
    Panel1->setColor(QColor(0, 0, 128));
    Panel1->setGeometry(rect());

    SpeedButton2 = new ToolbarButton(QStringLiteral("SpeedButton2"), QStringLiteral("&Värit"),
                                     QStringLiteral("Taustan väri"), Panel1);
    SpeedButton2->setGeometry(21, 6, 60, 24);
    SpeedButton1 =
        new ToolbarButton(QStringLiteral("SpeedButton1"), QStringLiteral("Ohje F1"), QStringLiteral("Ohje"), Panel1);
    SpeedButton1->setGeometry(85, 6, 60, 24);
    for (ToolbarButton* b : {SpeedButton1, SpeedButton2})
        b->setStyleSheet(QStringLiteral("QToolButton { color: white; }"));
    connect(SpeedButton2, &QToolButton::clicked, this, &TEuroForm::SpeedButton2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TEuroForm::SpeedButton1Click);

    GroupBoxMarkat =
        new ColorGroupBox(QStringLiteral("GroupBox1"), QStringLiteral("&Markat "), Qt::white, Panel1, Qt::darkBlue);
    GroupBoxMarkat->setGeometry(21, 36, 190, 63);
    GroupBoxEurot =
        new ColorGroupBox(QStringLiteral("GroupBox2"), QStringLiteral("&Eurot "), Qt::white, Panel1, Qt::darkBlue);
    GroupBoxEurot->setGeometry(227, 36, 190, 63);
    for (ColorGroupBox* g : {GroupBoxMarkat, GroupBoxEurot}) {
        QFont f = g->font();
        f.setPixelSize(16);
        g->setFont(f);
    }

    // Every edit sits at the same place in its group, so of the two edits in a group only the one
    // showEurosToMarkkaa leaves visible can be seen. The inputs Markat and Eurot1 take 5 decimals;
    // the results Eurot and Markat1 take 2.
    auto makeEdit = [](const char* name, int decimals, ColorGroupBox* group, const QColor& text, const char* hint) {
        auto* edit = new CurrencyEdit(QString::fromUtf8(name), decimals, group);
        edit->setGeometry(10, 22, 170, 32);
        QFont f = edit->font();
        f.setPixelSize(19);
        edit->setFont(f);
        arkivo::controls::setColors(edit, {{QPalette::Text, text}});
        edit->setToolTip(QString::fromUtf8(hint));
        return edit;
    };
    const QColor navy(0, 0, 128), maroon(128, 0, 0);
    Markat = makeEdit("Markat", 5, GroupBoxMarkat, navy, "Kirjoita tähän markat");
    Markat1 = makeEdit("Markat1", 2, GroupBoxMarkat, navy, "Kirjoita tähän markat");
    Eurot = makeEdit("Eurot", 2, GroupBoxEurot, maroon, "Kirjoita tähän eurot");
    Eurot1 = makeEdit("Eurot1", 5, GroupBoxEurot, maroon, "Kirjoita tähän eurot");

    // Only the input edits' change handlers convert. The result edits' handlers just write words.
    connect(Markat, &CurrencyEdit::changed, this, &TEuroForm::MarkatChange);
    connect(Eurot, &CurrencyEdit::changed, this, &TEuroForm::EurotChange);
    connect(Eurot1, &CurrencyEdit::changed, this, &TEuroForm::Eurot1Change);
    connect(Markat1, &CurrencyEdit::changed, this, &TEuroForm::Markat1Change);
    connect(Markat, &CurrencyEdit::clicked, this, &TEuroForm::MarkatClick);
    connect(Eurot1, &CurrencyEdit::clicked, this, &TEuroForm::Eurot1Click);
    connect(Eurot, &CurrencyEdit::clicked, this, &TEuroForm::EurotClick);
    connect(Markat1, &CurrencyEdit::clicked, this, &TEuroForm::Markat1Click);
    // A click on a group's frame puts the keyboard into that group's visible edit.
    connect(GroupBoxMarkat, &ColorGroupBox::frameClicked, this,
            [this] { (Markat->isVisible() ? Markat : Markat1)->setFocus(Qt::MouseFocusReason); });
    connect(GroupBoxEurot, &ColorGroupBox::frameClicked, this,
            [this] { (Eurot1->isVisible() ? Eurot1 : Eurot)->setFocus(Qt::MouseFocusReason); });

    edMarkat = new WordsPanel(QStringLiteral("edMarkat"), QStringLiteral("Markat ja Pennit"), Panel1);
    edMarkat->setGeometry(21, 110, 396, 66);
    edMarkat->setToolTip(QStringLiteral("Tähän tulee markat ja pennit tekstinä"));
    edVerbal = new WordsPanel(QStringLiteral("edVerbal"), QStringLiteral("Eurot ja Sentit"), Panel1);
    edVerbal->setGeometry(21, 192, 396, 66);
    edVerbal->setToolTip(QStringLiteral("Tähän tulee eurot ja sentit tekstinä"));
}

// true shows the euros-to-markkaa pair (Eurot1 input, Markat1 result); false shows the
// markkaa-to-euros pair.
void TEuroForm::showEurosToMarkkaa(bool on) {
    Markat->setVisible(!on);
    Eurot->setVisible(!on);
    Markat1->setVisible(on);
    Eurot1->setVisible(on);
}

// A blank input leaves the result as it was, and an unreadable one beeps. m_converting is true
// only around setAmountText, so any writeWords reached from the result's change signal during that
// call reads a blank result as 0.
void TEuroForm::convert(CurrencyEdit* from, CurrencyEdit* to, long double multiplier) {
    if (from->isBlank())
        return;
    const auto amount = from->amount();
    if (!amount) {
        arkivo::sound::DefaultBeep();
        return;
    }
    m_converting = true;
    to->setAmountText(euro::convert(*amount, multiplier));
    m_converting = false;
}

void TEuroForm::writeWords(CurrencyEdit* edit, const TMoneyString& words, WordsPanel* panel) {
    // An emptied field keeps the words it had; an unreadable one beeps as
    // well. A result of 0 shows blank but is an amount: its words replace
    // the old ones.
    const auto amount = m_converting && edit->isBlank() ? std::optional<long double>(0) : edit->amount();
    if (!amount) {
        if (!edit->isBlank())
            arkivo::sound::DefaultBeep();
        return;
    }
    panel->setText(euro::wordsFor(*amount, words));
}

// Catches an unreadable entry here so it beeps once. Otherwise both convert and writeWords would
// reach their own beep.
void TEuroForm::MarkatChange() {
    if (!Markat->isBlank() && !Markat->amount()) {
        arkivo::sound::DefaultBeep();
        return;
    }
    convert(Markat, Eurot, euro::kMarkkaToEuro);
    writeWords(Markat, MSMarkka, edMarkat);
}

// Eurot is the markkaa-to-euros result; its change only puts its words into edVerbal.
void TEuroForm::EurotChange() {
    writeWords(Eurot, MSEuro, edVerbal);
}

// Mirrors MarkatChange in the other direction: the euro amount fills Markat1 and its words go into
// edVerbal.
void TEuroForm::Eurot1Change() {
    if (!Eurot1->isBlank() && !Eurot1->amount()) {
        arkivo::sound::DefaultBeep();
        return;
    }
    convert(Eurot1, Markat1, euro::kEuroToMarkka);
    writeWords(Eurot1, MSEuro, edVerbal);
}

void TEuroForm::Markat1Change() {
    writeWords(Markat1, MSMarkka, edMarkat);
}

// Clicking an input empties it and its result. Per writeWords' own comment, emptied fields keep
// the words the panels already show.
void TEuroForm::MarkatClick() {
    Markat->clearAmount();
    Eurot->clearAmount();
}

void TEuroForm::Eurot1Click() {
    Eurot1->clearAmount();
    Markat1->clearAmount();
}

// Clicking the shown markkaa-to-euros result turns the direction round. The other pair appears
// empty, with the keyboard in Eurot1.
void TEuroForm::EurotClick() {
    showEurosToMarkkaa(true);
    Eurot1->clearAmount();
    Eurot1->setFocus(Qt::MouseFocusReason);
    Markat1->clearAmount();
}

// The reverse of EurotClick: back to markkaa to euros, with the keyboard in Markat.
void TEuroForm::Markat1Click() {
    showEurosToMarkkaa(false);
    Markat->clearAmount();
    Markat->setFocus(Qt::MouseFocusReason);
    Eurot->clearAmount();
}

// The chooser starts from edMarkat's colour, and cancelling changes nothing. Both panels get the
// chosen colour as plain and hot colour alike, so they no longer change under the mouse. Panel1
// follows too.
void TEuroForm::SpeedButton2Click() {
    const auto color = platform::dialogs().chooseColor(edMarkat->color());
    if (!color)
        return;
    for (WordsPanel* p : {edMarkat, edVerbal}) {
        p->setColor(*color);
        p->setHotColor(*color);
    }
    Panel1->setColor(*color);
}

void TEuroForm::SpeedButton1Click() {
    platform::help().show(QStringLiteral("Eurolaskin"));
}
