// Files and text on POSIX: whole-file reads, text decoding by byte-order mark,
// text saving, atomic replacement, queries and folders.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/utf8.h"

namespace platform {

namespace {

bool startsWith(const std::string& bytes, std::string_view prefix) {
    return bytes.compare(0, prefix.size(), prefix) == 0;
}

std::string decodeUtf16(const std::string& bytes, size_t start, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unitAt = [&](size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    for (size_t i = start; i + 1 < bytes.size(); i += 2) {
        char32_t c = unitAt(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(out, c);  // an unpaired surrogate becomes U+FFFD
    }
    return out;
}

// Re-encodes so that malformed bytes become the Latin-1 characters they
// would have been without the mark: the text in memory is always valid UTF-8.
std::string cleanUtf8(const std::string& bytes, size_t start) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t pos = start; pos < bytes.size();) appendUtf8(out, decodeUtf8(bytes, pos));
    return out;
}

std::string decodeLatin1(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) appendUtf8(out, b);
    return out;
}

std::string decodeText(const std::string& bytes) {
    if (startsWith(bytes, "\xFE\xFF")) return decodeUtf16(bytes, 2, true);
    if (startsWith(bytes, "\xFF\xFE")) return decodeUtf16(bytes, 2, false);
    if (startsWith(bytes, "\xEF\xBB\xBF")) return cleanUtf8(bytes, 3);
    return decodeLatin1(bytes);
}

std::string encodeText(const std::string& utf8) {
    std::u32string chars;
    bool fitsLatin1 = true;
    for (size_t pos = 0; pos < utf8.size();) {
        chars += decodeUtf8(utf8, pos);
        fitsLatin1 = fitsLatin1 && chars.back() < 256;
    }
    std::string out;
    if (fitsLatin1) {
        for (char32_t c : chars) out += static_cast<char>(c);
        return out;
    }
    auto putUnit = [&](char32_t unit) {
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    };
    out = "\xFF\xFE";
    for (char32_t c : chars) {
        if (c >= 0x10000) {
            putUnit(0xD800 + ((c - 0x10000) >> 10));
            putUnit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            putUnit(c);
        }
    }
    return out;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A fresh, uniquely named file beside the target; the kernel applies the umask.
int createTemporary(const std::string& path, std::string& tmpPath) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmpPath = path + ".tmp." + writerMark() + "." + std::to_string(counter++);
        const int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

ChangeObserver changeObserver = nullptr;

void changed(const std::string& path) {
    if (changeObserver) changeObserver(path);
}

std::string tooLarge(int64_t limit) { return "it is larger than " + std::to_string(limit >> 20) + " MB"; }

// Opened without blocking, so that a FIFO in a file's place cannot hold the
// program; anything but a regular file within the limit is refused.
int openRegular(const std::string& path, int64_t limit, std::string& problem) {
    // A NUL would end the name the system sees: another file would be opened.
    if (path.find('\0') != std::string::npos) {
        problem = "its name holds a NUL";
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem = "it cannot be opened";
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = "it is not a regular file";
    } else if (st.st_size > limit) {
        problem = tooLarge(limit);
    } else {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    ::close(fd);
    return -1;
}

// False when the folder's new entry may not be on the disk; a file system
// that cannot sync a folder at all (EINVAL) keeps its entries as it can.
bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

}  // namespace

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<std::string> loadText(const std::string& path, int64_t limit, std::string* why) {
    auto bytes = readBytes(path, limit, why);
    if (!bytes) return std::nullopt;
    return decodeText(*bytes);
}

bool saveText(const std::string& path, const std::string& utf8) {
    return writeFileAtomic(path, encodeText(utf8));
}

bool writeFileAtomic(const std::string& path, const std::string& bytes) {
    std::string tmpPath;
    const int fd = createTemporary(path, tmpPath);
    if (fd < 0) return false;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmpPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmpPath.c_str());
        return false;
    }
    const bool synced = syncFolder(folderOf(path));
    changed(path);
    return synced;
}

std::optional<std::string> readBytes(const std::string& path, int64_t limit, std::string* why) {
    std::string problem;
    const int fd = openRegular(path, limit, problem);
    if (fd < 0) {
        if (why) *why = problem;
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = "it cannot be read";
            break;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        if (static_cast<int64_t>(bytes.size()) > limit) {  // grew while being read
            problem = tooLarge(limit);
            break;
        }
    }
    ::close(fd);
    if (problem.empty()) return bytes;
    if (why) *why = problem;
    return std::nullopt;
}

bool isReadableFile(const std::string& path, int64_t limit, std::string* why) {
    std::string problem;
    const int fd = openRegular(path, limit, problem);
    if (fd >= 0) ::close(fd);
    if (why) *why = problem;
    return fd >= 0;
}

namespace {

// Digits from at, as many as there are; false when there are none.
bool skipDigits(const std::string& text, size_t& at) {
    const size_t from = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at > from;
}

// Whether what follows ".tmp." at mark is MARK.N as this game writes it: a
// process id with or without its start time, then the writer's count.
bool isOurTemporary(const std::string& name, size_t mark) {
    size_t at = mark + 5;
    if (!skipDigits(name, at)) return false;
    if (at < name.size() && name[at] == '-' && !skipDigits(name, ++at)) return false;
    return at < name.size() && name[at] == '.' && skipDigits(name, ++at) && at == name.size();
}

// Removes the temporaries in folder whose names begin with prefix (any file's
// when prefix is empty) and whose writer is no longer running; a file named
// otherwise is not the game's and stays. A name without a writer's start time
// is an older build's, whose writer is long gone.
void removeStaleIn(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const size_t mark = name.rfind(".tmp.");
        if (mark == std::string::npos || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!isOurTemporary(name, mark)) continue;
        if (!prefix.empty() && mark + 5 != prefix.size()) continue;
        const size_t writerEnd = name.find('.', mark + 5);
        if (writerEnd != std::string::npos && isRunningWriter(name.substr(mark + 5, writerEnd - mark - 5))) continue;
        ::unlink((folder + "/" + name).c_str());
    }
    ::closedir(dir);
}

}  // namespace

void removeStaleTemporaries(const std::string& path) {
    removeStaleIn(folderOf(path), path.substr(path.find_last_of('/') + 1) + ".tmp.");
}

void removeStaleTemporariesIn(const std::string& folder) { removeStaleIn(folder, ""); }

// Lines are decoded like loadText; both "\n" and "\r\n" end a line.
std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    const auto text = loadText(path);
    if (!text) return lines;
    size_t start = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        size_t stop = end;
        if (stop > start && (*text)[stop - 1] == '\r') --stop;
        lines.push_back(text->substr(start, stop - start));
        start = end + 1;
    }
    return lines;
}

// A hard link cannot replace an existing name, so no earlier copy is lost
// even when two programs do this at once.
std::string keepAside(const std::string& path, const std::string& suffix) {
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + suffix + (n == 1 ? "" : std::to_string(n));
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        if (errno == EEXIST) continue;
        if (fileType(aside) != FileType::none) continue;
        return ::rename(path.c_str(), aside.c_str()) == 0 ? aside : "";  // no hard links here
    }
    return "";
}

FileType fileType(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return FileType::none;
    if (S_ISDIR(st.st_mode)) return FileType::folder;
    return FileType::file;
}

int64_t fileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size);
}

// Missing folders along the path are made with mode; folders that already
// exist keep their rights.
bool makeFolders(const std::string& path, unsigned mode) {
    if (path.empty()) return false;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        const std::string prefix = path.substr(0, pos);
        if (prefix.empty() || prefix.back() == '/') continue;
        if (::mkdir(prefix.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
    }
    return fileType(path) == FileType::folder;
}

bool deleteFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return false;
    changed(path);
    return true;
}

void setChangeObserver(ChangeObserver observer) { changeObserver = observer; }

bool enterProgramFolder() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0 || n >= ssize_t(sizeof path - 1)) return false;
    const std::string folder = folderOf(std::string(path, size_t(n)));
    return ::chdir(folder.c_str()) == 0;
}

}  // namespace platform
