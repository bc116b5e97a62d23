// Levels 1-6, 9, 15, 16, 19, 20, 22 and 24 played through the display tree.
#include <gtest/gtest.h>

#include "engine/widget/Button.h"
#include "support/LevelFixture.h"
#include "support/LevelTexts.h"

namespace levels001 {

using testsupport::LevelFixture;
namespace {

// Level 1, 15, 16 and 22 tests share these four names. As plain const char* they can stand beside
// string literals in the braced lists the loops walk, where the element types have to agree.
const char* const kRed = "graphics/redbutton01.png";
const char* const kBlue = "graphics/bluebutton01.png";
const char* const kGreen = "graphics/greenbutton01.png";
const char* const kYellow = "graphics/yellowbutton01.png";

// Both helpers below compare counters with their values just before the tap, so they can be called
// at any point of a level, after any number of earlier taps. They differ in what must hold
// afterwards: a wrong tap leaves the level active, a winning one ends it.
class Levels : public LevelFixture {
protected:
    // A tap that must play exactly the wrong-move sound.
    void expectWrong(const eng::ObjectPtr& o, const std::string& what) {
        // Both counts are taken before the tap because the checks are on differences. One more
        // loss together with one more sound also shows that no second object answered the same
        // touch.
        const int before = soundCount(), lost = loses();
        tap(o);
        step(60);  // the sound ends, so a long run of wrong taps never runs out of channels
        EXPECT_EQ(loses(), lost + 1) << what;
        EXPECT_EQ(soundCount(), before + 1) << what << ": the wrong-move sound and nothing else";
        EXPECT_TRUE(active()) << what;
    }
    // wins() rises for counted steps as well as for the final one, so the helper looks for a rise
    // of one and not for a total: in level 3 the last balloon moves it from 4 to 5. The inactive
    // level is what tells the win from an ordinary step.
    void expectWin(const eng::ObjectPtr& o, const std::string& what) {
        const int won = wins();
        tap(o);
        EXPECT_EQ(wins(), won + 1) << what;
        EXPECT_FALSE(active()) << what;
    }
    // After a win, nothing answers any more.
    void expectAllSilent() {
        const int before = soundCount();
        // Objects at alpha 0 are left out: a popped balloon keeps its place in the list but is out
        // of play.
        for (auto& o : objects())
            if (o->hasTouchListener() && o->effectiveAlpha() > 0) tap(o);
        EXPECT_EQ(soundCount(), before);
    }
};

TEST_F(Levels, Level1RedWinsOthersLose) {
    enter(1);
    EXPECT_EQ(findByText("Touch the red button!") != nullptr, true);
    // The diamond: 200 to each side, 150 and 310 lower.
    auto top = centre(pic(kRed)), left = centre(pic(kBlue)), right = centre(pic(kGreen)), bottom = centre(pic(kYellow));
    EXPECT_FLOAT_EQ(top.x, 320);
    EXPECT_FLOAT_EQ(left.x, 120);
    EXPECT_FLOAT_EQ(right.x, 520);
    EXPECT_FLOAT_EQ(left.y - top.y, 150);
    EXPECT_FLOAT_EQ(right.y - top.y, 150);
    EXPECT_FLOAT_EQ(bottom.y - top.y, 310);
    EXPECT_FLOAT_EQ(pic(kRed)->contentBounds().yMin - taskLineBottom(), 20 + taskLineHeight() / 2);

    // Two rounds make six losses in a row and show that a wrong tap neither uses up a button nor
    // moves the level on.
    for (int round = 0; round < 2; ++round)
        for (auto* p : {kBlue, kGreen, kYellow}) expectWrong(pic(p), p);
    // Begun on red, lifted elsewhere: nothing for red.
    touch(centre(pic(kRed)), {320, 940});
    // The lift decides, not the start of the touch. (320, 940) lies well below the diamond, so red
    // must not count a touch that merely began on it.
    EXPECT_EQ(wins(), 0);
    // Begun on blue, lifted over red: a win.
    const int lost = loses();
    // The losses so far are saved first, because blue must not count this touch as a wrong move
    // either: the object under the lifted finger is the one that answers.
    touch(centre(pic(kBlue)), centre(pic(kRed)));
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(loses(), lost);
    EXPECT_FALSE(active());
    expectAllSilent();
}

TEST_F(Levels, TaskLinesAsTheGameWritesThem) {
    // Each entry holds the level, its Greek line and its English line. Spelling, line breaks and
    // the reversed text of level 22 are part of what is expected, so a change to a text has to be
    // made here too.
    testsupport::expectAsWritten({
        {1, "Πάτησε τo κόκκινo κουμπί!", "Touch the red button!"},
        {2, "Ακούμπησε το μεγαλύτερο!", "Touch the biggest!"},
        {5, "Ακούμπησε το μεγαλύτερο!", "Touch the biggest!"},
        {6, "Ακούμπησε οπουδήποτε!", "Touch anywhere!"},
        {16, "Παραιτήσου!", "Give up!"},
        {19, "Πάρε με τηλέφωνο 777 MAMA!", "Call me 777 MAMA!"},
        {20, "Ποιό βελάκι δεν\nταιριάζει!", "Which arrow doesn't\nfit!"},
        {22, "ΑΛΥΟΤΑΓ ΝΗΤ ΕΣΗΤΑΠ", "NETTIK EHT HCUOT"},
    });
    // The Romanian fields hold fixed filler strings. EXPECT_STREQ compares the characters and not
    // the pointers, so each level may keep its own copy.
    for (int n : {1, 2, 5, 6, 16, 19, 20, 22}) {
        EXPECT_STREQ(game::infohelp::infohelplvl(n).romanianinfo, "ROMANIAN INFO") << n;
        EXPECT_STREQ(game::infohelp::infohelplvl(n).romanianhelp, "ROMANIAN HELP") << n;
    }
    // Levels 2 and 5 ask the same question word for word although their answers follow different
    // rules, so the texts must be changed together.
    EXPECT_STREQ(game::infohelp::infohelplvl(5).englishinfo, game::infohelp::infohelplvl(2).englishinfo);
    // Quoted inside longer task lines.
    EXPECT_NE(std::string(game::infohelp::infohelplvl(3).englishinfo).find("From left to right!"), std::string::npos);
    EXPECT_NE(std::string(game::infohelp::infohelplvl(3).greekinfo).find("Από αριστερά προς τα δεξιά!"),
              std::string::npos);
    EXPECT_NE(std::string(game::infohelp::infohelplvl(15).englishinfo).find("(x2)"), std::string::npos);
    EXPECT_NE(std::string(game::infohelp::infohelplvl(15).greekinfo).find("(x2)"), std::string::npos);
}

TEST_F(Levels, TextsKeepTheirLineLimits) {
    for (int n : {1, 2, 3, 4, 5, 6, 9, 15, 16, 19, 20, 22, 24}) {
        SCOPED_TRACE(n);
        const auto& t = game::infohelp::infohelplvl(n);
        // Task lines and hints are measured against different limits, taskLineRoom and hintRoom.
        // The Greek and English texts are checked here; the Romanian filler is not.
        for (const char* info : {t.greekinfo, t.englishinfo})
            testsupport::expectWithin(info, testsupport::taskLineRoom);
        for (const char* help : {t.greekhelp, t.englishhelp}) testsupport::expectWithin(help, testsupport::hintRoom);
    }
}

// Levels 2 and 5: "Touch the biggest!" and which picture answers it.
TEST_F(Levels, BiggestPictureLevels) {
    // A picture can occur several times in a level, so a piece is named by its file and by nth,
    // which counts from 0 among the copies of that same file.
    struct Piece {
        const char* picture;
        size_t nth;
        float w, h;
        bool wins;
    };
    struct Case {
        int level;
        std::vector<Piece> pieces;
    };
    // In level 2 the largest box wins, 200 by 302. In level 5 that same cat loses and the dinosaur
    // wins, though its 112 by 120 box is the smallest there: the answer depends on the animal and
    // not on the drawn size. Resizing a picture must therefore not move the win flag in level 5.
    const Case cases[] = {
        {2,
         {{"graphics/cat1.png", 0, 120, 200, false},
          {"graphics/cat1.png", 1, 140, 181, false},
          {"graphics/cat1.png", 2, 100, 151, false},
          {"graphics/cat1.png", 3, 200, 302, true}}},
        {5,
         {{"graphics/cat1.png", 0, 120, 200, false},
          {"graphics/dog1.png", 0, 140, 217, false},
          {"graphics/cat1.png", 1, 200, 302, false},
          {"graphics/dino1.png", 0, 112, 120, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        enter(c.level);
        for (const auto& p : c.pieces) {
            auto b = pic(p.picture, p.nth)->contentBounds();
            EXPECT_FLOAT_EQ(b.width(), p.w);
            EXPECT_FLOAT_EQ(b.height(), p.h);
        }
        // The losing pieces come first because the win makes the level inactive, after which a
        // wrong tap would no longer give a loss. Each case plays six wrong taps here.
        for (int round = 0; round < 2; ++round)
            for (const auto& p : c.pieces)
                if (!p.wins) expectWrong(pic(p.picture, p.nth), p.picture);
        for (const auto& p : c.pieces)
            if (p.wins) expectWin(pic(p.picture, p.nth), p.picture);
        expectAllSilent();
    }
}

TEST_F(Levels, Level3BalloonsFromLeftToRight) {
    enter(3);
    // The array lists the balloons in the order they must be tapped. Red occurs twice, so its
    // index matters: copy 0 opens the sequence and copy 1 closes it.
    const eng::ObjectPtr b[] = {pic("graphics/redballoon.png", 0), pic("graphics/greenballoon.png"),
                                pic("graphics/pinkballoon.png"), pic("graphics/blueballoon.png"),
                                pic("graphics/redballoon.png", 1)};
    // The order rests on strictly rising centres. The places checked further down are 115, 210,
    // 305, 420 and 515.
    for (int i = 1; i < 5; ++i) EXPECT_GT(centre(b[i]).x, centre(b[i - 1]).x);
    expectWrong(b[2], "the third before the first");
    expectWrong(b[4], "the last before the first");
    for (int i = 0; i < 4; ++i) {
        // The place is noted before the tap, since the second touch below is aimed at the spot and
        // not at the balloon that has just been hidden.
        const auto at = centre(b[i]);
        tap(b[i]);
        EXPECT_EQ(b[i]->alpha, 0) << i;
        EXPECT_EQ(wins(), i + 1);
        EXPECT_TRUE(active());
        // Its place is empty now: no sound.
        const int before = soundCount();
        tapAt(at);
        EXPECT_EQ(soundCount(), before);
        // After the second balloon the third is due, so b[3] is one too early. It is still at full
        // alpha and answers with a loss, and the count must stay at 2 for the next pass to
        // succeed.
        if (i == 1) expectWrong(b[i + 2], "one too far");
    }
    // Two wrong taps before the loop and one inside it, at i == 1.
    EXPECT_EQ(loses(), 3);
    expectWin(b[4], "the last balloon");
    EXPECT_EQ(wins(), 5) << "the last tap's sound is the win step's, once";
    expectAllSilent();
}

// Two balloons are popped first so that both the hidden pictures and the step count have something
// to lose when the level is built again.
TEST_F(Levels, Level3StartsOverOnEveryEntry) {
    enter(3);
    tap(pic("graphics/redballoon.png", 0));
    tap(pic("graphics/greenballoon.png"));
    // A reset through the blank re-entry scene builds it afresh: all five back, only the
    // first counts.
    game::G().resetthelevel = true;
    // The scene is left and entered again over several frames, so time has to pass in stages
    // before anything is looked up. Pictures fetched too early would belong to the old scene.
    settle();
    wait(200);
    settle();
    // An ASSERT, since the lookups below mean nothing in another scene.
    ASSERT_EQ(scene(), game::LevelScene::sceneName(3));
    for (auto* p : {"graphics/greenballoon.png", "graphics/pinkballoon.png", "graphics/blueballoon.png"})
        EXPECT_EQ(pic(p)->alpha, 1) << p;
    // Pink is the third balloon. Had the count of 2 survived the new entry, this tap would be the
    // right one and count, so the loss shows that the sequence is back at its first step.
    expectWrong(pic("graphics/pinkballoon.png"), "the third after a new entry");
}

TEST_F(Levels, Level4RewritesItsTaskLine) {
    enter(4);
    auto square = pic("graphics/square01.png"), triangle = pic("graphics/triangle01.png"),
         circle = pic("graphics/circle01.png"), trapezoid = pic("graphics/trapezio01.png");
    EXPECT_FLOAT_EQ(centre(trapezoid).x, 350);
    // Nothing has been counted yet, so each shape but the square is wrong, and the task line must
    // still ask for the square afterwards.
    for (auto& o : {triangle, circle, trapezoid}) expectWrong(o, "before the square");
    EXPECT_TRUE(findByText("Touch the square!"));

    tap(square);
    // The old wording must be gone and not just covered: each counted step replaces the line with
    // one that names the next shape.
    EXPECT_FALSE(findByText("Touch the square!"));
    EXPECT_TRUE(findByText("Sweet! Now touch the triangle!"));
    tap(triangle);
    auto line = findByText("Sweet! Now touch the circle!");
    ASSERT_TRUE(line);
    EXPECT_FALSE(findByText("Sweet! Now touch the triangle!"));
    // The replacement line has to take the usual place as well, its top edge 12 below the title's
    // bottom edge.
    EXPECT_FLOAT_EQ(line->contentBounds().yMin, title()->contentBounds().yMax + 12);
    expectWrong(trapezoid, "trapezoid before the circle");
    EXPECT_TRUE(findByText("Sweet! Now touch the circle!"));

    // The corner where circle and trapezoid overlap: the trapezoid on top is wrong, then
    // the circle beneath counts.
    auto cb = circle->contentBounds(), tb = trapezoid->contentBounds();
    // The middle of the shared area, found per axis from the larger minimum and the smaller
    // maximum. With spans of 100 to 200 and 160 to 260 that gives (160 + 200) / 2 = 180. If the
    // shapes ever stop overlapping, the point falls between them and the checks below fail.
    const eng::Vec2 corner{(std::max(cb.xMin, tb.xMin) + std::min(cb.xMax, tb.xMax)) / 2,
                           (std::max(cb.yMin, tb.yMin) + std::min(cb.yMax, tb.yMax)) / 2};
    // One touch has to raise both counters. That works because a tap is not reported as handled,
    // so it goes on from the trapezoid to the circle, and because a wrong tap keeps the count, so
    // the circle is still due when the touch arrives.
    const int lost = loses(), won = wins();
    tapAt(corner);
    EXPECT_EQ(loses(), lost + 1);
    EXPECT_EQ(wins(), won + 1);
    EXPECT_EQ(circle->alpha, 0);
    EXPECT_TRUE(findByText("Sweet! Now touch the trapezoid!"));

    expectWin(trapezoid, "the trapezoid");
    // The display tree holds objects of several kinds, and the cast gives null for those that are
    // not text. Searching for the word shared by the follow-up lines catches a leftover from any
    // step.
    for (auto& o : objects()) {
        if (auto t = std::dynamic_pointer_cast<eng::Text>(o)) {
            EXPECT_EQ(t->text().find("Sweet!"), std::string::npos) << "no task line after the win";
        }
    }
}

TEST_F(Levels, Level4CornerBeforeTheCircleIsWrongTwice) {
    // The second argument picks the language, here 1 for Greek. Without it the tests above find
    // the English lines.
    enter(4, 1);
    tap(pic("graphics/square01.png"));
    EXPECT_TRUE(findByText("Ωραία! Πάτησε τώρα το τρίγωνο!"));
    auto cb = pic("graphics/circle01.png")->contentBounds(), tb = pic("graphics/trapezio01.png")->contentBounds();
    // With the triangle due, both the trapezoid and the circle beneath it are wrong, so this
    // single touch costs two losses and leaves the task line as it was.
    tapAt({(std::max(cb.xMin, tb.xMin) + std::min(cb.xMax, tb.xMax)) / 2,
           (std::max(cb.yMin, tb.yMin) + std::min(cb.yMax, tb.yMax)) / 2});
    EXPECT_EQ(loses(), 2);
    EXPECT_TRUE(findByText("Ωραία! Πάτησε τώρα το τρίγωνο!"));
}

TEST_F(Levels, Level9BalloonsByTheirNumbers) {
    enter(9);
    // Touches on the numbers reach the balloons beneath.
    const eng::Vec2 at[] = {centre(findByText("1")), centre(findByText("2")), centre(findByText("3")),
                            centre(findByText("4")), centre(findByText("5"))};
    // Each number stands on its balloon: 3, 1, 5, 4, 2 from left to right.
    const char* const under[] = {"graphics/greenballoon.png", "graphics/redballoon.png", "graphics/redballoon.png",
                                 "graphics/blueballoon.png", "graphics/pinkballoon.png"};
    // Which copy of the picture is meant: number 2 stands on the second red balloon and number 3
    // on the first, while the other three colours occur once.
    const size_t nth[] = {0, 1, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(at[i].x, centre(pic(under[i], nth[i])).x) << i + 1;
        EXPECT_FLOAT_EQ(at[i].y, centre(pic(under[i], nth[i])).y) << i + 1;
    }
    const int before = soundCount();
    // Numbers 3 and 5 are tapped while 1 is due. Two losses with two sounds show that the number
    // on top adds no sound of its own, and the taps on 1 and 2 that follow show that the count
    // stayed at 0.
    tapAt(at[2]);
    tapAt(at[4]);
    EXPECT_EQ(loses(), 2);
    EXPECT_EQ(soundCount(), before + 2);
    tapAt(at[0]);
    tapAt(at[1]);
    EXPECT_EQ(wins(), 2);
    const int popped = soundCount();
    tapAt(at[0]);
    tapAt(at[1]);
    EXPECT_EQ(soundCount(), popped) << "popped balloons are gone";
    EXPECT_EQ(findByText("1")->alpha, 1) << "the number stays, white on white";
    tapAt(at[2]);
    tapAt(at[3]);
    // Four of five are counted here, so the level must still be running. It is the fifth tap that
    // ends it.
    EXPECT_TRUE(active());
    tapAt(at[4]);
    EXPECT_EQ(wins(), 5);
    EXPECT_FALSE(active());
}

// Levels 15, 19, 24: restart sequences. Taps name pictures; '!' marks the win.
struct RestartCase {
    int level;
    std::vector<const char*> taps;
    int wins, loses;
    bool won;
};

TEST_F(Levels, RestartSequences) {
    const char* k[10] = {};
    std::string keys[10];
    // k holds pointers into keys, so the strings must stay in place; a fixed array never moves
    // them. Index 0 stays unused, so that k[7] is the picture of key 7.
    for (int n = 1; n <= 9; ++n) keys[n] = "graphics/dialpad0" + std::to_string(n) + ".png", k[n] = keys[n].c_str();
    const char* brown = "graphics/icecream03.png";
    const char* green = "graphics/icecream05.png";
    const char* yellow = "graphics/icecream02.png";
    const char* red = "graphics/icecream04.png";
    // Level 19 wants 7 7 7 6 2 6 2. With a fourth 7 the first three count, that 7 loses and sends
    // the count to 0, and then 6, 2, 6 and 2 each lose as well, as a new try must open with 7: 3
    // wins, 5 losses. With seven 7s the fifth to seventh start a full new try, giving 3 + 7 wins
    // and 1 loss. In level 15 red after two steps costs a loss, yet green still counts as the
    // third.
    const RestartCase cases[] = {
        {15, {kBlue, kYellow, kGreen, kBlue, kGreen, kGreen}, 6, 0, true},
        // A wrong colour starts over; the wrong tap is not the first of the new try.
        {15, {kBlue, kYellow, kBlue}, 1 + 1, 1, false},
        {15, {kBlue, kYellow, kBlue, kBlue, kYellow, kGreen, kBlue, kGreen, kGreen}, 2 + 6, 1, true},
        // Red is a decoy that keeps the count.
        {15, {kBlue, kYellow, kRed, kGreen, kBlue, kGreen, kGreen}, 6, 1, true},
        {19, {k[7], k[7], k[7], k[6], k[2], k[6], k[2]}, 7, 0, true},
        {19, {k[7], k[7], k[7], k[7], k[6], k[2], k[6], k[2]}, 3, 5, false},
        {19, {k[7], k[7], k[7], k[7], k[7], k[7], k[7], k[6], k[2], k[6], k[2]}, 3 + 7, 1, true},
        {19, {k[7], k[7], k[1], k[7], k[7], k[7], k[6], k[2], k[6], k[2]}, 2 + 7, 1, true},
        {19, {k[7], k[7], k[7], k[6], k[2], k[6], k[9], k[2]}, 6, 2, false},
        {24, {brown, green, yellow, red}, 4, 0, true},
        {24, {brown, brown, brown, green, yellow, red}, 1 + 4, 1, true},
        {24, {red, yellow, green, brown}, 1, 3, false},  // only the last tap, brown, counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.taps.size() << " taps");
        enter(c.level);
        for (auto* p : c.taps) {
            ASSERT_TRUE(pic(p));
            // The scoop choices stand after the cone stack's copies of the same pictures.
            tap(pic(p, c.level == 24 ? 1 : 0));
            // Unlike the balloons of level 3, these pictures must stay visible after they count,
            // because a sequence can need the same one again: level 19 takes the 7 three times
            // running.
            EXPECT_EQ(pic(p, c.level == 24 ? 1 : 0)->alpha, 1) << "never hidden";
            step(20);  // let the sounds end so every one finds a channel
        }
        // These are totals and not differences, so each case relies on enter() starting the counts
        // from zero.
        EXPECT_EQ(wins(), c.wins);
        EXPECT_EQ(loses(), c.loses);
        EXPECT_EQ(!active(), c.won);
    }
}

// Where the pictures stand, as centres from T (the task line's centre y plus its height) and
// as sizes; the puzzles' answers rest on these places (zigzag, dial pad, columns, stack).
TEST_F(Levels, PicturesStandWhereTheirLevelsPutThem) {
    struct Place {
        const char* picture;
        size_t nth;
        float x, dy, w, h;
    };
    struct Case {
        int level;
        std::vector<Place> places;
    };
    std::vector<Place> dial;
    // Place stores bare pointers, so the strings behind them have to outlive the table that uses
    // them.
    static std::string keys[10];
    for (int n = 1; n <= 9; ++n) {
        keys[n] = "graphics/dialpad0" + std::to_string(n) + ".png";
        // Four keys to a row, 130 apart both ways, with 9 alone in the middle of the third row.
        // Key 6 has n - 1 = 5, so column 1 and row 1: x = 260 and dy = 210. Key 9 lands at x = 320
        // and dy = 340. The division must stay in integers, or the rows would slant.
        const float x = n == 9 ? 320.f : 130.f + 130.f * float((n - 1) % 4);
        dial.push_back({keys[n].c_str(), 0, x, 80 + 130.f * float((n - 1) / 4), 120, 120});
    }
    // R is the red button's centre below T: a gap of 20 plus half its height of 200. The other
    // places in level 22 are written relative to it, so they move along with the button.
    const float R = 120;  // level 22's red button, as in level 1
    const Case cases[] = {
        {3,
         {{"graphics/redballoon.png", 0, 115, 95, 150, 150},
          {"graphics/greenballoon.png", 0, 210, 255, 150, 150},
          {"graphics/pinkballoon.png", 0, 305, 85, 150, 150},
          {"graphics/blueballoon.png", 0, 420, 255, 150, 150},
          {"graphics/redballoon.png", 1, 515, 85, 150, 150}}},
        {19, dial},
        {20,
         {{"graphics/arrow01.png", 0, 320, 62, 180, 84},
          {"graphics/arrow02.png", 0, 320, 62 + 142, 180, 180},
          {"graphics/arrow01.png", 1, 320, 62 + 284, 180, 84},
          {"graphics/arrow03.png", 0, 320, 62 + 378, 180, 84},
          {"graphics/arrow02.png", 1, 130, 62, 180, 180},
          {"graphics/arrow02.png", 2, 510, 62 + 378, 180, 180},
          {"graphics/arrow03.png", 1, 130, 62 + 200, 180, 84},
          {"graphics/arrow03.png", 2, 510, 62 + 84, 180, 84}}},
        {22,
         {{kRed, 0, 320, R, 200, 200},
          {kBlue, 0, 120, R + 150, 200, 200},
          {kGreen, 0, 520, R + 150, 200, 200},
          {kYellow, 0, 320, R + 310, 200, 200},
          {"graphics/cat1.png", 0, 120, R + 360, 133, 200},
          {"graphics/dino1.png", 0, 520, R + 360, 187, 200},
          {"graphics/comet.png", 0, 120, R - 40.5f, 180, 161},
          {"graphics/saturn.png", 0, 520, R - 35, 150, 150},
          {"graphics/boxlevel.png", 0, 320, R + 155, 80, 80}}},
        {24,
         {{"graphics/icecream01.png", 0, 139, 435, 139, 239},
          {"graphics/icecream03.png", 0, 139, 315.5f, 150, 150},
          {"graphics/icecream05.png", 0, 139, 250.5f, 150, 150},
          {"graphics/icecream02.png", 0, 139, 185.5f, 150, 150},
          {"graphics/icecream04.png", 0, 139, 120.5f, 150, 150},
          {"graphics/icecream02.png", 1, 347.5f, 175, 150, 150},
          {"graphics/icecream03.png", 1, 537.5f, 175, 150, 150},
          {"graphics/icecream04.png", 1, 347.5f, 365, 150, 150},
          {"graphics/icecream05.png", 1, 537.5f, 365, 150, 150}}},
    };
    // Both languages must give the same offsets. The places are tied to the task line, so a text
    // of another height moves the whole picture and not single pieces.
    for (int language : {1, 2})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << ", language " << language);
            enter(c.level, language);
            // Read again after each entry, since the line belongs to the scene just built. A line
            // centred at 200 and 60 high gives T = 260.
            const float T = taskLine()->y + taskLineHeight();
            for (const auto& p : c.places) {
                auto o = pic(p.picture, p.nth);
                ASSERT_TRUE(o);
                const auto b = o->contentBounds();
                EXPECT_FLOAT_EQ(centre(o).x, p.x) << p.picture << " #" << p.nth;
                // Subtracting T can leave a small rounding error, so this check allows 0.01 where
                // the others ask for float equality.
                EXPECT_NEAR(centre(o).y - T, p.dy, 0.01) << p.picture << " #" << p.nth;
                EXPECT_FLOAT_EQ(b.width(), p.w) << p.picture;
                EXPECT_FLOAT_EQ(b.height(), p.h) << p.picture;
            }
        }
}

TEST_F(Levels, Level24ConeStackTakesNoTouches) {
    enter(24);
    // The cone and copy 0 of each scoop merely show the answer. If they took touches, a tap on the
    // stack could count as a choice; the choices are the copies with index 1.
    EXPECT_FALSE(pic("graphics/icecream01.png")->hasTouchListener());
    for (auto* p :
         {"graphics/icecream02.png", "graphics/icecream03.png", "graphics/icecream04.png", "graphics/icecream05.png"})
        EXPECT_FALSE(pic(p, 0)->hasTouchListener()) << p;
    // The stack, bottom scoop first, is the answer's order.
    EXPECT_GT(centre(pic("graphics/icecream03.png", 0)).y, centre(pic("graphics/icecream05.png", 0)).y);
    EXPECT_GT(centre(pic("graphics/icecream05.png", 0)).y, centre(pic("graphics/icecream02.png", 0)).y);
    EXPECT_GT(centre(pic("graphics/icecream02.png", 0)).y, centre(pic("graphics/icecream04.png", 0)).y);
}

TEST_F(Levels, Level6TheWordAnywhere) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        enter(6, language);
        auto line = findByText(language == 1 ? "Ακούμπησε οπουδήποτε!" : "Touch anywhere!");
        ASSERT_TRUE(line);
        // The hotspot has no picture or text to search by, so it is picked out by being almost but
        // not fully transparent: its alpha lies above 0 and below 0.02. An object at exactly 0
        // would get no touches.
        eng::ObjectPtr hs;
        for (auto& o : objects())
            if (o->hasTouchListener() && o->alpha > 0 && o->alpha < 0.02f) hs = o;
        ASSERT_TRUE(hs);
        auto b = hs->contentBounds();
        EXPECT_FLOAT_EQ(b.xMin, 295);
        EXPECT_FLOAT_EQ(b.xMax, 545);
        EXPECT_FLOAT_EQ(centre(hs).y, line->y);

        // The first word, the title, the empty screen: nothing at all.
        const auto lb = line->contentBounds();
        for (eng::Vec2 p : {eng::Vec2{lb.xMin + 5, line->y}, centre(title()), eng::Vec2{320, 800}}) tapAt(p);
        EXPECT_EQ(soundCount(), 0);
        // Begun inside the box and lifted 10 beyond its right edge. As with the buttons of level
        // 1, the place of the lift is what counts.
        touch({b.xMin + 10, line->y}, {b.xMax + 10, line->y});  // begun on the word, lifted outside
        EXPECT_EQ(soundCount(), 0);
        // The same spot that wins a moment later has to stay silent while the flag is off. The
        // flag is set back by hand, or the winning touch below would be ignored too.
        game::G().gameActive = false;
        tapAt(centre(hs));
        EXPECT_EQ(soundCount(), 0);
        game::G().gameActive = true;
        // One unit inside the far corner, so the whole box has to answer and not just its middle.
        // The touch starts on empty screen, which must not matter.
        touch({320, 800}, {b.xMax - 1, b.yMax - 1});  // begun elsewhere, lifted at the box's corner
        EXPECT_EQ(wins(), 1);
        EXPECT_FALSE(active());
    }
}

TEST_F(Levels, Level20TheMirroredArrow) {
    enter(20);
    EXPECT_EQ(countPics("graphics/arrow01.png") + countPics("graphics/arrow02.png") + countPics("graphics/arrow03.png"),
              8u);
    // Both arrows use the same file, so nothing but the copy index tells them apart; copy 1 is the
    // flipped one.
    auto plain = pic("graphics/arrow01.png", 0), mirrored = pic("graphics/arrow01.png", 1);
    EXPECT_EQ(plain->xScale, 1);
    EXPECT_EQ(mirrored->xScale, -1);
    // A negative xScale flips the picture, but the bounds must stay positive, or the touch area of
    // the winning arrow would be turned inside out.
    EXPECT_FLOAT_EQ(mirrored->contentBounds().width(), 180);
    expectWrong(plain, "the same blue arrow, pointing right");
    for (auto* p : {"graphics/arrow02.png", "graphics/arrow03.png"})
        for (size_t i = 0; i < 3; ++i) expectWrong(pic(p, i), p);
    expectWin(mirrored, "the arrow pointing left");
    expectAllSilent();
}

TEST_F(Levels, Level22TheKitten) {
    enter(22);
    auto cat = pic("graphics/cat1.png");
    EXPECT_FLOAT_EQ(centre(cat).y - centre(pic(kRed)).y, 360);
    // Being flipped is no sign of the answer here, unlike in level 20: these three have xScale -1
    // and still lose.
    for (auto* p : {"graphics/comet.png", "graphics/saturn.png", "graphics/boxlevel.png"}) {
        EXPECT_EQ(pic(p)->xScale, -1) << p;
        expectWrong(pic(p), p);
    }
    for (auto* p : {kRed, kBlue, kGreen, kYellow, "graphics/dino1.png"}) expectWrong(pic(p), p);
    expectWin(cat, "the kitten");
    expectAllSilent();
}

TEST_F(Levels, Level16GiveUpWithTheHomeButton) {
    enter(16);
    // These four wrong taps account for the 4 sounds expected below while the flag is off.
    for (auto* p : {kRed, kBlue, kGreen, kYellow}) expectWrong(pic(p), p);
    auto home = pic("graphics/home.png");
    // Held while a box is open (gameActive false): nothing.
    game::G().gameActive = false;
    tap(home);
    EXPECT_EQ(soundCount(), 4);
    game::G().gameActive = true;
    tap(home);
    // The home button plays its own touch sound and also wins the level. backtoMenu has to stay
    // false, since here the tap is the answer and must not leave for the menu.
    EXPECT_EQ(plays("audio/touch1.mp3"), 1);
    EXPECT_EQ(wins(), 1);
    EXPECT_FALSE(active());
    EXPECT_FALSE(game::G().backtoMenu);
    const int after = soundCount();
    // Both top bar buttons are tried after the win. A sound from either would show that a button
    // still answers.
    tap(home);
    tap(pic("graphics/levels.png"));
    EXPECT_EQ(soundCount(), after) << "the top bar is still after the win";
}

TEST_F(Levels, NothingAnswersWhileABoxIsOpen) {
    for (int n : {1, 2, 3, 4, 5, 6, 9, 15, 16, 19, 20, 22, 24}) {
        SCOPED_TRACE(n);
        enter(n);
        game::G().gameActive = false;  // as while any box is open
        // The hotspot of level 6 is included, because its small alpha is still above 0. The total
        // must be exactly 0, so neither a right nor a wrong answer may be heard in any of the
        // listed levels.
        for (auto& o : objects())
            if (o->hasTouchListener() && o->effectiveAlpha() > 0) tap(o);
        EXPECT_EQ(soundCount(), 0);
    }
}

}  // namespace
}  // namespace levels001
