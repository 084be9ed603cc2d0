#include "platform/documents/MainCopyLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The holder removes the file before it lets go, so a lock won on a file no longer at the path
// is worth nothing; the file now there is another race to win.
constexpr int Attempts = 5;

bool SameFile(int descriptor, const std::string& path) {
    struct stat open {};
    struct stat named {};
    return fstat(descriptor, &open) == 0 && stat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

MainCopyLock::~MainCopyLock() {
    release();
}

MainCopyLock::Result MainCopyLock::tryLock(const std::string& path) {
    if (isLocked())
        return Result::Locked;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // Close-on-exec: a browser started for the help must not keep the lock after we end.
        const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (descriptor < 0)
            return Result::Unavailable;
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            close(descriptor);
            return error == EWOULDBLOCK ? Result::HeldByAnother : Result::Unavailable;
        }
        if (SameFile(descriptor, path)) {
            m_descriptor = descriptor;
            m_path = path;
            return Result::Locked;
        }
        close(descriptor);
    }
    return Result::HeldByAnother;
}

bool MainCopyLock::HeldByRunningCopy(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return false;
    const bool held = flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descriptor);
    return held;
}

void MainCopyLock::release() {
    if (!isLocked())
        return;
    unlink(m_path.c_str());
    close(m_descriptor);
    m_descriptor = -1;
    m_path.clear();
}

} // namespace platform
