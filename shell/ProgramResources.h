/*
 * Declares the resource lookups the framework makes by id, each const and returning its answer by
 * value.
 */
#pragma once

#include "platform/documents/ResourceSource.h"

namespace shell {

// The program's menus, shortcuts, strings and toolbar, for the framework.
class ProgramResources : public platform::ResourceSource {
public:
    // An id may have no menu, so the result has to be tested before use.
    std::optional<platform::MenuTemplate> menu(int id) const override;
    std::vector<platform::Accelerator> accelerators(int id) const override;
    std::string string(int id) const override;
    std::optional<platform::ToolbarTemplate> toolbar(int id) const override;
    std::string toolbarImagePath(int id) const override;
    std::string commandHelpTopic(int command) const override;
    std::string windowHelpTopic(int menuId) const override;
};

} // namespace shell
