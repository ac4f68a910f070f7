// The folder lock: what stands in its place other than a file, keeping the
// old lock until a new one is held, and copies starting at the same moment.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/files.h"
#include "platform/folder_lock.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::LockResult;

// Whether another open of the file at path, as a second copy of the game
// makes, finds it locked.
bool lockedAgainstOthers(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool refused = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return refused;
}

// What stands at path, a link itself rather than what it leads to.
std::string kindOf(const std::string& path) {
    switch (fs::symlink_status(path).type()) {
        case fs::file_type::not_found: return "nothing";
        case fs::file_type::regular: return "a file";
        case fs::file_type::directory: return "a folder";
        case fs::file_type::symlink: return "a link to " + fs::read_symlink(path).string();
        case fs::file_type::fifo: return "a FIFO";
        default: return "something else";
    }
}

}  // namespace

// A folder (with what it holds), a link leading nowhere, a link to a file
// outside, a FIFO: each is moved aside itself, beside any kept before, and a
// fresh file is locked in its place; a link's target is never touched.
TEST(FolderLock, WhatStandsInTheLocksPlaceIsKeptAsideForAFreshLock) {
    TempFolder work;
    const std::string lock = work.file("data/running.lock");
    const std::string outside = work.write("outside.txt", "the player's own");
    chmod(outside.c_str(), 0644);
    const struct {
        void (*make)(const std::string& lock);
        const char* kept;  // what running.lock.damaged holds; nullptr: a regular file stood there, and stays
        bool earlier;      // a running.lock.damaged kept before
    } cases[] = {
        {[](const std::string& l) { std::ofstream(l) << "old"; }, nullptr, false},
        {[](const std::string& l) {
             fs::create_directory(l);
             std::ofstream(l + "/note") << "inside";
         },
         "a folder", true},
        {[](const std::string& l) { fs::create_symlink("gone", l); }, "a link to gone", false},
        {[](const std::string& l) { fs::create_symlink("../outside.txt", l); }, "a link to ../outside.txt", false},
        {[](const std::string& l) { mkfifo(l.c_str(), 0600); }, "a FIFO", false},
    };
    for (const auto& c : cases) {
        const std::string name = c.kept ? c.kept : "a file";
        fs::remove_all(work.file("data"));
        fs::create_directory(work.file("data"));
        if (c.earlier) fs::create_symlink("earlier", lock + ".damaged");
        c.make(lock);
        std::string why, keptAs = "(not set)";
        EXPECT_EQ(platform::holdLockFile(lock, &why, &keptAs), LockResult::held) << name << ": " << why;
        const std::string aside = lock + (c.earlier ? ".damaged2" : ".damaged");
        EXPECT_EQ(keptAs, c.kept ? aside : "") << name;
        EXPECT_EQ(kindOf(aside), c.kept ? c.kept : "nothing");
        EXPECT_EQ(platform::readBytes(aside + "/note").value_or(""), name == "a folder" ? "inside" : "");
        if (c.earlier) {
            EXPECT_EQ(kindOf(lock + ".damaged"), "a link to earlier");
        }
        EXPECT_EQ(kindOf(lock), "a file") << name;
        EXPECT_TRUE(lockedAgainstOthers(lock)) << name;
        EXPECT_EQ(platform::readBytes(outside), "the player's own") << name;
        EXPECT_EQ(fs::status(outside).permissions(), fs::perms(0644)) << name;
    }
}

// A lock that cannot be taken leaves the one held before in force; taking the
// held one again keeps it; a new one taken drops the old.
TEST(FolderLock, TheOldLockGoesOnlyOnceANewOneIsHeld) {
    TempFolder work;
    const std::string first = work.file("running.lock"), second = work.file("other.lock");
    ASSERT_EQ(platform::holdLockFile(first), LockResult::held);
    std::string why;
    EXPECT_EQ(platform::holdLockFile(work.file("missing/running.lock"), &why), LockResult::failed);
    EXPECT_EQ(why, "No such file or directory");
    EXPECT_TRUE(lockedAgainstOthers(first)) << "a failed lock dropped the one held";
    EXPECT_EQ(platform::holdLockFile(first), LockResult::held);
    EXPECT_TRUE(lockedAgainstOthers(first));
    EXPECT_EQ(platform::holdLockFile(second), LockResult::held);
    EXPECT_TRUE(lockedAgainstOthers(second));
    EXPECT_FALSE(lockedAgainstOthers(first));
}

// Copies started at the same moment on a folder standing in the lock's place:
// one moves it aside and holds the fresh lock, every other one is refused,
// none moving the fresh file away from under the first.
TEST(FolderLock, CopiesStartingTogetherLeaveExactlyOneHolding) {
    constexpr int rounds = 20, copies = 6;
    TempFolder work;
    const std::string lock = work.file("running.lock");
    for (int round = 0; round < rounds; ++round) {
        fs::remove_all(lock);
        fs::create_directory(lock);
        int go[2], results[2], done[2];
        ASSERT_EQ(pipe(go), 0);
        ASSERT_EQ(pipe(results), 0);
        ASSERT_EQ(pipe(done), 0);
        std::vector<pid_t> children;
        for (int copy = 0; copy < copies; ++copy) {
            const pid_t child = fork();
            if (child == 0) {
                close(go[1]);
                close(done[1]);
                char byte;
                (void)!read(go[0], &byte, 1);  // the start signal: the pipe's closing
                byte = static_cast<char>(platform::holdLockFile(lock));
                (void)!write(results[1], &byte, 1);
                (void)!read(done[0], &byte, 1);  // holds its lock until every copy has tried
                _exit(0);
            }
            ASSERT_GT(child, 0);
            children.push_back(child);
        }
        close(go[0]);
        close(go[1]);
        close(results[1]);
        close(done[0]);
        int held = 0, refused = 0;
        char byte;
        for (int copy = 0; copy < copies && read(results[0], &byte, 1) == 1; ++copy) {
            held += byte == static_cast<char>(LockResult::held);
            refused += byte == static_cast<char>(LockResult::heldElsewhere);
        }
        close(done[1]);
        close(results[0]);
        for (const pid_t child : children) waitpid(child, nullptr, 0);
        ASSERT_EQ(held, 1) << "round " << round;
        ASSERT_EQ(refused, copies - 1) << "round " << round;
    }
}
