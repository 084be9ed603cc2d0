#pragma once

#include "platform/documents/Templates.h"

#include <vector>

namespace resources {

// The shortcuts of the main frame (resource 2); other ids have none.
std::vector<platform::Accelerator> AcceleratorResource(int id);

} // namespace resources
