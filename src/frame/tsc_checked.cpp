// Whole numbers and counts read from a document, refused with the key and
// the file named when a damaged value would overflow or run away.
#include <string>

#include "frame/tsc.h"
#include "frame/tsc_number.h"

namespace {

[[noreturn]] void refuse(const TSCDoc& doc, const std::string& path, const std::string& name, int index,
                         const std::string& why) {
    const std::string value = doc->GetStringKey(path, name, index);
    throw DataError("ERROR: The key " + path + "::" + name + " holds " + value + ", " + why + ", in " +
                    (doc->url.empty() ? std::string("a document built in memory") : doc->url));
}

}  // namespace

int GetTSCInt(const TSCDoc& doc, const std::string& path, const std::string& name, int index) {
    const auto whole = truncatedInt(GetTSCNumber(doc, path, name, index));
    if (!whole) refuse(doc, path, name, index, "not a whole number within range");
    return *whole;
}

int GetTSCCount(const TSCDoc& doc, const std::string& path, const std::string& name, int limit, int index) {
    const int count = GetTSCInt(doc, path, name, index);
    if (count > limit) refuse(doc, path, name, index, "more than the " + std::to_string(limit) + " allowed");
    return count;
}
