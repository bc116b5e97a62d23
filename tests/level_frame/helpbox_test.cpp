// The help box: the hint for a heart or the refusal, and the video and survey buttons.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <netdb.h>

#include <chrono>
#include <thread>

#include "FrameFixture.h"
#include "boxes/modulehelp.h"
#include "engine/net/Net.h"
#include "infohelp/LevelText.h"

namespace frame {
namespace {

using game::G;
namespace values = game::values;

// A loopback address of this test process's own, so parallel test processes never see each
// other's listeners: 127.<pid>.1.
std::string ownLoopback() {
    // Bits 8 to 15 of the process id become the second number and the lowest eight the third: 4711
    // is 18 * 256 + 103, which gives 127.18.103.1.
    unsigned pid = unsigned(::getpid());
    return "127." + std::to_string((pid >> 8) & 0xff) + "." + std::to_string(pid & 0xff) + ".1";
}

// Something answering on port 80 of the process's loopback address: the probe's host "reachable".
class LocalWebHost {
public:
    // False when the socket cannot be bound or listened on, as on systems that keep port 80 for
    // privileged processes; callers then skip the test.
    bool start() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // SO_REUSEADDR allows binding again while closed connections from an earlier listener
        // still linger on the port.
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        ::inet_pton(AF_INET, ownLoopback().c_str(), &a.sin_addr);
        a.sin_port = htons(80);
        // Nothing ever accepts: the kernel completes connections into the backlog of 8 on its own,
        // so a connect succeeds without a thread here.
        return ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 8) == 0;
    }
    void stop() {
        // Resetting fd_ to -1 makes a second call harmless, as when the destructor follows an
        // explicit stop.
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    ~LocalWebHost() { stop(); }

private:
    int fd_ = -1;
};

// The Greek and English hints hold one line break and the Romanian one none, so the line count
// checked below differs between languages.
const game::infohelp::LevelText kRecord = {
    "ε", "e", "ROMANIAN INFO", "Πατήστε το\nκόκκινο!", "Press the\nred one!", "ROMANIAN HELP"};

class HelpBoxTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Static, so the text is registered once per process, by the first test that gets here,
        // and stays for those that follow.
        static game::infohelp::TextRegistration reg(113, kRecord);
        // The probe asks this machine; nothing answers on its port 80 until a test starts one.
        game::overrideProbeHost(ownLoopback());
    }
    void openIn(int n) {
        enter(n);
        tap(topBar("graphics/help.png"));
        ASSERT_GE(game::boxes::openCount(), 1u);
    }
    // Finds the button through its label, so it is null when the box is closed; one test relies on
    // that.
    eng::ObjectPtr videoButton() { return buttonOf(text(videoLabel())); }
    eng::ObjectPtr surveyButton() { return buttonOf(text(surveyLabel())); }
    static const char* videoLabel() { return "Watch a video ad and\nget one heart!"; }
    static const char* surveyLabel() { return "Answer a few\nquestions and get two\nhearts! So simple!"; }
    void close() { tap(buttonOf(image("graphics/close.png"))); }
    // Not a mere question: it starts the listener, and from then on the probe succeeds until the
    // fixture is destroyed and web_ closes its socket.
    bool reachable() {
        if (!web_.start()) return false;
        return true;
    }
    LocalWebHost web_;
};

TEST_F(HelpBoxTest, EachOpeningSellsTheHintForAHeartUntilNoneIsLeft) {
    write(values::coinsstored, 3);
    enter(113);
    struct Step {
        bool hint;
        int stored;
    };
    // Three hearts buy three openings, leaving 2, 1 and 0. At 0 the box refuses, and a second
    // refusal shows that the count does not fall below zero.
    for (const Step& s : {Step{true, 2}, Step{true, 1}, Step{true, 0}, Step{false, 0}, Step{false, 0}}) {
        SCOPED_TRACE(s.stored);
        tap(topBar("graphics/help.png"));
        ASSERT_TRUE(text("Help:"));
        EXPECT_EQ(bool(text(kRecord.englishhelp)), s.hint);
        EXPECT_EQ(bool(text("Not enough hearts!")), !s.hint);
        EXPECT_EQ(read(values::coinsstored), s.stored);
        // The stored value, the count in memory and the number on screen must agree after each
        // opening.
        EXPECT_EQ(G().coinsstackedG, s.stored);
        EXPECT_EQ(coinsShown(), std::to_string(s.stored));
        EXPECT_EQ(G().screencoins->effectiveAlpha(), 1);
        EXPECT_FALSE(G().gameActive);
        close();  // at once: the heart is spent all the same
        EXPECT_FALSE(text("Help:"));
        EXPECT_TRUE(G().gameActive);
    }
}

TEST_F(HelpBoxTest, TheHintIsTheLevelInProgressesInItsLanguage) {
    struct Case {
        int language;
        const char *title, *hint;
    };
    for (const Case& c : {Case{1, "Βοήθεια:", kRecord.greekhelp}, Case{2, "Help:", kRecord.englishhelp},
                          Case{3, "Help R:", kRecord.romanianhelp}}) {
        SCOPED_TRACE(c.language);
        write(values::languagechosen, c.language);
        write(values::coinsstored, 1);
        write(values::playinglevel, 113);
        // The scene shown is level 12 while 113 is stored, so finding the hint of 113 shows that
        // the box goes by the stored number.
        ASSERT_TRUE(eng::app().scenes.gotoScene("levels.level12"));
        settle();
        tap(topBar("graphics/help.png"));
        EXPECT_TRUE(text(c.title));
        auto body = text(c.hint);
        ASSERT_TRUE(body);
        // One line more than there are breaks in the hint: "Press the\nred one!" must give exactly
        // 2, so extra wrapping would fail here.
        EXPECT_EQ(body->lines().size(), std::count(c.hint, c.hint + strlen(c.hint), '\n') + 1u);
        auto box = text(c.title)->parent();
        EXPECT_EQ(box, body->parent());
        EXPECT_EQ(box->parent(), overlay().get()) << "above the level, outside its view";
        eng::app().scenes.gotoScene("menu");
        settle();
    }
}

TEST_F(HelpBoxTest, AVideoReadyAndReachableRevealsTheHintAtOnceAndPaysOnItsEnd) {
    // Must come before the press, as the video is shown only if the probe can connect.
    if (!reachable()) GTEST_SKIP() << "cannot listen on port 80 here";
    write(values::coinsstored, 0);
    eng::sdk::ads().setAvailable(eng::sdk::AdKind::RewardedVideo, true);
    openIn(113);
    ASSERT_TRUE(text("Not enough hearts!"));
    // A video is already available, yet the button starts dim: it is lit by the poller's first
    // tick, not by the opening of the box.
    EXPECT_FLOAT_EQ(videoButton()->alpha, 0.5f);
    waitMs(1000);
    EXPECT_FLOAT_EQ(videoButton()->alpha, 1) << "lit by its poller";
    eng::audio().clearPlays();
    // Limits the count at the end to trace lines written from here on.
    const size_t mark = eng::trace().mark();
    eng::app().queueTouch(1, eng::TouchPhase::Began, centre(videoButton()).x, centre(videoButton()).y);
    frames(1);
    eng::app().queueTouch(1, eng::TouchPhase::Ended, centre(videoButton()).x, centre(videoButton()).y);
    frames(1);
    EXPECT_EQ(plays("audio/touch1.mp3"), 1);
    EXPECT_TRUE(eng::trace().contains("ad rewarded shown"));
    EXPECT_TRUE(text(kRecord.englishhelp));
    EXPECT_FALSE(text("Not enough hearts!"));
    EXPECT_FLOAT_EQ(videoButton()->alpha, 0.5f);
    // The hint appears in the frame of the release, but the heart is paid when the video ends, a
    // few frames later.
    frames(3);
    EXPECT_EQ(read(values::coinsstored), 1) << "the hint is free; the watched video pays one";
    EXPECT_EQ(coinsShown(), "1") << "redrawn while the box is still open";
    // Its poller runs again and lights it for the next video.
    waitMs(1000);
    EXPECT_FLOAT_EQ(videoButton()->alpha, 1);
    tap(videoButton());
    frames(3);
    EXPECT_EQ(read(values::coinsstored), 2);
    auto since = eng::trace().since(mark);
    EXPECT_EQ(std::count(since.begin(), since.end(), "ad rewarded shown"), 2);
}

TEST_F(HelpBoxTest, WithoutTheNetworkAVideoPressOnlyDimsAndThePollerStaysStopped) {
    write(values::coinsstored, 0);
    eng::sdk::ads().setAvailable(eng::sdk::AdKind::RewardedVideo, true);
    openIn(113);
    waitMs(1000);
    ASSERT_FLOAT_EQ(videoButton()->alpha, 1);
    eng::audio().clearPlays();
    // No listener has been started, so the probe fails. The press then makes no sound, shows no
    // video and leaves the refusal in place.
    tap(videoButton());
    EXPECT_FLOAT_EQ(videoButton()->alpha, 0.5f);
    EXPECT_EQ(plays("audio/touch1.mp3"), 0);
    EXPECT_FALSE(traced("ad rewarded shown"));
    EXPECT_TRUE(text("Not enough hearts!"));
    // Three times the wait that lit the button before, so a poller still running would have had
    // its chance.
    waitMs(3000);
    EXPECT_FLOAT_EQ(videoButton()->alpha, 0.5f) << "a video is ready, but nobody polls";
    if (!reachable()) GTEST_SKIP() << "cannot listen on port 80 here";
    tap(videoButton());  // the network is back: the dim button still shows the video
    EXPECT_TRUE(traced("ad rewarded shown"));
    EXPECT_TRUE(text(kRecord.englishhelp));
}

TEST_F(HelpBoxTest, ANameServerThatNeverAnswersCostsTheProbeItsTwoSecondsAndNoMore) {
    // Sleeps far longer than the probe's limit, so an early return can only come from the probe
    // giving up. The lambda captures nothing, so it can still be running after the test without
    // touching anything of the test's.
    eng::net::setResolver([](const std::string&, const std::string&, const addrinfo&, addrinfo**) {
        std::this_thread::sleep_for(std::chrono::seconds(10));
        return EAI_AGAIN;
    });
    write(values::coinsstored, 0);
    eng::sdk::ads().setAvailable(eng::sdk::AdKind::RewardedVideo, true);
    // A name rather than the numeric address from SetUp, so that the probe has to go through the
    // resolver.
    game::overrideProbeHost("silent.example");
    openIn(113);
    waitMs(1000);
    // Real time, not app time: the probe holds up the frame that handles the release, so the tap
    // itself lasts as long as the probe.
    const auto began = std::chrono::steady_clock::now();
    tap(videoButton());
    const auto took = std::chrono::steady_clock::now() - began;
    // The resolver is shared by the whole process, so it is put back before later tests need it.
    eng::net::setResolver(nullptr);
    // The range leaves room around two seconds for timer precision and a busy machine, yet stays
    // far below the resolver's ten.
    EXPECT_GE(took, std::chrono::milliseconds(1900));
    EXPECT_LT(took, std::chrono::milliseconds(3500));
    EXPECT_FLOAT_EQ(videoButton()->alpha, 0.5f);
    EXPECT_FALSE(traced("ad rewarded shown")) << "unreachable, as the probe says";
}

TEST_F(HelpBoxTest, NoVideoReadyAPressOnlyDims) {
    // With the host reachable, the missing video is the one reason left for the press to fail.
    if (!reachable()) GTEST_SKIP() << "cannot listen on port 80 here";
    write(values::coinsstored, 0);
    openIn(113);
    waitMs(3000);
    EXPECT_FLOAT_EQ(videoButton()->alpha, 0.5f);
    tap(videoButton());
    EXPECT_FALSE(traced("ad rewarded shown"));
    EXPECT_TRUE(text("Not enough hearts!"));
    // Its poller still runs: a video that becomes ready lights it.
    eng::sdk::ads().setAvailable(eng::sdk::AdKind::RewardedVideo, true);
    // Unlike a press without the network, this one left the poller running, so the button lights
    // within a second.
    waitMs(1000);
    EXPECT_FLOAT_EQ(videoButton()->alpha, 1);
}

TEST_F(HelpBoxTest, ASurveyRevealsTheHintAndPaysTwoWhenAnsweredOrRefused) {
    // A player whom the survey turns away as not eligible is paid the same two hearts as one who
    // answers.
    for (auto offer : {eng::sdk::SurveyOffer::Available, eng::sdk::SurveyOffer::NotEligible}) {
        SCOPED_TRACE(int(offer));
        write(values::coinsstored, 0);
        eng::sdk::survey().setOffer(offer);
        openIn(113);
        EXPECT_FLOAT_EQ(surveyButton()->alpha, 0.5f);
        waitMs(1500);
        EXPECT_FLOAT_EQ(surveyButton()->alpha, 1);
        eng::audio().clearPlays();
        tap(surveyButton());
        EXPECT_EQ(plays("audio/touch1.mp3"), 1);
        EXPECT_TRUE(traced("survey shown"));
        EXPECT_TRUE(text(kRecord.englishhelp));
        EXPECT_FLOAT_EQ(surveyButton()->alpha, 0.5f);
        frames(3);
        // The stored count goes from 0 to 2, so the revealed hint has cost nothing.
        EXPECT_EQ(read(values::coinsstored), 2);
        EXPECT_EQ(coinsShown(), "2");
        close();
        // Cleared so that the second offer cannot pass on the first one's "survey shown" line.
        eng::trace().clear();
        eng::app().scenes.gotoScene("menu");
        settle();
    }
}

TEST_F(HelpBoxTest, NoSurveyLoadedAPressOnlyDims) {
    write(values::coinsstored, 0);
    eng::sdk::survey().setOffer(eng::sdk::SurveyOffer::None);
    openIn(113);
    waitMs(3000);
    tap(surveyButton());
    EXPECT_FALSE(traced("survey shown"));
    EXPECT_TRUE(text("Not enough hearts!"));
    EXPECT_FLOAT_EQ(surveyButton()->alpha, 0.5f);
    // A survey on offer since the last tick: a press on the dim button shows it at once.
    eng::sdk::survey().setOffer(eng::sdk::SurveyOffer::Available);
    // Too short for the poller to light the button, so the press below finds it still dim and has
    // to check for a survey itself.
    frames(2);
    tap(surveyButton());
    EXPECT_TRUE(traced("survey shown"));
}

TEST_F(HelpBoxTest, ClosingStopsBothPollers) {
    write(values::coinsstored, 1);
    openIn(113);
    close();
    eng::sdk::ads().setAvailable(eng::sdk::AdKind::RewardedVideo, true);
    eng::sdk::survey().setOffer(eng::sdk::SurveyOffer::Available);
    // Taken after the close, as the baseline: a poller that started again would raise the number,
    // while timers that simply run out may lower it, hence the LE below.
    const size_t pending = eng::app().timers.pending();
    waitMs(3000);
    // The label must be gone with the box, even though a video and a survey both became ready
    // after it closed.
    EXPECT_FALSE(videoButton());
    EXPECT_LE(eng::app().timers.pending(), pending);
    EXPECT_EQ(game::boxes::openCount(), 0u);
}

}  // namespace
}  // namespace frame
