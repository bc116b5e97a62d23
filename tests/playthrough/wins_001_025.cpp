// How levels 1 to 25 are won, in the player's words and moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/PlayedGame.h"

namespace {

using namespace played;

// Supplies the winning moves for levels 1 to 25 as a table of level number, description and a
// function that plays the level on the running game. The table is handed over by the constructor
// of a file-scope object, so it is in place before any test starts. A typical move reads a dump of
// the screen, picks its targets by picture, text or kind, and sends taps, drags or device motions
// at the positions found. The playthrough counts the unbroken run of registered levels from 1, so
// a missing number here would end that run early.
const WinsRegistration wins({
    {1, "the red button", [](Game& g) { tapAll(g, {"graphics/redbutton01.png"}); }},
    {2, "the biggest cat",
     [](Game& g) {
         // The cats share one picture, so only the drawn area, width times height, tells them
         // apart.
         auto cats = all(g.dump(), live(image("graphics/cat1.png")));
         g.tap(*std::max_element(cats.begin(), cats.end(),
                                 [](const Obj& a, const Obj& b) { return a.w * a.h < b.w * b.h; }));
     }},
    {3, "the balloons from left to right",
     [](Game& g) {
         // Matching part of the file name takes in every balloon picture, while the touch test
         // leaves out those that cannot be tapped.
         auto balloons = all(g.dump(),
                             [](const Obj& o) { return o.touch && o.image.find("balloon") != std::string::npos; });
         // The dump is not relied on to list the balloons from left to right, so they are sorted
         // by x.
         std::sort(balloons.begin(), balloons.end(), [](const Obj& a, const Obj& b) { return a.x < b.x; });
         for (const auto& b : balloons) g.tap(b);
     }},
    {4, "square, triangle, circle, trapezoid",
     [](Game& g) {
         tapAll(g, {"graphics/square01.png", "graphics/triangle01.png", "graphics/circle01.png",
                    "graphics/trapezio01.png"});
     }},
    {5, "the dinosaur, the biggest animal", [](Game& g) { tapAll(g, {"graphics/dino1.png"}); }},
    {6, "the word \"anywhere\" (its hidden touch area)",
     [](Game& g) { g.tap(g.one([](const Obj& o) { return o.kind == "rect" && o.touch; }, "hidden area")); }},
    {7, "11 planets, then CHECK", [](Game& g) { stepTo(g, 11); }},
    {8, "drag the blue button off the red one, then the red one",
     [](Game& g) {
         const Obj blue = g.one(live(image("graphics/bluebutton01.png")), "blue button");
         // The blue button goes 300 units straight down, which uncovers the red one before it is
         // tapped.
         g.send("drag " + Game::num(blue.x) + " " + Game::num(blue.y) + " " + Game::num(blue.x) + " " +
                Game::num(blue.y + 300));
         tapAll(g, {"graphics/redbutton01.png"});
     }},
    {9, "the balloons in the order of their numbers",
     [](Game& g) {
         // Balloons and numbers are taken from the same dump, so their positions belong to the
         // same moment and can be compared.
         const Dump d = g.dump();
         std::vector<std::pair<int, Obj>> numbered;
         for (const auto& b :
              all(d, [](const Obj& o) { return o.touch && o.image.find("balloon") != std::string::npos; }))
             for (const auto& t : all(d, [&](const Obj& o) {
                      // A number is a text object of its own, matched to its balloon by lying
                      // within 5 units of it on both axes.
                      return o.kind == "text" && std::abs(o.x - b.x) < 5 && std::abs(o.y - b.y) < 5;
                  }))
                 numbered.push_back({std::stoi(t.text), b});
         // A balloon without a number, or one matched twice, changes the count and stops the level
         // before a tap is made.
         ASSERT_EQ(numbered.size(), 5u);
         // Only the numbers are compared; comparing whole pairs would also need an order between
         // the objects.
         std::sort(numbered.begin(), numbered.end(), [](auto& a, auto& b) { return a.first < b.first; });
         for (const auto& [n, b] : numbered) g.tap(b);
     }},
    {10, "carry the flame onto the candle",
     [](Game& g) {
         const Obj flame = g.one(live(image("graphics/flame.png")), "flame");
         const Obj cake = g.one(image("graphics/cake.png"), "cake");
         // The candle stands on top of the cake.
         g.send("drag " + Game::num(flame.x) + " " + Game::num(flame.y) + " " + Game::num(cake.x) + " " +
                Game::num(cake.y - 120) + " 500");
     }},
    {11, "turn the device over, then the arrow that shows",
     [](Game& g) {
         // The device is turned over and then back upright, and the arrow is looked for only after
         // both turns.
         g.send("orient portraitUpsideDown");
         g.send("orient portrait");
         tapAll(g, {"graphics/arrow03.png"});
     }},
    {12, "shake the apple down", [](Game& g) { g.send("shake"); }},
    {13, "24 numbers, the frame's own included, then CHECK", [](Game& g) { stepTo(g, 24); }},
    {14, "the falling comet, before it lands", [](Game& g) { tapAll(g, {"graphics/comet.png"}); }},
    {15, "blue, yellow, green, blue, green, green",
     [](Game& g) {
         // A picture named again is a further tap on the same button: six taps on three buttons.
         tapAll(g, {"graphics/bluebutton01.png", "graphics/yellowbutton01.png", "graphics/greenbutton01.png",
                    "graphics/bluebutton01.png", "graphics/greenbutton01.png", "graphics/greenbutton01.png"});
     }},
    {16, "give up: the home button",
     [](Game& g) {
         // The button's picture takes no touch of its own; the button around it does.
         g.tap(g.one(shown(image("graphics/home.png")), "home button"));
     }},
    {17, "remember the sum: 8, then CHECK", [](Game& g) { stepTo(g, 8); }},
    {18, "the ice 20 times, then twice more where it slid",
     [](Game& g) {
         // The position is kept from this one look, so all 20 taps land on the same spot. The ice
         // is then looked up afresh, because the last two taps must go to where it slid, which has
         // to be lower down.
         const Obj ice = g.one(live(image("graphics/icecube.png")), "ice");
         for (int i = 0; i < 20; ++i) g.tap(ice);
         const Obj moved = g.one(live(image("graphics/icecube.png")), "ice");
         EXPECT_GT(moved.y, ice.y);
         g.tap(moved);
         g.tap(moved);
     }},
    {19, "dial 777 MAMA: 7 7 7 6 2 6 2",
     [](Game& g) {
         std::vector<std::string> keys;
         // Each character completes a file name, so '7' gives graphics/dialpad07.png. On a phone
         // keypad M is on 6 and A on 2, which turns MAMA into 6262.
         for (char c : std::string("7776262")) keys.push_back(std::string("graphics/dialpad0") + c + ".png");
         tapAll(g, keys);
     }},
    {20, "the arrow drawn mirrored (the lower of the two plain arrows)",
     [](Game& g) { g.tap(lowest(all(g.dump(), live(image("graphics/arrow01.png"))))); }},
    {21, "turn the device over, then drag the crate down",
     [](Game& g) {
         g.send("orient portraitUpsideDown");
         g.send("orient portrait");
         const Obj crate = g.one(live(image("graphics/crate.png")), "crate");
         // The crate keeps its x and is dragged down to a fixed y of 900, whatever height it
         // started from.
         g.send("drag " + Game::num(crate.x) + " " + Game::num(crate.y) + " " + Game::num(crate.x) + " 900 500");
     }},
    {22, "the kitten, as the backwards task line says", [](Game& g) { tapAll(g, {"graphics/cat1.png"}); }},
    {23, "hold the balloon's hole for five seconds",
     [](Game& g) {
         const Obj balloon = g.one(image("graphics/redballoon.png"), "balloon");
         // The press is held at the balloon's own position for 5200, slightly longer than the five
         // seconds asked for.
         g.send("press " + Game::num(balloon.x) + " " + Game::num(balloon.y) + " 5200");
     }},
    {24, "the scoops in the order they were put on",
     [](Game& g) {
         // The answer is the order of this list, 3, 5, 2, 4, and not that of the numbers in the
         // file names.
         tapAll(g, {"graphics/icecream03.png", "graphics/icecream05.png", "graphics/icecream02.png",
                    "graphics/icecream04.png"});
     }},
    {25, "shake the candle out, then the cake",
     [](Game& g) {
         // The shake has to come first, since the cake counts only once the candle is out.
         g.send("shake");
         tapAll(g, {"graphics/cake.png"});
     }},
});

}  // namespace
