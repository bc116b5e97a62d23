#pragma once
// GET requests over libcurl on a worker thread, each with a time limit. The answer is
// handed back on the frame loop, so callers' handlers run like every other event.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace VantelLib::HttpClient {

struct Response {
    bool networkError = false;  // no answer: refused, unreachable, timed out, bad address
    long status = 0;
    std::string body;   // empty when written to a file
    std::string error;  // curl's reason, for the debug output
};

// Only http and https are followed. `toFile` receives the body (replaced atomically) when
// the request succeeds. Returns false when the request could not be started.
bool get(const std::string& url, double timeoutMs, std::function<void(const Response&)> done,
         std::optional<std::filesystem::path> toFile = std::nullopt);

// Requests started and not yet handed back.
std::size_t pending();

}  // namespace VantelLib::HttpClient
