/*
 * Gives each panel mark its fixed menu item name and holds the single PanelLink that tools reach
 * through panelLink().
 */
#include "settings/panel_link.h"

namespace arkivo {

namespace {

// Not owned here: setPanelLink only stores the pointer, panelLink() returns null until one is set,
// and setPanelLink(nullptr) clears it.
PanelLink* g_link = nullptr;

} // namespace

QString markName(PanelMark mark) {
    switch (mark) {
    case PanelMark::NoPassword:
        return QStringLiteral("Lukitus");
    case PanelMark::LockPending:
        return QStringLiteral("Varmistus");
    case PanelMark::LockAtStart:
        return QStringLiteral("Lukitaan");
    case PanelMark::NoLockAtStart:
        return QStringLiteral("LukitaanEi");
    case PanelMark::StartMinimised:
        return QStringLiteral("Ohjelmankynnistyspienennys");
    case PanelMark::StartOnDesktop:
        return QStringLiteral("Ohjelmankynnistysesille1");
    case PanelMark::ChimeSound1:
        return QStringLiteral("nimerkkitasatunnein1");
    case PanelMark::ChimeSound2:
        return QStringLiteral("AlarmIso");
    case PanelMark::NoChime:
        return QStringLiteral("Einimerkki1");
    case PanelMark::CheckClockNow:
        return QStringLiteral("Tarkistakellointernetist1");
    case PanelMark::LayoutWithoutNote2:
        return QStringLiteral("ml1klopvmklocdkallas1");
    }
    // A value outside the enumerators falls through the switch and gets an empty name.
    return {};
}

PanelLink* panelLink() {
    return g_link;
}

void setPanelLink(PanelLink* link) {
    g_link = link;
}

} // namespace arkivo
