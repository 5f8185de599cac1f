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

// The whole run of a test binary that needs a real X server: its own server
// (and window manager) for the tests, a QApplication on it, and the tests.
// Listing the tests starts nothing. Where no server could be started the
// tests run without one and skip themselves (`xServerMissing`).
int runTestsOnXServer(int argc, char** argv, bool windowManager);
// Why this run has no X server; empty when it has one.
const QString& xServerMissing();

} // namespace arkivo::test
