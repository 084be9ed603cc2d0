#pragma once

#include "platform/documents/Templates.h"

#include <optional>

namespace resources {

// Menu 2 is the menu bar while no document is open; 3, 4, 5, 7, 8 and 10 are the menu bars of
// the Drawings, Graphics, Statistics, Pool Manager, Wheeling and Number Table windows. Other ids
// give nothing.
std::optional<platform::MenuTemplate> MenuResource(int id);

} // namespace resources
