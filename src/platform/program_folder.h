#pragma once

#include <QString>

namespace arkivo::platform {

// Where day files, marks files and the registry file live: $ARKIVO_HOME when
// set; else the executable's folder when writable, unless the program is
// installed (its data folder beside it); else ~/.local/share/arkivo.
// The folder is created when missing.
QString programFolder();

// Where the program's read-only data lives (help pages, schedule templates):
// <prefix>/share/arkivo beside an installed program (<prefix>/bin/arkivo),
// else the source tree's data folder for a program run from its build;
// empty when neither exists. `exeDir` defaults to the running program's folder.
QString dataFolder(const QString& exeDir = QString());

} // namespace arkivo::platform
