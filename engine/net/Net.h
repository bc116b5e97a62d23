#pragma once
#include <string>

namespace eng::net {

// Opens a TCP connection to host:port and closes it again at once: true when the connection
// was made within timeoutMs of wall time. Blocks the caller while it waits; the name lookup
// comes before the timeout and is not bounded by it.
bool tcpConnect(const std::string& host, int port, int timeoutMs);

}  // namespace eng::net
