#pragma once
// Text patterns for the library's splitters, substitution and date readers.
//
// The pattern symbols are ^ $ ( ) % . [ ] * + - ?:
//   .            any character
//   %a %c %d %g %l %p %s %u %w %x   letters, controls, digits, printable but space,
//                lower case, punctuation, white space, upper case, alphanumerics, hex digits;
//                the upper-case letter is the complement (%S: anything but white space)
//   %<other>     that character itself (%. is a dot, %% a percent sign)
//   [set] [^set] any (or none) of the characters, ranges (a-z) and %classes in the set
//   x* x+ x- x?  repetition of one single-character item: longest 0 or more, longest 1 or
//                more, shortest 0 or more, 0 or 1
//   ( ) ()       a capture; () captures the position (1-based) instead of text
//   %1 .. %9     the text of an earlier closed capture
//   %bxy         a balanced run from x to its matching y
//   %f[set]      a frontier: the previous character is not in the set and the next one is
//   ^ at the start anchors the match to where the search begins; $ at the end to the text's end.
//
// The matcher backtracks on an explicit stack (never the call stack) and gives up after a
// fixed number of steps, so a long text or a pathological pattern costs bounded time and
// never overflows the stack.
//
// Usage:
//   auto m = VantelLib::Pattern::find("key = value", "(%w+)%s*=%s*(%w+)");
//   if (m.found()) use(m.capture(0), m.capture(1));   // "key", "value"
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VantelLib::Pattern {

inline constexpr std::size_t kMaxCaptures = 16;
// Steps one search may take before it is abandoned as too complex.
inline constexpr std::size_t kStepBudget = 4'000'000;

enum class Status { Found, NotFound, BadPattern, TooComplex };

struct Capture {
    std::size_t start = 0, length = 0;
    bool position = false;  // a "()" capture
};

struct Match {
    Status status = Status::NotFound;
    std::string_view text;  // the searched text
    std::size_t start = 0, end = 0;
    std::vector<Capture> captures;

    bool found() const { return status == Status::Found; }
    std::string_view whole() const { return text.substr(start, end - start); }
    // A text capture's text, or a position capture's 1-based position as decimal text.
    std::string capture(std::size_t i) const;
};

// True when the text holds any pattern symbol; a separator without one is plain text.
bool hasSymbols(std::string_view pattern);

// The first match starting at or after `from` (only at `from` when the pattern starts with ^).
Match find(std::string_view text, std::string_view pattern, std::size_t from = 0);

// The text with matches replaced, at most maxCount of them, and how many were replaced.
// In the replacement %0 is the whole match, %1 .. %9 the captures (%1 is the whole match when
// the pattern has none) and %% a percent sign. Nothing when the pattern or the replacement is
// malformed or the search is too complex.
std::optional<std::pair<std::string, std::size_t>> substitute(std::string_view text, std::string_view pattern,
                                                              std::string_view replacement,
                                                              std::optional<std::size_t> maxCount = std::nullopt);

// The pieces between matches of the separator, in order, empty pieces kept; the search goes on
// after each match. An empty match separates nothing. A separator without pattern symbols is
// found as plain text.
std::vector<std::string> split(std::string_view text, std::string_view separator);
// The same with the separator always found as plain text.
std::vector<std::string> splitPlain(std::string_view text, std::string_view separator);

}  // namespace VantelLib::Pattern
