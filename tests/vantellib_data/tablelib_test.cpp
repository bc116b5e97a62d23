/*
 * Checks helpers that treat JSON arrays as lists counted from position 1. Some return a new value,
 * while remove, replace and insert change the list they are given, so in those tests each line
 * depends on the calls before it and their order matters.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "VantelLib/tablelib.h"

using nlohmann::json;
namespace T = VantelLib::tablelib;

namespace {

TEST(Tablelib, CopyRangeAndFind) {
    json list = json::array({10, nullptr, 30, 40, 50});
    // Both ends are included: positions 2 to 4 hold null, 30 and 40.
    EXPECT_EQ(T::copy(list, 2, 4), json::array({30, 40}));  // empty position skipped, renumbered
    EXPECT_EQ(T::copy(list, 4), json::array({40, 50}));
    // An end past the list is cut to its length, and an end before the start gives an empty array.
    EXPECT_EQ(T::copy(list, 4, 99), json::array({40, 50}));
    EXPECT_EQ(T::copy(list, 5, 2), json::array());

    // The third argument is a count here, not an end: two entries from position 3 are positions 3
    // and 4.
    auto r = T::range(list, 3, 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (std::map<std::size_t, json>{{3, 30}, {4, 40}}));  // positions kept
    EXPECT_EQ(T::range(list, 4)->size(), 2u);
    // A start of 0 or none at all gives no map, which differs from an empty one.
    EXPECT_FALSE(T::range(list, 0).has_value());
    EXPECT_FALSE(T::range(list, std::nullopt).has_value());

    EXPECT_EQ(T::find(json::array({1, 2, 3, 4}), [](const json& v) { return v.get<int>() % 2 == 0; }),
              json::array({2, 4}));
}

TEST(Tablelib, CloneMergesLaterOverEarlierAndDeepcloneIsIndependent) {
    json merged = T::clone({json{{"a", 1}, {"b", 2}}, json{{"b", 3}, {"c", 4}}});
    EXPECT_EQ(merged, (json{{"a", 1}, {"b", 3}, {"c", 4}}));

    json original = {{"inner", {{"x", 1}}}};
    json copy = T::deepclone(original);
    copy["inner"]["x"] = 2;
    EXPECT_EQ(original["inner"]["x"], 1);
}

TEST(Tablelib, ConcatZipsTwoListsOrJoins) {
    // A second list is woven in entry by entry; once it runs out, the rest of the first follows
    // alone. A string in its place is a separator.
    EXPECT_EQ(T::concat(json::array({"a", "b", "c"}), json::array({1, 2})), "a1b2c");
    EXPECT_EQ(T::concat(json::array({"a", 2, "c"}), ", "), "a, 2, c");
    EXPECT_EQ(T::concat(json::array({"a", "b", "c"}), "-", 2, 3), "b-c");
    EXPECT_EQ(T::concat(json::array()), "");
    // Strings and numbers join, a boolean throws. An end past the list throws too, unlike in copy,
    // which shortens the range.
    EXPECT_THROW(T::concat(json::array({"a", true})), std::invalid_argument);
    EXPECT_THROW(T::concat(json::array({"a"}), "", 1, 3), std::invalid_argument);
}

TEST(Tablelib, RemoveTakesNumbersAsPositions) {
    json list = json::array({5, 4, 3, 2, 1, 0});
    EXPECT_EQ(T::remove(list, 5), json(1));  // position 5, not the value 5
    EXPECT_EQ(list, json::array({5, 4, 3, 2, 0}));

    json words = json::array({"a", "b", "c"});
    EXPECT_EQ(T::remove(words, "b"), json("b"));
    EXPECT_EQ(words, json::array({"a", "c"}));
    EXPECT_FALSE(T::remove(words, "zz").has_value());
    // Two words are left, so positions 0 and 3 are both outside; the list must stay as it was.
    EXPECT_FALSE(T::remove(words, 0).has_value());
    EXPECT_FALSE(T::remove(words, 3).has_value());
    EXPECT_EQ(words, json::array({"a", "c"}));
    // Without a second argument the last entry goes.
    EXPECT_EQ(T::remove(words), json("c"));
    EXPECT_EQ(T::indexOf(words, "a"), 1u);
    EXPECT_EQ(T::indexOf(words, "q"), std::nullopt);
}

TEST(Tablelib, ReplaceCountsAndInsert) {
    json list = json::array({1, 2, 1, 3});
    // The result counts matches, not changes.
    EXPECT_EQ(T::replace(list, 1, 9), 2u);
    EXPECT_EQ(list, json::array({9, 2, 9, 3}));
    EXPECT_EQ(T::replace(list, 9, 9), 2u);  // same value: counted, unchanged
    EXPECT_EQ(list, json::array({9, 2, 9, 3}));

    json l = json::array({"b"});
    T::insert(l, "c");
    EXPECT_TRUE(T::insert(l, 1, "a"));
    // Valid positions run from 1 to the length plus one: with three entries 4 appends, and with
    // the four that follow, 6 is beyond the limit of 5.
    EXPECT_TRUE(T::insert(l, 4, "d"));
    EXPECT_FALSE(T::insert(l, 6, "x"));
    EXPECT_FALSE(T::insert(l, 0, "x"));
    EXPECT_EQ(l, json::array({"a", "b", "c", "d"}));
}

}  // namespace
