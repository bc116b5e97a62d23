// How levels 71 to 89 (the arcade levels 75 and 80 aside) are won, in the player's words and
// moves.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/PlayedGame.h"

namespace {

using namespace played;

// The touchable hidden area of a size: a hotspot or a drag handle.
Pred hidden(float w, float h) {
    // Both sizes must match exactly, which tells one hidden area from another on the same screen,
    // such as a 120 by 80 handle from a 140 by 140 one. The alpha limits leave out what is fully
    // transparent and what can be seen.
    return [w, h](const Obj& o) {
        return o.kind == "rect" && o.touch && o.alpha > 0 && o.alpha < 0.05f && o.w == w && o.h == h;
    };
}
// Narrows another predicate to one exact width, for pictures that appear in several sizes.
Pred sized(Pred p, float w) {
    return [p, w](const Obj& o) { return p(o) && o.w == w; };
}
// The word keypad: the keys by number, then CHECK.
// The keys of the word in the language on screen (the title reads "Πίστα: …" in Greek).
void spell(Game& g, const std::string& english, const std::string& greek) {
    // Reads the language from the screen at each call, by a title that begins with the Greek word.
    const bool inGreek = !all(g.dump(), [](const Obj& o) { return o.text.rfind("Πίστα: ", 0) == 0; }).empty();
    // One character is one key id, tapped in order: "4735" taps 4, 7, 3 and 5. The ids are
    // positions on that level's keypad, so they mean other letters on another level.
    for (char k : inGreek ? greek : english) g.tap(g.one(id(std::string(1, k)), std::string("key ") + k));
    g.tap(g.one(id("eisago"), "CHECK"));
}
// The smallest y, by the objects' middles. The list must not be empty, because the result is
// dereferenced at once.
Obj highest(std::vector<Obj> v) {
    return *std::min_element(v.begin(), v.end(), [](const Obj& a, const Obj& b) { return a.y < b.y; });
}

const WinsRegistration wins({
    {71, "two runs, 1 2 3 4 and 5 6 7: 8, then CHECK", [](Game& g) { stepTo(g, 8); }},
    {72, "the three fruits and the word \"fruits\" of the task line into the box",
     [](Game& g) {
         const Obj box = g.one(image("graphics/box.png"), "box");
         for (const char* f : {"graphics/peach.png", "graphics/orange.png", "graphics/apple02.png"})
             g.drag(g.one(live(image(f)), f), box.x, box.y);
         // The word itself is moved by an invisible handle of this size.
         g.drag(g.one(hidden(120, 80), "the word's handle"), box.x, box.y);
     }},
    {73, "6, 8, 9, 10, 11: the 7 is missing, so SEVEN (ΕΦΤΑ)", [](Game& g) { spell(g, "31968", "4735"); }},
    {74, "the cloud over the sun",
     [](Game& g) {
         const Obj sun = g.one(image("graphics/sun.png"), "sun");
         g.drag(g.one(live(image("graphics/cloud01.png")), "cloud"), sun.x, sun.y);
     }},
    {76, "the task line's full stop onto 24, then 2.4",
     [](Game& g) {
         const Obj n24 = g.one(text("24"), "24");
         // The stop has to lie on the 24 before the number is tapped; n24 keeps the place for
         // both.
         g.drag(g.one(hidden(140, 140), "the full stop's handle"), n24.x, n24.y);
         g.tap(n24);
     }},
    {77, "the direction words in the order they stand: right, down, down, right, up, left",
     [](Game& g) {
         // In English the five words read right, down / right, up, left across the two lines.
         auto words = all(g.dump(),
                          [](const Obj& o) { return o.kind == "rect" && o.touch && o.alpha > 0 && o.alpha < 0.05f; });
         ASSERT_EQ(words.size(), 5u);
         // Reading order: by line first, then from left to right. Words count as one line only
         // when their y is exactly equal.
         std::sort(words.begin(), words.end(),
                   [](const Obj& a, const Obj& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
         // Six taps on five words: index 1, "down", is used twice. The size check above keeps
         // index 4 valid.
         for (int i : {0, 1, 1, 2, 3, 4}) g.tap(words[size_t(i)]);
     }},
    {78, "the white background dominates: WHITE (ΑΣΠΡΟ)", [](Game& g) { spell(g, "13962", "13968"); }},
    {79, "drag the cover away, then the mirrored alien and comet of the third frame",
     [](Game& g) {
         // The cover is told from other rectangles by its width of at least 1200.
         const Obj cover = g.one([](const Obj& o) { return o.kind == "rect" && o.touch && o.w >= 1200; }, "cover");
         g.drag(cover, cover.x, cover.y + 700);
         // Taken after the cover is gone; both taps use this one dump. The third frame is the
         // lowest, so the lowest alien and comet are its own.
         const Dump d = g.dump();
         g.tap(lowest(all(d, live(image("graphics/alien.png")))));
         g.tap(lowest(all(d, live(image("graphics/comet.png")))));
     }},
    {81, "the mouse until the pointer rests on the button, then a click on the mouse",
     [](Game& g) {
         const Obj mouse = g.one(live(image("graphics/computermouse.png")), "mouse");
         const Obj pointer = g.one(image("graphics/mousepointer.png"), "pointer");
         const Obj button = g.one(image("graphics/greenbutton01.png"), "screen button");
         // The pointer moves as far as the mouse does, so the mouse is dragged by the gap between
         // pointer and button. With the pointer at 200, 300 and the button at 350, 250, a mouse at
         // 320, 800 goes to 470, 750.
         g.drag(mouse, mouse.x + button.x - pointer.x, mouse.y + button.y - pointer.y);
         // Looked up again, because the stored mouse still has the place from before the drag.
         g.tap(g.one(live(image("graphics/computermouse.png")), "mouse"));
     }},
    {82, "apple, orange, peach, tomato: not the pepper",
     [](Game& g) {
         tapAll(g, {"graphics/apple02.png", "graphics/orange.png", "graphics/peach.png", "graphics/tomato01.png"});
     }},
    {83, "the blue disc aside, the red into the red ring, the blue into the blue ring",
     [](Game& g) {
         // The blue ring stands above the red one; each holds the disc of the other colour.
         const Dump d = g.dump();
         // Discs and rings are both circles; only the discs take touches.
         auto discs = all(d, [](const Obj& o) { return o.kind == "circle" && o.touch; });
         auto rings = all(d, [](const Obj& o) { return o.kind == "circle" && !o.touch; });
         ASSERT_EQ(discs.size(), 2u);
         ASSERT_EQ(rings.size(), 2u);
         const Obj red = highest(discs), blue = lowest(discs), blueRing = highest(rings), redRing = lowest(rings);
         // The blue disc sits in the red ring, so it is parked first to make room for the red one.
         g.drag(blue, 80, 880);
         g.drag(red, redRing.x, redRing.y);
         // The dump is older than the parking, so a copy of the disc is given the place where it
         // was left; the last drag must start there.
         Obj aside = blue;
         aside.x = 80;
         aside.y = 880;
         g.drag(aside, blueRing.x, blueRing.y);
     }},
    {84, "ZETUL written backwards: LUTEZ (ΣΑΤΕΩ)", [](Game& g) { spell(g, "74629", "31649"); }},
    {85, "the white rectangle behind the others, on its band under the pink",
     [](Game& g) {
         Obj white = g.one(id("correct"), "white rectangle");
         // Moves the copy's position to 10 inside the lower left corner, where no other rectangle
         // covers it. At 320, 500 and 400 by 300 the tap goes to 130, 640.
         white.x = white.x - white.w / 2 + 10;
         white.y = white.y + white.h / 2 - 10;
         g.tap(white);
     }},
    {86, "each lower number is the upper plus 1, 5, 9, 13: 23, then CHECK", [](Game& g) { stepTo(g, 23); }},
    {87, "every fruit off both scales, so that both read 0",
     [](Game& g) {
         const Dump d = g.dump();
         auto scales = all(d, image("graphics/escale.png"));
         ASSERT_EQ(scales.size(), 2u);
         // The left scale stands higher on the screen than the right one, so height is enough to
         // tell them apart.
         const Obj left = highest(scales), right = lowest(scales);
         // The exact width of 100 is part of the test, so the same pictures in another size are
         // not dragged.
         auto fruit = [](const Obj& o) {
             return o.touch && o.w == 100 &&
                    (o.image == "graphics/apple02.png" || o.image == "graphics/orange.png" ||
                     o.image == "graphics/peach.png");
         };
         // Counts the fruits so that they land 30 apart. With the left scale at x 160 and 200 wide
         // the drops are at 320, 350, 380 and so on, all 70 above the right scale's top edge.
         int i = 0;
         // Right of the left scale and above the right one stands no scale.
         for (const auto& f : all(d, fruit))
             g.drag(f, left.x + left.w / 2 + 60 + 30 * float(i++), right.y - right.h / 2 - 70);
     }},
    {88, "the answer RWHO cannot be typed: a tap on the word in the task line",
     [](Game& g) { g.tap(g.one(hidden(150, 80), "the answer word's hotspot")); }},
    {89, "the blue half slowly against the red half's flat side",
     [](Game& g) {
         auto halves = all(g.dump(), sized(live(image("graphics/halfcircle.png")), 200));
         ASSERT_EQ(halves.size(), 2u);
         const Obj red = highest(halves), blue = lowest(halves);
         // Ends 5 beyond one full width to the right of the red half's middle: for red at x 300,
         // at 505. The 3000 ms make the drag slow, as the win asks.
         g.drag(blue, red.x + red.w + 5, red.y + 5, 3000);
     }},
});

}  // namespace

// The run ends with level 89.
TEST(Played, LevelsSeventyOneToNinety) { played::playRangeFromSave("levels_071_090", 71, 89, 2); }
