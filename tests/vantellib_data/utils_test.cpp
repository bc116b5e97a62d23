/*
 * Checks text helpers for encoding, filling templates, splitting, joining, pattern replacement and
 * rounding. They refuse bad input in different ways: strReplace and the pattern form of gsub
 * return an empty optional, while strZip throws, so a caller has to handle each in its own way.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "VantelLib/utils.h"

using nlohmann::json;
namespace U = VantelLib::utils;
using Pieces = std::vector<std::string>;

namespace {

TEST(Utils, UrlencodeEncodesEveryByteThatIsNotUnreserved) {
    // Encoding works byte by byte, so a two-byte UTF-8 letter becomes two escapes. A lone newline
    // is widened to CR LF first, giving %0D%0A. The NUL case passes its length because the literal
    // would otherwise end at once.
    const std::pair<std::string, std::string> cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"x&y=z?#/+%", "x%26y%3Dz%3F%23%2F%2B%25"},
        {"line\nnext", "line%0D%0Anext"},
        {"\xce\xb1", "%CE%B1"},
        {std::string("\0", 1), "%00"},
        {"", ""},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(U::urlencode(in), want) << in;
    EXPECT_EQ(U::urlencode(std::nullopt), std::nullopt);
}

TEST(Utils, StrReplaceInsertsArgumentsAsTheyAre) {
    struct Case {
        const char* templ;
        // JSON values let numbers, strings and null share one argument list.
        std::vector<json> args;
        const char* want;
    };
    const Case cases[] = {
        {"{1} + {2} = {3}", {1, 2, "three"}, "1 + 2 = three"},
        {"{2}{1}{2}", {"a", "b"}, "bab"},
        {"100{1}", {"%"}, "100%"},  // a percent sign is kept
        {"{1}", {"50%% off %0 %1 %9"}, "50%% off %0 %1 %9"},
        {"{1} and {2}", {"{2}", "x"}, "{2} and x"},  // an argument cannot bring in markers
        {"{1}|{2}|{3}", {"a", nullptr}, "a||{3}"},   // absent argument empty, unknown marker kept
        {"{01} {0} {} {1", {"a"}, "{01} {0} {} {1"},
        {"{1}", {2.5}, "2.5"},
        {"none", {}, "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(U::strReplace(c.templ, c.args), c.want) << c.templ;
    // An array has no text form here, so the whole call gives nothing instead of a partly filled
    // template.
    EXPECT_EQ(U::strReplace("{1}", {json::array()}), std::nullopt);
}

TEST(Utils, StrSplitDropsEmptyPieces) {
    // The separator defaults to a slash. It is plain text, so a dot cuts only at dots, and "::"
    // must match whole: the single colon in "b:c" stays.
    EXPECT_EQ(U::strSplit("/usr//local/bin/"), (Pieces{"usr", "local", "bin"}));
    EXPECT_EQ(U::strSplit("a.b", "."), (Pieces{"a", "b"}));
    EXPECT_EQ(U::strSplit("a::b:c", "::"), (Pieces{"a", "b:c"}));
    EXPECT_EQ(U::strSplit("///"), Pieces{});
    EXPECT_EQ(U::strSplit(""), Pieces{});
}

TEST(Utils, StrZip) {
    // The first list sets the length: "a1", then "b" with a null that adds nothing, then "c" with
    // no partner. Surplus entries of the second list are dropped.
    EXPECT_EQ(U::strZip(json::array({"a", "b", "c"}), json::array({1, nullptr})), "a1bc");
    EXPECT_EQ(U::strZip(json::array({"a"}), json::array({"x", "y", "z"})), "ax");
    EXPECT_EQ(U::strZip(json::array(), json::array({"x"})), "");
    EXPECT_THROW(U::strZip(json::array({json::object()}), json::array()), std::invalid_argument);
}

TEST(Utils, GsubPatternsAndPairs) {
    using R = std::pair<std::string, std::size_t>;
    EXPECT_EQ(U::gsub("a.b.c", "%.", "-"), (R{"a-b-c", 2}));
    EXPECT_EQ(U::gsub("a.b", ".", "-"), (R{"---", 3}));
    // The fourth argument caps the replacements, so the last "a" stays.
    EXPECT_EQ(U::gsub("aaaa", "a", "b", 3), (R{"bbba", 3}));
    EXPECT_EQ(U::gsub("aa", "a", "aa"), (R{"aaaa", 2}));
    // An empty pattern matches before each of the three letters and once at the end, four in all.
    EXPECT_EQ(U::gsub("abc", "", "x"), (R{"xaxbxcx", 4}));
    EXPECT_EQ(U::gsub("hello world", "(%w+)", "<%1>"), (R{"<hello> <world>", 2}));
    EXPECT_EQ(U::gsub("k=v", "(%w+)=(%w+)", "%2=%1"), (R{"v=k", 1}));
    EXPECT_EQ(U::gsub("50%", "%%", "%% of"), (R{"50% of", 1}));
    EXPECT_FALSE(U::gsub("abc", "[a", "x"));  // unclosed set
    EXPECT_FALSE(U::gsub("abc", "a", "%2"));  // no such capture
    // The pair form returns only the text. "(" would be an unclosed group as a pattern, yet here
    // it leaves the text alone and does not fail the call.
    EXPECT_EQ(U::gsub("cat and dog", {{"cat", "lion"}, {"dog", "wolf"}, {"(", "x"}}), "lion and wolf");
}

TEST(Utils, Nearest) {
    // 17/5 is 3.4, which rounds to 3 and gives 15; 18/5 is 3.6, which gives 20; -7/5 is -1.4,
    // which gives -5.
    EXPECT_EQ(U::nearest(17, 5), 15);
    EXPECT_EQ(U::nearest(18, 5), 20);
    EXPECT_EQ(U::nearest(-7, 5), -5);
    EXPECT_DOUBLE_EQ(U::nearest(0.26, 0.25), 0.25);
}

}  // namespace
