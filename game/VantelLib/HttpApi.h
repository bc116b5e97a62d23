#pragma once
// The login request to the game's web API.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace VantelLib::HttpApi {

// The server address ("http://host:port"), a setting; nothing is sent until one is set.
void setServer(const std::string& address);
const std::string& server();
// The server address followed by "/slot/api/".
std::string hostname();
// Every request gives up after this long and reports "Network Error!" (default 10 s).
void setTimeoutMs(double ms);
double timeoutMs();

// (failed, result): (false, decoded answer), (true, "response format is bad!") or
// (true, "Network Error!"). Called on the frame loop. The query holds credentials, so it is
// never written to the debug output.
using Callback = std::function<void(bool failed, const nlohmann::json& result)>;
void login(const nlohmann::json& params, Callback callback = {});

// "k1=v1&k2=v2" with each key and value percent-encoded; texts, numbers and booleans only.
std::string query(const nlohmann::json& params);

}  // namespace VantelLib::HttpApi
