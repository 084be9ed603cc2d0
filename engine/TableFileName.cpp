#include "TableFileName.h"

#include "EngineDiagnostics.h"

#include <array>
#include <fcntl.h>
#include <string_view>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr char tableExtension[] = ".db";
constexpr std::size_t extensionLength = sizeof tableExtension - 1;

bool HasOurHeader(const std::string& path) {
    struct stat info {};
    // Only a regular file is opened: a pipe would block, a device might act on being opened.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // SQLite's magic, then the application id at offset 68.
    std::array<unsigned char, 72> header{};
    const bool complete =
        ::pread(descriptor, header.data(), header.size(), 0) == static_cast<ssize_t>(header.size());
    ::close(descriptor);
    const auto id = static_cast<std::int32_t>((std::uint32_t{header[68]} << 24) |
                                              (std::uint32_t{header[69]} << 16) |
                                              (std::uint32_t{header[70]} << 8) | header[71]);
    return complete &&
           std::string_view(reinterpret_cast<const char*>(header.data()), 16) ==
               std::string_view("SQLite format 3", 16) &&
           id == detail::applicationId;
}

} // namespace

bool HasTableExtension(const std::string& name) {
    return name.size() >= extensionLength &&
           ::strcasecmp(name.c_str() + name.size() - extensionLength, tableExtension) == 0;
}

std::string TableFileName(const std::string& name) {
    return HasTableExtension(name) ? name : name + tableExtension;
}

bool IsTableFile(const std::string& path) {
    if (HasOurHeader(path))
        return true;
    for (const std::string_view suffix : {"-journal", "-wal", "-shm"}) {
        if (path.size() > suffix.size() &&
            std::string_view(path).substr(path.size() - suffix.size()) == suffix &&
            HasOurHeader(path.substr(0, path.size() - suffix.size())))
            return true;
    }
    return false;
}

} // namespace engine
