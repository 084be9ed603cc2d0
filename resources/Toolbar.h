#pragma once

#include "platform/documents/Templates.h"

#include <optional>
#include <string>

namespace resources {

// Toolbar 2 of the main frame: 33 entries, the last twenty separators making room for the two
// combo boxes. Other ids give nothing.
std::optional<platform::ToolbarTemplate> ToolbarResource(int id);

// The strip of 16x15 button images of toolbar 2, one per button in entry order.
inline constexpr const char* ToolbarImagePath = ":/images/toolbar.png";

} // namespace resources
