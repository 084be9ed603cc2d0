#pragma once

#include <filesystem>
#include <string>

// The user's own folders, by the XDG rules. Qt-free, so that the model (which keeps files
// there) builds without widgets.
namespace platform {

// $XDG_DATA_HOME/<program>, or ~/.local/share/<program>; a relative XDG_DATA_HOME is ignored,
// as the XDG rules say. Empty when neither tells a folder.
std::filesystem::path UserDataFolder(const std::string& programFolder);

// A folder for the user's sockets that nobody else can reach or prepare: $XDG_RUNTIME_DIR when
// it is a folder of the user's own (not a link), mode 0700; otherwise runtime-<uid> in the
// temporary folder, made so when missing and checked as strictly. Empty when neither holds:
// the caller then does without, rather than trust a folder someone else may have made.
std::filesystem::path UserRuntimeFolder();

} // namespace platform
