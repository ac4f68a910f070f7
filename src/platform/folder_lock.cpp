// The one folder lock a process holds: flock on a file, dropped by the system
// with the process.
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {
int& heldLock() {
    static int fd = -1;
    return fd;
}
}  // namespace

LockResult holdLockFile(const std::string& path, std::string* why) {
    if (heldLock() >= 0) ::close(heldLock());
    heldLock() = -1;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    int error = errno;
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        heldLock() = fd;
        return LockResult::held;
    }
    if (fd >= 0) {
        error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return LockResult::heldElsewhere;
    }
    if (why) *why = std::strerror(error);
    return LockResult::failed;
}

}  // namespace platform
