/*
 * Answers whether a TCP connection to a host and port can be made, keeping no socket afterwards.
 * tcpConnect turns its timeout into one steady-clock deadline, and both the look-up and the
 * connection attempts count against it. lookUp yields a list of addresses, which tryAddress goes
 * through in order until one connects. The caller owns that list and frees it, while a list that
 * arrives after the deadline is freed by the look-up thread.
 */
#include "engine/net/Net.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace eng::net {

namespace {

// One address: non-blocking connect, then wait for it to finish or the deadline to pass.
bool tryAddress(const addrinfo& ai, std::chrono::steady_clock::time_point deadline) {
    int fd = ::socket(ai.ai_family, ai.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai.ai_protocol);
    if (fd < 0) return false;
    bool ok = false;
    if (::connect(fd, ai.ai_addr, ai.ai_addrlen) == 0) {
        ok = true;
    } else if (errno == EINPROGRESS) {
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                              std::chrono::steady_clock::now());
            // The time left is cut to whole milliseconds, so with 0.6 ms to go this is 0 and the
            // wait ends.
            if (left.count() <= 0) break;
            pollfd p{fd, POLLOUT, 0};
            int r = ::poll(&p, 1, int(left.count()));
            // A signal cut the wait short: go round again with the time left worked out afresh, so
            // that interruptions don't stretch the deadline.
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;
            int err = 0;
            socklen_t len = sizeof err;
            // Writable only means the attempt has ended; a refused connection wakes poll as well,
            // and SO_ERROR tells the two apart.
            ok = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
            break;
        }
    }
    ::close(fd);
    return ok;
}

int systemLookUp(const std::string& host, const std::string& service, const addrinfo& hints, addrinfo** out) {
    return ::getaddrinfo(host.c_str(), service.c_str(), &hints, out);
}

Resolver& resolver() {
    static Resolver r = systemLookUp;
    return r;
}

// The name look-up runs on a thread of its own, so that a name server that never answers
// costs no more than the deadline; a look-up given up on frees its answer when it ends.
addrinfo* lookUp(const std::string& host, int port, std::chrono::steady_clock::time_point deadline) {
    // Held by a shared_ptr on both sides, since either the caller or the look-up thread may finish
    // last. Under the mutex exactly one of finished and abandoned gets set first, which decides
    // who frees the list.
    struct Shared {
        std::mutex m;
        std::condition_variable done;
        bool finished = false, abandoned = false;
        addrinfo* list = nullptr;
    };
    auto shared = std::make_shared<Shared>();
    // The resolver is copied here on the calling thread, so a later setResolver doesn't touch a
    // look-up under way.
    std::thread([shared, host, port, resolve = resolver()] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_NUMERICSERV;
        addrinfo* list = nullptr;
        if (resolve(host, std::to_string(port), hints, &list) != 0) list = nullptr;
        std::lock_guard lock(shared->m);
        if (shared->abandoned) {
            if (list) ::freeaddrinfo(list);
            return;
        }
        shared->list = list;
        shared->finished = true;
        shared->done.notify_one();
    }).detach();
    std::unique_lock lock(shared->m);
    if (!shared->done.wait_until(lock, deadline, [&] { return shared->finished; })) {
        shared->abandoned = true;
        return nullptr;
    }
    return shared->list;
}

}  // namespace

void setResolver(Resolver r) { resolver() = r ? std::move(r) : Resolver(systemLookUp); }

bool tcpConnect(const std::string& host, int port, int timeoutMs) {
    if (host.empty() || port <= 0 || port > 65535 || timeoutMs <= 0) return false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);

    addrinfo* list = lookUp(host, port, deadline);
    if (!list) return false;
    bool ok = false;
    for (addrinfo* ai = list; ai && !ok; ai = ai->ai_next) {
        // The addresses share one deadline: of 2000 ms, a 300 ms look-up and a silent first
        // address use up everything, and the second isn't tried.
        if (std::chrono::steady_clock::now() >= deadline) break;
        ok = tryAddress(*ai, deadline);
    }
    ::freeaddrinfo(list);
    return ok;
}

}  // namespace eng::net
