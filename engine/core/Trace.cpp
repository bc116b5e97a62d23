/*
 * Stores and prints emitted lines, each under its own switch, and searches the stored ones.
 */
#include "engine/core/Trace.h"

#include <algorithm>

namespace eng {

void Trace::emit(const std::string& line) {
    if (keeping_) lines_.push_back(line);
    if (printing_) {
        // Adding 0.5 before the cast rounds: 16.7 prints as 17.
        std::fprintf(out_, "%ld %s\n", long((clock_ ? clock_() : 0.0) + 0.5), line.c_str());
        std::fflush(out_);
    }
}

bool Trace::contains(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

std::vector<std::string> Trace::since(size_t mark) const {
    // After clear() an older mark can exceed the size.
    if (mark >= lines_.size()) return {};
    return {lines_.begin() + long(mark), lines_.end()};
}

}  // namespace eng
