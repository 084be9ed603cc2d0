#pragma once

#include "platform/documents/Templates.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Where the framework finds the program's menus, shortcuts, strings and toolbar. The program
// hands one to the application; tests give tiny fixtures.
class ResourceSource {
public:
    virtual ~ResourceSource() = default;

    virtual std::optional<platform::MenuTemplate> menu(int id) const = 0;
    virtual std::vector<platform::Accelerator> accelerators(int id) const = 0;
    // Empty when the table has no string with this id. A command's prompt may carry its
    // tooltip after a "\n".
    virtual std::string string(int id) const = 0;
    virtual std::optional<platform::ToolbarTemplate> toolbar(int id) const = 0;
    // A file path or a Qt resource path (":/images/...") of the strip of 16x15 button images,
    // one per non-separator toolbar entry, in entry order.
    virtual std::string toolbarImagePath(int id) const = 0;
    // The help topic ("page.html#anchor") of a command, and of a window by its menu's id;
    // empty for none.
    virtual std::string commandHelpTopic(int /*command*/) const { return {}; }
    virtual std::string windowHelpTopic(int /*menuId*/) const { return {}; }
};

} // namespace platform
