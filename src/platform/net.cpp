// POSIX sockets behind the uploader's small network API.
#include "platform/net.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// Closes the socket however the exchange ends.
struct SocketGuard {
    int fd;
    ~SocketGuard() {
        if (fd >= 0) close(fd);
    }
};

bool waitFor(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    int r;
    do {
        r = poll(&p, 1, timeoutMs);
    } while (r < 0 && errno == EINTR);
    return r > 0;
}

// Non-blocking connect so that a dead host costs at most the time-out.
bool connectWithTimeout(int fd, uint32_t ipv4, int port, int timeoutMs) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(ipv4);
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) return false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return true;
    if (errno != EINPROGRESS) return false;
    if (!waitFor(fd, POLLOUT, timeoutMs)) return false;
    int err = 0;
    socklen_t len = sizeof err;
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
}

bool writeAll(int fd, const std::string& bytes, int timeoutMs) {
    size_t done = 0;
    while (done < bytes.size()) {
        if (!waitFor(fd, POLLOUT, timeoutMs)) return false;
        ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

std::string readAnswer(int fd, const ExchangeLimits& limits) {
    std::string answer;
    char buf[4096];
    while (answer.size() < limits.maxAnswerBytes) {
        if (!waitFor(fd, POLLIN, limits.readTimeoutMs)) break;
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) break;
        answer.append(buf, std::min(size_t(n), limits.maxAnswerBytes - answer.size()));
    }
    return answer;
}

}  // namespace

uint32_t lookupHostIPv4(const std::string& name) {
    if (name.empty()) return 0;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || !found) return 0;
    uint32_t ip = ntohl(reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return ip;
}

std::optional<std::string> tcpExchange(uint32_t ipv4, int port, const std::string& request,
                                       const ExchangeLimits& limits) {
    if (ipv4 == 0 || port <= 0 || port > 65535) return std::nullopt;
    SocketGuard sock{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (sock.fd < 0) return std::nullopt;
    if (!connectWithTimeout(sock.fd, ipv4, port, limits.connectTimeoutMs)) return std::nullopt;
    if (!writeAll(sock.fd, request, limits.readTimeoutMs)) return std::nullopt;
    return readAnswer(sock.fd, limits);
}

}  // namespace platform
