#pragma once

#include <string>

namespace platform {

// The right to be the main copy of the program: an exclusive lock on a file next to the socket
// of the open requests, held while this object lives. The system lets go of the lock however the
// process ends, so a socket found without a holder of the lock is one a crashed copy left.
class MainCopyLock {
public:
    enum class Result { Locked, HeldByAnother, Unavailable };

    MainCopyLock() = default;
    ~MainCopyLock();
    MainCopyLock(const MainCopyLock&) = delete;
    MainCopyLock& operator=(const MainCopyLock&) = delete;

    // Unavailable when the lock file cannot be opened at all.
    Result tryLock(const std::string& path);
    bool isLocked() const { return m_descriptor >= 0; }
    // Removes the lock file before letting go, so nothing is left behind.
    void release();

    // Whether a running copy holds the lock, asked without taking it or making the file.
    static bool HeldByRunningCopy(const std::string& path);

private:
    int m_descriptor = -1;
    std::string m_path;
};

} // namespace platform
