#include "TableName.h"

#include "EngineDiagnostics.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::detail {

namespace {

constexpr std::size_t headerSize = 100;
constexpr char sqliteMagic[] = "SQLite format 3";

std::uint32_t bigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

EngineStatus statusForMissing(const std::string& path) {
    struct stat folderInfo {};
    const std::string folder = folderOf(path);
    if (::stat(folder.c_str(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode))
        return status::DirectoryNotFound;
    if (::access(folder.c_str(), X_OK) != 0)
        return status::NoAccessToDirectory;
    return status::TableNotFound;
}

bool readFully(int descriptor, unsigned char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(descriptor, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

EngineStatus checkTableName(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos || name.back() == '/')
        return status::InvalidTableName;
    return status::Ok;
}

bool identifyFile(const std::string& path, FileIdentity& identity) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    identity = {info.st_dev, info.st_ino};
    return true;
}

namespace {

// SQLite's locks are POSIX locks on bytes from 1 GiB on: the pending, reserved and shared ones.
bool lockedByAnotherProcess(int descriptor) {
    constexpr off_t lockBytes = 0x40000000;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = lockBytes;
    lock.l_len = 512;
    return ::fcntl(descriptor, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

off_t sizeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_size : 0;
}

} // namespace

FileProbe probeTableFile(const std::string& path) {
    FileProbe probe;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        probe.status = errno == EACCES ? status::NoAccessToDirectory : statusForMissing(path);
        return probe;
    }
    // Directories, pipes and devices are refused before anything opens them: reading a pipe
    // would block the program.
    if (!S_ISREG(info.st_mode)) {
        probe.status = status::InvalidFileName;
        return probe;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        probe.status = errno == EACCES ? status::InsufficientRights : status::GeneralSystemError;
        return probe;
    }
    std::array<unsigned char, headerSize> header{};
    const bool complete = readFully(descriptor, header.data(), header.size());
    struct stat opened {};
    const bool same = ::fstat(descriptor, &opened) == 0 && opened.st_ino == info.st_ino;
    probe.walOnDisk = complete && (header[18] == 2 || header[19] == 2);
    probe.lockedElsewhere = probe.walOnDisk && lockedByAnotherProcess(descriptor);
    ::close(descriptor);
    if (!same) {
        probe.status = status::FileBusy;
        return probe;
    }
    if (!complete ||
        std::string_view(reinterpret_cast<const char*>(header.data()), sizeof sqliteMagic) !=
            std::string_view(sqliteMagic, sizeof sqliteMagic)) {
        probe.status = status::TableCorrupted;
        return probe;
    }
    if (static_cast<std::int32_t>(bigEndian32(header.data() + 68)) != applicationId) {
        probe.status = status::TableStructuresDifferent;
        return probe;
    }
    // A log holds changes once it has more than its 32-byte header.
    const off_t logSize = sizeOf(path + "-wal");
    probe.logWithChanges = probe.walOnDisk && logSize > 32;
    // The page count in the header is trustworthy when its validity stamp matches the change
    // counter; a file shorter than that has lost its tail. Unless a journal or a log is there
    // to recover from: pages are written in order, the header first, so a process killed
    // while the file grew leaves a header that counts pages not yet on disk.
    const bool recoverable = logSize > 0 || sizeOf(path + "-journal") > 0;
    const std::uint32_t pageSizeField = (std::uint32_t{header[16]} << 8) | header[17];
    const std::uint64_t pageSize = pageSizeField == 1 ? 65536 : pageSizeField;
    const std::uint32_t pageCount = bigEndian32(header.data() + 28);
    const bool countValid = bigEndian32(header.data() + 24) == bigEndian32(header.data() + 92);
    if (pageSize < 512 || (countValid && !recoverable && pageCount > 0 &&
                           static_cast<std::uint64_t>(info.st_size) < pageSize * pageCount)) {
        probe.status = status::TableCorrupted;
        return probe;
    }
    probe.identity = {info.st_dev, info.st_ino};
    // A file without write permission is treated as read-only even where the user could write
    // it anyway (root): the mark says the user wants it kept as it is.
    probe.writable = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
                     ::access(path.c_str(), W_OK) == 0 &&
                     ::access(folderOf(path).c_str(), W_OK | X_OK) == 0;
    return probe;
}

} // namespace engine::detail
