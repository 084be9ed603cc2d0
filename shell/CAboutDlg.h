#pragma once

#include "platform/controls/Dialog.h"

namespace shell {

// The About box (100), closed by OK.
class CAboutDlg : public platform::Dialog {
public:
    CAboutDlg();
};

} // namespace shell
