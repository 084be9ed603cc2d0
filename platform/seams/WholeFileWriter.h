#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A file written whole or not at all. The bytes go to a new file beside the target, created for
// this write alone (never one that was there, never through a link, its mode from the umask),
// and take the target's place only once every one of them reached the disk. A target that is
// there and is not a regular file (a link, a folder, a device, a pipe) is refused. Whatever
// fails, the target is left as it was and the new file is removed.
class WholeFileWriter {
public:
    explicit WholeFileWriter(std::string target);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // False when the target was refused or no new file could be made beside it.
    bool isOpen() const { return m_descriptor >= 0; }
    // False once any write failed; the later ones are then dropped.
    bool write(const char* data, std::size_t size);
    // Puts the file in the target's place. False when that or any write before failed.
    bool commit();

private:
    bool flushBuffer();
    void discard();

    std::string m_target;
    std::string m_temporary;
    int m_descriptor = -1;
    bool m_failed = false;
    std::string m_buffer;
};

// WholeFileWriter for bytes at hand. False when they could not be written.
bool WriteWholeFile(const std::string& path, std::string_view bytes);

} // namespace platform
