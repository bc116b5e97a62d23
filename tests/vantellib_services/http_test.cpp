/*
 * Runs the library's HTTP and download calls against a real socket on the loopback interface and
 * checks both ends: the request line the server received and the outcome the callback got. A
 * LocalServer takes one connection on its own thread, the test points the library at its address,
 * and until() steps the app's frames while the answer is on its way. The callbacks write into
 * locals of the test, so each test waits for its answer before it reads them. The request text
 * passes from the server thread to the test under a mutex.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "Fixture.h"
#include "VantelLib/DebugUtils.h"
#include "VantelLib/HttpApi.h"
#include "VantelLib/LocalServices.h"
#include "VantelLib/utilsDisplay.h"

using nlohmann::json;
namespace Http = VantelLib::HttpApi;

namespace {

// One-connection HTTP server on 127.0.0.1. With an empty answer it accepts and never replies.
class LocalServer {
public:
    // The socket is already listening when the constructor returns, so a client may connect before
    // serve() has reached accept; the connection waits in the backlog.
    explicit LocalServer(std::string answer) : answer_(std::move(answer)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 1);
        // The zeroed address asked for port 0, which lets the system pick a free port, so the real
        // number has to be read back.
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // stop_ is set first so that a silent serve() leaves its sleep loop, and the shutdown wakes an
    // accept that no client reached. The join comes last because the thread uses the members until
    // it returns.
    ~LocalServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Gives a copy taken under the lock; it is empty until serve() has finished reading the
    // headers.
    std::string request() {
        std::lock_guard<std::mutex> l(m_);
        return request_;
    }

private:
    void serve() {
        int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        std::string req;
        char buf[1024];
        // The headers end at a blank line that may arrive split over several reads, so the search
        // runs over all the text collected so far, not just the newest piece.
        while (req.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            req.append(buf, static_cast<size_t>(n));
        }
        {
            // Stored before the answer goes out, so a test whose callback has received that answer
            // finds the request complete.
            std::lock_guard<std::mutex> l(m_);
            request_ = req;
        }
        if (!answer_.empty()) {
            std::string r = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(answer_.size()) +
                            "\r\nConnection: close\r\n\r\n" + answer_;
            ::send(c, r.data(), r.size(), 0);
        } else {
            while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::close(c);
    }
    std::string answer_;
    int fd_ = -1;
    int port_ = 0;
    // Atomic because the destructor writes it on the test's thread while serve() polls it.
    std::atomic<bool> stop_{false};
    std::mutex m_;
    std::string request_;
    std::thread thread_;
};

class Network : public vantelservices::LibTest {
protected:
    // Frames until the condition holds; real time passes for the worker thread.
    bool until(const std::function<bool()>& done, int maxMs = 5000) {
        // Only the sleeps are counted, not the time spent in step(), so the real wait can be
        // longer than maxMs. The default of 5000 allows 1000 frames.
        for (int waited = 0; waited < maxMs; waited += 5) {
            app().step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    struct Answer {
        bool called = false, failed = false;
        json result;
    };
    // The callback keeps a reference, so the Answer must outlive the request.
    Http::Callback into(Answer& a) {
        return [&a](bool failed, const json& r) {
            a.called = true;
            a.failed = failed;
            a.result = r;
        };
    }
};

TEST_F(Network, LoginSendsTheEncodedQueryAndDecodesTheAnswer) {
    std::string logged;
    // Collects the debug output for the checks at the end. The sink refers to a local string and
    // is therefore detached again before the test ends.
    VantelLib::DebugUtils::setOutput([&](std::string_view t) { logged += std::string(t) + "\n"; });
    LocalServer server(R"({"ok": true, "token": "t1"})");
    Http::setServer(server.address());
    Answer a;
    Http::login({{"user", "ann b"}, {"password", "p&w=1"}}, into(a));
    ASSERT_TRUE(until([&] { return a.called; }));
    EXPECT_FALSE(a.failed);
    EXPECT_EQ(a.result["token"], json("t1"));
    // The parameters come out ordered by name, password before user, although user was given
    // first. Inside the values the space becomes %20, & becomes %26 and = becomes %3D, so the
    // password cannot split the query.
    EXPECT_EQ(server.request().substr(0, server.request().find("\r\n")),
              "GET /slot/api/member/login?password=p%26w%3D1&user=ann%20b HTTP/1.1");
    VantelLib::DebugUtils::setOutput({});
    // The password must not show up in the log, neither encoded nor plain.
    EXPECT_EQ(logged.find("p%26w"), std::string::npos);
    EXPECT_EQ(logged.find("p&w"), std::string::npos);
}

TEST_F(Network, AnswerThatIsNotJsonIsABadFormat) {
    // null and false parse as JSON, yet they are rejected just like HTML. Every body gets a new
    // server because one server answers a single connection.
    for (const char* body : {"<html>hi</html>", "null", "false"}) {
        LocalServer server(body);
        Http::setServer(server.address());
        Answer a;
        Http::login({{"user", "x"}}, into(a));
        ASSERT_TRUE(until([&] { return a.called; })) << body;
        EXPECT_TRUE(a.failed);
        EXPECT_EQ(a.result, json("response format is bad!")) << body;
    }
}

TEST_F(Network, ASilentServerTimesOutAsANetworkError) {
    LocalServer server("");  // accepts and never answers
    Http::setServer(server.address());
    Http::setTimeoutMs(300);
    Answer a;
    auto start = std::chrono::steady_clock::now();
    Http::login({{"user", "x"}}, into(a));
    ASSERT_TRUE(until([&] { return a.called; }, 3000));
    // Well above the 300 ms limit set earlier, but low enough that a request ignoring it and
    // waiting two seconds or more fails here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(a.failed);
    EXPECT_EQ(a.result, json("Network Error!"));

    // No server configured: the same report, on the frame loop.
    Http::setServer("");
    Answer b;
    Http::login({}, into(b));
    // The callback must not run inside login() itself, even when the failure is known at once.
    EXPECT_FALSE(b.called);
    frames(2);
    EXPECT_TRUE(b.called);
    EXPECT_EQ(b.result, json("Network Error!"));
}

TEST_F(Network, DownloadWritesTheFileAndSwitchesTheIndicatorOff) {
    LocalServer server("file body");
    std::vector<VantelLib::utils::DownloadEvent> events;
    VantelLib::utils::download(
        server.address() + "/a file.txt", "GET",
        [&](const VantelLib::utils::DownloadEvent& ev) { events.push_back(ev); }, nullptr, "got.txt");
    // The indicator is on as soon as download() returns and must be off by the time the listener's
    // event has been seen.
    EXPECT_TRUE(VantelLib::LocalServices::activityIndicator().on);
    ASSERT_TRUE(until([&] { return !events.empty(); }));
    EXPECT_FALSE(VantelLib::LocalServices::activityIndicator().on);
    EXPECT_FALSE(events[0].isError);
    EXPECT_EQ(events[0].phase, "ended");
    EXPECT_EQ(read("got.txt"), "file body");
    EXPECT_EQ(server.request().substr(0, server.request().find("\r\n")), "GET /a%20file.txt HTTP/1.1");
}

TEST_F(Network, ADownloadThatCannotStartIsReportedAndTheIndicatorGoesOff) {
    // Each row fails for one reason: a name that climbs out of the folder, a name with a
    // subfolder, a method other than GET, an empty address.
    struct Row {
        std::string url, method, file;
    } rows[] = {{"http://127.0.0.1:1/x", "GET", "../escape.txt"},
                {"http://127.0.0.1:1/x", "GET", "sub/file.txt"},
                {"http://127.0.0.1:1/x", "POST", "ok.txt"},
                {"", "GET", "ok.txt"}};
    for (const auto& r : rows) {
        std::vector<VantelLib::utils::DownloadEvent> events;
        VantelLib::utils::download(
            r.url, r.method, [&](const auto& ev) { events.push_back(ev); }, nullptr, r.file);
        // Checked before any frame has run: the indicator is off right away, while the event may
        // take up to two frames.
        EXPECT_FALSE(VantelLib::LocalServices::activityIndicator().on) << r.file << r.method;
        frames(2);
        ASSERT_EQ(events.size(), 1u) << r.file << r.method;
        EXPECT_TRUE(events[0].isError);
    }
    // This is where the first row's name would land if it were simply joined to the folder.
    EXPECT_FALSE(std::filesystem::exists(dir_.parent_path() / "escape.txt"));
    // Without a listener there is nobody to tell, and the indicator still goes off.
    VantelLib::utils::download("http://127.0.0.1:1/x", "GET", {}, nullptr, "ok.txt");
    EXPECT_FALSE(VantelLib::LocalServices::activityIndicator().on);
}

TEST_F(Network, RequestAddressKeepsTheUrlsOwnPunctuation) {
    // Only the space and the quotes are encoded. The characters that structure the address, such
    // as : / ? & = and #, stay as they are.
    EXPECT_EQ(VantelLib::utils::requestAddress("http://h:8/a b/c?x=1&y=\"2\"#f"), "http://h:8/a%20b/c?x=1&y=%222%22#f");
    // A single newline is sent as the pair CR LF.
    EXPECT_EQ(VantelLib::utils::requestAddress("a\nb"), "a%0D%0Ab");
}

}  // namespace
