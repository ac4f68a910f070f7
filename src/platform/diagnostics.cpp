// The diagnostics channel: the stream rule, printf-style formatting and the test sink.
#include "platform/diagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace platform {
namespace {
DiagnosticSink& sink() {
    static DiagnosticSink s;
    return s;
}

void write(DiagnosticStream stream, const std::string& text) {
    if (sink()) return sink()(stream, text);
    std::fputs(text.c_str(), stream == DiagnosticStream::err ? stderr : stdout);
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

void diagnosticToErrf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    diagnosticToErr(text);
}

void setDiagnosticSink(DiagnosticSink s) { sink() = std::move(s); }

std::string oneLine(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7f) {
            out += char(c);
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        out += escaped;
    }
    return out;
}

}  // namespace platform
