#include "platform/seams/UserFolders.h"

#include <cstdlib>

namespace platform {

std::filesystem::path UserDataFolder(const std::string& programFolder) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / programFolder;
    const char* home = std::getenv("HOME");
    if (!home || home[0] == '\0')
        return {};
    return std::filesystem::path(home) / ".local" / "share" / programFolder;
}

} // namespace platform
