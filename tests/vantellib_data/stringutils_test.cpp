/*
 * Checks a splitter, an arithmetic evaluator and a variant that reads quoted characters, each
 * through tables of inputs and wanted results. Rows are independent of each other. The evaluators
 * hand back a result holding a value or an error text, so bad input is checked as a returned value
 * and no test here waits for an exception.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "VantelLib/StringUtils.h"

namespace S = VantelLib::StringUtils;

namespace {

// n matches of the separator leave n + 1 pieces, empty ones included: "a,b,,c" has three commas
// and gives four pieces, and the three characters of "a.b" all match a bare dot, so four empty
// pieces remain.
TEST(StringUtils, SplitTakesPlainSeparatorsAsTextAndOthersAsPatterns) {
    using P = std::vector<std::string>;
    const struct {
        const char* text;
        const char* sep;
        P want;
    } cases[] = {
        {"a,b,,c", ",", {"a", "b", "", "c"}},   // plain
        {"a--b", "ab", {"a--b"}},               // plain, absent
        {"a b  c", "%s+", {"a", "b", "c"}},     // a run of white space is one separator
        {"a.b..c", "%.", {"a", "b", "", "c"}},  // an escaped dot
        {"a.b", ".", {"", "", "", ""}},         // a bare dot is any character
        {"1+2+", "+", {"1", "2", ""}},          // a leading + is itself
        {"k1=v1;k2=v2", "[=;]", {"k1", "v1", "k2", "v2"}},
        {"x12y345z", "%d+", {"x", "y", "z"}},
        {"ab", "x*", {"ab"}},  // empty matches separate nothing
        {"^a^b", "%^", {"", "a", "b"}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(S::split(c.text, c.sep), c.want) << c.text << " at " << c.sep;
}

// Operators of equal rank group from the left: 8/2/2 is 4/2 = 2, not 8, and 10-3-2 is 5, not 9. A
// minus touching a digit belongs to the number, so "1 - -2" is 3.
TEST(StringUtils, EvalExpValues) {
    const std::pair<const char*, double> cases[] = {
        {"1+2*3", 7},     {"(1+2)*3", 9}, {"2*-3", -6},        {"1 - -2", 3}, {"1-2", -1},
        {"1 -2", -1},     {"7/2", 3.5},   {"8/2/2", 2},        {"10-3-2", 5}, {" \n\t 4 \t", 4},
        {"((((5))))", 5}, {"-0", 0},      {"2*(3+4)-5/5", 13},
    };
    for (auto [text, want] : cases) {
        auto r = S::evalExp(text);
        EXPECT_TRUE(r.ok()) << text << ": " << r.error;
        EXPECT_DOUBLE_EQ(r.value, want) << text;
    }
    // Division by zero is no syntax error but follows floating point. NaN differs even from
    // itself, so it needs isnan instead of a comparison.
    EXPECT_TRUE(std::isinf(S::evalExp("1/0").value));
    EXPECT_TRUE(std::isnan(S::evalExp("0/0").value));
}

TEST(StringUtils, EvalExpSyntaxErrorsAreResults) {
    // Decimals, exponents and a minus apart from its digit are refused, and so is a carriage
    // return, although blanks, tabs and newlines pass.
    for (const char* text :
         {"1.5", "-(1)", "- 1", "", "1+", "(1", "1)", "2 3", "1e3", "a", "1\r", "1++2", "()", "os.exit()"}) {
        auto r = S::evalExp(text);
        EXPECT_FALSE(r.ok()) << text;
        EXPECT_EQ(r.error, "syntax error") << text;
    }
}

TEST(StringUtils, EvalExpRefusesDeepNestingInsteadOfOverflowing) {
    // nested(2) builds "((1))".
    auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '(') + "1" +
               std::string(static_cast<std::size_t>(depth), ')');
    };
    auto ok = S::evalExp(nested(S::kMaxNesting));
    EXPECT_TRUE(ok.ok());
    EXPECT_EQ(ok.value, 1);
    EXPECT_EQ(S::evalExp(nested(S::kMaxNesting + 1)).error, "syntax error");
    // The million brackets are never closed, so they are an error at any depth limit; what counts
    // is that the call returns.
    EXPECT_EQ(S::evalExp(std::string(1'000'000, '(')).error, "syntax error");
}

TEST(StringUtils, CharMathOperation) {
    // A quoted text counts as the code of its first character: 'a' is 97, so 'a'+1 is 98, and
    // 'abc' is 97 as well. Empty quotes give 39, the code of the quote mark itself.
    const std::pair<const char*, double> cases[] = {
        {"'a'+1", 98}, {"'abc'", 97}, {"''", 39}, {"'A'*2", 130}, {"('0')-48", 0}};
    for (auto [text, want] : cases) {
        auto r = S::charMathOperation(text);
        EXPECT_TRUE(r.ok()) << text;
        EXPECT_EQ(r.value, want) << text;
    }
    for (const char* text : {"'a", "print('a')", "'a'.."}) {
        EXPECT_EQ(S::charMathOperation(text).error, "syntax error") << text;
    }
}

}  // namespace
