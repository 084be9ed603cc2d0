#include "platform/seams/WholeFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

constexpr std::size_t bufferSize = 64 * 1024;
// Leaves room in a name of at most 255 bytes for the dots, the random part and ".part".
constexpr std::size_t keptNameLength = 200;

// Missing, or a regular file of its own: what may be replaced.
bool MayReplace(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0)
        return S_ISREG(info.st_mode);
    return errno == ENOENT;
}

bool WriteFully(int descriptor, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string RandomPart() {
    std::random_device random;
    char text[9];
    std::snprintf(text, sizeof text, "%08x", random());
    return text;
}

// So that the new name survives a power loss too; the file is in place either way.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

WholeFileWriter::WholeFileWriter(std::string target) : m_target(std::move(target)) {
    const std::filesystem::path path(m_target);
    const std::string name = path.filename().string().substr(0, keptNameLength);
    if (name.empty() || !MayReplace(m_target))
        return;
    // A name of our own choosing, so that nothing planted beside the target is ever opened.
    for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
        m_temporary = (path.parent_path() / ("." + name + "." + RandomPart() + ".part")).string();
        m_descriptor =
            ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_descriptor < 0 && errno != EEXIST)
            break;
    }
    if (m_descriptor < 0)
        m_temporary.clear();
    else
        m_buffer.reserve(bufferSize);
}

WholeFileWriter::~WholeFileWriter() {
    discard();
}

bool WholeFileWriter::write(const char* data, std::size_t size) {
    if (m_descriptor < 0 || m_failed)
        return false;
    m_buffer.append(data, size);
    return m_buffer.size() < bufferSize || flushBuffer();
}

bool WholeFileWriter::commit() {
    if (m_descriptor < 0)
        return false;
    bool written = flushBuffer() && ::fsync(m_descriptor) == 0;
    written = ::close(m_descriptor) == 0 && written;
    m_descriptor = -1;
    // Looked at again: something else may have been put there while the file was written.
    if (!written || !MayReplace(m_target) || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        discard();
        return false;
    }
    m_temporary.clear();
    SyncFolder(std::filesystem::path(m_target).parent_path());
    return true;
}

bool WholeFileWriter::flushBuffer() {
    if (!m_failed && !WriteFully(m_descriptor, m_buffer.data(), m_buffer.size()))
        m_failed = true;
    m_buffer.clear();
    return !m_failed;
}

void WholeFileWriter::discard() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    WholeFileWriter file(path);
    return file.write(bytes.data(), bytes.size()) && file.commit();
}

} // namespace platform
