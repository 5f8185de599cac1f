#include "settings/settings_dialog.h"

#include "settings/form_storage.h"
#include "settings/tool_window.h"
#include "sound/nuotit.h"

using namespace arkivo;

TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Asetukset"));
    setFixedSize(402, 470);
    attachToolWindow(this, {.help = QStringLiteral("Toiminnot")});
    FormStorage1 = new settings::FormStorage(this, QStringLiteral("Software\\Arkivo\\WindowState"),
                                             QStringLiteral("Valikot"), true, {});
    FormStorage1->attach();
    sound::loadNamedTunes();
}
