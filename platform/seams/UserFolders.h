#pragma once

#include <filesystem>
#include <string>

// The user's own folders, by the XDG rules. Qt-free, so that the model (which keeps files
// there) builds without widgets.
namespace platform {

// $XDG_DATA_HOME/<program>, or ~/.local/share/<program>; a relative XDG_DATA_HOME is ignored,
// as the XDG rules say. Empty when neither tells a folder.
std::filesystem::path UserDataFolder(const std::string& programFolder);

} // namespace platform
