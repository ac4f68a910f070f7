// An HTTP/1.0 multipart form post of text fields and files, for the play-log
// uploader. Values that could forge a field (line breaks, the boundary) are refused.
#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "platform/net.h"

struct thttpinput {
    int mode = 0;  // 0 a text field, 1 a file
    std::string name;
    std::string filepath, filename, filecontenttype;
    std::string value;
};

class tsendhttp {
public:
    static const std::string boundary;

    // Appends a text field; nullptr (nothing added) when the name or value
    // holds a line break or the boundary, or the name holds a double quote.
    thttpinput* addinput(const std::string& name, const std::string& value);
    // Appends a file field when path names a readable file, typed by its
    // extension; nullptr (nothing added) otherwise or when a name could forge a field.
    thttpinput* addfile(const std::string& name, const std::string& path);
    // The content type of a file field for a file name's extension, in any case.
    static std::string contentTypeOf(const std::string& fileName);

    // An IPv4 address in host order: a dotted quad read strictly, any other
    // text looked up as a host name within timeoutMs; 0 when neither works.
    static uint32_t ressolvename(const std::string& name, int timeoutMs = 3000);

    // One request to host:port with the fields so far; the answer cut into
    // lines, or an empty list when no connection could be made. The name
    // lookup and the exchange share the one time limit of `limits`.
    std::vector<std::string> send(const std::string& host, int port, const std::string& script);

    // The port stands after the host, in the request line and in Host:, when it is not 80.
    std::string request(const std::string& host, int port, const std::string& script) const;
    // The fields as sent after the header.
    std::string body() const;
    static std::vector<std::string> splitAnswer(const std::string& answer);

    std::list<thttpinput> inputs;
    platform::ExchangeLimits limits;
    // How send looks the host up; a test puts a slow lookup in its place.
    uint32_t (*lookup)(const std::string& name, int timeoutMs) = ressolvename;
};
