/*
 * Checks net::tcpConnect against real loopback sockets, with no outside network involved.
 * LocalSocket supplies the far end: a listener that answers, a port number that has just been
 * given up, or a listener whose queue is full. The tests that measure time take a steady clock
 * reading just before the call, so they can tell a refusal from a timeout. The fixture resets the
 * app before each test.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "engine/app/App.h"
#include "engine/net/Net.h"

using namespace eng;

namespace {

// A socket bound to a free port on 127.0.0.1; listening when asked.
struct LocalSocket {
    int fd = -1;
    int port = 0;
    explicit LocalSocket(bool listening, int backlog = 8) {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the kernel to pick a free port, which getsockname reads back below.
        a.sin_port = 0;
        // A failed bind leaves port at 0, which the ASSERT_GT checks in the first two tests catch.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return;
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        if (listening) ::listen(fd, backlog);
    }
    ~LocalSocket() { close(); }
    void close() {
        if (fd >= 0) ::close(fd);
        // Marks the descriptor as gone, so the destructor does nothing after an explicit close().
        fd = -1;
    }
};

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

class NetTest : public ::testing::Test {
protected:
    void SetUp() override { App::reset(); }
};

TEST_F(NetTest, ConnectsToAListeningPort) {
    LocalSocket server(true);
    ASSERT_GT(server.port, 0);
    EXPECT_TRUE(net::tcpConnect("127.0.0.1", server.port, 2000));
}

TEST_F(NetTest, ClosedPortFailsAtOnce) {
    LocalSocket probe(false);
    int port = probe.port;
    probe.close();  // nothing listens there now
    ASSERT_GT(port, 0);
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(net::tcpConnect("127.0.0.1", port, 2000));
    EXPECT_LT(msSince(t0), 1000);  // refused, not timed out
}

TEST_F(NetTest, UnansweredConnectGivesUpAtTheTimeout) {
    // A listener that never accepts, with its queue filled, leaves further connects hanging.
    LocalSocket server(true, 0);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, so these connects return at once even when the queue has no room. The
        // sockets stay open until the measurement is over, because closing one could free its
        // place.
        int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(server.port));
        ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
        fillers.push_back(c);
    }
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(net::tcpConnect("127.0.0.1", server.port, 300));
    double took = msSince(t0);
    // Slightly under the 300 ms asked for, to leave room for timer granularity.
    EXPECT_GE(took, 250);
    EXPECT_LT(took, 1500);
    for (int c : fillers) ::close(c);
}

TEST_F(NetTest, UnusableArgumentsFail) {
    EXPECT_FALSE(net::tcpConnect("", 80, 100));
    EXPECT_FALSE(net::tcpConnect("127.0.0.1", 0, 100));
    // Cut down to 16 bits, 70000 would become 4464 and -1 would become 65535, both usable ports,
    // so the range has to be checked before any narrowing.
    EXPECT_FALSE(net::tcpConnect("127.0.0.1", 70000, 100));
    EXPECT_FALSE(net::tcpConnect("127.0.0.1", -1, 100));
}

}  // namespace
