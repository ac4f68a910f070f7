// Whole numbers and counts read from a document, refused with the key and
// the file named when a damaged value would overflow or run away.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <string>

#include "frame/tsc.h"
#include "frame/tsc_number.h"

namespace {

// N of the name prefix+N (up to nine digits), 0 for any other name.
int numberAfter(const std::string& name, const std::string& prefix) {
    // A name that is just the prefix, or has more than nine characters after it, counts as
    // unnumbered; nine digits reach at most 999999999, so n cannot overflow an int.
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 9) return 0;
    // Only the prefix part is compared without case, so "Car12" and "car12" both give 12 for
    // prefix "car".
    if (lowerCase(name.substr(0, prefix.size())) != lowerCase(prefix)) return 0;
    int n = 0;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        // One non-digit anywhere after the prefix makes the whole name unnumbered: "car1a" gives
        // 0, while "car007" gives 7.
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

// Unnumbered names add 0, so with none numbered the result is 0; gaps do not matter, so car1 and
// car5 give 5.
template <class Entries>
int highestNumbered(const Entries& entries, const std::string& prefix) {
    int highest = 0;
    for (const auto* entry : entries) highest = std::max(highest, numberAfter(entry->Name, prefix));
    return highest;
}

// N of 0 is skipped, since 0 also marks an unnumbered name; Car3 and car3 both give 3 and collapse
// into one entry after the sort.
template <class Entries>
std::vector<int> heldNumbers(const Entries& entries, const std::string& prefix) {
    std::vector<int> numbers;
    for (const auto* entry : entries)
        if (const int n = numberAfter(entry->Name, prefix)) numbers.push_back(n);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// A count that is absent or holds no number would read as 0 and quietly empty
// whatever it counts.
void requireNumber(const TSCDoc& doc, const std::string& path, const std::string& name, int index) {
    // Checked apart from GetTSCNumber, because there a missing key only prints a diagnostic and
    // reads as 0; here it must raise instead.
    const TTSCKey* key = doc->ResolveKey(path, name);
    if (!key || index < 0 || index >= key->ValueCount())
        throw DataError("ERROR: The key " + path + "::" + name + " is missing, in " +
                        (doc->url.empty() ? std::string("a document built in memory") : platform::shortenedPath(doc->url)));
    if (!HasTSCNumber(doc, path, name, index)) RefuseTSCKey(doc, path, name, index, "not a number");
}

// %g keeps limits short in messages: 100000 prints as 100000, and 1000000 prints as 1e+06.
std::string shortNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

}  // namespace

void RefuseTSCKey(const TSCDoc& doc, const std::string& path, const std::string& name, int index,
                  const std::string& why) {
    // The value is fetched through GetStringKey, so a missing key or index reads as "" and the
    // message still forms.
    const std::string value = platform::shortenedValue(doc->GetStringKey(path, name, index));
    throw DataError("ERROR: The key " + path + "::" + name + " holds " + value + ", " + why + ", in " +
                    (doc->url.empty() ? std::string("a document built in memory") : platform::shortenedPath(doc->url)));
}

// Only the start of the value must parse, so "3abc" counts as a number. from_chars takes no
// leading '+', hence the strip, but a lone "+" is kept and fails.
bool HasTSCNumber(const TSCDoc& doc, const std::string& path, const std::string& name, int index) {
    const TTSCKey* key = doc->ResolveKey(path, name);
    if (!key || index < 0 || index >= key->ValueCount()) return false;
    std::string_view text = key->Values[size_t(index)];
    if (text.size() > 1 && text[0] == '+') text.remove_prefix(1);
    float value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    return read.ptr != text.data();
}

int GetTSCInt(const TSCDoc& doc, const std::string& path, const std::string& name, int index) {
    // A missing key reads as 0 here and passes; callers that need the key present, such as
    // GetTSCCount, check that first.
    const auto whole = truncatedInt(GetTSCNumber(doc, path, name, index));
    if (!whole) RefuseTSCKey(doc, path, name, index, "not a whole number within range");
    return *whole;
}

float GetTSCNumberIn(const TSCDoc& doc, const std::string& path, const std::string& name, float lo, float hi,
                     int index) {
    const float value = GetTSCNumber(doc, path, name, index);
    // The test is written negated so that NaN, which fails every comparison, is refused too: with
    // lo 0 and hi 1, both 1.5 and nan raise.
    if (!(value >= lo && value <= hi))
        RefuseTSCKey(doc, path, name, index, "not within " + shortNumber(lo) + " to " + shortNumber(hi));
    return value;
}

float GetTSCPosition(const TSCDoc& doc, const std::string& path, const std::string& name, int index) {
    return GetTSCNumberIn(doc, path, name, -positionLimit, positionLimit, index);
}

int GetTSCPixel(const TSCDoc& doc, const std::string& path, const std::string& name, int index) {
    // The cast truncates toward zero, so 12.9 gives 12 and -12.9 gives -12; the ±100000 bound
    // already keeps the value within int.
    return static_cast<int>(GetTSCPosition(doc, path, name, index));
}

float GetTSCLanePlace(const TSCDoc& doc, const std::string& path, const std::string& name, int index) {
    return GetTSCNumberIn(doc, path, name, 0.0f, 1.0f, index);
}

int GetTSCCount(const TSCDoc& doc, const std::string& path, const std::string& name, int limit, int index) {
    // The presence check must come first: an absent count would otherwise read as 0 and pass both
    // range checks.
    requireNumber(doc, path, name, index);
    const int count = GetTSCInt(doc, path, name, index);
    if (count < 0) RefuseTSCKey(doc, path, name, index, "below zero");
    if (count > limit) RefuseTSCKey(doc, path, name, index, "more than the " + std::to_string(limit) + " allowed");
    return count;
}

void ForEachTSCRecord(const TSCDoc& doc, const std::string& path, const std::string& countKey, int limit,
                      const std::string& prefix, const std::function<void(const std::string& group)>& visit) {
    // Names are built whether or not the groups exist: a count of 3 with prefix "car" visits
    // path::car1, path::car2 and path::car3.
    const int count = GetTSCCount(doc, path, countKey, limit);
    for (int i = 1; i <= count; ++i) visit(path + "::" + prefix + std::to_string(i));
}

int GetTSCGroupCount(const TSCDoc& doc, const std::string& path, const std::string& name, const std::string& prefix,
                     int minimum) {
    // The stored count is capped by the highest numbered group present, so a count of 10 with
    // groups up to item4 gives 4; the INT_MAX limit leaves only the below-zero check.
    const int count = std::min(GetTSCCount(doc, path, name, INT_MAX), GetTSCHighestGroup(doc, path, prefix));
    if (count < minimum)
        RefuseTSCKey(doc, path, name, 0, "and the file holds " + std::to_string(count) + " " + prefix +
                                       " groups, fewer than the " + std::to_string(minimum) + " needed");
    return count;
}

// Keys and groups are searched separately, so a key named car5 does not count toward
// GetTSCHighestGroup.
int GetTSCHighestKey(const TSCDoc& doc, const std::string& path, const std::string& prefix) {
    return highestNumbered(doc->GetKeyList(path), prefix);
}

int GetTSCHighestGroup(const TSCDoc& doc, const std::string& path, const std::string& prefix) {
    return highestNumbered(doc->GetGroupList(path), prefix);
}

std::vector<int> GetTSCKeyNumbers(const TSCDoc& doc, const std::string& path, const std::string& prefix) {
    return heldNumbers(doc->GetKeyList(path), prefix);
}

std::vector<int> GetTSCGroupNumbers(const TSCDoc& doc, const std::string& path, const std::string& prefix) {
    return heldNumbers(doc->GetGroupList(path), prefix);
}
