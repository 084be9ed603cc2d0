#pragma once

#include "platform/ResourceSource.h"

namespace shell {

// The program's menus, shortcuts, strings and toolbar, for the framework.
class ProgramResources : public platform::ResourceSource {
public:
    std::optional<resources::MenuTemplate> menu(int id) const override;
    std::vector<resources::Accelerator> accelerators(int id) const override;
    std::string string(int id) const override;
    std::optional<resources::ToolbarTemplate> toolbar(int id) const override;
    std::string toolbarImagePath(int id) const override;
};

} // namespace shell
