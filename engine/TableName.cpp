#include "TableName.h"

#include "EngineDiagnostics.h"

#include <algorithm>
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

bool powerOfTwoWithin(std::uint32_t value, std::uint32_t least, std::uint32_t most) {
    return value >= least && value <= most && (value & (value - 1)) == 0;
}

// SQLite's rollback journal: a header padded to a sector, then records of a page number, the
// page and a checksum.
constexpr unsigned char journalMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t journalHeaderSize = 28;
constexpr std::uint64_t journalRecordExtra = 8;
// The record count of a journal written without syncs: its records run to its end.
constexpr std::uint32_t recordsToTheEnd = 0xFFFFFFFF;

// SQLite's first read rolls a journal back without doubting it: it sets the file to the size
// the journal gives, then writes the journal's pages back. So the journal is checked first:
// one changed byte in its header would otherwise grow the file to terabytes.
EngineStatus checkJournal(const std::string& path, std::uint64_t pageSize, std::uint64_t fileSize,
                          bool fileWritable) {
    const std::string journal = path + "-journal";
    struct stat info {};
    if (::stat(journal.c_str(), &info) != 0)
        return errno == ENOENT ? status::Ok : status::GeneralSystemError;
    if (!S_ISREG(info.st_mode))
        return status::InvalidFileName;
    if (info.st_size == 0)
        return status::Ok;
    const int descriptor = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return errno == EACCES ? status::InsufficientRights : status::GeneralSystemError;
    std::array<unsigned char, journalHeaderSize> header{};
    const bool complete = readFully(descriptor, header.data(), header.size());
    ::close(descriptor);
    // A zeroed header is what a commit leaves: there is nothing to roll back.
    if (header[0] == 0)
        return status::Ok;
    if (!complete || !std::equal(std::begin(journalMagic), std::end(journalMagic), header.begin()))
        return status::TableCorrupted;
    const std::uint32_t records = bigEndian32(header.data() + 8);
    const std::uint32_t originalPages = bigEndian32(header.data() + 16);
    const std::uint32_t sectorSize = bigEndian32(header.data() + 20);
    const std::uint32_t journalPageSize = bigEndian32(header.data() + 24);
    const auto journalSize = static_cast<std::uint64_t>(info.st_size);
    if (journalPageSize != pageSize || !powerOfTwoWithin(journalPageSize, 512, 65536) ||
        !powerOfTwoWithin(sectorSize, 32, 65536) || journalSize < sectorSize)
        return status::TableCorrupted;
    const std::uint64_t room = (journalSize - sectorSize) / (pageSize + journalRecordExtra);
    // Pages the rollback puts past the end of the file can only come from the journal.
    const std::uint64_t filePages = (fileSize + pageSize - 1) / pageSize;
    if ((records != recordsToTheEnd && records > room) || originalPages > filePages + room)
        return status::TableCorrupted;
    // The rollback ends by removing the journal, so it needs the journal writable too; and
    // one marked read-only stays so, even for root.
    if (fileWritable && ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                         ::access(journal.c_str(), W_OK) != 0))
        return status::RecoveryJournalWriteProtected;
    return status::Ok;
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
    const bool locked = lockedByAnotherProcess(descriptor);
    probe.lockedElsewhere = probe.walOnDisk && locked;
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
    // A file without write permission is treated as read-only even where the user could write
    // it anyway (root): the mark says the user wants it kept as it is.
    probe.writable = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
                     ::access(path.c_str(), W_OK) == 0 &&
                     ::access(folderOf(path).c_str(), W_OK | X_OK) == 0;
    // A journal beside a file another process holds is that process's, still being written.
    if (!locked) {
        probe.status =
            checkJournal(path, pageSize, static_cast<std::uint64_t>(info.st_size), probe.writable);
        if (probe.status != status::Ok)
            return probe;
    }
    probe.identity = {info.st_dev, info.st_ino};
    return probe;
}

} // namespace engine::detail
