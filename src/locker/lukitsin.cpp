#include "locker/lukitsin.h"

#include "settings/form_storage.h"
#include "settings/tool_window.h"

using namespace arkivo;

TLukitsin::TLukitsin(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Lukitsin"));
    setWindowTitle(QStringLiteral("Näytön lukitsin"));
    resize(640, 480);
    attachToolWindow(this, {.help = QStringLiteral("Näytönlukitsija")});
    FormStorage1 = new settings::FormStorage(this, QStringLiteral("Software\\Arkivo\\WindowState\\Paneeli"),
                                             QStringLiteral("Lomake"), false, {});
    FormStorage1->attach();
}
