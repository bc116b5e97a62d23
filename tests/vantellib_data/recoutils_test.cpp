/*
 * Tests a mixed set of helpers for text, numbers, lists, dates, colours, base64 and small saved
 * values, along with a priority heap. Most are plain functions checked by tables of inputs and
 * expected results, and many answer bad input with an empty optional. The heap is the exception:
 * it throws on an item it cannot order. Shuffling draws on the library's shared random generator,
 * which its test seeds, and the file tests run in a folder of their own.
 */
#include <algorithm>
#include <limits>
#include <map>
#include <numeric>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "VantelLib/RecoUtils.h"

using nlohmann::json;
namespace R = VantelLib::RecoUtils;
using Pieces = std::vector<std::string>;

namespace {

TEST(RecoUtilsText, TrimStartsEnds) {
    // Only the ends are trimmed; the space between ab and c stays.
    EXPECT_EQ(R::trim(" \t\n\v\f\r ab c \r\n"), "ab c");
    EXPECT_EQ(R::trim(" \t\n"), "");
    EXPECT_TRUE(R::startswith("abc", ""));
    EXPECT_TRUE(R::startswith("abc", "ab"));
    EXPECT_FALSE(R::startswith("ab", "abc"));
    EXPECT_TRUE(R::endswith("abc", ""));
    EXPECT_TRUE(R::endswith("abc", "bc"));
    EXPECT_FALSE(R::endswith("c", "bc"));
}

TEST(RecoUtilsText, SplitKeepsEveryCharacterOnce) {
    struct Case {
        const char* text;
        const char* sep;
        Pieces want;
    };
    // The number of pieces is the number of separators plus one, so empty text still gives one
    // empty piece. The separator is plain text and not a pattern: the dot splits 1.5.3 at its dots
    // and does not match every character.
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"a,b,", ",", {"a", "b", ""}},
        {"", ",", {""}},
        {"x", ",", {"x"}},
        {",", ",", {"", ""}},                // the separator is consumed, never a piece of its own
        {"a::b::c", "::", {"a", "b", "c"}},  // a longer separator is consumed whole
        {"a:b", "::", {"a:b"}},
        {"1.5.3", ".", {"1", "5", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.sep);
        EXPECT_EQ(R::split(c.text, c.sep), c.want);
    }
}

TEST(RecoUtilsNumbers, ClampBoundsRound) {
    EXPECT_EQ(R::clamp(-1, 0), 0);
    // Without a third argument there is no upper limit.
    EXPECT_EQ(R::clamp(50, 0), 50);
    EXPECT_EQ(R::clamp(50, 0, 10), 10);
    EXPECT_TRUE(R::inBounds(3, 3, 3));
    EXPECT_FALSE(R::inBounds(3.01, 3, 3));

    // Halves go up towards positive infinity and not away from zero: -2.5 gives -2 while 2.5 gives
    // 3.
    const std::pair<double, double> halves[] = {{2.5, 3}, {-2.5, -2}, {-0.5, 0}, {-1.5, -1}, {0.49, 0}};
    for (auto [x, want] : halves) EXPECT_EQ(R::round(x), want) << x;
    EXPECT_DOUBLE_EQ(R::round(1.2345, 2), 1.23);
    // Scaled by 10 the value is -12.35, which rounds to -12 and scales back to -1.2.
    EXPECT_DOUBLE_EQ(R::round(-1.235, 1), -1.2);
}

TEST(RecoUtilsNumbers, CommaThousands) {
    // Commas go into the whole part only, and a sign is not counted as a digit. 1e15 is written
    // with an exponent, which leaves no long run of digits to group.
    const std::pair<double, const char*> numbers[] = {
        {1000000, "1,000,000"},         {-1000, "-1,000"}, {999, "999"},   {0, "0"},
        {1234567.891, "1,234,567.891"}, {12345, "12,345"}, {1e15, "1e+15"}};
    for (auto [n, want] : numbers) EXPECT_EQ(R::commaThousands(n), want) << n;
    EXPECT_EQ(R::commaThousands(std::string_view("1234")), "1,234");
    // Text that is not a number comes back unchanged.
    EXPECT_EQ(R::commaThousands(std::string_view("abc")), "abc");
}

TEST(RecoUtilsLists, ShuffleIsAPermutationAndReachesEveryOrder) {
    VantelLib::Random::seed(7);
    std::map<std::vector<int>, int> seen;
    // Three items have six orders, so 600 shuffles give about 100 each. The limit of 60 below
    // leaves room for chance, and the fixed seed makes the counts repeatable.
    for (int i = 0; i < 600; ++i) {
        std::vector<int> v{1, 2, 3};
        R::shuffle(v);
        ++seen[v];
    }
    EXPECT_EQ(seen.size(), 6u);
    for (auto& [order, n] : seen) EXPECT_GT(n, 60) << "order drawn too rarely";

    json list = json::array({1, 2, 3, 4, 5});
    R::shuffle(list);
    std::vector<int> back = list.get<std::vector<int>>();
    // Sorting the result shows that nothing was lost or doubled, whatever order came out.
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(RecoUtilsLists, CheckIn) {
    EXPECT_FALSE(R::checkIn(3, 1, nullptr, 3));  // the search stops at the first absent argument
    EXPECT_TRUE(R::checkIn(3, 1, 2, 3));
    EXPECT_TRUE(R::checkIn("b", json::array({"a", "b"})));
    // In an object the values are searched, not the keys.
    EXPECT_TRUE(R::checkIn(2, json{{"k", 2}}));
    EXPECT_FALSE(R::checkIn(4, json::array({1, 2})));
    EXPECT_FALSE(R::checkIn(4));
}

TEST(RecoUtilsLists, ZeroBasedLenAndReverse) {
    EXPECT_EQ(R::table_len(json::array()), 0u);
    EXPECT_EQ(R::table_len(json::array({5, 6, 7})), 3u);
    EXPECT_EQ(R::table_reverse(json::array({5, 6, 7})), json::array({7, 6, 5}));
}

TEST(RecoUtilsHeap, PopsInAscendingPriority) {
    // The argument names the field that holds each item's priority.
    auto heap = R::newHeap("cost");
    // The cost 1 occurs twice, and both items have to come out again.
    for (int c : {5, 1, 4, 1, 9, 2, 6, 0}) heap.push({{"cost", c}});
    EXPECT_EQ((*heap.root())["cost"], 0);
    std::vector<int> out;
    while (auto item = heap.pop()) out.push_back((*item)["cost"].get<int>());
    EXPECT_EQ(out, (std::vector<int>{0, 1, 1, 2, 4, 5, 6, 9}));
    EXPECT_EQ(heap.len(), 0u);
    // An empty heap gives no value from pop and a null root, which is also how the loop above
    // ends.
    EXPECT_FALSE(heap.pop().has_value());
    EXPECT_EQ(heap.root(), nullptr);
}

TEST(RecoUtilsHeap, EqualChildrenGiveWayToTheRightOne) {
    R::Heap heap;  // "priority"
    // The four pushes are already in heap order, so they are stored as root, left, right, last.
    // After the pop, last with priority 5 sits above two children of priority 1, and the tie
    // decides which of them rises.
    for (auto [p, name] : {std::pair{0, "root"}, {1, "left"}, {1, "right"}, {5, "last"}}) {
        heap.push({{"priority", p}, {"name", name}});
    }
    heap.pop();  // "last" moves to the top and sinks towards the right child
    EXPECT_EQ(heap.heap()[0]["name"], "right");
    EXPECT_EQ(heap.heap()[1]["name"], "left");
    EXPECT_EQ(heap.heap()[2]["name"], "last");
}

TEST(RecoUtilsHeap, PopAtAPositionAndBadInput) {
    R::Heap heap;
    for (int p : {1, 2, 3, 4}) heap.push({{"priority", p}});
    // The position counts from 0 in the heap's storage. Pushing 1 to 4 in order stores them in
    // that order, so position 1 holds 2.
    auto taken = heap.pop(1);
    ASSERT_TRUE(taken);
    EXPECT_EQ((*taken)["priority"], 2);
    // A position past the end returns nothing and leaves the three remaining items in place.
    EXPECT_FALSE(heap.pop(10).has_value());
    EXPECT_EQ(heap.len(), 3u);
    std::vector<int> rest;
    while (auto item = heap.pop()) rest.push_back((*item)["priority"].get<int>());
    // Taking an item from the middle has to restore the order, or the remaining pops would not
    // come out sorted.
    EXPECT_EQ(rest, (std::vector<int>{1, 3, 4}));
    // An item without the priority field, or with one that is not a number, is refused by an
    // exception.
    EXPECT_THROW(heap.push({{"other", 1}}), std::invalid_argument);
    EXPECT_THROW(heap.push({{"priority", "high"}}), std::invalid_argument);
}

TEST(RecoUtilsDates, FormatTime) {
    // Milliseconds round to the nearest second before being split: 59499 stays at 59 seconds,
    // while 59500 becomes 60 and so carries to 01:00. The hour part appears only once there is a
    // full hour.
    const std::pair<double, const char*> cases[] = {{0, "00:00"},          {59499, "00:59"},
                                                    {59500, "01:00"},      {3600000, "01:00:00"},
                                                    {3725000, "01:02:05"}, {36000000 + 61000, "10:01:01"}};
    for (auto [ms, want] : cases) EXPECT_EQ(R::format_time(ms), want) << ms;
    // Infinite, undefined and huge values give an empty result and no text.
    for (double bad : {double(NAN), double(INFINITY), -double(INFINITY), 1e300, -1e300})
        EXPECT_FALSE(R::format_time(bad)) << bad;
}

TEST(RecoUtilsDates, FormatDatetimeWritesEnglishOrdinals) {
    // Days 11 to 13 take th despite their last digit, while 21 to 23 follow it. The last case
    // shows that surrounding text and single-digit fields are accepted.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-01 10:00:00", "1st Mar 2024"},  {"2024-03-02 10:00:00", "2nd Mar 2024"},
        {"2024-03-03 10:00:00", "3rd Mar 2024"},  {"2024-03-04 10:00:00", "4th Mar 2024"},
        {"2024-03-11 10:00:00", "11th Mar 2024"}, {"2024-03-12 10:00:00", "12th Mar 2024"},
        {"2024-03-13 10:00:00", "13th Mar 2024"}, {"2024-03-21 10:00:00", "21st Mar 2024"},
        {"2024-03-22 10:00:00", "22nd Mar 2024"}, {"2024-03-23 10:00:00", "23rd Mar 2024"},
        {"2024-12-31 23:59:59", "31st Dec 2024"}, {"on 2024-1-05 8:5:9 ok", "5th Jan 2024"},
    };
    for (auto [text, want] : cases) EXPECT_EQ(R::format_datetime(text), want) << text;
    EXPECT_FALSE(R::format_datetime("no date here").has_value());
    // The text has the right shape, but there is no month 13 to name.
    EXPECT_FALSE(R::format_datetime("2024-13-01 10:00:00").has_value());
}

TEST(RecoUtilsDates, ParseDatetimeKeepsTimeDigitsAsWritten) {
    // Two dates are present and the first one wins. Year, month and day become numbers, while the
    // time parts stay text so that 08 keeps its zero.
    auto r = R::parse_datetime("x 2024-03-21 08:05:09 y 2025-01-01 00:00:00");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->year, 2024);
    EXPECT_EQ(r->month, 3);
    EXPECT_EQ(r->day, 21);
    EXPECT_EQ(r->hour, "08");
    EXPECT_EQ(r->min, "05");
    EXPECT_EQ(r->sec, "09");
    EXPECT_EQ(r->short_month, "Mar");
    EXPECT_EQ(r->full_month, "March");
    EXPECT_EQ(r->suffix, "st");
    EXPECT_EQ(r->wday, "THU");
}

TEST(RecoUtilsDates, DayOfWeek) {
    struct Case {
        long long d, m, y;
        const char* want;
    };
    // Days and months out of range roll over as on a calendar: February 2023 has 28 days, so its
    // day 30 is March 2, and month 13 is January 2024. The 1900 case depends on that year not
    // being a leap year.
    const Case cases[] = {{1, 1, 1970, "THU"},
                          {29, 2, 2000, "TUE"},
                          {25, 12, 2023, "MON"},
                          {1, 3, 1900, "THU"},
                          {30, 2, 2023, "THU"} /* rolls to March 2 */,
                          {0, 1, 2024, "SUN"} /* Dec 31 2023 */,
                          {1, 13, 2023, "MON"}};
    for (const auto& c : cases) EXPECT_EQ(R::get_day_of_week(c.d, c.m, c.y), c.want) << c.d << "/" << c.m << "/" << c.y;
    // Calendar arithmetic on values this large would overflow 64 bits, so they must give no
    // answer.
    const long long big = std::numeric_limits<long long>::max();
    EXPECT_FALSE(R::get_day_of_week(1, 1, big));
    EXPECT_FALSE(R::get_day_of_week(1, -big, 2024));
    EXPECT_FALSE(R::get_day_of_week(big, 1, 2024));
}

TEST(RecoUtilsColour, HslToRgb) {
    struct Case {
        double h, s, l;
        R::Rgb want;
    };
    // The third number acts as lightness despite the function's name: 0.5 gives the pure colour.
    // Hue 90 puts red halfway, and 127.5 is cut to 127. Hue 360 equals 0, but any argument outside
    // its range gives black.
    const Case cases[] = {
        {120, 1, 0.5, {0, 255, 0}}, {90, 1, 0.5, {127, 255, 0}},  {0, 1, 0.5, {255, 0, 0}},
        {240, 1, 0.5, {0, 0, 255}}, {300, 1, 0.5, {255, 0, 255}}, {0, 0, 1, {255, 255, 255}},
        {360, 1, 0.5, {255, 0, 0}}, {361, 1, 0.5, {0, 0, 0}},     {-1, 1, 0.5, {0, 0, 0}},
        {10, 1.5, 0.5, {0, 0, 0}},  {10, 1, -0.1, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        auto got = R::HSVtoRGB(c.h, c.s, c.l);
        EXPECT_EQ(got, c.want) << c.h << "," << c.s << "," << c.l << " -> " << got.r << "," << got.g << "," << got.b;
    }
}

TEST(RecoUtilsBase64, RoundTripAndStandardForms) {
    // The last text contains a zero byte, so its length of 3 has to be given.
    const std::pair<std::string, std::string> known[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\x10", 3), "AP8Q"}};
    for (const auto& [plain, coded] : known) {
        EXPECT_EQ(R::b64Encode(plain), coded);
        EXPECT_EQ(R::b64Decode(coded), plain);
    }
    std::string big(1000, '\0');
    // The count wraps at 256, so every byte value occurs. As 1000 is 333 * 3 + 1, the coded text
    // also ends in padding.
    std::iota(big.begin(), big.end(), 0);
    EXPECT_EQ(R::b64Decode(R::b64Encode(big)), big);
    // In turn: padding too short, padding too long, data after padding, a character outside the
    // alphabet, and padding in front.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm9v!A==", "=Zg="}) {
        EXPECT_FALSE(R::b64Decode(bad).has_value()) << bad;
    }
}

TEST(RecoUtilsBool, Conversions) {
    EXPECT_EQ(R::boolToInt(true), 1);
    EXPECT_EQ(R::boolToInt(false), 0);
    EXPECT_EQ(R::boolToInt(std::nullopt), 0);
    // A missing value stays missing in this direction, whereas boolToInt turns it into 0.
    EXPECT_EQ(R::intToBool(std::nullopt), std::nullopt);
    // Only numbers above zero count as true, so 0.5 does and -3 does not.
    EXPECT_EQ(R::intToBool(0.5), true);
    EXPECT_EQ(R::intToBool(0), false);
    EXPECT_EQ(R::intToBool(-3), false);
}

class RecoUtilsFiles : public vanteldata::TempFolderTest {};

TEST_F(RecoUtilsFiles, SaveAndLoadValue) {
    EXPECT_EQ(R::loadValue("score.txt"), std::nullopt);
    EXPECT_TRUE(R::saveValue("score.txt", "long text"));
    // The new text is shorter than the old, so any remainder of the first save would show.
    EXPECT_TRUE(R::saveValue("score.txt", "12"));  // replaces, never appends
    EXPECT_EQ(R::loadValue("score.txt"), "12");
    EXPECT_EQ(read("score.txt"), "12");
}

TEST_F(RecoUtilsFiles, NamesThatLeaveTheFolderAreRefused) {
    // The subfolder and its file really exist, so their refusal comes from the name and not from a
    // missing path.
    std::filesystem::create_directory(file("sub"));
    write("sub/inner.txt", "secret");
    // A name has to be a single plain file name: separators of either kind, dot names and the
    // empty name are refused for saving and loading alike.
    for (const char* name : {"../escape.txt", "sub/inner.txt", "/etc/passwd", "..", ".", "", "a\\b.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(R::saveValue(name, "x"));
        EXPECT_EQ(R::loadValue(name), std::nullopt);
    }
    EXPECT_FALSE(std::filesystem::exists(dir_.parent_path() / "escape.txt"));
    EXPECT_EQ(read("sub/inner.txt"), "secret");
    // The explicit length keeps the zero byte in the name; a C-style file call would stop there
    // and write to a instead.
    EXPECT_FALSE(R::saveValue(std::string("a\0b", 3), "x"));
}

TEST_F(RecoUtilsFiles, SavingNeverWritesThroughALinkAtTheName) {
    // The target lies outside the test's folder, where TearDown does not reach, so the test
    // removes it itself at the end.
    const auto outside = dir_.parent_path() / ("outside-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(outside) << "theirs";
    std::filesystem::create_symlink(outside, file("score.txt"));
    // The save has to replace the link and not follow it: the name then reads 12 while the file it
    // pointed to keeps its text.
    EXPECT_TRUE(R::saveValue("score.txt", "12"));
    EXPECT_EQ(R::loadValue("score.txt"), "12");
    std::ifstream in(outside);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "theirs");
    std::filesystem::remove(outside);
}

}  // namespace
