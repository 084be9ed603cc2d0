#include "shell/ProgramResources.h"

#include "resources/Accelerators.h"
#include "resources/HelpTopics.h"
#include "resources/Menus.h"
#include "resources/Strings.h"
#include "resources/Toolbar.h"

namespace shell {

std::optional<platform::MenuTemplate> ProgramResources::menu(int id) const {
    return resources::MenuResource(id);
}

std::vector<platform::Accelerator> ProgramResources::accelerators(int id) const {
    return resources::AcceleratorResource(id);
}

std::string ProgramResources::string(int id) const {
    return resources::StringResource(id);
}

std::optional<platform::ToolbarTemplate> ProgramResources::toolbar(int id) const {
    return resources::ToolbarResource(id);
}

std::string ProgramResources::toolbarImagePath(int id) const {
    return resources::ToolbarResource(id) ? resources::ToolbarImagePath : std::string();
}

std::string ProgramResources::commandHelpTopic(int command) const {
    return resources::CommandHelpTopic(command);
}

std::string ProgramResources::windowHelpTopic(int menuId) const {
    return resources::WindowHelpTopic(menuId);
}

} // namespace shell
