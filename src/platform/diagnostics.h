// The program's one channel for diagnostics: every line the game prints for
// a developer or a log goes through here. Lines beginning "ERROR: " go to the
// error output and the rest to standard output, unless the caller names the
// error output itself; a test may catch the lines instead.
#pragma once
#include <functional>
#include <string>

namespace platform {

enum class DiagnosticStream { out, err };

// Text as it stands (the caller writes the line end), to the stream the
// "ERROR: " rule picks.
void diagnostic(const std::string& text);
// Text as it stands, to the error output whatever it begins with.
void diagnosticToErr(const std::string& text);
// The printf-style form of diagnostic.
void diagnosticf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// How a diagnostic is written, line by line: control characters (a NUL,
// ESC, BEL, C1 ones such as 0x9B) and bytes that are not UTF-8 become \xNN,
// and a line longer than diagnosticLineLimit bytes is cut, ending in
// lineCutMark. Every diagnostic passes through it before any stream or sink.
constexpr size_t diagnosticLineLimit = 512;
constexpr const char* lineCutMark = " [line cut]";
std::string printable(const std::string& text);

// The text on one line: control characters (a damaged file's bytes) become
// \xNN, a line end included; other bytes stay as they are.
std::string oneLine(const std::string& text);

// A value or a path shortened to stand in a message (the caller adds any
// quotes): one that takes more than `shown` bytes as written (a byte shown as
// \xNN counts four) is cut on a character boundary and followed by its length
// in bytes, so that the message always reaches its reason and its file within
// the line limit.
constexpr size_t shortenedValueBytes = 40;
constexpr size_t shortenedPathBytes = 160;  // room for the longest paths the game itself names
std::string shortenedValue(const std::string& value, size_t shown = shortenedValueBytes);
inline std::string shortenedPath(const std::string& path) { return shortenedValue(path, shortenedPathBytes); }

// Sends every diagnostic to sink instead of the streams; nullptr restores them.
using DiagnosticSink = std::function<void(DiagnosticStream stream, const std::string& text)>;
void setDiagnosticSink(DiagnosticSink sink);

}  // namespace platform
