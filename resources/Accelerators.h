#pragma once

#include "resources/ResourceTypes.h"

#include <vector>

namespace resources {

// The shortcuts of the main frame (resource 2); other ids have none.
std::vector<Accelerator> AcceleratorResource(int id);

} // namespace resources
