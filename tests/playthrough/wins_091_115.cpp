// How levels 91 to 115 are won, in the player's words and moves; the range played from a save
// on level 91; and the end of the game after level 115, in both languages.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>

#include "support/PlayedGame.h"

namespace {

using namespace played;

// An object's x and y are its middle, so half the size counts to each side, edges included: x 100
// and width 40 cover 80 to 120.
bool inside(const Obj& o, float x, float y) { return std::abs(x - o.x) <= o.w / 2 && std::abs(y - o.y) <= o.h / 2; }

// A point of `target` that no other touchable object covers (numbers that overlap).
void tapUncovered(Game& g, const Obj& target) {
    const Dump d = g.dump();
    // Tries a grid of points in steps of a tenth of the target's size, row by row from the top
    // left, and keeps off its outermost tenth. A target at y 400 and 200 high starts with the row
    // at 320.
    for (float fy = -0.4f; fy <= 0.4f; fy += 0.1f)
        for (float fx = -0.4f; fx <= 0.4f; fx += 0.1f) {
            const float x = target.x + fx * target.w, y = target.y + fy * target.h;
            // A big number may stick out above or below the screen, which ends at 960; a tap there
            // could not reach it.
            if (y < 0 || y > 960) continue;
            bool covered = false;
            // The target would cover itself, so it is skipped by its position and text. Any other
            // touchable object counts as a cover, whether it lies above or below the target.
            for (const auto& o : d)
                if (o.touch && o.alpha > 0 && !(o.x == target.x && o.y == target.y && o.text == target.text) &&
                    inside(o, x, y))
                    covered = true;
            // The first free point is enough, and one tap is sent.
            if (!covered) {
                g.send("tap " + Game::num(x) + " " + Game::num(y));
                return;
            }
        }
    // Reached when the whole grid is covered or off the screen. It records the failure with the
    // dump but does not stop the caller, and no tap is sent.
    ADD_FAILURE() << "no free spot on " << target.text << "\n" << describe(d);
}

// A number of the puzzle (not the hearts or a title), by its text.
Obj bigNumber(Game& g, const std::string& t) {
    // The height above 150 keeps out small texts that happen to show the same digits.
    return g.one([t](const Obj& o) { return o.kind == "text" && o.text == t && o.touch && o.h > 150; }, t);
}

// The hidden touch area of a hotspot level: drawn at alpha 0.01, listening.
Pred hidden(Pred p) {
    // Wraps any predicate, so a picture or a kind can say which hidden area is meant. A copy of
    // the same picture that can be seen fails the 0.05 limit.
    return [p](const Obj& o) { return p(o) && o.touch && o.alpha > 0 && o.alpha < 0.05f; };
}
Pred kind(const std::string& k) {
    return [k](const Obj& o) { return o.kind == k; };
}

void dragTo(Game& g, const Obj& from, float x, float y) { g.drag(from, x, y, 500); }

// The number keypad: the digits in order, then "√".
void keyIn(Game& g, const std::string& digits) {
    auto keys = all(g.dump(), live(id("number")));
    // The ten keys share one id, so their places are what identifies them; with another count the
    // indexes below would be wrong.
    ASSERT_EQ(keys.size(), 10u);
    std::sort(keys.begin(), keys.end(), [](const Obj& a, const Obj& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    // In reading order the keys are 1 to 9 and then 0. So '1' to '9' map to indexes 0 to 8 and '0'
    // to 9: "14" taps keys[0] and keys[3]. The string must hold digits only.
    for (char c : digits) g.tap(keys[c == '0' ? 9 : size_t(c - '1')]);
    g.tap(g.one(live(id("check")), "√"));
}

// Works on its own copy and returns it sorted from left to right, which lets callers keep the
// result const.
std::vector<Obj> byX(std::vector<Obj> v) {
    std::sort(v.begin(), v.end(), [](const Obj& a, const Obj& b) { return a.x < b.x; });
    return v;
}

const WinsRegistration wins({
    {91, "the one 3 among the 8s", [](Game& g) { g.tap(g.one(hidden(image("graphics/redbutton01.png")), "the 3")); }},
    {92, "drag \"no parking\" into the frame with the car",
     [](Game& g) {
         // The words are matched in either language, so no separate look at the title is needed.
         const Obj words = g.one([](const Obj& o) { return o.text == "no parking" || o.text == "μην παρκάρετε"; },
                                 "words");
         const Obj car = g.one(image("graphics/car.png"), "car");
         dragTo(g, words, car.x, car.y);
     }},
    {93, "the cat's other ear", [](Game& g) { g.tap(g.one(hidden(image("graphics/redbutton01.png")), "right ear")); }},
    {94, "the word \"chicken\" in the question", [](Game& g) { g.tap(g.one(hidden(kind("rect")), "chicken")); }},
    {95, "drag the O into the bottom middle cell",
     [](Game& g) {
         const Obj handle = g.one(hidden(kind("rect")), "the O's handle");
         // The cell is the rectangle of exactly 80 by 80; the O is moved by its hidden handle, not
         // by the letter.
         const Obj cell = g.one([](const Obj& o) { return o.kind == "rect" && o.w == 80 && o.h == 80; }, "cell");
         dragTo(g, handle, cell.x, cell.y);
     }},
    {96, "3 balloons in sight and 28 in the crate: 31, then CHECK", [](Game& g) { stepTo(g, 31); }},
    {97, "drag the triangle onto the square: a house",
     [](Game& g) {
         const Obj triangle = g.one(live(image("graphics/triangle01.png")), "triangle");
         const Obj square = g.one(live(image("graphics/square01.png")), "square");
         // Sets the triangle's lower edge on the square's upper one, 10 to the right. With the
         // square at y 600 and both 200 high, the triangle's middle goes to 400.
         dragTo(g, triangle, square.x + 10, square.y - square.h / 2 - triangle.h / 2);
     }},
    {98, "multiplication first: 25, then CHECK", [](Game& g) { stepTo(g, 25); }},
    {99, "33, 200, 80, the 99 of the title, 70",
     [](Game& g) {
         // The numbers overlap, so each is tapped at a spot of its own, found in a fresh dump. The
         // 99 in the title has a hidden area and is tapped directly, between 80 and 70.
         tapUncovered(g, bigNumber(g, "33"));
         tapUncovered(g, bigNumber(g, "200"));
         tapUncovered(g, bigNumber(g, "80"));
         g.tap(g.one(hidden(kind("rect")), "the title's 99"));
         tapUncovered(g, bigNumber(g, "70"));
     }},
    {101, "switch 1 four times, switch 2 seven times, switch 3 six times",
     [](Game& g) {
         const auto s = byX(all(g.dump(), live(image("graphics/switch.png"))));
         ASSERT_EQ(s.size(), 3u);
         // The switches are sorted from left to right, but their numbers do not follow that order:
         // switch 1 is the right one, s[2], switch 2 the left one and switch 3 the middle one.
         for (int i = 0; i < 4; ++i) g.tap(s[2]);
         for (int i = 0; i < 7; ++i) g.tap(s[0]);
         for (int i = 0; i < 6; ++i) g.tap(s[1]);
     }},
    {102, "shake the cork out", [](Game& g) { g.send("shake"); }},
    {103, "the flame onto the wood, the pot onto the fire, the pepper into the pot",
     [](Game& g) {
         const Obj fire = g.one([](const Obj& o) { return o.kind == "rect" && o.w == 150 && o.h == 150; }, "fire");
         // The list order is the order of play: wood first, then the pot, then the pepper. All
         // three are dropped on the same point.
         for (const char* item : {"graphics/woodflame.png", "graphics/cookingpot.png", "graphics/pepper.png"})
             dragTo(g, g.one(live(image(item)), item), fire.x, fire.y);
     }},
    {104, "light the two lamps, then hide the left one under its switch",
     [](Game& g) {
         const auto s = byX(all(g.dump(), live(image("graphics/switch2.png"))));
         ASSERT_EQ(s.size(), 3u);
         // The middle and right switches light the lamps. The left one is not tapped but dragged
         // over the 100 by 100 area as a cover, after both lamps are on.
         g.tap(s[1]);
         g.tap(s[2]);
         const Obj cover = g.one([](const Obj& o) { return o.kind == "rect" && o.w == 100 && o.h == 100; }, "cover");
         dragTo(g, s[0], cover.x, cover.y);
     }},
    {105, "the five objects of the legend, within 3 seconds",
     [](Game& g) {
         // One dump serves all five taps, which saves time against the 3 second limit.
         const Dump d = g.dump();
         // The picture's objects are the larger copies of the legend's.
         for (const char* p : {"graphics/tree01.png", "graphics/sun.png", "graphics/house3.png", "graphics/cloud01.png",
                               "graphics/pinkballoon.png"}) {
             auto v = all(d, live(image(p)));
             ASSERT_FALSE(v.empty()) << p;
             g.tap(*std::max_element(v.begin(), v.end(), [](const Obj& a, const Obj& b) { return a.w < b.w; }));
         }
     }},
    {106, "the card is upside down: 9", [](Game& g) { g.tap(g.one(live(id("9")), "key 9")); }},
    {107, "push the square half off the screen",
     [](Game& g) {
         const Obj square = g.one(live(image("graphics/square01.png")), "square");
         // The middle goes to x 0, the left edge of the screen, so half of the square is outside:
         // one 200 wide then spans -100 to 100.
         dragTo(g, square, 0, square.y);
     }},
    {108, "2, 2 and 6",
     [](Game& g) {
         // Both numbers are looked up before the first tap, and the stored 2 is tapped twice.
         const Obj two = bigNumber(g, "2"), six = bigNumber(g, "6");
         g.tap(two);
         g.tap(two);
         g.tap(six);
     }},
    {109, "14 holes: both sleeves, neck, waist and five through front and back", [](Game& g) { keyIn(g, "14"); }},
    {110, "the little car in the question, which does not move",
     [](Game& g) { g.tap(g.one(hidden(kind("rect")), "the car in the question")); }},
    {111, "no table: 0", [](Game& g) { keyIn(g, "0"); }},
    {112, "drag the pointer onto \"Volga\", then click the mouse",
     [](Game& g) {
         const Obj mouse = g.one(live(image("graphics/computermouse.png")), "mouse");
         const Obj pointer = g.one(image("graphics/mousepointer.png"), "pointer");
         const Obj word = g.one(hidden(kind("rect")), "the river's name");
         // As the pointer follows the mouse, the mouse is dragged by the distance from pointer to
         // word: a pointer 90 left of the name needs the mouse 90 further right.
         dragTo(g, mouse, mouse.x + word.x - pointer.x, mouse.y + word.y - pointer.y);
         g.tap(g.one(live(image("graphics/computermouse.png")), "mouse"));
     }},
    {113, "the STOP sign past the frog, before the car",
     [](Game& g) {
         const Obj sign = g.one(live(image("graphics/stopsign.png")), "STOP sign");
         dragTo(g, sign, sign.x - 220, sign.y);
     }},
    {114, "push the sum off the left edge until 5 = 5 is left",
     [](Game& g) {
         const Obj sum = g.one(live(text("15 + 5 = 5")), "the sum");
         // With its middle at x 0 the left half is cut off. The sum has ten characters, and the
         // first five, "15 + ", are the ones to go, which leaves "5 = 5".
         dragTo(g, sum, 0, sum.y);
     }},
    {115, "the clock is a picture: 12", [](Game& g) { keyIn(g, "12"); }},
});

// Takes the end-of-game check as its last argument, because this range finishes with the last
// level. EndOfTheGame calls the same check itself.
TEST(Played, LevelsNinetyOneToOneHundredFifteen) { playRangeFromSave("levels_091_115", 91, 115, 2, expectEndOfGame); }

// The road after the last level, in Greek and in English: the menu stays, a new launch rests
// on it, and the level select shows every level open.
TEST(Played, EndOfTheGame) {
    for (int language : {1, 2}) {
        SCOPED_TRACE("language " + std::to_string(language));
        // The name holds the language and the process id, so the two rounds, or two runs at once,
        // do not share a save. Anything left under that name is removed before the start.
        const fs::path dir = fs::temp_directory_path() /
                             ("tav-end-" + std::to_string(language) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        startFromSave(dir / "data", 115, language);
        // Two folders up from the game's binary, then tests: build/app/game gives build/tests. The
        // games' stderr files go there, outside the folder that is deleted at the end.
        const fs::path here = fs::path(TAVRELLO_BINARY).parent_path().parent_path() / "tests";
        {
            // The braces end this first game before the second one opens the same data folder.
            Game g(dir / "data", here / ("end_of_game_" + std::to_string(language) + ".stderr.txt"));
            ASSERT_TRUE(g.started());
            g.wait(1000);
            const size_t mark = playLevels(g, 115, 115);
            // A fatal failure inside a helper ends only the helper, so it has to be asked for
            // here. It counts any failure so far in the test, so one in the first language also
            // stops the second.
            ASSERT_FALSE(::testing::Test::HasFailure());
            // The level to play moves one past the last, to 116, while the completed one stays at
            // 115. The relaunch below starts from this state.
            EXPECT_TRUE(g.traced("save playinglevel.txt 116"));
            EXPECT_TRUE(g.traced("save completedlevel.txt 115"));
            expectEndOfGame(g, mark);
            EXPECT_EQ(g.quit(), 0);
        }
        {
            // Same data folder, new process: what is seen from here on comes from the save.
            Game g(dir / "data", here / ("end_of_game_relaunch_" + std::to_string(language) + ".stderr.txt"));
            ASSERT_TRUE(g.started());
            const auto levels = g.waitFor(live(id("gotolevels")), 3000);
            ASSERT_TRUE(levels) << describe(g.dump());
            g.wait(1000);
            // No traced line may begin with a level scene, which shows that the new launch stayed
            // on the menu. The second of waiting before it gives a wrong scene time to open.
            for (const auto& e : g.trace()) EXPECT_NE(e.rfind("scene levels.level", 0), 0u) << e;
            g.tap(*levels);
            ASSERT_TRUE(g.waitFor(live(id("1")), 2000)) << describe(g.dump());
            g.wait(1000);
            // Every page: each box stands open.
            for (int page = 0; page < 10; ++page) {
                const Dump d = g.dump();
                // Twelve levels to a page, cut off at 115: page 0 checks 1 to 12, and page 9
                // checks 109 to 115.
                for (int k = page * 12 + 1; k <= std::min(115, page * 12 + 12); ++k) {
                    const auto box = all(d, id(std::to_string(k)));
                    // Exactly one box must carry the number before its alpha is read; an alpha of
                    // 1 is what counts as open.
                    ASSERT_EQ(box.size(), 1u) << "level " << k << "\n" << describe(d);
                    EXPECT_FLOAT_EQ(box[0].alpha, 1) << "level " << k;
                }
                // The tenth page is the last one looked at, so no arrow is tapped after it.
                if (page < 9) {
                    g.tap(g.one(id("arrowright"), "next page"));
                    g.wait(100);
                }
            }
            EXPECT_EQ(g.quit(), 0);
        }
        // A failed ASSERT returns before this point, so the save then stays in the temporary
        // folder.
        fs::remove_all(dir);
    }
}

}  // namespace
