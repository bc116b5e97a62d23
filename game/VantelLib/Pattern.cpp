/*
 * Matches text against Lua-style patterns and builds find, substitute and split on top. A pattern
 * is first compiled into a flat list of items, which rejects most malformed input; a Matcher then
 * walks that list from one start position. Where an item could match in several ways, the Matcher
 * pushes a Choice and returns to it on failure, so backtracking uses a heap stack and not
 * recursion. Work is counted against a step budget for the Matcher's whole life, so repeated
 * attempts within one call share it.
 */
#include "VantelLib/Pattern.h"

#include <array>
#include <cctype>

namespace VantelLib::Pattern {
namespace {

// A separator holding none of these can be searched for literally, which is how split decides to
// skip compiling.
constexpr std::string_view kSymbols = "^$()%.[]*+-?";

// One step of the compiled pattern.
struct Item {
    enum Kind { Single, Open, Position, Close, BackRef, Balance, Frontier, End } kind = Single;
    std::size_t classAt = 0, classEnd = 0;  // Single, Frontier: the class's slice of the pattern
    char repeat = 0;                        // Single: 0, '*', '+', '-' or '?'
    int ref = 0;                            // BackRef: capture index
    char open = 0, close = 0;               // Balance
};

// Items store offsets into the pattern view, so the caller's pattern text must outlive this. The
// items may be used only when ok is true.
struct Compiled {
    bool ok = false;
    bool anchored = false;
    std::string_view pattern;
    std::vector<Item> items;
};

// An upper-case class letter inverts the test: 'D' against '7' finds a digit and returns false. A
// character that names no class stands for itself, so "%." matches a dot.
bool classMatches(unsigned char c, char cls) {
    bool m = false;
    switch (std::tolower(static_cast<unsigned char>(cls))) {
        case 'a': m = std::isalpha(c); break;
        case 'c': m = std::iscntrl(c); break;
        case 'd': m = std::isdigit(c); break;
        case 'g': m = std::isgraph(c); break;
        case 'l': m = std::islower(c); break;
        case 'p': m = std::ispunct(c); break;
        case 's': m = std::isspace(c); break;
        case 'u': m = std::isupper(c); break;
        case 'w': m = std::isalnum(c); break;
        case 'x': m = std::isxdigit(c); break;
        default: return static_cast<unsigned char>(cls) == c;
    }
    return std::isupper(static_cast<unsigned char>(cls)) ? !m : m;
}

// p .. end is "[...]" with its brackets.
bool setMatches(unsigned char c, std::string_view p, std::size_t at, std::size_t end) {
    bool negate = false;
    ++at;  // '['
    if (p[at] == '^') {
        negate = true;
        ++at;
    }
    // The bracket itself is never compared. A range needs its upper end before this index, so in
    // "[a-]" (last is 3) the test 1 + 2 < 3 fails and both 'a' and '-' are plain members.
    const std::size_t last = end - 1;  // the closing ']'
    while (at < last) {
        if (p[at] == '%' && at + 1 < last) {
            if (classMatches(c, p[at + 1])) return !negate;
            at += 2;
        } else if (at + 2 < last && p[at + 1] == '-') {
            if (static_cast<unsigned char>(p[at]) <= c && c <= static_cast<unsigned char>(p[at + 2])) return !negate;
            at += 3;
        } else {
            if (static_cast<unsigned char>(p[at]) == c) return !negate;
            ++at;
        }
    }
    return negate;
}

// The slice must have come from classEnd, which guarantees a character after '%' and a closing
// bracket after '['.
bool singleMatches(unsigned char c, std::string_view p, std::size_t at, std::size_t end) {
    switch (p[at]) {
        case '.': return true;
        case '%': return classMatches(c, p[at + 1]);
        case '[': return setMatches(c, p, at, end);
        default: return static_cast<unsigned char>(p[at]) == c;
    }
}

// The end of the single-character class at `at`, or npos when it is malformed.
std::size_t classEnd(std::string_view p, std::size_t at) {
    if (p[at] == '%') return at + 1 < p.size() ? at + 2 : std::string_view::npos;
    if (p[at] != '[') return at + 1;
    // An escaped character is skipped in one go, so an escaped bracket does not end the set: in
    // "[%]]" the index goes from 1 to 3 and the result is 4.
    std::size_t i = at + 1;
    if (i < p.size() && p[i] == '^') ++i;
    // A ']' right after the opening is one of the set.
    if (i < p.size() && p[i] == ']') ++i;
    while (i < p.size() && p[i] != ']') i += (p[i] == '%' && i + 1 < p.size()) ? 2 : 1;
    return i < p.size() ? i + 1 : std::string_view::npos;
}

// Each early return leaves ok false, which callers report as a bad pattern. The Matcher relies on
// what is checked here: balanced parentheses, a limited number of captures and complete classes.
Compiled compile(std::string_view p) {
    Compiled c;
    c.pattern = p;
    std::size_t i = 0;
    if (!p.empty() && p[0] == '^') {
        c.anchored = true;
        i = 1;
    }
    int open = 0, total = 0;
    while (i < p.size()) {
        Item item;
        const char ch = p[i];
        if (ch == '(') {
            // Position captures count towards the limit too, because both kinds take a slot in the
            // fixed capture array.
            if (++total > static_cast<int>(kMaxCaptures)) return c;
            if (i + 1 < p.size() && p[i + 1] == ')') {
                item.kind = Item::Position;
                i += 2;
            } else {
                item.kind = Item::Open;
                ++open;
                ++i;
            }
        } else if (ch == ')') {
            if (open == 0) return c;
            --open;
            item.kind = Item::Close;
            ++i;
        } else if (ch == '$' && i + 1 == p.size()) {
            // '$' is an end test only as the last character; elsewhere it falls through to the
            // single-character case and matches itself.
            item.kind = Item::End;
            ++i;
        } else if (ch == '%' && i + 1 < p.size() && p[i + 1] == 'b') {
            if (i + 3 >= p.size()) return c;
            item.kind = Item::Balance;
            item.open = p[i + 2];
            item.close = p[i + 3];
            i += 4;
        } else if (ch == '%' && i + 1 < p.size() && p[i + 1] == 'f') {
            if (i + 2 >= p.size() || p[i + 2] != '[') return c;
            std::size_t end = classEnd(p, i + 2);
            if (end == std::string_view::npos) return c;
            item.kind = Item::Frontier;
            item.classAt = i + 2;
            item.classEnd = end;
            i = end;
        } else if (ch == '%' && i + 1 < p.size() && p[i + 1] >= '0' && p[i + 1] <= '9') {
            item.kind = Item::BackRef;
            // Captures are stored from zero, so "%1" gives 0, while "%0" gives -1 and is refused.
            item.ref = p[i + 1] - '1';
            if (item.ref < 0) return c;
            i += 2;
        } else {
            std::size_t end = classEnd(p, i);
            if (end == std::string_view::npos) return c;
            item.kind = Item::Single;
            item.classAt = i;
            item.classEnd = end;
            i = end;
            // A repeat mark binds only to a single-character class. After a group, as in "(ab)*",
            // the star is read as an item of its own that matches a literal '*'.
            if (i < p.size() && (p[i] == '*' || p[i] == '+' || p[i] == '-' || p[i] == '?')) item.repeat = p[i++];
        }
        c.items.push_back(item);
    }
    if (open != 0) return c;
    c.ok = true;
    return c;
}

// Stands in for the length of a capture whose ')' has not been reached. Balanced parentheses
// ensure that none is left in a found match.
constexpr std::size_t kUnclosed = std::string_view::npos;

// Copied whole into every Choice, so going back also undoes captures opened or closed since.
struct Captures {
    std::array<Capture, kMaxCaptures> list{};
    std::size_t count = 0;
};

// A place to come back to when the rest of the pattern fails.
struct Choice {
    // Skip retries a '?' without its character, Longest gives back one repetition at a time, and
    // Shortest takes one more.
    enum Kind { Skip, Longest, Shortest } kind;
    std::size_t item;   // the repeated item
    std::size_t start;  // where its repetition began
    std::size_t count;  // repetitions now taken
    std::size_t least;  // fewest repetitions allowed (Longest)
    Captures captures;
};

// Holds a view of the text and a reference to the compiled pattern, so both must outlive it.
// steps_ is not reset between calls to at, which bounds a whole search and not just one start
// position.
class Matcher {
public:
    Matcher(std::string_view text, const Compiled& pattern) : s_(text), c_(pattern) {}

    // The match that starts exactly at `at`.
    Status at(std::size_t at, Match& out) {
        // A match that succeeded may have left choices behind; they belong to another start
        // position.
        stack_.clear();
        Captures caps;
        std::size_t i = 0, pos = at;
        const auto& items = c_.items;
        for (;;) {
            // Checked once per item tried, so a pattern that backtracks heavily ends with
            // TooComplex instead of running on.
            if (++steps_ > kStepBudget) return Status::TooComplex;
            bool ok = true;
            if (i == items.size()) {
                out.start = at;
                out.end = pos;
                out.captures.assign(caps.list.begin(), caps.list.begin() + static_cast<long>(caps.count));
                return Status::Found;
            }
            const Item& it = items[i];
            switch (it.kind) {
                case Item::Open:
                case Item::Position:
                    caps.list[caps.count++] = {pos, it.kind == Item::Position ? 0 : kUnclosed,
                                               it.kind == Item::Position};
                    ++i;
                    break;
                case Item::Close: {
                    // Finds the innermost capture still open. In "((a)b)" the first ')' closes
                    // capture 2; the second steps over it and closes capture 1.
                    std::size_t k = caps.count;
                    while (k > 0 && caps.list[k - 1].length != kUnclosed) --k;
                    caps.list[k - 1].length = pos - caps.list[k - 1].start;
                    ++i;
                    break;
                }
                case Item::End:
                    ok = pos == s_.size();
                    ++i;
                    break;
                case Item::BackRef: {
                    const auto ref = static_cast<std::size_t>(it.ref);
                    // compile does not check that the group exists or is closed, so "(a%1)" is
                    // reported as bad only when matching reaches the reference.
                    if (ref >= caps.count || caps.list[ref].length == kUnclosed) return Status::BadPattern;
                    const Capture& cap = caps.list[ref];
                    // A position capture holds no text, so referring back to it matches the empty
                    // string.
                    std::string_view want = cap.position ? std::string_view() : s_.substr(cap.start, cap.length);
                    ok = s_.substr(pos, want.size()) == want;
                    // Advancing after a mismatch does no harm: ok is false, and backtrack either
                    // restores pos or ends the attempt.
                    pos += want.size();
                    ++i;
                    break;
                }
                case Item::Balance:
                    ok = balance(it, pos);
                    ++i;
                    break;
                case Item::Frontier: {
                    // Both ends of the text read as a NUL character. With "%f[%w]" on "the cat",
                    // the boundary is found at 0, where NUL precedes 't', and at 4, where a space
                    // precedes 'c'.
                    unsigned char prev = pos == 0 ? 0 : static_cast<unsigned char>(s_[pos - 1]);
                    unsigned char next = pos < s_.size() ? static_cast<unsigned char>(s_[pos]) : 0;
                    ok = !setMatches(prev, c_.pattern, it.classAt, it.classEnd) &&
                         setMatches(next, c_.pattern, it.classAt, it.classEnd);
                    ++i;
                    break;
                }
                case Item::Single: ok = single(i, pos, caps); break;
            }
            if (ok) continue;
            if (!backtrack(i, pos, caps)) return Status::NotFound;
        }
    }

private:
    bool matchesAt(const Item& it, std::size_t pos) const {
        return pos < s_.size() &&
               singleMatches(static_cast<unsigned char>(s_[pos]), c_.pattern, it.classAt, it.classEnd);
    }

    bool single(std::size_t& i, std::size_t& pos, const Captures& caps) {
        const Item& it = c_.items[i];
        switch (it.repeat) {
            case 0:
                if (!matchesAt(it, pos)) return false;
                ++pos;
                ++i;
                return true;
            case '?':
                if (matchesAt(it, pos)) {
                    // The choice is saved with the position before the character, so going back
                    // resumes as if the item had matched nothing.
                    stack_.push_back({Choice::Skip, i, pos, 0, 0, caps});
                    ++pos;
                }
                ++i;
                return true;
            case '-':
                // Starts with no repetitions; more are taken only when the rest of the pattern
                // fails.
                stack_.push_back({Choice::Shortest, i, pos, 0, 0, caps});
                ++i;
                return true;
            default: {  // '*' and '+'
                std::size_t n = 0;
                while (matchesAt(it, pos + n)) ++n;
                // The scan is charged to the budget as well, since long runs rescanned from many
                // positions are where the time goes.
                steps_ += n;
                const std::size_t least = it.repeat == '+' ? 1 : 0;
                if (n < least) return false;
                // One entry covers every shorter run. For "a*ab" on "aaab", n is 3 and the next
                // 'a' fails at 3; backtrack lowers the count to 2, and the match then ends at 4.
                if (n > least) stack_.push_back({Choice::Longest, i, pos, n, least, caps});
                pos += n;
                ++i;
                return true;
            }
        }
    }

    // Resumes the most recent choice that still has an alternative, setting item, position and
    // captures together. False means this start position has no match.
    bool backtrack(std::size_t& i, std::size_t& pos, Captures& caps) {
        while (!stack_.empty()) {
            Choice& c = stack_.back();
            // Copied before any pop_back, because c refers to the entry that the pop destroys.
            caps = c.captures;
            switch (c.kind) {
                case Choice::Skip:
                    i = c.item + 1;
                    pos = c.start;
                    stack_.pop_back();
                    return true;
                case Choice::Longest:
                    --c.count;
                    i = c.item + 1;
                    pos = c.start + c.count;
                    // The fewest allowed repetitions are now being tried, so nothing remains to
                    // come back to.
                    if (c.count == c.least) stack_.pop_back();
                    return true;
                case Choice::Shortest:
                    // When the next character does not fit, this entry is spent and the loop falls
                    // back to an older one.
                    if (matchesAt(c_.items[c.item], c.start + c.count)) {
                        ++c.count;
                        i = c.item + 1;
                        pos = c.start + c.count;
                        return true;
                    }
                    stack_.pop_back();
                    break;
            }
        }
        return false;
    }

    // On "(a(b)c)d" with '(' and ')', depth goes 1, 2, 1, 0 and pos moves to 7, just past the
    // outer close. If the close is never found, pos stays unchanged.
    bool balance(const Item& it, std::size_t& pos) {
        if (pos >= s_.size() || s_[pos] != it.open) return false;
        int depth = 1;
        for (std::size_t k = pos + 1; k < s_.size(); ++k) {
            ++steps_;
            // The close is tested first, so when both delimiters are the same character the next
            // occurrence ends the match.
            if (s_[k] == it.close) {
                if (--depth == 0) {
                    pos = k + 1;
                    return true;
                }
            } else if (s_[k] == it.open) {
                ++depth;
            }
        }
        return false;
    }

    std::string_view s_;
    const Compiled& c_;
    std::vector<Choice> stack_;
    std::size_t steps_ = 0;
};

Match search(std::string_view text, const Compiled& c, std::size_t from, Matcher& m) {
    Match out;
    out.text = text;
    if (!c.ok) {
        out.status = Status::BadPattern;
        return out;
    }
    // The end of the text is tried too, since a pattern such as "$" can match there. An anchored
    // pattern gets one attempt, at from.
    for (std::size_t at = from; at <= text.size(); ++at) {
        out.status = m.at(at, out);
        // BadPattern and TooComplex stop the search as well; only a plain failure moves on to the
        // next position.
        if (out.status != Status::NotFound || c.anchored) return out;
    }
    out.status = Status::NotFound;
    return out;
}

}  // namespace

std::string Match::capture(std::size_t i) const {
    // Index 0 gives the whole match when the pattern has no captures; any other index out of range
    // gives an empty string.
    if (i >= captures.size()) return i == 0 ? std::string(whole()) : std::string();
    const Capture& c = captures[i];
    // Positions are handed out counting from 1, so a capture at the start of the text reads "1".
    if (c.position) return std::to_string(c.start + 1);
    return std::string(text.substr(c.start, c.length));
}

bool hasSymbols(std::string_view pattern) { return pattern.find_first_of(kSymbols) != std::string_view::npos; }

Match find(std::string_view text, std::string_view pattern, std::size_t from) {
    Compiled c = compile(pattern);
    Matcher m(text, c);
    return search(text, c, from, m);
}

// Returns the new text and the number of replacements, or nothing for a bad pattern, an exhausted
// budget or a bad '%' sequence in the replacement. The replacement is examined only once a match
// is found.
std::optional<std::pair<std::string, std::size_t>> substitute(std::string_view text, std::string_view pattern,
                                                              std::string_view replacement,
                                                              std::optional<std::size_t> maxCount) {
    Compiled c = compile(pattern);
    if (!c.ok) return std::nullopt;
    Matcher m(text, c);
    std::string out;
    std::size_t count = 0, pos = 0, lastEnd = std::string_view::npos;
    Match match;
    match.text = text;
    while (!maxCount || count < *maxCount) {
        Status st = m.at(pos, match);
        if (st == Status::BadPattern || st == Status::TooComplex) return std::nullopt;
        // An empty match right where the last one ended is not counted, which also keeps the loop
        // moving. Replacing "a*" with "-" in "baac" gives "-b-c-" and a count of 3: after "aa"
        // ends at 3, the empty match at 3 is passed over and 'c' is copied.
        if (st == Status::Found && match.end != lastEnd) {
            ++count;
            for (std::size_t k = 0; k < replacement.size(); ++k) {
                if (replacement[k] != '%') {
                    out += replacement[k];
                    continue;
                }
                if (++k == replacement.size()) return std::nullopt;
                const char r = replacement[k];
                if (r == '%')
                    out += '%';
                else if (r == '0')
                    out += match.whole();
                else if (r >= '1' && r <= '9') {
                    const auto idx = static_cast<std::size_t>(r - '1');
                    // "%1" is accepted without captures and means the whole match; other numbers
                    // need a capture of that index.
                    if (idx >= match.captures.size() && !(idx == 0 && match.captures.empty())) return std::nullopt;
                    out += match.capture(idx);
                } else {
                    return std::nullopt;
                }
            }
            pos = lastEnd = match.end;
        } else if (pos < text.size()) {
            out += text[pos++];
        } else {
            break;
        }
        if (c.anchored) break;
    }
    // Copies what was not examined, as after reaching maxCount or after the single attempt of an
    // anchored pattern.
    out.append(text.substr(pos));
    return std::make_pair(std::move(out), count);
}

// Neighbouring separators give empty pieces, so "a,,b" yields "a", "" and "b". The tail is always
// added, so the result has at least one piece.
std::vector<std::string> splitPlain(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    if (!separator.empty()) {
        for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos;
             start = at + separator.size())
            pieces.emplace_back(text.substr(start, at - start));
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    if (!hasSymbols(separator)) return splitPlain(text, separator);
    std::size_t start = 0;
    Compiled c = compile(separator);
    Matcher m(text, c);
    // start marks where the current piece begins and from where the search resumes. They part only
    // when an empty match is skipped, so the characters passed over stay in the piece.
    std::size_t from = 0;
    while (from <= text.size()) {
        Match match = search(text, c, from, m);
        // Whatever ends the search, the text from start onwards becomes the last piece.
        if (!match.found()) break;
        if (match.end == match.start) {  // an empty match separates nothing
            from = match.start + 1;
            continue;
        }
        // With ",%s*" on "a, b,c" the first match spans 1 to 3, giving "a" and moving start to 3;
        // the next spans 4 to 5 and gives "b", leaving "c" as the tail.
        pieces.emplace_back(text.substr(start, match.start - start));
        start = from = match.end;
        if (c.anchored) break;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

}  // namespace VantelLib::Pattern
