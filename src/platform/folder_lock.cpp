// The one folder lock a process holds: flock on a file, dropped by the system
// with the process.
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace platform {
namespace {
int& heldLock() {
    static int fd = -1;
    return fd;
}

// Whether the lock this process holds is the file now at path.
bool holdsLockAt(const std::string& path) {
    struct stat held {}, there {};
    return heldLock() >= 0 && ::fstat(heldLock(), &held) == 0 && ::lstat(path.c_str(), &there) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

// A name other than a regular file's at path; nothing there is no obstacle.
bool obstructed(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// Held by every program while it looks at the lock's place and moves what
// stands there, so that two starting together cannot each move the fresh
// file the other has just made and both go on. -1 where the folder takes no
// lock (some network disks): the moving then goes unguarded.
int guardFolder(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Opens path, never through a link, and locks it; the lock held before is
// dropped only once this one is held.
LockResult lockFile(const std::string& path, std::string* why) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    int error = errno;
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        if (heldLock() >= 0) ::close(heldLock());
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

// What stands at path other than a file is moved aside, aside then naming
// where, before the lock is made there.
LockResult clearAndLock(const std::string& path, std::string* why, std::string& aside) {
    if (obstructed(path)) {
        aside = keepAside(path, ".damaged");
        if (aside.empty()) {
            if (why)
                *why = std::string("the lock is not a regular file and cannot be moved aside: ") + std::strerror(errno);
            return LockResult::failed;
        }
    }
    return lockFile(path, why);
}
}  // namespace

LockResult holdLockFile(const std::string& path, std::string* why, std::string* keptAs) {
    if (holdsLockAt(path)) return LockResult::held;
    std::string aside;
    const int guard = guardFolder(path);
    const LockResult result = clearAndLock(path, why, aside);
    if (guard >= 0) ::close(guard);
    if (keptAs) *keptAs = aside;
    return result;
}

}  // namespace platform
