#include "platform/seams/UserFolders.h"

#include <cstdlib>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

bool IsPrivateFolder(const std::filesystem::path& folder) {
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 0777) == S_IRWXU;
}

} // namespace

std::filesystem::path UserDataFolder(const std::string& programFolder) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / programFolder;
    const char* home = std::getenv("HOME");
    if (!home || home[0] == '\0')
        return {};
    return std::filesystem::path(home) / ".local" / "share" / programFolder;
}

std::filesystem::path UserRuntimeFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/') {
        std::string folder = runtime;
        // A trailing slash would make lstat follow a link.
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        if (IsPrivateFolder(folder))
            return folder;
    }
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error)
        return {};
    const std::filesystem::path fallback = temporary / ("runtime-" + std::to_string(::geteuid()));
    // Only a folder made here is known to be ours to set the mode of, which the file mode mask
    // may have narrowed; one found is taken as it is or not at all.
    if (::mkdir(fallback.c_str(), S_IRWXU) == 0)
        ::chmod(fallback.c_str(), S_IRWXU);
    return IsPrivateFolder(fallback) ? fallback : std::filesystem::path();
}

} // namespace platform
