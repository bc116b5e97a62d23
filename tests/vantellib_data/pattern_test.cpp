/*
 * Exercises a Lua-style pattern matcher through find and substitute, then runs pattern-based
 * helpers such as split and gsub on very long text. A find reports a status beside its match, so a
 * plain miss, a malformed pattern and a search given up as too costly stay distinct. The last test
 * applies the same idea of bounded work to printing deeply nested records.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "VantelLib/DebugUtils.h"
#include "VantelLib/Pattern.h"
#include "VantelLib/RecoUtils.h"
#include "VantelLib/StringUtils.h"
#include "VantelLib/utils.h"

namespace P = VantelLib::Pattern;

namespace {

TEST(Pattern, FindsByEverySymbol) {
    // The leftmost match wins even when a later one is longer, so %d+ on a1b22 gives 1. A ] placed
    // first in a set is an ordinary member, %1 repeats the text of the first capture, and x* on
    // empty text succeeds with an empty match.
    const struct {
        const char* text;
        const char* pattern;
        const char* whole;  // nullptr: no match
    } cases[] = {
        {"say hello", "h.l", "hel"},
        {"a1b22", "%d+", "1"},
        {"abc  def", "%s*d", "  d"},
        {"aaab", "a-b", "aaab"},       // shortest still reaches the b
        {"<a><b>", "<.->", "<a>"},     // shortest stops at the first >
        {"<a><b>", "<.*>", "<a><b>"},  // longest runs to the last
        {"colour", "colou?r", "colour"},
        {"color", "colou?r", "color"},
        {"x = f(a(b)c) + 1", "%b()", "(a(b)c)"},
        {"THE (quick) fox", "%f[%a]%a+", "THE"},
        {"abc", "^b", nullptr},
        {"abc", "^a", "a"},
        {"abc", "c$", "c"},
        {"abc", "b$", nullptr},
        {"a$b", "$b", "$b"},  // $ not at the end is itself
        {"2024-03-21", "[^%d]", "-"},
        {"Hello", "[%u][a-z]+", "Hello"},
        {"]x", "[]]", "]"},
        {"abab", "(ab)%1", "abab"},
        {"abcd", "[b-c]+", "bc"},
        {"a.b", "%.", "."},
        {"", "x*", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " ~ " + c.pattern);
        auto m = P::find(c.text, c.pattern);
        if (!c.whole) {
            // Checking for NotFound and not merely for a failed find keeps a wrongly refused
            // pattern from passing as a miss.
            EXPECT_EQ(m.status, P::Status::NotFound);
            continue;
        }
        ASSERT_TRUE(m.found());
        EXPECT_EQ(m.whole(), c.whole);
    }
}

TEST(Pattern, CapturesTextsAndPositions) {
    // An empty pair of parentheses captures a position, counted from 1 and returned as text. The
    // subject has 11 characters, so the position after its end is 12. Capture numbers in the calls
    // start at 0.
    auto m = P::find("key = value", "()(%w+)%s*=%s*(%w+)()");
    ASSERT_TRUE(m.found());
    EXPECT_EQ(m.capture(0), "1");
    EXPECT_EQ(m.capture(1), "key");
    EXPECT_EQ(m.capture(2), "value");
    EXPECT_EQ(m.capture(3), "12");
}

TEST(Pattern, MalformedPatternsAreRefused) {
    // These are unclosed or unopened brackets, escapes missing their operands, and references to
    // captures that do not exist. The subject contains an a, so patterns that start with one can
    // match up to the broken part.
    for (const char* bad : {"[abc", "(a", "a)", "%", "%b(", "%f", "%fa", "%1", "(a%2)"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(P::find("abc(a)", bad).status, P::Status::BadPattern);
        EXPECT_FALSE(P::substitute("abc(a)", bad, "x"));
    }
}

// 100,000-character inputs: no recursion, so nothing here may overflow the stack, and a
// pattern that would backtrack for ever is cut off by its step budget.
TEST(Pattern, LongInputsStayBounded) {
    const std::size_t n = 100'000;
    std::string words;
    // Three words take 11 characters, so 100,000 characters hold about 27,000 words. Every word is
    // followed by spaces, which is why the last piece is empty.
    for (std::size_t i = 0; words.size() < n; ++i) words += (i % 3 == 0) ? "ab   " : "cd ";
    auto pieces = VantelLib::StringUtils::split(words, "%s+");
    EXPECT_GT(pieces.size(), 20'000u);
    EXPECT_EQ(pieces.front(), "ab");
    EXPECT_EQ(pieces.back(), "");

    const std::string as(n, 'a');
    auto whole = P::find(as, "^a*$");
    ASSERT_TRUE(whole.found());
    // The end is exclusive: a match over the whole text ends at its length.
    EXPECT_EQ(whole.end, n);
    // With no b present, each start scans to the end, roughly n * n / 2 or five billion steps.
    // Running out of budget and finishing without a match are both acceptable.
    EXPECT_TRUE(P::find(as, "(a-)b").status == P::Status::TooComplex ||
                P::find(as, "(a-)b").status == P::Status::NotFound);

    const auto began = std::chrono::steady_clock::now();
    // Five adjacent repeats multiply the ways to divide the text, so here only giving up is
    // accepted.
    EXPECT_EQ(P::find(as, "a*a*a*a*a*b").status, P::Status::TooComplex);
    EXPECT_FALSE(P::substitute(as, "a*a*a*b", "x"));
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(20));

    auto replaced = VantelLib::utils::gsub(as, "a", "bb");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->second, n);
    EXPECT_EQ(replaced->first.size(), 2 * n);

    // The date has to be found after 100,000 hyphens, the same character that separates its own
    // fields.
    auto date = VantelLib::RecoUtils::format_datetime(std::string(n, '-') + " 2024-03-21 08:05:09");
    EXPECT_EQ(date, "21st Mar 2024");
}

TEST(DebugUtilsDepth, DeepRecordsStopAtTheLimit) {
    nlohmann::json deep = nlohmann::json::array();
    // Each pass wraps the previous value in one more array; moving it avoids copying the whole
    // nest every time.
    for (int i = 0; i < 100'000; ++i) deep = nlohmann::json::array({std::move(deep)});
    const std::string text = VantelLib::DebugUtils::TableToString(deep);
    // The marker {...} stands where the writer stopped descending, which keeps the text short
    // whatever the depth.
    EXPECT_NE(text.find("{...}"), std::string::npos);
    EXPECT_LT(text.size(), 4000u);
    EXPECT_LT(VantelLib::DebugUtils::sz_T2S(deep).size(), 4000u);
    VantelLib::RecoUtils::pprint(deep, "deep");
}

}  // namespace
