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
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace platform {

namespace {

// Closes the socket however the exchange ends.
struct SocketGuard {
    // Holds -1 when socket() failed, so the destructor then closes nothing.
    int fd;
    ~SocketGuard() {
        if (fd >= 0) close(fd);
    }
};

using Clock = std::chrono::steady_clock;

// Waits until the socket is ready or the deadline has passed.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    pollfd p{fd, events, 0};
    int r;
    do {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // The wait is the time left to the deadline, clamped at 0, so a passed deadline still
        // polls once without waiting; an interrupted poll retries with the time recomputed.
        r = poll(&p, 1, int(std::max<long long>(left, 0)));
    } while (r < 0 && errno == EINTR);
    // False on time-out and on any poll error other than EINTR.
    return r > 0;
}

uint32_t resolveNow(const std::string& name) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Only the first result's address is taken; 0 doubles as "not resolved", which tcpExchange
    // also refuses.
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || !found) return 0;
    uint32_t ip = ntohl(reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return ip;
}

// Non-blocking connect so that a dead host costs at most the time-out.
bool connectBy(int fd, uint32_t ipv4, int port, Clock::time_point deadline) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(ipv4);
    // The socket stays non-blocking for writeAll and readAnswer too, which is why they poll before
    // every send and recv.
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) return false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return true;
    if (errno != EINPROGRESS) return false;
    if (!waitFor(fd, POLLOUT, deadline)) return false;
    int err = 0;
    socklen_t len = sizeof err;
    // Being writable only says the connect finished; SO_ERROR tells whether it succeeded.
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
}

bool writeAll(int fd, const std::string& bytes, Clock::time_point deadline) {
    size_t done = 0;
    while (done < bytes.size()) {
        if (!waitFor(fd, POLLOUT, deadline)) return false;
        // MSG_NOSIGNAL makes a closed peer an error return rather than a SIGPIPE that would end
        // the process.
        ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

std::string readAnswer(int fd, size_t maxBytes, Clock::time_point deadline) {
    std::string answer;
    char buf[4096];
    // With maxBytes 65536 and 64000 bytes held, a 4096-byte recv appends only 1536 and the loop
    // ends; the rest of that read is dropped.
    while (answer.size() < maxBytes) {
        // A passed deadline ends reading without failing: whatever arrived is returned, possibly
        // empty.
        if (!waitFor(fd, POLLIN, deadline)) break;
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) break;
        answer.append(buf, std::min(size_t(n), maxBytes - answer.size()));
    }
    return answer;
}

}  // namespace

// The resolver has no time-out of its own: it runs on a thread, left to
// finish alone when its answer comes too late.
uint32_t lookupHostIPv4(const std::string& name, int timeoutMs) {
    if (name.empty()) return 0;
    // The promise is shared so that a resolver thread finishing after the time-out still has
    // somewhere to set its value.
    auto result = std::make_shared<std::promise<uint32_t>>();
    std::future<uint32_t> answer = result->get_future();
    std::thread([name, result] { result->set_value(resolveNow(name)); }).detach();
    if (answer.wait_for(std::chrono::milliseconds(timeoutMs)) != std::future_status::ready) return 0;
    return answer.get();
}

std::optional<std::string> tcpExchange(uint32_t ipv4, int port, const std::string& request,
                                       const ExchangeLimits& limits) {
    if (ipv4 == 0 || port <= 0 || port > 65535) return std::nullopt;
    SocketGuard sock{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (sock.fd < 0) return std::nullopt;
    // One deadline covers all three steps: with 5000 ms, a connect taking 4000 leaves 1000 for
    // writing and reading together.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limits.timeoutMs);
    if (!connectBy(sock.fd, ipv4, port, deadline)) return std::nullopt;
    if (!writeAll(sock.fd, request, deadline)) return std::nullopt;
    return readAnswer(sock.fd, limits.maxAnswerBytes, deadline);
}

}  // namespace platform
