// One played run of the real binary: a fresh install, the language and consent screens, then
// levels 1 to 25 each won and left through the win box, ending in level 26. Every target is
// found in the harness's dump by picture, text or id.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "levels/LevelScene.h"

namespace {

namespace fs = std::filesystem;

struct Obj {
    int depth = 0;
    std::string kind, id, image, text;
    float x = 0, y = 0, w = 0, h = 0, alpha = 0;
    bool touch = false;
};

std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        char c = s[++i];
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return out;
}

Obj parseObj(const std::string& line) {
    Obj o;
    std::string head = line, text;
    if (auto t = line.find(" text=\""); t != std::string::npos) {
        head = line.substr(0, t);
        text = line.substr(t + 7);
        if (!text.empty() && text.back() == '"') text.pop_back();
        o.text = unescape(text);
    }
    std::istringstream in(head);
    in >> o.depth >> o.kind;
    for (std::string kv; in >> kv;) {
        auto eq = kv.find('=');
        if (eq == std::string::npos) continue;
        const std::string k = kv.substr(0, eq), v = kv.substr(eq + 1);
        if (k == "x") o.x = std::stof(v);
        else if (k == "y") o.y = std::stof(v);
        else if (k == "w") o.w = std::stof(v);
        else if (k == "h") o.h = std::stof(v);
        else if (k == "alpha") o.alpha = std::stof(v);
        else if (k == "touch") o.touch = v == "1";
        else if (k == "id") o.id = v;
        else if (k == "image") o.image = v;
    }
    return o;
}

using Dump = std::vector<Obj>;
using Pred = std::function<bool(const Obj&)>;

Pred image(const std::string& path) { return [path](const Obj& o) { return o.image == path; }; }
Pred id(const std::string& name) { return [name](const Obj& o) { return o.id == name; }; }
Pred text(const std::string& t) { return [t](const Obj& o) { return o.text == t; }; }
// What a player can see and touch.
Pred shown(Pred p) { return [p](const Obj& o) { return p(o) && o.alpha > 0; }; }
Pred live(Pred p) { return [p](const Obj& o) { return p(o) && o.alpha > 0 && o.touch; }; }

std::vector<Obj> all(const Dump& d, const Pred& p) {
    std::vector<Obj> out;
    for (const auto& o : d)
        if (p(o)) out.push_back(o);
    return out;
}

// The game run over pipes, one command at a time; every command sent is kept for the transcript.
class Game {
public:
    Game(const fs::path& dataDir, const fs::path& stderrFile) {
        // A game that dies mid-run fails the write, not the whole test binary.
        ::signal(SIGPIPE, SIG_IGN);
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err >= 0) ::dup2(err, 2);
            ::close(in[1]);
            ::close(out[0]);
            ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            ::execl(TAVRELLO_BINARY, TAVRELLO_BINARY, "--headless", "--data-dir", dataDir.c_str(), "--script", "-",
                    "--trace", "--seed", "1", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        toGame_ = in[1];
        fromGame_ = out[0];
    }

    ~Game() {
        if (toGame_ >= 0) ::close(toGame_);
        if (fromGame_ >= 0) ::close(fromGame_);
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool started() const { return pid_ > 0 && toGame_ >= 0; }

    void send(const std::string& cmd) {
        sent_.push_back(cmd);
        const std::string line = cmd + "\n";
        size_t done = 0;
        while (done < line.size()) {
            ssize_t n = ::write(toGame_, line.data() + done, line.size() - done);
            if (n <= 0) throw std::runtime_error("the game stopped reading at: " + cmd);
            done += size_t(n);
        }
    }

    void tap(const Obj& o) { send("tap " + num(o.x) + " " + num(o.y)); }
    void wait(int ms) { send("wait " + std::to_string(ms)); }

    // The display tree now; the trace lines printed before it are collected on the way.
    Dump dump() {
        send("dump");
        Dump d;
        bool inDump = false;
        for (;;) {
            const std::string l = readLine();
            if (l == "dump begin") inDump = true;
            else if (l == "dump end") return d;
            else if (inDump) d.push_back(parseObj(l));
            else trace_.push_back(withoutClock(l));
        }
    }

    // The only object the predicate picks; the test fails (by exception) on none or several.
    Obj one(const Pred& p, const std::string& what) {
        auto found = all(dump(), p);
        if (found.size() != 1)
            throw std::runtime_error("expected one " + what + ", found " + std::to_string(found.size()));
        return found[0];
    }

    // Advances the clock until the predicate shows up in the dump, at most `ms`.
    std::optional<Obj> waitFor(const Pred& p, int ms) {
        for (int t = 0;; t += 100) {
            auto found = all(dump(), p);
            if (!found.empty()) return found[0];
            if (t >= ms) return std::nullopt;
            wait(100);
        }
    }

    // The trace events ("scene menu", "save x.txt 3", ...) seen so far.
    const std::vector<std::string>& trace() {
        dump();
        return trace_;
    }
    const std::vector<std::string>& traceSoFar() const { return trace_; }
    // Whether an event was traced since `from`, up to what the game has done so far.
    bool traced(const std::string& e, size_t from = 0) {
        dump();
        return std::find(trace_.begin() + long(from), trace_.end(), e) != trace_.end();
    }

    int quit() {
        send("quit");
        ::close(toGame_);
        toGame_ = -1;
        try {
            for (;;) trace_.push_back(withoutClock(readLine()));
        } catch (const std::runtime_error&) {
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    void writeTranscript(const fs::path& file) const {
        std::ofstream out(file);
        out << "# tavrello --headless --data-dir <empty dir> --trace --seed 1 --script " << file.filename().string()
            << "\n";
        for (const auto& c : sent_) out << c << "\n";
    }

    static std::string num(float v) {
        std::ostringstream s;
        s << std::lround(v);
        return s.str();
    }

private:
    static std::string withoutClock(const std::string& l) {
        auto sp = l.find(' ');
        return sp == std::string::npos ? l : l.substr(sp + 1);
    }

    std::string readLine() {
        for (;;) {
            if (auto nl = buf_.find('\n'); nl != std::string::npos) {
                std::string l = buf_.substr(0, nl);
                buf_.erase(0, nl + 1);
                return l;
            }
            pollfd p{fromGame_, POLLIN, 0};
            // A stuck game fails the run instead of hanging it.
            if (::poll(&p, 1, 30000) <= 0) throw std::runtime_error("no answer from the game");
            char chunk[4096];
            ssize_t n = ::read(fromGame_, chunk, sizeof chunk);
            if (n <= 0) throw std::runtime_error("the game closed its output");
            buf_.append(chunk, size_t(n));
        }
    }

    pid_t pid_ = -1;
    bool reaped_ = false;
    int toGame_ = -1, fromGame_ = -1;
    std::string buf_;
    std::vector<std::string> sent_, trace_;
};

// The visible objects, for a failure message.
std::string describe(const Dump& d) {
    std::string out;
    for (const auto& o : d)
        if (o.alpha > 0 && (o.touch || !o.image.empty() || !o.text.empty()))
            out += o.kind + " " + Game::num(o.x) + "," + Game::num(o.y) + (o.touch ? " touch " : " ") + o.id + " " +
                   o.image + " " + o.text.substr(0, 40) + "\n";
    return out;
}

Obj lowest(std::vector<Obj> v) {
    return *std::max_element(v.begin(), v.end(), [](const Obj& a, const Obj& b) { return a.y < b.y; });
}

void tapAll(Game& g, const std::vector<std::string>& pictures) {
    for (const auto& p : pictures) g.tap(g.one(live(image(p)), p));
}

void stepTo(Game& g, int count) {
    const Obj plus = g.one(id("plus"), "plus"), check = g.one(id("test"), "CHECK");
    for (int i = 0; i < count; ++i) g.tap(plus);
    g.tap(check);
}

// How each level is won, in the player's words and moves.
struct Win {
    int level;
    const char* how;
    std::function<void(Game&)> play;
};

const Win kWins[] = {
    {1, "the red button", [](Game& g) { tapAll(g, {"graphics/redbutton01.png"}); }},
    {2, "the biggest cat",
     [](Game& g) {
         auto cats = all(g.dump(), live(image("graphics/cat1.png")));
         g.tap(*std::max_element(cats.begin(), cats.end(),
                                 [](const Obj& a, const Obj& b) { return a.w * a.h < b.w * b.h; }));
     }},
    {3, "the balloons from left to right",
     [](Game& g) {
         auto balloons = all(g.dump(), [](const Obj& o) { return o.touch && o.image.find("balloon") != std::string::npos; });
         std::sort(balloons.begin(), balloons.end(), [](const Obj& a, const Obj& b) { return a.x < b.x; });
         for (const auto& b : balloons) g.tap(b);
     }},
    {4, "square, triangle, circle, trapezoid",
     [](Game& g) {
         tapAll(g, {"graphics/square01.png", "graphics/triangle01.png", "graphics/circle01.png",
                    "graphics/trapezio01.png"});
     }},
    {5, "the dinosaur, the biggest animal", [](Game& g) { tapAll(g, {"graphics/dino1.png"}); }},
    {6, "the word \"anywhere\" (its hidden touch area)",
     [](Game& g) { g.tap(g.one([](const Obj& o) { return o.kind == "rect" && o.touch; }, "hidden area")); }},
    {7, "11 planets, then CHECK", [](Game& g) { stepTo(g, 11); }},
    {8, "drag the blue button off the red one, then the red one",
     [](Game& g) {
         const Obj blue = g.one(live(image("graphics/bluebutton01.png")), "blue button");
         g.send("drag " + Game::num(blue.x) + " " + Game::num(blue.y) + " " + Game::num(blue.x) + " " +
                Game::num(blue.y + 300));
         tapAll(g, {"graphics/redbutton01.png"});
     }},
    {9, "the balloons in the order of their numbers",
     [](Game& g) {
         const Dump d = g.dump();
         std::vector<std::pair<int, Obj>> numbered;
         for (const auto& b : all(d, [](const Obj& o) { return o.touch && o.image.find("balloon") != std::string::npos; }))
             for (const auto& t : all(d, [&](const Obj& o) { return o.kind == "text" && std::abs(o.x - b.x) < 5 && std::abs(o.y - b.y) < 5; }))
                 numbered.push_back({std::stoi(t.text), b});
         ASSERT_EQ(numbered.size(), 5u);
         std::sort(numbered.begin(), numbered.end(), [](auto& a, auto& b) { return a.first < b.first; });
         for (const auto& [n, b] : numbered) g.tap(b);
     }},
    {10, "carry the flame onto the candle",
     [](Game& g) {
         const Obj flame = g.one(live(image("graphics/flame.png")), "flame");
         const Obj cake = g.one(image("graphics/cake.png"), "cake");
         // The candle stands on top of the cake.
         g.send("drag " + Game::num(flame.x) + " " + Game::num(flame.y) + " " + Game::num(cake.x) + " " +
                Game::num(cake.y - 120) + " 500");
     }},
    {11, "turn the device over, then the arrow that shows",
     [](Game& g) {
         g.send("orient portraitUpsideDown");
         g.send("orient portrait");
         tapAll(g, {"graphics/arrow03.png"});
     }},
    {12, "shake the apple down", [](Game& g) { g.send("shake"); }},
    {13, "24 numbers, the frame's own included, then CHECK", [](Game& g) { stepTo(g, 24); }},
    {14, "the falling comet, before it lands", [](Game& g) { tapAll(g, {"graphics/comet.png"}); }},
    {15, "blue, yellow, green, blue, green, green",
     [](Game& g) {
         tapAll(g, {"graphics/bluebutton01.png", "graphics/yellowbutton01.png", "graphics/greenbutton01.png",
                    "graphics/bluebutton01.png", "graphics/greenbutton01.png", "graphics/greenbutton01.png"});
     }},
    {16, "give up: the home button", [](Game& g) {
         // The button's picture takes no touch of its own; the button around it does.
         g.tap(g.one(shown(image("graphics/home.png")), "home button"));
     }},
    {17, "remember the sum: 8, then CHECK", [](Game& g) { stepTo(g, 8); }},
    {18, "the ice 20 times, then twice more where it slid",
     [](Game& g) {
         const Obj ice = g.one(live(image("graphics/icecube.png")), "ice");
         for (int i = 0; i < 20; ++i) g.tap(ice);
         const Obj moved = g.one(live(image("graphics/icecube.png")), "ice");
         EXPECT_GT(moved.y, ice.y);
         g.tap(moved);
         g.tap(moved);
     }},
    {19, "dial 777 MAMA: 7 7 7 6 2 6 2",
     [](Game& g) {
         std::vector<std::string> keys;
         for (char c : std::string("7776262")) keys.push_back(std::string("graphics/dialpad0") + c + ".png");
         tapAll(g, keys);
     }},
    {20, "the arrow drawn mirrored (the lower of the two plain arrows)",
     [](Game& g) { g.tap(lowest(all(g.dump(), live(image("graphics/arrow01.png"))))); }},
    {21, "turn the device over, then drag the crate down",
     [](Game& g) {
         g.send("orient portraitUpsideDown");
         g.send("orient portrait");
         const Obj crate = g.one(live(image("graphics/crate.png")), "crate");
         g.send("drag " + Game::num(crate.x) + " " + Game::num(crate.y) + " " + Game::num(crate.x) + " 900 500");
     }},
    {22, "the kitten, as the backwards task line says", [](Game& g) { tapAll(g, {"graphics/cat1.png"}); }},
    {23, "hold the balloon's hole for five seconds",
     [](Game& g) {
         const Obj balloon = g.one(image("graphics/redballoon.png"), "balloon");
         g.send("press " + Game::num(balloon.x) + " " + Game::num(balloon.y) + " 5200");
     }},
    {24, "the scoops in the order they were put on",
     [](Game& g) {
         tapAll(g, {"graphics/icecream03.png", "graphics/icecream05.png", "graphics/icecream02.png",
                    "graphics/icecream04.png"});
     }},
    {25, "shake the candle out, then the cake",
     [](Game& g) {
         g.send("shake");
         tapAll(g, {"graphics/cake.png"});
     }},
};

std::string sceneOf(int n) { return "scene levels.level" + std::to_string(n); }

// A fresh install in English, the consent answered, then each level won through its win box.
void playAll(Game& g) {
    // Nothing on screen may reach the network or leave a panel over play.
    g.send("ad interstitial off");
    g.send("ad rewarded off");
    g.send("survey none");
    g.wait(100);
    g.tap(g.one(id("english"), "ENGLISH"));
    g.wait(100);
    ASSERT_TRUE(g.traced("save languagechosen.txt 2"));
    g.tap(g.one(id("yes"), "YES, I AGREE"));
    g.wait(100);
    ASSERT_TRUE(g.traced("scene gdpryesA"));
    ASSERT_TRUE(g.traced("save gdprchecks.txt 1"));
    g.tap(g.one(id("close"), "CLOSE"));
    g.wait(1000);
    // The menu forwards a fresh player into level 1.
    std::vector<std::string> road;
    for (const auto& e : g.trace())
        if (e.rfind("scene ", 0) == 0) road.push_back(e);
    ASSERT_EQ(road, (std::vector<std::string>{"scene languagez", "scene gdprcheckA", "scene gdpryesA",
                                              "scene mainOriginal", "scene menu", sceneOf(1)}));

    size_t beforeLastNext = 0;
    for (const Win& win : kWins) {
        SCOPED_TRACE("level " + std::to_string(win.level) + ": " + win.how);
        ASSERT_TRUE(g.traced(sceneOf(win.level)));
        ASSERT_TRUE(g.waitFor(text("Level: " + std::to_string(win.level)), 1000));
        const size_t mark = g.trace().size();
        win.play(g);
        auto next = g.waitFor(live(id("gonextlevel")), 3000);
        ASSERT_TRUE(next) << "no win box; on screen:\n" << describe(g.dump());
        EXPECT_TRUE(g.traced("save playinglevel.txt " + std::to_string(win.level + 1), mark));
        EXPECT_TRUE(g.traced("save completedlevel.txt " + std::to_string(win.level), mark));
        EXPECT_FALSE(g.traced(sceneOf(win.level + 1), mark));
        // The winning road makes no wrong move on the way.
        for (size_t i = mark; i < g.traceSoFar().size(); ++i)
            EXPECT_NE(g.traceSoFar()[i].rfind("sound audio/loose.mp3", 0), 0u) << g.traceSoFar()[i];
        beforeLastNext = g.traceSoFar().size();
        g.tap(*next);
        g.wait(600);
    }
    g.trace();
    // Each level entered once: none skipped by a double win, none replayed.
    for (int n = 1; n <= 25; ++n)
        EXPECT_EQ(std::count(g.traceSoFar().begin(), g.traceSoFar().end(), sceneOf(n)), 1) << n;
    if (game::levelExists(26)) {
        EXPECT_TRUE(g.traced(sceneOf(26)));
        EXPECT_TRUE(g.waitFor(text("Level: 26"), 1000));
    } else {
        // Until level 26 is built, NEXT LEVEL still heads for it and the game falls back to
        // the menu, forgetting the level in progress.
        g.wait(600);
        EXPECT_TRUE(g.traced("save playinglevel.txt 0", beforeLastNext));
        EXPECT_TRUE(g.traced("scene menu", beforeLastNext));
    }
}

TEST(Playthrough, FreshInstallThroughConsentAndLevelsOneToTwentyFive) {
    const fs::path dir = fs::temp_directory_path() / ("tav-playthrough-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path here = fs::path(TAVRELLO_BINARY).parent_path().parent_path() / "tests";
    Game g(dir / "data", here / "playthrough.stderr.txt");
    ASSERT_TRUE(g.started());

    try {
        playAll(g);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    g.writeTranscript(here / "playthrough.transcript.txt");

    EXPECT_EQ(g.quit(), 0) << "see " << (here / "playthrough.stderr.txt");
    EXPECT_EQ(g.traceSoFar().back(), "exit");
    for (const auto& e : g.traceSoFar()) {
        EXPECT_NE(e.rfind("url ", 0), 0u) << e;
        EXPECT_NE(e.rfind("alert ", 0), 0u) << e;
    }
    fs::remove_all(dir);
}

}  // namespace
