#pragma once
// A reachability probe: can a TCP connection be made to a host, within a time limit.
#include <functional>
#include <string>

struct addrinfo;

namespace eng::net {

// Opens a TCP connection to host:port and closes it again at once: true when the connection
// was made within timeoutMs of wall time. Blocks the caller while it waits; the limit covers
// the name look-up too, so a name server that never answers costs timeoutMs and no more.
bool tcpConnect(const std::string& host, int port, int timeoutMs);

// How names are looked up (getaddrinfo unless replaced; tests put in a slow one; null puts
// getaddrinfo back). It runs on a thread of its own, and may go on after tcpConnect gave up.
using Resolver =
    std::function<int(const std::string& host, const std::string& service, const addrinfo& hints, addrinfo** out)>;
void setResolver(Resolver r);

}  // namespace eng::net

// Usage:
//   const bool online = eng::net::tcpConnect("example.org", 80, 2000);
