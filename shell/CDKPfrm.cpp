/*
 * Switches the document title off before the base class handles the options.
 */
#include "shell/CDKPfrm.h"

namespace shell {

bool CDKPfrm::preCreateWindow(CreateOptions& options) {
    options.addDocumentTitle = false;
    return platform::ChildFrame::preCreateWindow(options);
}

} // namespace shell
