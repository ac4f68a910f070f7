// Building, sending and reading back one multipart form post.
#include "frame/http_post.h"

#include <cctype>

const std::string tsendhttp::boundary = "---------------------------23281168279961";

namespace {

const std::string crlf = "\r\n";
const std::string disposition = "Content-Disposition: form-data; name=";

bool forgesField(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos ||
           text.find(tsendhttp::boundary) != std::string::npos;
}

std::string delimiter() { return "--" + tsendhttp::boundary; }

// A host name goes into the request line and the Host header: letters,
// digits, dots and hyphens only.
bool isHostName(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    for (unsigned char c : host)
        if (!std::isalnum(c) && c != '.' && c != '-') return false;
    return true;
}

bool isScriptPath(const std::string& script) {
    if (script.empty() || script[0] != '/') return false;
    for (unsigned char c : script)
        if (c <= ' ' || c >= 127) return false;
    return true;
}

bool isDigitsAndPoints(const std::string& text) {
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return false;
    return !text.empty();
}

// Exactly four parts of one to three digits, each at most 255.
uint32_t parseDottedQuad(const std::string& text) {
    uint32_t ip = 0;
    size_t pos = 0;
    for (int part = 0; part < 4; ++part) {
        size_t end = text.find('.', pos);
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
    inputs.push_back({name, value});
    return &inputs.back();
}

uint32_t tsendhttp::ressolvename(const std::string& name) {
    if (isDigitsAndPoints(name)) return parseDottedQuad(name);
    if (!isHostName(name)) return 0;
    return platform::lookupHostIPv4(name);
}

size_t tsendhttp::bodyLength() const {
    size_t length = 0;
    for (const thttpinput& in : inputs)
        length +=
            delimiter().size() + disposition.size() + in.name.size() + 2 + in.value.size() + 4 * 2;
    return length + delimiter().size() + 2 + 2 * 2;
}

std::string tsendhttp::request(const std::string& host, int port, const std::string& script) const {
    const std::string authority = port == 80 ? host : host + ":" + std::to_string(port);
    std::string out;
    out += "POST http://" + authority + script + " HTTP/1.0" + crlf;
    out += "Host: " + authority + crlf;
    out += "User-Agent: ZodazarIruvuriz" + crlf;
    out += "Content-Type: multipart/form-data; boundary=" + boundary + crlf;
    out += "Content-Length: " + std::to_string(bodyLength()) + crlf;
    out += crlf;
    for (const thttpinput& in : inputs) {
        out += delimiter() + crlf;
        out += disposition + '"' + in.name + '"' + crlf;
        out += crlf;
        out += in.value + crlf;
    }
    out += delimiter() + "--" + crlf + crlf;
    return out;
}

std::vector<std::string> tsendhttp::splitAnswer(const std::string& answer) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < answer.size(); ++i) {
        char c = answer[i];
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
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> tsendhttp::send(const std::string& host, int port,
                                         const std::string& script) {
    if (!isHostName(host) || !isScriptPath(script)) return {};
    uint32_t ip = ressolvename(host);
    if (ip == 0) return {};
    auto answer = platform::tcpExchange(ip, port, request(host, port, script), limits);
    if (!answer) return {};
    return splitAnswer(*answer);
}
