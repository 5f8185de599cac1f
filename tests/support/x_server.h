#pragma once

#include <QString>

namespace arkivo::test {

// A test binary's own X server: Xvfb on a free display (-displayfd), 1280x1024
// at 24 bits, DISPLAY set to it, and with `windowManager` openbox on it.
// Empty on success, else why not (a tool not installed, a server that did
// not start), for the tests to skip with.
QString startXServer(bool windowManager);
// Ends what startXServer started.
void stopXServer();

} // namespace arkivo::test
