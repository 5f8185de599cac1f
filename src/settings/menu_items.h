#pragma once

#include <QString>

// The items of the program menu (the tray icon's) and of the panel menu
// (the panel's right-click menu) that the settings dialog's menu page shows
// or hides, one check box each. The panel's item of each is found by the
// name menuItemName() gives, which is also its stored name.

namespace arkivo {

enum class MenuItem {
    // The program menu, in its order.
    ProgramBrowser,    // "Internetselain2"
    ProgramMail,       // "Shkposti2"
    ProgramLine1,      // "N11"
    ProgramRegistry,   // "Rekisteri2"
    ProgramScandisk,   // "Scandisk2"
    ProgramControls,   // "Ohjauspaneeli2"
    ProgramExplorer,   // "Resurssienhallinta2"
    ProgramLine2,      // "N4"
    ProgramCdPlayer,   // "CDsoitin1"
    ProgramCdClose,    // "CDasemakiinni1"
    ProgramCdOpen,     // "CDasemaauki1"
    ProgramLine3,      // "N18"
    ProgramTape,       // "ArkivoNauhalaskuri1"
    ProgramFuel,       // "Polttoainelaskuri1"
    ProgramEuro,       // "Eurolaskuri1"
    ProgramLine4,      // "N5"
    ProgramCalendar,   // "ArkivoKalenteri1"
    ProgramNote2,      // "Muistilappu21"
    ProgramNote1,      // "Muistilappu11"
    ProgramAlarmClock, // "Hertyskello1"
    ProgramTimeCheck,  // "Tarkistakellointernetist1"
    ProgramLine5,      // "N1"
    ProgramShow,       // "Tuoesiinpiilosta1"
    ProgramHide,       // "Piilota2"
    ProgramMinimise,   // "Pienenn1"
    ProgramQuit,       // "Sulje1"
    ProgramLine6,      // "N8"
    ProgramTetris,     // "AVTetris2"
    ProgramBackup,     // "AVVarmuuskopio2"
    // The panel menu, in its order.
    PanelPaint,        // "Paint1"
    PanelNotepad,      // "Muistio1"
    PanelCdPlayer,     // "CDsoitin2"
    PanelLine1,        // "N13"
    PanelBrowser,      // "Internetselain1"
    PanelMail,         // "Shkposti1"
    PanelInternet,     // "Internet1"
    PanelLine2,        // "N12"
    PanelDirectX,      // "DirectXasetukset1"
    PanelRegistry,     // "Rekisteri1"
    PanelConfigEditor, // "Jrjestelmnkokoonpanoeditori1"
    PanelScandisk,     // "ScanDisk1"
    PanelExplorer,     // "Resurssienhallinta1"
    PanelLine3,        // "N17"
    PanelAddRemove,    // "Lispoistasovellus1"
    PanelSystem,       // "Jrjestelm1"
    PanelDisplay,      // "Nytt1"
    PanelControls,     // "Kokoohjauspaneeli1"
    PanelLine4,        // "N20"
    PanelTetris,       // "Piilota1"
    PanelBackup,       // "AVVarmuuskopio1"
    PanelLine5,        // "N16", hidden at first
    PanelLine6,        // "N19", hidden at first
};
inline constexpr int kMenuItemCount = int(MenuItem::PanelLine6) + 1;

// The item's name in the panel's menus.
QString menuItemName(MenuItem item);

} // namespace arkivo
