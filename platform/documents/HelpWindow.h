#pragma once

#include <string>

class QWidget;

namespace platform {

// Shows an HTML help file in a window of the program's own, for desktops that have no browser
// to hand it to. There is one such window, reused by every help command; it belongs to owner
// and closes with it. Returns the window, or null when the file cannot be read.
QWidget* ShowHelpWindow(const std::string& file, QWidget* owner);

} // namespace platform
