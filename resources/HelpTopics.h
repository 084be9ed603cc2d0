#pragma once

#include <string>

namespace resources {

// The help page and anchor ("drawings.html#add") that tells of a command of the menus, or of a
// window by the id of its menu; empty for an id of neither.
std::string CommandHelpTopic(int command);
std::string WindowHelpTopic(int menuId);

} // namespace resources
