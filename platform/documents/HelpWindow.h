#pragma once

#include <functional>
#include <string>

class QWidget;

namespace platform {

// Shows a help page (a file or "qrc:" URL, with an anchor or not) in the program's own help
// window, which needs no browser. There is one such window, reused by every help command; it
// belongs to owner and closes with it. Its Contents button shows the contents page, its Open in
// Browser button hands the page shown to openInBrowser. Returns the window.
QWidget* ShowHelpWindow(const std::string& url, const std::string& contents, QWidget* owner,
                        std::function<void(const std::string& url)> openInBrowser);

} // namespace platform
