/*
 * Builds the About box from its resource template; the base dialog does the rest.
 */
#include "shell/CAboutDlg.h"

#include "resources/ShellDialogs.h"

namespace shell {

CAboutDlg::CAboutDlg() : platform::Dialog(resources::AboutDialogTemplate()) {}

} // namespace shell
