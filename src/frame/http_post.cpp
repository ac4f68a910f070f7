// Building, sending and reading back one multipart form post.
#include "frame/http_post.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

#include "platform/files.h"

// Fixed for every post; fields that contain it are refused.
const std::string tsendhttp::boundary = "---------------------------23281168279961";

namespace {

const std::string crlf = "\r\n";
const std::string disposition = "Content-Disposition: form-data; name=";

// A carriage return, a line feed or the boundary would let a value start its own header or part.
bool forgesField(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos ||
           text.find(tsendhttp::boundary) != std::string::npos;
}

std::string delimiter() { return "--" + tsendhttp::boundary; }

// Files sent are small records; anything larger is not one of them.
constexpr int64_t kMostFileBytes = platform::dataFileLimit;

// Matched against the lower-cased extension; extensions not in the table get text/plain.
const std::pair<const char*, const char*> kContentTypes[] = {
    {"gif", "image/gif"},  {"png", "image/png"},   {"jpg", "image/jpg"},          {"jpeg", "image/jpg"},
    {"bmp", "image/bmp"},  {"txt", "text/txt"},    {"htm", "text/htm"},           {"html", "text/html"},
    {"doc", "text/doc"},   {"css", "text/css"},    {"exe", "application/exe"},    {"zip", "application/zip"},
    {"rar", "application/rar"},
};

std::string contentType(const thttpinput& in) { return "Content-Type: " + in.filecontenttype; }

std::string fileDisposition(const thttpinput& in) {
    return disposition + '"' + in.name + "\"; filename=\"" + in.filename + '"';
}

// A host name goes into the request line and the Host header: letters,
// digits, dots and hyphens only.
bool isHostName(const std::string& host) {
    // At most 253 characters.
    if (host.empty() || host.size() > 253) return false;
    for (unsigned char c : host)
        if (!std::isalnum(c) && c != '.' && c != '-') return false;
    return true;
}

bool isScriptPath(const std::string& script) {
    // Must start with '/' and hold only printable ASCII, with no spaces.
    if (script.empty() || script[0] != '/') return false;
    for (unsigned char c : script)
        if (c <= ' ' || c >= 127) return false;
    return true;
}

bool isDigitsAndPoints(const std::string& text) {
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return false;
    // Text made only of digits and dots is read as an address, never looked up as a name: "1.2.3"
    // fails as an address and gives 0.
    return !text.empty();
}

// Exactly four parts of one to three digits, each at most 255.
uint32_t parseDottedQuad(const std::string& text) {
    uint32_t ip = 0;
    size_t pos = 0;
    for (int part = 0; part < 4; ++part) {
        size_t end = text.find('.', pos);
        // Parts 1 to 3 must end at a dot and the fourth must not, so "1.2.3.4.5" and "1.2.3" both
        // give 0.
        if ((part < 3) != (end != std::string::npos)) return 0;
        std::string digits = text.substr(pos, end == std::string::npos ? end : end - pos);
        if (digits.empty() || digits.size() > 3) return 0;
        int v = std::stoi(digits);
        if (v > 255) return 0;
        ip = ip << 8 | uint32_t(v);
        pos = end + 1;
    }
    return ip;
}

}  // namespace

thttpinput* tsendhttp::addinput(const std::string& name, const std::string& value) {
    if (forgesField(name) || forgesField(value) || name.find('"') != std::string::npos)
        return nullptr;
    thttpinput in;
    in.name = name;
    in.value = value;
    inputs.push_back(in);
    // The pointer points into a std::list, so adding more fields does not move the element it
    // points to.
    return &inputs.back();
}

thttpinput* tsendhttp::addfile(const std::string& name, const std::string& path) {
    // With no '/', npos + 1 wraps to 0 and the whole path becomes the file name.
    const std::string fileName = path.substr(path.find_last_of('/') + 1);
    // The file is also refused when it is larger than the limit.
    if (forgesField(name) || forgesField(fileName) || name.find('"') != std::string::npos ||
        fileName.find('"') != std::string::npos || !platform::isReadableFile(path, kMostFileBytes))
        return nullptr;
    thttpinput in;
    in.mode = 1;
    in.name = name;
    in.filepath = path;
    in.filename = fileName;
    in.filecontenttype = contentTypeOf(fileName);
    inputs.push_back(in);
    return &inputs.back();
}

std::string tsendhttp::contentTypeOf(const std::string& fileName) {
    // The last dot decides: "x.JPEG" gives image/jpg and "a.tar.gz" gives text/plain.
    const size_t dot = fileName.find_last_of('.');
    std::string ext = dot == std::string::npos ? "" : fileName.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const auto& [known, type] : kContentTypes)
        if (ext == known) return type;
    return "text/plain";
}

uint32_t tsendhttp::ressolvename(const std::string& name, int timeoutMs) {
    if (isDigitsAndPoints(name)) return parseDottedQuad(name);
    if (!isHostName(name)) return 0;
    return platform::lookupHostIPv4(name, timeoutMs);
}

// Each field between delimiters, a file's bytes read once, then the closing delimiter.
std::string tsendhttp::body() const {
    std::string out;
    for (const thttpinput& in : inputs) {
        out += delimiter() + crlf;
        if (in.mode == 1) {
            out += fileDisposition(in) + crlf + contentType(in) + crlf + crlf;
            // The file is read when the body is built, not in addfile; when the read fails, the
            // part is sent empty.
            out += platform::readBytes(in.filepath, kMostFileBytes).value_or("") + crlf;
            continue;
        }
        out += disposition + '"' + in.name + '"' + crlf;
        out += crlf;
        out += in.value + crlf;
    }
    // The closing delimiter adds "--" after the boundary.
    return out + delimiter() + "--" + crlf + crlf;
}

std::string tsendhttp::request(const std::string& host, int port, const std::string& script) const {
    // Port 80 is left out: ("h", 80) gives "h" and ("h", 8080) gives "h:8080".
    const std::string authority = port == 80 ? host : host + ":" + std::to_string(port);
    std::string out;
    out += "POST http://" + authority + script + " HTTP/1.0" + crlf;
    out += "Host: " + authority + crlf;
    out += "User-Agent: ZodazarIruvuriz" + crlf;
    out += "Content-Type: multipart/form-data; boundary=" + boundary + crlf;
    // The body is built once, so Content-Length counts the very bytes that are sent.
    const std::string fields = body();
    out += "Content-Length: " + std::to_string(fields.size()) + crlf;
    out += crlf;
    out += fields;
    return out;
}

std::vector<std::string> tsendhttp::splitAnswer(const std::string& answer) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < answer.size(); ++i) {
        char c = answer[i];
        // LF or CRLF ends a line and a lone CR stays in the text; "a\r\n\r\nb" gives "a", "" and
        // "b".
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c == '\r' && i + 1 < answer.size() && answer[i + 1] == '\n') {
            lines.push_back(line);
            line.clear();
            ++i;
        } else {
            line += c;
        }
    }
    // A final line with no line end is kept, but nothing is added for an empty tail.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> tsendhttp::send(const std::string& host, int port,
                                         const std::string& script) {
    // The host and script are checked before any lookup, since both go into the request line.
    if (!isHostName(host) || !isScriptPath(script)) return {};
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const uint32_t ip = lookup(host, limits.timeoutMs);
    if (ip == 0) return {};
    platform::ExchangeLimits rest = limits;
    // The lookup's time comes out of the one limit: with 3000 ms and a lookup of 1200 ms, the
    // exchange gets 1800 ms.
    rest.timeoutMs -= int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    if (rest.timeoutMs <= 0) return {};
    auto answer = platform::tcpExchange(ip, port, request(host, port, script), rest);
    // A failed exchange gives an empty list, the same as a failed lookup.
    if (!answer) return {};
    return splitAnswer(*answer);
}
