#pragma once
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace eng {

class HeadlessBackend;

// Plays a script of commands on the virtual clock (see the README for the commands).
// Numbers are plain decimals (an optional sign, digits, an optional fraction and exponent).
// Times (wait, press, drag) are 0 to kMaxTimeMs, coordinates within kMaxCoordinate either
// way; anything else is an error that names the number and what is wrong with it.
class ScriptRunner {
public:
    static constexpr float kMaxTimeMs = 600'000;  // ten minutes of play
    static constexpr float kMaxCoordinate = 100'000;
    // tap, press and drag touch with this id; a raw "touch" takes ids below it, so the two
    // never meet.
    static constexpr int kScriptTouch = 900;

    using Command = std::function<std::string(const std::vector<std::string>& args)>;  // "" = ok, else error

    ScriptRunner(HeadlessBackend& backend, std::ostream& out);
    // Extra commands (the SDK stand-ins add "ad" and "survey").
    void addCommand(const std::string& name, Command c) { extra_[name] = std::move(c); }
    // Returns 0, or 1 after printing which line could not be read. Flushes after each command.
    int run(std::istream& in, const std::string& sourceName);
    // One command line; "" when it went well, else the reason.
    std::string execute(const std::string& line);
    bool quit() const { return quit_; }

    // Runs at least one frame and enough frames for `ms` (the clock itself stands still
    // while the app is suspended).
    static void advance(double ms);
    static int framesFor(double ms);

private:
    HeadlessBackend& backend_;
    std::ostream& out_;
    std::map<std::string, Command> extra_;
    bool quit_ = false;
};

}  // namespace eng

// Usage:
//   eng::ScriptRunner runner(backend, std::cout);
//   if (auto err = runner.execute("tap 320 480"); !err.empty()) report(err);
