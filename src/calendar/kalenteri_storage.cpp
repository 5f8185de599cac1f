// The calendar's stored values, section "Mitat" of "Software\Arkivo\Kalenteri":
// those of every page, listed once here. A name whose control does not exist
// is skipped by the form storage, so a page's control is kept from the day it
// is created under its stored name.

#include "calendar/kalenteri.h"

namespace {

// Builds names of the form prefix + number + "." + property for each number from first to last
// inclusive. For example, ("SRCheckBox", 1, 4, "Checked") gives SRCheckBox1.Checked through
// SRCheckBox4.Checked. If first is greater than last, the list is empty.
QStringList numbered(const char* prefix, int first, int last, const char* property) {
    QStringList list;
    for (int i = first; i <= last; ++i)
        list << QString::fromLatin1(prefix) + QString::number(i) + QLatin1Char('.') + QString::fromLatin1(property);
    return list;
}

} // namespace

// Lists every "Control.Property" name that the form storage keeps for the calendar window. The
// list is put together from fixed names and from numbered runs built by loops and numbered().
QStringList TKalenteriAlarm::storedProperties() const {
    QStringList list = {
        "Tallenna1Edit.Text",
        "Tallenna2Edit.Text",
        "Tallenna3Edit.Text",
        "TabSheet6.Caption",
        "TabSheet7.Caption",
        "TabSheet8.Caption",
        "AutoAvaa.Checked",
        "AutoAvaa2.Checked",
        "AutoAvaa3.Checked",
        "Auta.Font",
        "Avaa.Font",
        "FontDialog1.Font",
        "Nappi_Fontit.Font",
        "Nappi_Varit.Font",
        "OpenDialog1.InitialDir",
        "RichEdit1.Color",
        "RichEdit1.Font",
        "RichEdit1.Lines",
        "SaveDialog1.InitialDir",
        "Tallenna.Font",
        "Tulosta.Font",
    };
    // Adds four names, one for each of SRCheckBox1 to SRCheckBox4.
    list << numbered("SRCheckBox", 1, 4, "Checked");
    list << QStringList{"TAlku.Value",
                        "TLoppu.Value",
                        "TTarkka.Value",
                        "TYlin.Value",
                        "TimePanel1.WorkStart",
                        "TimePanel1.WorkFinish",
                        "TimePanel1.TopHour",
                        "TimePanel1.TimeShift",
                        "Timer2.Enabled",
                        "Timer3.Enabled",
                        "Timer4.Enabled",
                        "PageSetupDialog1.Margins",
                        "PageSetupDialog1.PaperSize",
                        "SRAutoAikaMaPe.Checked",
                        "SRAutoAikaLa.Checked",
                        "SRAutoAikaSu.Checked",
                        "CollapsePanel1.Collapsed",
                        "Malli11.Checked",
                        "Malli21.Checked",
                        "Panel7.Align",
                        "Panel8.Align",
                        "Panel14.Align"};
    // Adds a Color and a Font pair for each of RichEdit3 to RichEdit9, which makes 14 names. The
    // loop starts at 3 because RichEdit1 is listed above and RichEdit2 below, and starting lower
    // would list their properties twice.
    for (int i = 3; i <= 9; ++i)
        list << QStringLiteral("RichEdit%1.Color").arg(i) << QStringLiteral("RichEdit%1.Font").arg(i);
    list << QStringList{"GroupBox5.Color", "GroupBox5.Font", "Label12.Font"};
    // Adds a Color and a Font pair for each of LEDButton1 to LEDButton4, which makes 8 names.
    for (int i = 1; i <= 4; ++i)
        list << QStringLiteral("LEDButton%1.Color").arg(i) << QStringLiteral("LEDButton%1.Font").arg(i);
    list << QStringList{"Label9.Font",
                        "Label10.Font",
                        "Panel24.Color",
                        "Panel27.Color",
                        "OvalButton1.Color",
                        "OvalButton1.Font",
                        "SpeedButton18.Font",
                        "SpeedButton19.Font",
                        "StaticText1.Color",
                        "StaticText1.Font",
                        "HighlightedMemo1.Font",
                        "HighlightedMemo1.Color",
                        "RichEdit2.Font",
                        "Panel6.Color",
                        "SpeedButton7.Font",
                        "Radio1min.Checked",
                        "Radio10min.Checked",
                        "Radio1h.Checked",
                        "Radio2h.Checked",
                        "Radio30min.Checked",
                        "Radio3h.Checked",
                        "Radio4h.Checked",
                        "RadioEiMuistutusta.Checked"};
    // Numbered from 0, so each of these two lines adds 30 names: CheckBox0 to CheckBox29, then
    // Memo0 to Memo29.
    list << numbered("CheckBox", 0, 29, "Checked");
    list << numbered("Memo", 0, 29, "Font");
    return list;
}
