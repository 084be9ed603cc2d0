#pragma once

#include "platform/documents/ChildFrame.h"

namespace shell {

// The child frame of every view: its window keeps the template's title ("Drawings",
// "Statistics", ...) without the document's name.
class CDKPfrm : public platform::ChildFrame {
public:
    bool preCreateWindow(CreateOptions& options) override;
};

} // namespace shell
