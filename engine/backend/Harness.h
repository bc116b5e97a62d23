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
class ScriptRunner {
public:
    using Command = std::function<std::string(const std::vector<std::string>& args)>;  // "" = ok, else error

    ScriptRunner(HeadlessBackend& backend, std::ostream& out);
    // Extra commands (the SDK stand-ins add "ad" and "survey").
    void addCommand(const std::string& name, Command c) { extra_[name] = std::move(c); }
    // Returns 0, or 1 after printing which line could not be read. Flushes after each command.
    int run(std::istream& in, const std::string& sourceName);
    // One command line; "" when it went well, else the reason.
    std::string execute(const std::string& line);
    bool quit() const { return quit_; }

    // Advances the clock by at least one frame and at least `ms`.
    static void advance(double ms);

private:
    HeadlessBackend& backend_;
    std::ostream& out_;
    std::map<std::string, Command> extra_;
    bool quit_ = false;
};

}  // namespace eng
