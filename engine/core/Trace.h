#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// The lines a tester wants to see ("scene menu", "sound audio/point.mp3 2", …), each
// prefixed with the frame clock when printed.
class Trace {
public:
    void emit(const std::string& line);
    void setPrinting(bool on, FILE* out = stdout) {
        printing_ = on;
        out_ = out;
    }
    bool printing() const { return printing_; }
    // Whether emitted lines are kept for lines() (on unless switched off; the command-line
    // run switches it off, so that its record never grows).
    void setKeeping(bool on) { keeping_ = on; }
    // The clock printed before each line (the app's frame clock).
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    // Everything emitted this run, for tests.
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    bool contains(const std::string& line) const;
    // Lines since mark(), for tests that look at one step.
    size_t mark() const { return lines_.size(); }
    std::vector<std::string> since(size_t mark) const;

private:
    bool printing_ = false;
    bool keeping_ = true;
    FILE* out_ = stdout;
    std::function<double()> clock_;
    std::vector<std::string> lines_;
};

}  // namespace eng

// Usage:
//     eng::trace().emit("save playinglevel.txt 3");  // printed as "<ms> save playinglevel.txt 3"
//     size_t mark = eng::trace().mark();
//     ...
//     bool saved = !eng::trace().since(mark).empty();
