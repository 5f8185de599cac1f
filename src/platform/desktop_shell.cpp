#include "platform/desktop_shell.h"

#include "platform/registry_store.h"
#include "platform/services.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace arkivo::platform {

namespace {

bool hasScheme(const QString& target) {
    const QUrl url(target);
    return url.isValid() && url.scheme().size() > 1; // one letter is a Windows drive
}

// Starts a resolved program without waiting for it; false when there is none.
bool start(const std::optional<Launch>& launch) {
    return launch && QProcess::startDetached(launch->program, launch->arguments);
}

QString ownRegistryFile() {
    const RegistryStore* store = services().registry;
    return store ? store->filePath() : QString();
}

} // namespace

bool DesktopShell::open(const QString& target) {
    const QString t = target.trimmed();
    if (t.isEmpty())
        return false;
    if (hasScheme(t)) {
        // The browser and mail program come from the desktop's defaults; other schemes from xdg-open.
        if (auto launch = m_tools.resolveUrl(t))
            return start(launch);
        return QDesktopServices::openUrl(QUrl(t));
    }
    const QFileInfo info(t);
    if (info.exists())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    if (DesktopTools::knowsTool(t))
        return openTool(t);
    const QString program = QStandardPaths::findExecutable(t);
    if (!program.isEmpty())
        return QProcess::startDetached(program, {});
    return false;
}

bool DesktopShell::openTool(const QString& windowsName) {
    const QString name = windowsName.trimmed();
    if (name.startsWith(QLatin1String("mailto:")) || name.startsWith(QLatin1String("http:")) ||
        name.startsWith(QLatin1String("https:")))
        return open(name);
    return start(m_tools.resolve(name, ownRegistryFile()));
}

} // namespace arkivo::platform
