// Plain TCP for the play-log uploader: host name lookup and one blocking
// request/answer exchange, each within one deadline, and a size cap.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The first IPv4 address of a host name through the system resolver, in host
// byte order; 0 when the name does not resolve within the time-out.
uint32_t lookupHostIPv4(const std::string& name, int timeoutMs = 3000);

struct ExchangeLimits {
    int timeoutMs = 5000;           // the whole exchange: connect, request and answer
    size_t maxAnswerBytes = 65536;  // reading stops here
};

// Connects to ipv4:port, writes the request, then reads until the peer
// closes, the deadline passes (a peer trickling bytes gains nothing), or the
// cap is reached.
// nullopt when no connection could be made or the request could not be written.
std::optional<std::string> tcpExchange(uint32_t ipv4, int port, const std::string& request,
                                       const ExchangeLimits& limits = {});

}  // namespace platform
