/*
 * Sends the login request and turns its outcome into one callback form. login builds the address
 * from the stored server and the encoded query, passes it to HttpClient, and routes both real
 * responses and requests that never started through the same answer function. Server and time
 * limit live in per-app settings.
 */
#include "VantelLib/HttpApi.h"

#include "VantelLib/DebugUtils.h"
#include "VantelLib/HttpClient.h"
#include "VantelLib/utils.h"
#include "engine/app/App.h"

namespace VantelLib::HttpApi {
namespace {

struct Settings {
    std::string server;
    double timeoutMs = 10000;
};
Settings& settings() { return eng::app().service<Settings>(); }

const char* kNetworkError = "Network Error!";
const char* kBadFormat = "response format is bad!";

std::optional<std::string> text(const nlohmann::json& v) {
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    return utils::toText(v);
}

}  // namespace

void setServer(const std::string& address) { settings().server = address; }
const std::string& server() { return settings().server; }
std::string hostname() { return settings().server + "/slot/api/"; }
void setTimeoutMs(double ms) {
    // Zero, negative and NaN limits are ignored and the previous one stays.
    if (ms > 0) settings().timeoutMs = ms;
}
double timeoutMs() { return settings().timeoutMs; }

std::string query(const nlohmann::json& params) {
    std::string q;
    if (!params.is_object()) return q;
    for (const auto& [key, value] : params.items()) {
        auto v = text(value);
        // Skipping before the separator is added avoids a stray '&': {"a":"x","b":[1],"c":true}
        // gives "a=x&c=true".
        if (!v) continue;
        if (!q.empty()) q += '&';
        q += *utils::urlencode(key) + '=' + *utils::urlencode(*v);
    }
    return q;
}

void login(const nlohmann::json& params, Callback callback) {
    auto answer = [callback](const HttpClient::Response& r) {
        if (!callback) return;
        if (r.networkError) {
            DebugUtils::print("login: " + r.error);
            return callback(true, kNetworkError);
        }
        // With exceptions off, bad JSON comes back as a discarded value. A plain null or false is
        // refused as well, but 0 or an empty text is passed on.
        nlohmann::json value = nlohmann::json::parse(r.body, nullptr, false);
        if (value.is_discarded() || value.is_null() || value == false) return callback(true, kBadFormat);
        callback(false, value);
    };
    bool started = !server().empty() &&
                   HttpClient::get(hostname() + "member/login?" + query(params), timeoutMs(), answer);
    if (!started)
        eng::app().timers.performWithDelay(0, [answer] {
            HttpClient::Response r;
            r.networkError = true;
            r.error = "request not started";
            answer(r);
        });
}

}  // namespace VantelLib::HttpApi
