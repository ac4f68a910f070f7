// Which file named the one being read. A file that one file names (a day's
// town in its level file, a picture in its resource list) and that cannot be
// read is told with the file that named it: the name may be at fault, and a
// path built from a damaged value says nothing of where that value stands.
#pragma once
#include <string>

namespace platform {

// While one lives, namedIn() names its file; they nest, the innermost counts.
class NamedIn {
public:
    explicit NamedIn(const std::string& namer);
    ~NamedIn();
    NamedIn(const NamedIn&) = delete;
    NamedIn& operator=(const NamedIn&) = delete;

private:
    std::string outer;
};

// ", named in <file>" for the innermost living NamedIn, or the empty text.
std::string namedIn();

}  // namespace platform
