#pragma once

#include "platform/desktop_tools.h"
#include "platform/shell.h"

#include <utility>

namespace arkivo::platform {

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
