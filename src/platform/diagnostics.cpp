// The diagnostics channel: the stream rule, printf-style formatting and the test sink.
#include "platform/diagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/utf8.h"

namespace platform {
namespace {
DiagnosticSink& sink() {
    static DiagnosticSink s;
    return s;
}

void write(DiagnosticStream stream, const std::string& text) {
    const std::string shown = printable(text);
    if (sink()) return sink()(stream, shown);
    std::fwrite(shown.data(), 1, shown.size(), stream == DiagnosticStream::err ? stderr : stdout);
}

std::string escaped(unsigned c) {
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02x", c);
    return text;
}

// The character at pos as it may reach a terminal: a control character
// (C0, DEL or C1) or a byte that starts no UTF-8 character as \xNN.
std::string shownCharacter(std::string_view text, size_t& pos) {
    const size_t start = pos;
    const auto first = static_cast<unsigned char>(text[start]);
    const char32_t c = decodeUtf8(text, pos);
    if (first >= 0x80 && pos - start == 1) return escaped(first);
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) return escaped(unsigned(c));
    return std::string(text.substr(start, pos - start));
}

// One line, without its line end, escaped and held to the length limit.
std::string shownLine(std::string_view line) {
    std::string out;
    for (size_t pos = 0; pos < line.size();) {
        const std::string piece = shownCharacter(line, pos);
        if (out.size() + piece.size() > diagnosticLineLimit) return out + lineCutMark;
        out += piece;
    }
    return out;
}

std::string vformat(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::vector<char> buffer(size_t(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), size_t(n));
}

DiagnosticStream byRule(const std::string& text) {
    return text.rfind("ERROR: ", 0) == 0 ? DiagnosticStream::err : DiagnosticStream::out;
}
}  // namespace

void diagnostic(const std::string& text) { write(byRule(text), text); }

void diagnosticToErr(const std::string& text) { write(DiagnosticStream::err, text); }

void diagnosticf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    diagnostic(text);
}

void setDiagnosticSink(DiagnosticSink s) { sink() = std::move(s); }

std::string printable(const std::string& text) {
    std::string out;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out += shownLine(std::string_view(text).substr(start, end - start)) + "\n";
    if (start < text.size()) out += shownLine(std::string_view(text).substr(start));
    return out;
}

std::string shortenedValue(const std::string& value, size_t shown) {
    // Counted as written: a byte shown as \xNN takes four. The cut falls
    // between characters, never inside one.
    size_t written = 0, cut = 0;
    for (size_t pos = 0; pos < value.size();) {
        written += shownCharacter(value, pos).size();
        if (written > shown) return value.substr(0, cut) + "... (" + std::to_string(value.size()) + " bytes)";
        cut = pos;
    }
    return value;
}

std::string oneLine(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7f)
            out += char(c);
        else
            out += escaped(c);
    }
    return out;
}

}  // namespace platform
