#include "settings/menu_items.h"

#include <array>

namespace arkivo {

namespace {

// One name for each item, in the order of MenuItem.
constexpr std::array<const char*, kMenuItemCount> kNames = {
    "Internetselain2",              // ProgramBrowser
    "Shkposti2",                    // ProgramMail
    "N11",                          // ProgramLine1
    "Rekisteri2",                   // ProgramRegistry
    "Scandisk2",                    // ProgramScandisk
    "Ohjauspaneeli2",               // ProgramControls
    "Resurssienhallinta2",          // ProgramExplorer
    "N4",                           // ProgramLine2
    "CDsoitin1",                    // ProgramCdPlayer
    "CDasemakiinni1",               // ProgramCdClose
    "CDasemaauki1",                 // ProgramCdOpen
    "N18",                          // ProgramLine3
    "ArkivoNauhalaskuri1",          // ProgramTape
    "Polttoainelaskuri1",           // ProgramFuel
    "Eurolaskuri1",                 // ProgramEuro
    "N5",                           // ProgramLine4
    "ArkivoKalenteri1",             // ProgramCalendar
    "Muistilappu21",                // ProgramNote2
    "Muistilappu11",                // ProgramNote1
    "Hertyskello1",                 // ProgramAlarmClock
    "Tarkistakellointernetist1",    // ProgramTimeCheck
    "N1",                           // ProgramLine5
    "Tuoesiinpiilosta1",            // ProgramShow
    "Piilota2",                     // ProgramHide
    "Pienenn1",                     // ProgramMinimise
    "Sulje1",                       // ProgramQuit
    "N8",                           // ProgramLine6
    "AVTetris2",                    // ProgramTetris
    "AVVarmuuskopio2",              // ProgramBackup
    "Paint1",                       // PanelPaint
    "Muistio1",                     // PanelNotepad
    "CDsoitin2",                    // PanelCdPlayer
    "N13",                          // PanelLine1
    "Internetselain1",              // PanelBrowser
    "Shkposti1",                    // PanelMail
    "Internet1",                    // PanelInternet
    "N12",                          // PanelLine2
    "DirectXasetukset1",            // PanelDirectX
    "Rekisteri1",                   // PanelRegistry
    "Jrjestelmnkokoonpanoeditori1", // PanelConfigEditor
    "ScanDisk1",                    // PanelScandisk
    "Resurssienhallinta1",          // PanelExplorer
    "N17",                          // PanelLine3
    "Lispoistasovellus1",           // PanelAddRemove
    "Jrjestelm1",                   // PanelSystem
    "Nytt1",                        // PanelDisplay
    "Kokoohjauspaneeli1",           // PanelControls
    "N20",                          // PanelLine4
    "Piilota1",                     // PanelTetris
    "AVVarmuuskopio1",              // PanelBackup
    "N16",                          // PanelLine5
    "N19",                          // PanelLine6
};

} // namespace

QString menuItemName(MenuItem item) {
    const int i = int(item);
    return i >= 0 && i < kMenuItemCount ? QString::fromLatin1(kNames[size_t(i)]) : QString();
}

} // namespace arkivo
