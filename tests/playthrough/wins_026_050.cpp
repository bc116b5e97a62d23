// How levels 26 to 50 are won, in the player's words and moves, and the played run through
// them from a save on level 26.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/PlayedGame.h"

namespace {

using namespace played;

// The returned lambda keeps its own copy of k, so the predicate stays valid after the caller's
// string is gone. It compares nothing but the kind, so callers wrap it in shown or live to narrow
// it.
Pred kind(const std::string& k) {
    return [k](const Obj& o) { return o.kind == k; };
}
// Starts at the position stored in o, which dates from the dump it was read from. If the object
// has moved since, it must be looked up again first.
void dragFrom(Game& g, const Obj& o, float x, float y, int ms = 400) {
    g.send("drag " + Game::num(o.x) + " " + Game::num(o.y) + " " + Game::num(x) + " " + Game::num(y) + " " +
           std::to_string(ms));
}
void press(Game& g, const Obj& o, int ms) {
    g.send("press " + Game::num(o.x) + " " + Game::num(o.y) + " " + std::to_string(ms));
}
void tapAt(Game& g, float x, float y) { g.send("tap " + Game::num(x) + " " + Game::num(y)); }
// Ends back in portrait, so a further call is again a real change of orientation; level 44 relies
// on that when it calls this four times in a row.
void turnOver(Game& g) {
    g.send("orient portraitUpsideDown");
    g.send("orient portrait");
}
Obj titleOf(Game& g, int n) { return g.one(levelTitle(n), "title"); }
bool byY(const Obj& a, const Obj& b) { return a.y < b.y; }
bool byX(const Obj& a, const Obj& b) { return a.x < b.x; }

const WinsRegistration wins({
    {26, "the settings button four times",
     [](Game& g) {
         const Obj gear = g.one(shown(image("graphics/settings.png")), "settings button");
         for (int i = 0; i < 4; ++i) g.tap(gear);
     }},
    {27, "right, down, down, right, up, left",
     [](Game& g) {
         // The four arrows share one picture, so their places tell them apart: y grows downwards,
         // hence the smallest y is "up" and the largest x is "right". The size check comes first
         // because an empty list would leave nothing to dereference.
         auto arrows = all(g.dump(), live(image("graphics/arrow01.png")));
         ASSERT_EQ(arrows.size(), 4u);
         const Obj up = *std::min_element(arrows.begin(), arrows.end(), byY);
         const Obj down = *std::max_element(arrows.begin(), arrows.end(), byY);
         const Obj left = *std::min_element(arrows.begin(), arrows.end(), byX);
         const Obj right = *std::max_element(arrows.begin(), arrows.end(), byX);
         for (const Obj& a : {right, down, down, right, up, left}) {
             g.tap(a);
             g.wait(200);
         }
     }},
    {28, "turn the device upside down before the ball lands", [](Game& g) { turnOver(g); }},
    {29, "the five, eight times",
     [](Game& g) {
         const Obj five = g.one(live(image("graphics/bluebutton01.png")), "5 button");
         for (int i = 0; i < 8; ++i) {
             g.tap(five);
             g.wait(200);
         }
     }},
    {30, "drag the sun down onto the ice",
     [](Game& g) { dragFrom(g, g.one(live(image("graphics/sun.png")), "sun"), 320, 700); }},
    {31, "the level's own number in the title",
     [](Game& g) {
         const Obj t = titleOf(g, 31);
         // The title's x is its middle, so x + w / 2 is its right edge and the tap lands 20 inside
         // it, on the last digits. A title at x 320 and 200 wide is tapped at 400.
         tapAt(g, t.x + t.w / 2 - 20, t.y);
     }},
    {32, "the sounds off in the settings box, then the red button",
     [](Game& g) {
         // The order matters: the switch and the close button are looked up only after the gear
         // was tapped, and the box is closed again before the red button is tapped.
         g.tap(g.one(shown(image("graphics/settings.png")), "settings button"));
         g.tap(g.one(shown(image("graphics/sounds.png")), "sounds switch"));
         g.tap(g.one(shown(image("graphics/close.png")), "close"));
         tapAll(g, {"graphics/redbutton01.png"});
     }},
    {33, "the red circles into the red band, the green one into the green",
     [](Game& g) {
         auto circles = all(g.dump(), live(kind("circle")));
         ASSERT_EQ(circles.size(), 3u);
         // Sorted from top to bottom, index 1 is the middle circle, the green one. Each drag keeps
         // the circle's own y, so it runs level: to x 60 for the outer two, to x 600 for the
         // middle one.
         std::sort(circles.begin(), circles.end(), byY);
         dragFrom(g, circles[0], 60, circles[0].y);
         dragFrom(g, circles[2], 60, circles[2].y);
         dragFrom(g, circles[1], 600, circles[1].y);
     }},
    {34, "the tyrannosaurus, seven times",
     [](Game& g) {
         const Obj trex = g.one(live(image("graphics/trex.png")), "tyrannosaurus");
         for (int i = 0; i < 7; ++i) g.tap(trex);
     }},
    {35, "the used bulb out, the new one into its socket",
     [](Game& g) {
         auto bulbs = all(g.dump(), live(image("graphics/bulboff.png")));
         ASSERT_EQ(bulbs.size(), 2u);
         // Both bulbs show the same picture; after the sort the left one is the used bulb. Its
         // place was stored before the tap, so it can still serve as the target once that bulb is
         // out.
         std::sort(bulbs.begin(), bulbs.end(), byX);
         g.tap(bulbs[0]);
         dragFrom(g, bulbs[1], bulbs[0].x, bulbs[0].y);
     }},
    {36, "4 + 4 = 8, then CHECK", [](Game& g) { stepTo(g, 8); }},
    {.level = 37,
     .how = "drag the background left (its release always loses), then the Earth",
     .play =
         [](Game& g) {
             g.send("drag 560 800 100 800 400");
             g.tap(g.one(live(image("graphics/earth.png")), "Earth"));
         },
     .losesOnTheWay = true},
    {38, "keep the paddle under the ball until the bricks are gone",
     [](Game& g) {
         // Finger 9 goes down once and stays down through the whole loop; the paddle is led by
         // moves alone until the lift at the end.
         g.send("touch 9 began 320 950");
         // An upper bound, so that a game that is never won still ends: 3000 passes of 50 ms make
         // 150 seconds of waiting. Running out raises no failure here.
         for (int i = 0; i < 3000; ++i) {
             const Dump d = g.dump();
             // Tested before the ball is looked for, in the same dump, so the loop stops as soon
             // as the button to the next level is there.
             if (!all(d, live(id("gonextlevel"))).empty()) break;
             auto ball = all(d, shown(kind("circle")));
             // Without a ball in the dump there is no x to follow, and ball[0] must not be read.
             // The finger stays where it is until the next look.
             if (ball.empty()) {
                 g.wait(50);
                 continue;
             }
             // Only x follows the ball; y stays at 950. A ball at x 410 sends the finger to 410
             // 950.
             g.send("touch 9 moved " + Game::num(ball[0].x) + " 950");
             g.wait(50);
         }
         g.send("touch 9 ended 320 950");
     }},
    {39, "swipe from right to left", [](Game& g) { g.send("drag 560 850 100 850 300"); }},
    {40, "the tree standing highest on the screen",
     [](Game& g) {
         auto trees = all(g.dump(), live(image("graphics/tree01.png")));
         // Compares top edges, not middles. A tree at y 500 and 400 high reaches up to 300 and
         // beats one at y 400 and 100 high, which reaches 350.
         g.tap(*std::min_element(trees.begin(), trees.end(),
                                 [](const Obj& a, const Obj& b) { return a.y - a.h / 2 < b.y - b.h / 2; }));
     }},
    {41, "shake, then the house left standing",
     [](Game& g) {
         g.send("shake");
         tapAll(g, {"graphics/house1.png"});
     }},
    {42, "each button while it is lit, in order",
     [](Game& g) {
         for (const char* b : {"graphics/redbutton01.png", "graphics/bluebutton01.png", "graphics/greenbutton01.png",
                               "graphics/yellowbutton01.png"}) {
             // The buttons light up one after another, so each gets up to 4000 ms to appear. The
             // check after it stops the play before an empty result is dereferenced.
             auto lit = g.waitFor(live(image(b)), 4000);
             ASSERT_TRUE(lit) << b;
             g.tap(*lit);
         }
     }},
    {43, "8 + 9 (the dinosaur upside down) = 17, then CHECK", [](Game& g) { stepTo(g, 17); }},
    {44, "turn the device upside down four times",
     [](Game& g) {
         for (int i = 0; i < 4; ++i) turnOver(g);
     }},
    {45, "the tiny circle in the task line",
     [](Game& g) {
         // It takes no touch itself: the square over it does.
         auto circles = all(g.dump(), shown(kind("circle")));
         // The smallest width picks the tiny circle among those on screen; only its position is
         // used for the tap.
         g.tap(*std::min_element(circles.begin(), circles.end(), [](const Obj& a, const Obj& b) { return a.w < b.w; }));
     }},
    {46, "drag the ball up to the title",
     [](Game& g) {
         const Obj t = titleOf(g, 46);
         const Obj ball = g.one(live(image("graphics/soccer01.png")), "ball");
         // Straight up, to 50 below the title's lower edge: with the title at y 60 and 60 high the
         // ball is let go at 140. The drag takes 600 ms instead of the default 400.
         dragFrom(g, ball, ball.x, t.y + t.h / 2 + 50, 600);
     }},
    {47, "every button but the red one",
     [](Game& g) {
         tapAll(g, {"graphics/bluebutton01.png", "graphics/greenbutton01.png", "graphics/yellowbutton01.png"});
     }},
    {48, "the word \"Level\" of the title",
     [](Game& g) {
         const Obj t = titleOf(g, 48);
         // The left edge plus 40, which falls on the first word: a title at x 320 and 200 wide is
         // tapped at 260.
         tapAt(g, t.x - t.w / 2 + 40, t.y);
     }},
    {49, "dash, dot, dash on the red button",
     [](Game& g) {
         const Obj red = g.one(live(image("graphics/redbutton01.png")), "red button");
         // A dash is a press held for 600 ms, a dot a plain tap.
         press(g, red, 600);
         g.tap(red);
         press(g, red, 600);
     }},
    {50, "hold the cloud until the glass is full",
     [](Game& g) { press(g, g.one(live(image("graphics/cloud01.png")), "cloud"), 4000); }},
});

}  // namespace

// The table above has a win for each level from 26 to 50, with no gap.
TEST(Played, LevelsTwentySixToFifty) { played::playRangeFromSave("levels_026_050", 26, 50, 2); }
