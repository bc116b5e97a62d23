// How levels 51 to 70 are won, in the player's words and moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/PlayedGame.h"

namespace {

using namespace played;

// Joins a point into the "x y" form that the touch, tap and drag commands take, so 320 and 900
// become one argument pair.
std::string at(float x, float y) { return Game::num(x) + " " + Game::num(y); }

// Sends no duration, only the two points. The start is the position stored in from, so an object
// that has moved must be looked up afresh.
void dragTo(Game& g, const Obj& from, float x, float y) { g.send("drag " + at(from.x, from.y) + " " + at(x, y)); }

// The level on screen speaks Greek: its title reads "Πίστα: …".
bool greek(Game& g) {
    // Searching backwards from index 0 can match only at the very start, so this is a prefix test:
    // a text with the same word further in does not count. It takes a new dump at each call and so
    // reflects the screen of that moment.
    return !all(g.dump(), [](const Obj& o) { return o.text.rfind("Πίστα: ", 0) == 0; }).empty();
}

// Finds an area by its width, with half a unit of tolerance: for 75 a width of 74.8 passes and
// 75.6 does not. It must also take touches and not be fully transparent.
Pred kind(const std::string& k, float w) {
    return [k, w](const Obj& o) { return o.kind == k && o.touch && o.alpha > 0 && std::abs(o.w - w) < 0.5f; };
}

const WinsRegistration wins({
    {51, "drag the 20 onto the 37, and they swap",
     [](Game& g) {
         const Obj thirtySeven = g.one(text("37"), "37");
         dragTo(g, g.one(text("20"), "20"), thirtySeven.x, thirtySeven.y);
     }},
    {52, "the yellow marker onto the blue one, then the green marker",
     [](Game& g) {
         const Obj blue = g.one(image("graphics/markerb.png"), "blue marker");
         dragTo(g, g.one(live(image("graphics/markery.png")), "yellow marker"), blue.x, blue.y);
         tapAll(g, {"graphics/markerg.png"});
     }},
    {53, "the hidden 1 under the 15, carried to the 0",
     [](Game& g) {
         // Takes the first match in the order of the dump. The drag starts at the 1's own
         // position, even though the 15 lies over it.
         const Obj one = all(g.dump(), text("1")).front();
         const Obj zero = g.one(text("0"), "0");
         dragTo(g, one, zero.x, zero.y);
     }},
    {54, "the tiny button after the title", [](Game& g) { g.tap(g.one(kind("rect", 75), "tiny button's area")); }},
    {55, "eyes down, mouth up, the device upside down, then the face",
     [](Game& g) {
         // Each drag ends off the face, so that no lift touches it too early.
         const Obj eyes = g.one(live(image("graphics/eyes01.png")), "eyes");
         // Both drags keep x and change only the height: the eyes go to y 660, the mouth to y 330.
         // The mouth is looked up after the eyes have been let go.
         dragTo(g, eyes, eyes.x, 660);
         const Obj mouth = g.one(live(image("graphics/smile.png")), "mouth");
         dragTo(g, mouth, mouth.x, 330);
         // A full turn there and back, so the face is looked up and tapped in portrait again.
         g.send("orient portraitUpsideDown");
         g.send("orient portrait");
         const Obj face = g.one(live([](const Obj& o) { return o.kind == "circle"; }), "face");
         // Aims 100 below the middle of the face, not at its centre.
         g.send("tap " + at(face.x, face.y + 100));
     }},
    {56, "the reset button, nine times",
     [](Game& g) {
         const Obj reset = g.one(shown(image("graphics/reset.png")), "reset button");
         for (int i = 0; i < 9; ++i) g.tap(reset);
     }},
    {57, "the ? moved off the 12, then 12 and CHECK",
     [](Game& g) {
         // The ? has to leave the 12 before the answer is entered, so this drag comes first.
         dragTo(g, g.one(text("?"), "?"), 320, 900);
         stepTo(g, 12);
     }},
    {58, "two fingers zoom the crate to 2, then the dinosaur into it",
     [](Game& g) {
         const Obj crate = g.one([](const Obj& o) { return o.kind == "container"; }, "crate");
         // The fingers start 20 to either side of the middle, 40 apart. Finger 2 then moves to 60
         // from the middle, which makes 80, and 80 / 40 is the zoom of 2.
         g.send("touch 1 began " + at(crate.x - 20, crate.y));
         g.send("touch 2 began " + at(crate.x + 20, crate.y));
         g.send("touch 2 moved " + at(crate.x + 60, crate.y));
         g.send("touch 2 ended " + at(crate.x + 60, crate.y));
         g.send("touch 1 ended " + at(crate.x - 20, crate.y));
         // Dragged only after both fingers are up. The crate's middle from before the zoom still
         // serves as the target.
         dragTo(g, g.one(live(image("graphics/dino1.png")), "dinosaur"), crate.x, crate.y);
     }},
    {59, "the pictures in alphabetical order: arrow, cat, dinosaur, heart, lamp, orange, triangle",
     [](Game& g) {
         // The lamp is a light bulb in Greek.
         tapAll(g, {"graphics/arrow01.png", "graphics/cat1.png", "graphics/dino1.png", "graphics/heart01.png",
                    greek(g) ? "graphics/bulbon.png" : "graphics/lamp01.png", "graphics/orange.png",
                    "graphics/triangle01.png"});
     }},
    {60, "the cat petted to the right five times, then back to the left",
     [](Game& g) {
         const Obj cat = g.one(live(image("graphics/cata.png")), "cat");
         g.send("touch 1 began " + at(cat.x, cat.y));
         // The five moves all name the same point, 40 to the right of the start, with the finger
         // kept down. One move to 40 left of the start follows before the lift.
         for (int i = 0; i < 5; ++i) g.send("touch 1 moved " + at(cat.x + 40, cat.y));
         g.send("touch 1 moved " + at(cat.x - 40, cat.y));
         g.send("touch 1 ended " + at(cat.x - 40, cat.y));
     }},
    {61, "6 big stars and 8 under the box: 14, then CHECK", [](Game& g) { stepTo(g, 14); }},
    {62, "KEY (ΚΛΕΙΔΙ in Greek) on the keypad, then CHECK",
     [](Game& g) {
         // The tapped keys are named by their digits, in the order of the word: three in English,
         // six in Greek. Both arms spell out the vector type because a conditional expression
         // cannot choose between bare brace lists.
         const std::vector<std::string> keys = greek(g) ? std::vector<std::string>{"9", "2", "4", "1", "8", "1"}
                                                        : std::vector<std::string>{"9", "4", "6"};
         for (const auto& key : keys) g.tap(g.one(id(key), key));
         g.tap(g.one(id("eisago"), "CHECK"));
     }},
    {63, "one flame onto another, the new one onto the third, then the biggest",
     [](Game& g) {
         // A chain in which each step needs the one before: 1 onto 2 gives sphere4, sphere4 onto 3
         // gives sphere5. The new spheres are therefore looked up only after the drag that makes
         // them.
         dragTo(g, g.one(id("sphere1"), "sphere1"), g.one(id("sphere2"), "sphere2").x,
                g.one(id("sphere2"), "sphere2").y);
         const Obj third = g.one(id("sphere3"), "sphere3");
         dragTo(g, g.one(live(id("sphere4")), "sphere4"), third.x, third.y);
         g.tap(g.one(live(id("sphere5")), "sphere5"));
     }},
    {64, "the bar under the trash's left edge, then the trash, and it bounces into the can",
     [](Game& g) {
         const Obj trash = g.one(live(image("graphics/circtra.png")), "trash");
         const Obj handle = g.one(id("1"), "bar handle");
         // Taken 100 right of its middle, so that the bar's middle comes to x 0.
         g.send("drag " + at(handle.x + 100, handle.y) + " " + at(100, trash.y + 115));
         g.tap(trash);
         // The bounces take time, so the button to the next level gets up to 15 seconds. The tap
         // on the trash must come after the bar is in place.
         EXPECT_TRUE(g.waitFor(live(id("gonextlevel")), 15000));
     }},
    {65, "three coins into the bank, the bank broken, then 14 and CHECK",
     [](Game& g) {
         const Obj bank = g.one(live(image("graphics/piggybank.png")), "piggy bank");
         // The list comes from one dump taken before the first drag, so each coin is picked up
         // from the place it had then.
         for (const auto& coin : all(g.dump(), live(image("graphics/coin.png")))) dragTo(g, coin, bank.x, bank.y);
         // A fixed number of taps, with 300 ms after each: 22 of them add 6.6 seconds of waiting.
         // The coins are counted only after the last.
         for (int i = 0; i < 22; ++i) {
             g.tap(bank);
             g.wait(300);
         }
         // Ties the answer to what is really on screen. It is an EXPECT, so a different count is
         // reported and 14 is still entered.
         EXPECT_EQ(all(g.dump(), shown(image("graphics/coin.png"))).size(), 14u);
         stepTo(g, 14);
     }},
    {66, "no horses among the unicorns: down to 0, then CHECK",
     [](Game& g) {
         // One tap on the minus is enough to bring the answer to 0.
         g.tap(g.one(id("minus"), "-"));
         g.tap(g.one(id("test"), "CHECK"));
     }},
    {67, "the task line dragged below the apple, then the apple",
     [](Game& g) {
         const Obj apple = g.one(live(image("graphics/apple02.png")), "apple");
         // The text on screen is the key for finding the line, so a change of wording in either
         // language must be made here too. The Greek one includes its line break.
         const char* line = greek(g) ? "Ακούμπησε το μήλο πάνω\nαπό αυτό το κείμενο!"
                                     : "Touch the apple over this text!";
         // Drops the line's middle 20 below the apple's lower edge: an apple at y 480 and 120 high
         // gives 560. That leaves the apple above the text for the tap.
         dragTo(g, g.one(text(line), "task line"), apple.x, apple.y + apple.h / 2 + 20);
         g.tap(apple);
     }},
    {68, "home, the yellow button in the title menu, back to level 68, then the blue button",
     [](Game& g) {
         g.tap(g.one(shown(image("graphics/home.png")), "home button"));
         g.tap(g.one(shown(image("graphics/apply.png")), "yes"));
         // It takes touches once the menu is on screen.
         const auto yellow = g.waitFor(live(image("graphics/yellowbutton01.png")), 2000);
         ASSERT_TRUE(yellow) << "no yellow button in the menu";
         g.tap(*yellow);
         g.tap(g.one(live(id("gotolevels")), "LEVELS"));
         ASSERT_TRUE(g.waitFor(live(id("arrowright")), 2000));
         // A page of the level select holds twelve levels, so 68 stands on the sixth, 61 to 72,
         // five taps from the first.
         for (int page = 0; page < 5; ++page) g.tap(g.one(live(id("arrowright")), "next page"));
         g.tap(g.one(live(id("68")), "level 68"));
         // The title must be back, and another half second must pass, before the blue button is
         // looked up.
         ASSERT_TRUE(g.waitFor(levelTitle(68), 2000));
         g.wait(500);
         g.tap(g.one(live(image("graphics/bluebutton01.png")), "blue button"));
     }},
    {69, "every food off the dish, then the dish",
     [](Game& g) {
         for (const char* food :
              {"graphics/tomato01.png", "graphics/icecream01.png", "graphics/apple02.png", "graphics/orange.png"}) {
             const Obj f = g.one(live(image(food)), food);
             // Straight down to y 880, clear of the dish, which is tapped only when the loop is
             // done.
             dragTo(g, f, f.x, 880);
         }
         tapAll(g, {"graphics/dish.png"});
     }},
    {70, "no bucket has water: the 0 of the title", [](Game& g) { g.tap(g.one(kind("rect", 100), "the title's 0")); }},
});

// The test stands inside the unnamed namespace; GoogleTest registers it while static objects are
// set up, so it runs all the same.
TEST(Played, LevelsFiftyOneToSeventy) { played::playRangeFromSave("levels_051_070", 51, 70, 2); }

}  // namespace
