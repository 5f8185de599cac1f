#pragma once

#include "platform/desktop_tools.h"

#include <QString>

#include <utility>

namespace arkivo::platform {

// Opens a file or program by name with its default action.
class Shell {
public:
    virtual ~Shell() = default;
    // A file path, URL or program: opened with the desktop's default handler.
    virtual bool open(const QString& target) = 0;
    // A named Windows tool ("notepad", "mspaint", "control", "timedate.cpl", "rasphone" ...)
    // through the table of Linux desktop equivalents; silently nothing (false) when
    // none is installed. The registry editor opens the program's own settings file.
    virtual bool openTool(const QString& windowsName) = 0;
};

// Programs come from the desktop's entries and default applications
// (DesktopTools); nothing starts and nothing waits when none is installed.
class DesktopShell final : public Shell {
public:
    explicit DesktopShell(DesktopTools tools = DesktopTools::system()) : m_tools(std::move(tools)) {}
    bool open(const QString& target) override;
    bool openTool(const QString& windowsName) override;

private:
    DesktopTools m_tools;
};

} // namespace arkivo::platform
