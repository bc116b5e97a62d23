/*
 * Runs the game as a child process, writes commands to its stdin and reads dumps and trace events
 * from its stdout. Each dump is also the point where pending trace lines are collected, so checks
 * on the trace go through one first. On top of that, playLevels() looks up registered wins and
 * plays levels in sequence, using trace indexes to tell apart what happened before and after a
 * step. playRangeFromSave() wraps this in temporary data folders, with one process for each
 * unbroken run of registered levels.
 */
#include "support/PlayedGame.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace played {

namespace {

// Turns \n and \t into newline and tab; a backslash before another character yields that
// character, and one at the very end is kept.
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

// Drops the first field, so events compare equal whatever time they carry: "120 scene menu"
// becomes "scene menu". A line without a space stays whole.
std::string withoutClock(const std::string& l) {
    auto sp = l.find(' ');
    return sp == std::string::npos ? l : l.substr(sp + 1);
}

// A function-local static is built on first use, so static WinsRegistration objects in other
// source files can fill it whatever order they are initialised in.
std::map<int, Win>& wins() {
    static std::map<int, Win> w;
    return w;
}

}  // namespace

Obj parseObj(const std::string& line) {
    Obj o;
    std::string head = line, text;
    // The text may hold spaces and '=', so it is cut off before the rest is split at whitespace.
    // The 7 skips the marker, from its leading space to the opening quote.
    if (auto t = line.find(" text=\""); t != std::string::npos) {
        head = line.substr(0, t);
        text = line.substr(t + 7);
        if (!text.empty() && text.back() == '"') text.pop_back();
        o.text = unescape(text);
    }
    std::istringstream in(head);
    in >> o.depth >> o.kind;
    // Unknown keys are ignored and absent ones keep Obj's defaults; a number that cannot be parsed
    // makes std::stof throw.
    for (std::string kv; in >> kv;) {
        auto eq = kv.find('=');
        if (eq == std::string::npos) continue;
        const std::string k = kv.substr(0, eq), v = kv.substr(eq + 1);
        if (k == "x")
            o.x = std::stof(v);
        else if (k == "y")
            o.y = std::stof(v);
        else if (k == "w")
            o.w = std::stof(v);
        else if (k == "h")
            o.h = std::stof(v);
        else if (k == "alpha")
            o.alpha = std::stof(v);
        else if (k == "touch")
            o.touch = v == "1";
        else if (k == "id")
            o.id = v;
        else if (k == "image")
            o.image = v;
        else if (k == "fill")
            o.fill = v;
    }
    return o;
}

Pred image(const std::string& path) {
    return [path](const Obj& o) { return o.image == path; };
}
Pred id(const std::string& name) {
    return [name](const Obj& o) { return o.id == name; };
}
Pred text(const std::string& t) {
    return [t](const Obj& o) { return o.text == t; };
}
Pred shown(Pred p) {
    return [p](const Obj& o) { return p(o) && o.alpha > 0; };
}
Pred live(Pred p) {
    return [p](const Obj& o) { return p(o) && o.alpha > 0 && o.touch; };
}

std::vector<Obj> all(const Dump& d, const Pred& p) {
    std::vector<Obj> out;
    for (const auto& o : d)
        if (p(o)) out.push_back(o);
    return out;
}

// If a pipe or the fork fails, pid_ is not positive and started() is false, so callers must check
// that before sending.
Game::Game(const fs::path& dataDir, const fs::path& stderrFile, std::vector<std::string> extraArgs) {
    // A game that dies mid-run fails the write, not the whole test binary.
    ::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    std::vector<std::string> args = {TAVRELLO_BINARY, "--headless", "--data-dir", dataDir.string(), "--script", "-",
                                     "--trace",       "--seed",     "1"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, 2);
        ::close(in[1]);
        ::close(out[0]);
        // execv needs a null-terminated array of writable pointers. They point into the strings of
        // args, which must stay unchanged until the call.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(TAVRELLO_BINARY, argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    // With this process's copies of the child's pipe ends closed, the game's exit can reach
    // readLine() as end of file instead of silence.
    toGame_ = in[1];
    fromGame_ = out[0];
}

Game::~Game() {
    if (toGame_ >= 0) ::close(toGame_);
    if (fromGame_ >= 0) ::close(fromGame_);
    // A pid already collected by quit() may belong to another process by now, so it must not be
    // signalled again. Otherwise waitpid after the kill leaves no zombie.
    if (pid_ > 0 && !reaped_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

void Game::send(const std::string& cmd) {
    // Recorded before the write, so a transcript also shows the command at which the game died.
    sent_.push_back(cmd);
    const std::string line = cmd + "\n";
    size_t done = 0;
    // write may take only part of the line, so the loop continues from the bytes already accepted.
    while (done < line.size()) {
        ssize_t n = ::write(toGame_, line.data() + done, line.size() - done);
        if (n <= 0) throw std::runtime_error("the game stopped reading at: " + cmd);
        done += size_t(n);
    }
}

void Game::tap(const Obj& o) { send("tap " + num(o.x) + " " + num(o.y)); }
void Game::wait(int ms) { send("wait " + std::to_string(ms)); }

void Game::drag(const Obj& from, float toX, float toY, int ms) {
    send("drag " + num(from.x) + " " + num(from.y) + " " + num(toX) + " " + num(toY) +
         (ms > 0 ? " " + std::to_string(ms) : ""));
}

// Lines ahead of "dump begin" are trace events from earlier commands and go to trace_, which is
// why trace() and traced() call this just for its side effect.
Dump Game::dump() {
    send("dump");
    Dump d;
    bool inDump = false;
    for (;;) {
        const std::string l = readLine();
        if (l == "dump begin")
            inDump = true;
        else if (l == "dump end")
            return d;
        else if (inDump)
            d.push_back(parseObj(l));
        else
            trace_.push_back(withoutClock(l));
    }
}

Obj Game::one(const Pred& p, const std::string& what) {
    auto found = all(dump(), p);
    if (found.size() != 1) throw std::runtime_error("expected one " + what + ", found " + std::to_string(found.size()));
    return found[0];
}

std::optional<Obj> Game::waitFor(const Pred& p, int ms) {
    // Checks before the first wait, then after each 100 ms step, so a limit of 1000 takes up to
    // eleven dumps.
    for (int t = 0;; t += 100) {
        auto found = all(dump(), p);
        if (!found.empty()) return found[0];
        if (t >= ms) return std::nullopt;
        wait(100);
    }
}

const std::vector<std::string>& Game::trace() {
    dump();
    return trace_;
}

// Matches whole events only. trace_ only grows, so an index taken from its size earlier stays
// valid as `from`.
bool Game::traced(const std::string& e, size_t from) {
    dump();
    return std::find(trace_.begin() + long(from), trace_.end(), e) != trace_.end();
}

int Game::quit() {
    send("quit");
    ::close(toGame_);
    toGame_ = -1;
    // The exception from readLine() at end of output is the normal way out of this loop; by then
    // the last events are in trace_.
    try {
        for (;;) trace_.push_back(withoutClock(readLine()));
    } catch (const std::runtime_error&) {}
    int status = 0;
    ::waitpid(pid_, &status, 0);
    reaped_ = true;
    // Death by a signal is reported the way shells do it: signal 11 gives 139, so it cannot pass
    // for a clean 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void Game::writeTranscript(const fs::path& file) const {
    std::ofstream out(file);
    out << "# tavrello --headless --data-dir <data dir> --trace --seed 1 --script " << file.filename().string() << "\n";
    for (const auto& c : sent_) out << c << "\n";
}

std::string Game::num(float v) {
    std::ostringstream s;
    s << std::lround(v);
    return s.str();
}

std::string Game::readLine() {
    for (;;) {
        // One read can bring several lines or a part of one; whatever follows the newline stays in
        // buf_ for the next call.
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

std::string describe(const Dump& d) {
    std::string out;
    for (const auto& o : d)
        if (o.alpha > 0 && (o.touch || !o.image.empty() || !o.text.empty()))
            out += o.kind + " " + Game::num(o.x) + "," + Game::num(o.y) + (o.touch ? " touch " : " ") + o.id + " " +
                   o.image + " " + o.text.substr(0, 40) + "\n";
    return out;
}

// v must not be empty, since the iterator is dereferenced unchecked. Among equal y values the
// first object wins.
Obj lowest(std::vector<Obj> v) {
    return *std::max_element(v.begin(), v.end(), [](const Obj& a, const Obj& b) { return a.y < b.y; });
}

void tapAll(Game& g, const std::vector<std::string>& pictures) {
    // Each picture is looked up in a fresh dump, so changes made by the previous tap are seen.
    // one() throws if a picture is missing or doubled.
    for (const auto& p : pictures) g.tap(g.one(live(image(p)), p));
}

void stepTo(Game& g, int count) {
    // Both positions are read once, so the buttons must stay in place while plus is tapped.
    const Obj plus = g.one(id("plus"), "plus"), check = g.one(id("test"), "CHECK");
    for (int i = 0; i < count; ++i) g.tap(plus);
    g.tap(check);
}

WinsRegistration::WinsRegistration(std::vector<Win> ws) {
    // A later registration for the same level replaces the earlier one.
    for (auto& w : ws) wins().insert_or_assign(w.level, std::move(w));
}

const Win* winFor(int level) {
    auto it = wins().find(level);
    return it == wins().end() ? nullptr : &it->second;
}

Pred levelTitle(int n) {
    const std::string num = std::to_string(n);
    // The whole text must match, so level 1 does not pick up "Level: 12".
    return [num](const Obj& o) { return o.text == "Level: " + num || o.text == "Πίστα: " + num; };
}

std::string sceneOf(int n) { return "scene levels.level" + std::to_string(n); }

size_t playLevels(Game& g, int first, int last) {
    size_t beforeLastNext = 0;
    for (int n = first; n <= last; ++n) {
        const Win* win = winFor(n);
        if (!win) {
            ADD_FAILURE() << "no registered win for level " << n;
            return beforeLastNext;
        }
        SCOPED_TRACE("level " + std::to_string(n) + ": " + win->how);
        if (!g.traced(sceneOf(n)) || !g.waitFor(levelTitle(n), 1000)) {
            ADD_FAILURE() << "level " << n << " is not on screen:\n" << describe(g.dump());
            return beforeLastNext;
        }
        // The checks below search from here on, so events from entering the level or from earlier
        // levels cannot satisfy them.
        const size_t mark = g.trace().size();
        win->play(g);
        auto next = g.waitFor(live(id("gonextlevel")), 6000);
        if (!next) {
            ADD_FAILURE() << "no win box; on screen:\n" << describe(g.dump());
            return beforeLastNext;
        }
        EXPECT_TRUE(g.traced("save playinglevel.txt " + std::to_string(n + 1), mark));
        EXPECT_TRUE(g.traced("save completedlevel.txt " + std::to_string(n), mark));
        // The win must be saved before NEXT LEVEL is tapped, yet the next scene must not have
        // begun: winning 26 saves 27 as playing and 26 as completed, with no scene for 27.
        EXPECT_FALSE(g.traced(sceneOf(n + 1), mark));
        // The winning road makes no wrong move on the way.
        for (size_t i = mark; i < g.traceSoFar().size() && !win->losesOnTheWay; ++i)
            EXPECT_NE(g.traceSoFar()[i].rfind("sound audio/loose.mp3", 0), 0u) << g.traceSoFar()[i];
        // Taken before the tap, so everything NEXT LEVEL causes lies at or after this index.
        beforeLastNext = g.traceSoFar().size();
        g.tap(*next);
        g.wait(600);
    }
    // Collects the events that followed the last tap, so traceSoFar() is up to date for the
    // caller.
    g.trace();
    return beforeLastNext;
}

void startFromSave(const fs::path& dataDir, int level, int language) {
    fs::create_directories(dataDir);
    const std::pair<const char*, int> values[] = {
        {"languagechosen.txt", language}, {"gdprchecks.txt", 1},
        {"playinglevel.txt", level},      {"completedlevel.txt", level - 1},
        {"coinsstored.txt", 3},           {"musiconoff.txt", 1},
        {"soundsonoff.txt", 0},           {"availad.txt", 0},
    };
    // Each temporary stream closes at the end of its statement, so the files are complete before a
    // game is started on them.
    for (const auto& [file, v] : values) std::ofstream(dataDir / file) << v;
}

namespace {

void playSegment(const std::string& name, int first, int last, int language,
                 const std::function<void(Game&, size_t)>& afterLast) {
    // The process id keeps test processes running side by side out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("tav-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    startFromSave(dir / "data", first, language);
    // The log and transcript go outside the temporary folder and so outlive its removal. Opening
    // them does not create the tests folder, which must already exist.
    const fs::path here = fs::path(TAVRELLO_BINARY).parent_path().parent_path() / "tests";
    const fs::path log = here / (name + ".stderr.txt");
    {
        Game g(dir / "data", log);
        ASSERT_TRUE(g.started());
        try {
            g.send("ad interstitial off");
            g.send("ad rewarded off");
            g.send("survey none");
            g.wait(1000);
            const size_t beforeLastNext = playLevels(g, first, last);
            // playLevels() reports failures without throwing, so the test's failure state decides
            // whether the follow-up still makes sense.
            if (afterLast && !::testing::Test::HasFailure()) afterLast(g, beforeLastNext);
        } catch (const std::exception& e) {
            // Turning a throw from one() or readLine() into a failure lets the transcript still be
            // written.
            ADD_FAILURE() << e.what();
        }
        g.writeTranscript(here / (name + ".transcript.txt"));
        EXPECT_EQ(g.quit(), 0) << "see " << log;
    }
    fs::remove_all(dir);
}

}  // namespace

void playRangeFromSave(const std::string& name, int first, int last, int language,
                       const std::function<void(Game&, size_t)>& afterLast) {
    // A level whose win is not registered yet (another range's) is passed by a save on the
    // level after it: each unbroken run of registered wins is played from its own save.
    for (int n = first; n <= last;) {
        if (!winFor(n)) {
            ++n;
            continue;
        }
        int end = n;
        while (end < last && winFor(end + 1)) ++end;
        // The plain name is kept when one run covers the whole range. For 26 to 50 with 30
        // unregistered, the parts are name_from_26 (26 to 29) and name_from_31 (31 to 50).
        const std::string part = end == last && n == first ? name : name + "_from_" + std::to_string(n);
        SCOPED_TRACE("played from a save on level " + std::to_string(n));
        // afterLast goes only to the run that reaches `last`; if that level has no win, it is not
        // called.
        playSegment(part, n, end, language, end == last ? afterLast : nullptr);
        if (::testing::Test::HasFailure()) return;
        n = end + 1;
    }
}

void expectEndOfGame(Game& g, size_t beforeLastNext) {
    g.wait(1500);
    EXPECT_TRUE(g.traced("save playinglevel.txt 0", beforeLastNext));
    EXPECT_TRUE(g.traced("scene menu", beforeLastNext));
    // The traced() calls above have just refreshed the trace, so this loop covers the wait too and
    // catches a level scene opened at any point since the index.
    for (size_t i = beforeLastNext; i < g.traceSoFar().size(); ++i)
        EXPECT_NE(g.traceSoFar()[i].rfind("scene levels", 0), 0u) << g.traceSoFar()[i];
    EXPECT_TRUE(g.waitFor(live(id("gotolevels")), 500)) << describe(g.dump());
}

}  // namespace played
