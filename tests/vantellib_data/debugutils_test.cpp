/*
 * Pins the exact text the two record writers produce and checks where printed output goes. Both
 * writers use Lua table syntax but differ on booleans, and the tests keep that difference.
 * Printing from DebugUtils, RecoUtils and utils passes through one sink set by setOutput, which
 * lasts until it is replaced.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "VantelLib/DebugUtils.h"
#include "VantelLib/RecoUtils.h"
#include "VantelLib/utils.h"

using nlohmann::json;
namespace D = VantelLib::DebugUtils;

namespace {

TEST(DebugUtils, MultiString) {
    EXPECT_EQ(D::MultiString("ab", 3), "ababab");
    EXPECT_EQ(D::MultiString("ab", 0), "");
    EXPECT_EQ(D::MultiString("ab", -2), "");
}

TEST(DebugUtils, TableToStringScalars) {
    // One third is cut to 14 significant digits. A newline becomes a backslash followed by a real
    // newline, and a zero byte becomes \000; that last text needs its explicit length 4, or it
    // would end at the zero byte.
    const std::pair<json, const char*> cases[] = {
        {json(nullptr), "nil"},
        {json(true), "true"},
        {json(false), "false"},
        {json(3), "3"},
        {json(0.5), "0.5"},
        {json(1.0 / 3), "0.33333333333333"},
        {json("a\"b\\c"), R"("a\"b\\c")"},
        {json("line\nnext"), "\"line\\\nnext\""},
        {json(std::string("r\r0\0", 4)), R"("r\r0\000")"},
    };
    for (const auto& [value, want] : cases) EXPECT_EQ(D::TableToString(value), want) << value.dump();
}

TEST(DebugUtils, TableToStringRecords) {
    // Array indices are written from 1, so JSON element 0 appears as [1].
    EXPECT_EQ(D::TableToString(json::array({1, "x"})), R"({[1] = 1,[2] = "x",})");
    EXPECT_EQ(D::TableToString(json{{"k", json::array({true})}}), R"({["k"] = {[1] = true,},})");
    // The third argument drops the brackets around keys; the second, used next, puts entries on
    // lines of their own.
    EXPECT_EQ(D::TableToString(json{{"a", 1}}, false, false), R"({"a" = 1,})");
    EXPECT_EQ(D::TableToString(json{{"a", 1}}, true), "{\n  [\"a\"] = 1,\n  }");
    EXPECT_EQ(D::TableToString(json::object()), "{}");
}

TEST(DebugUtils, SzT2SEscapesWhatItWrites) {
    EXPECT_EQ(D::sz_T2S(json::array({1, "two", json::array({3})})), R"({[1] = 1,[2] = "two",[3] = {[1] = 3,},})");
    // Unlike TableToString, this writer turns true into nil, so flags do not survive it.
    EXPECT_EQ(D::sz_T2S(json{{"flag", true}, {"none", nullptr}}), R"({["flag"] = nil,["none"] = nil,})");
    // A quote in a text or key cannot close the string early and smuggle in entries.
    EXPECT_EQ(D::sz_T2S(json{{"k\"]=1,[\"x", "v\",evil=\""}}), R"({["k\"]=1,[\"x"] = "v\",evil=\"",})");
    EXPECT_EQ(D::sz_T2S(json{{"t", "a\nb\\"}}), "{[\"t\"] = \"a\\\nb\\\\\",}");
    EXPECT_EQ(D::sz_T2S(json(5)), "{}");
}

TEST(DebugUtils, OutputIsSilentUntilASinkIsSet) {
    D::print("nobody hears this");
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it has to be cleared before the test
    // returns.
    D::setOutput([&](std::string_view s) { lines.emplace_back(s); });
    // Cells are rounded and zeros left blank: 0 and 1.6 print as two spaces, then "2 ".
    VantelLib::RecoUtils::print2d(json::array({json::array({0, 1.6}), json::array({2, 0})}));
    VantelLib::RecoUtils::pprint(json{{"a", 1}}, "t");
    VantelLib::utils::dump(nullptr);
    D::setOutput(nullptr);
    D::print("silent again");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "  2 ");
    EXPECT_EQ(lines[1], "2   ");
    EXPECT_EQ(lines[2].rfind("t = {", 0), 0u);
    EXPECT_EQ(lines[4], "nil");
}

}  // namespace
