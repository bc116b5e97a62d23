/*
 * Plays the mini-game through touches and checks what is shown, heard and stored. Most tests
 * follow one path: enter(), place() a known position, swipe, then compare shownCells() with the
 * board's own cells. The place of a new tile is not chosen by the tests, so they look it up or
 * pick positions where it makes no difference. Tests that begin with a stored record write the
 * attribute file before newRun(), because a run reads it at its first entry only. The sounds serve
 * as a clock as well: the new-tile sound gives the time of a move, from which later sounds and
 * animations are measured.
 */
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <map>

#include "SceneFixture.h"
#include "VantelLib/Helper.h"
#include "engine/device/Device.h"
#include "firstgame/scripts/Global.h"
#include "support/LogCapture.h"

using namespace fgtest;
using game::firstgame::Cells;
using game::firstgame::Direction;
namespace scripts = game::firstgame::scripts;

namespace {

const std::string kEnglishInstruction =
    "Swipe left, right, up and\ndown! The boxes will\nmove and same numbers\nwill sum! Go on until 2048!";
const std::string kGreekInstruction =
    "Σύρε το δάχτυλό σου στην οθόνη!\nΤα κουτάκια θα μετακινηθούν!\nΑν ακουμπήσουν δύο ίδιοι αριθμοί,\nθα προστεθούν! "
    "Συνέχισε μέχρι\nτο 2048!";
const std::string kEnglishWin = "Good job! You made it!\nYou are an amazing player!";
const std::string kEnglishNoMoves = "No more moves left!\nYou can play again from start!\nYou can do it!";

// Full after a move right, with no equal neighbours whichever value spawns in the one gap.
const Cells kLastMoveRight{{{2, 4, 2, 4}, {4, 2, 4, 2}, {8, 4, 2, 4}, {16, 32, 8, 8}}};

}  // namespace

// ---- entry -------------------------------------------------------------------------------

TEST_F(SceneTest, EntryShowsButtonsInstructionAndTwoNewTilesMatchingTheBoard) {
    // Stored before the entry, so that the scene finds the language when it picks its instruction.
    setLanguage(2);
    enter();

    auto home = findById("tomenu"), reset = findById("toreload");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(reset, nullptr);
    const auto hb = home->contentBounds(), rb = reset->contentBounds();
    EXPECT_FLOAT_EQ((hb.xMin + hb.xMax) / 2, 590);
    EXPECT_FLOAT_EQ((hb.yMin + hb.yMax) / 2, 60);
    EXPECT_FLOAT_EQ((rb.xMin + rb.xMax) / 2, 590);
    EXPECT_FLOAT_EQ((rb.yMin + rb.yMax) / 2, 160);
    EXPECT_FLOAT_EQ(hb.width(), 90);
    EXPECT_FLOAT_EQ(hb.height(), 95);

    EXPECT_TRUE(showsText(kEnglishInstruction));
    EXPECT_EQ(board().score(), 0);
    EXPECT_EQ(tileCount(board().cells()), 2);
    // enter() has waited long enough for both tiles to grow in. shownCells() leaves out a number
    // that is not yet at full alpha.
    EXPECT_EQ(shownCells(), board().cells());
    EXPECT_EQ(eng::stage().background, eng::Color::rgb255(250, 248, 239));
}

TEST_F(SceneTest, InstructionAndLaterTextsFollowTheStoredLanguage) {
    struct Case {
        int language;  // 0: no file at all
        std::string instruction;
        std::string afterFirst8;  // empty: the instruction stays
    } cases[] = {
        {1, kGreekInstruction, "Ωραία!\nΠας πολύ καλά!\nΣυνέχισε!"},
        {2, kEnglishInstruction, "Nice!\nYou got it!\nKeep playing!"},
        {3, kGreekInstruction, ""},
        {0, kGreekInstruction, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        // The cases share one folder, so the file of the case before is removed. newRun() then
        // drops the value held in memory, which makes 0 a run with no language stored anywhere.
        std::filesystem::remove(dir_ / "languagechosen.txt");
        if (c.language) setLanguage(c.language);
        newRun();
        enter();
        EXPECT_TRUE(showsText(c.instruction));
        // 4 + 4 makes the first 8, which counts as one milestone and changes the text for
        // languages 1 and 2. Language 3 and a run with no file show the Greek instruction and keep
        // it.
        place({{{4, 4, 0, 0}}});
        swipe(Direction::Left);
        EXPECT_EQ(board().milestones(), 1);
        EXPECT_TRUE(showsText(c.afterFirst8.empty() ? c.instruction : c.afterFirst8));
    }
}

// ---- moves: what is heard and shown ---------------------------------------------------------

TEST_F(SceneTest, SoundsOfAMove) {
    struct Case {
        const char* name;
        Cells before;
        Direction direction;
        bool merges;
        // True when the pair meets on a cell where neither tile stood: {0, 0, 2, 2} meets in the
        // first column. In {2, 2, 0, 0} the left tile already stands there, so nothing has to
        // arrive first.
        bool mergeWaitsForSlide;
    } cases[] = {
        {"slide only", {{{0, 0, 0, 2}}}, Direction::Left, false, false},
        {"merge in place", {{{2, 2, 0, 0}}}, Direction::Left, true, false},
        {"merge into a sliding tile", {{{0, 0, 2, 2}}}, Direction::Left, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        enter();
        place(c.before);
        swipe(c.direction);

        const auto h = heard();
        const auto newTiles = std::count(h.begin(), h.end(), kNewTile);
        const auto merges = std::count_if(h.begin(), h.end(), isMergeSound);
        EXPECT_EQ(newTiles, 1);
        EXPECT_EQ(merges, c.merges ? 1 : 0);
        EXPECT_EQ(h.size(), size_t(newTiles + merges)) << "no other sound";
        if (c.merges) {
            auto merge = std::find_if(h.begin(), h.end(), isMergeSound);
            auto tile = std::find(h.begin(), h.end(), kNewTile);
            // The merge shows (and sounds) at once, or only when the tile's slide ends.
            EXPECT_EQ(merge > tile, c.mergeWaitsForSlide);
            if (c.mergeWaitsForSlide) {
                double mergeAt = 0;
                for (const auto& p : eng::audio().plays())
                    if (isMergeSound(p.path)) mergeAt = p.time;
                // The slide takes 100 ms, but plays happen on frames, so the gap may be off by
                // about one frame.
                EXPECT_NEAR(mergeAt - heardAt(kNewTile), 100, eng::App::frameMs + 0.5);
            }
        }
        EXPECT_EQ(shownCells(), board().cells()) << "the pictures end where the board says";
    }
}

TEST_F(SceneTest, MergedTileShowsItsNewNumberOnlyWhenItsSlideEnds) {
    enter();
    place({{{0, 0, 2, 2}}});
    // Sent by hand because swipe() would wait until the slide is over. One jump of 120 sets off
    // the move while the finger is still down.
    touch(eng::TouchPhase::Began, 320, 600);
    touch(eng::TouchPhase::Moved, 200, 600);  // the move happens in this frame
    wait(50);                                 // the 2 at the right end still slides
    const Cells now = board().cells();
    ASSERT_EQ(now[0][0], 4) << "the value changed at once";
    // The only other tile is the spawn; only a 4 away from its cell can be the merged tile.
    float spawnX = 0, spawnY = 0;
    // The first cell holds the merged 4, so the other filled cell must be the spawn. The cell
    // centre functions count from 1, hence the + 1.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (now[size_t(r)][size_t(c)] && (r || c)) {
                spawnX = float(game::firstgame::cellCenterX(c + 1));
                spawnY = float(game::firstgame::cellCenterY(r + 1, kBoardTop));
            }
    for (const auto& t : texts()) {
        const auto b = t->contentBounds();
        const bool atSpawn = std::abs((b.xMin + b.xMax) / 2 - spawnX) < 2 &&
                             std::abs((b.yMin + b.yMax) / 2 - spawnY) < 2;
        EXPECT_FALSE(!atSpawn && t->text() == "4") << "shown before its slide ended";
    }
    const auto h = heard();
    EXPECT_TRUE(std::none_of(h.begin(), h.end(), isMergeSound));
    touch(eng::TouchPhase::Ended, 200, 600);
    wait(300);
    EXPECT_EQ(shownCells(), board().cells());
}

TEST_F(SceneTest, SecondSwipeWhileTilesSlideActsOnTheBoardAsItStands) {
    enter();
    place({{{0, 2, 2, 0}}});
    // Left, then down about 50 ms later, while the new 4 still slides to the left end.
    touch(eng::TouchPhase::Began, 320, 600);
    // Single touches, with no settling time, bring the second swipe in while the first still
    // animates. swipe() would let the pictures come to rest in between.
    touch(eng::TouchPhase::Moved, 200, 600);
    touch(eng::TouchPhase::Ended, 200, 600);
    touch(eng::TouchPhase::Began, 320, 400);
    touch(eng::TouchPhase::Moved, 320, 520);
    touch(eng::TouchPhase::Ended, 320, 520);
    wait(400);
    EXPECT_EQ(shownCells(), board().cells()) << "every picture ends at its newest cell";
    // The 4 comes from 2 + 2 in the first swipe alone; the second adds nothing.
    EXPECT_EQ(board().score(), 4);
}

TEST_F(SceneTest, SwipeThatMovesNothingOnlyRefuses) {
    enter();
    place({{{2, 4, 0, 0}}});
    // A copy, so it still holds the old position after the swipe.
    const Cells before = board().cells();
    swipe(Direction::Left);
    EXPECT_EQ(heard(), std::vector<std::string>{kCantMove});
    EXPECT_EQ(board().cells(), before);
    EXPECT_EQ(shownCells(), before);
}

TEST_F(SceneTest, MouseDragMakesOneMovePerPressAndButtonsKeepTheirTouches) {
    enter();
    place({{{2, 0, 0, 0}}});

    // Right, then back left past the start, all in one press: a single move, to the right.
    touch(eng::TouchPhase::Began, 300, 600);
    // The finger gets 80 to the right of its start and ends 100 to the left of it. The way back is
    // long enough for a swipe of its own, so a single new-tile sound shows that the press was
    // already used up.
    for (float x : {320.f, 340.f, 380.f, 340.f, 280.f, 200.f}) touch(eng::TouchPhase::Moved, x, 600);
    touch(eng::TouchPhase::Ended, 200, 600);
    wait(400);
    const auto first = heard();
    EXPECT_EQ(std::count(first.begin(), first.end(), kNewTile), 1);
    // tileAt() takes the column first and counts from 1, while cells() is indexed by row and then
    // column from 0. So (4, 1) is the right end of the top row.
    ASSERT_NE(board().tileAt(4, 1), nullptr);
    EXPECT_EQ(board().tileAt(4, 1)->number, 2);

    // A short drag under the threshold moves nothing and plays nothing.
    eng::audio().clearPlays();
    // Four steps of 8 stay under the threshold. Not even the refusal sounds, because no move was
    // tried.
    drag(300, 600, 332, 600);
    EXPECT_TRUE(heard().empty());

    // A new press allows the next move.
    drag(300, 400, 300, 700);
    // With just two tiles on the board, the 2 in the top row can move down wherever the spawn
    // fell, so a refusal here would mean that the press was misread.
    const auto second = heard();
    EXPECT_EQ(std::count(second.begin(), second.end(), kNewTile), 1);
    EXPECT_EQ(std::count(second.begin(), second.end(), kCantMove), 0);
    EXPECT_EQ(shownCells(), board().cells());

    // A drag that begins on the reset button belongs to the button: no move.
    eng::audio().clearPlays();
    const Cells before = board().cells();
    const auto b = findById("toreload")->contentBounds();
    const float bx = (b.xMin + b.xMax) / 2, by = (b.yMin + b.yMax) / 2;
    // 200 is far enough for a swipe on the board, and the finger also leaves the button. So
    // neither a move nor the button's click is heard.
    touch(eng::TouchPhase::Began, bx, by);
    touch(eng::TouchPhase::Moved, bx - 200, by);
    touch(eng::TouchPhase::Ended, bx - 200, by);
    wait(100);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(board().cells(), before);
    EXPECT_EQ(eng::app().scenes.currentName(), "firstgame");
}

TEST_F(SceneTest, GameOverShowsTheNoMoveTextAndLaterSwipesRefuse) {
    setLanguage(2);
    newRun();
    enter();
    // Only the bottom row can still move: 16, 32, 8, 8 becomes a gap, 16, 32, 16. The gap has 8
    // above it and 16 to its right, so a new 2 or 4 finds no equal and the game ends.
    place(kLastMoveRight);
    swipe(Direction::Right);
    EXPECT_TRUE(board().isGameOver());
    EXPECT_TRUE(showsText(kEnglishNoMoves));
    EXPECT_EQ(shownCells(), board().cells());

    // One direction along the rows and one along the columns, so both axes are shown to be stuck.
    // The plays are cleared each time so that each swipe has to give its own refusal.
    for (Direction d : {Direction::Left, Direction::Up}) {
        eng::audio().clearPlays();
        swipe(d);
        EXPECT_EQ(heard(), std::vector<std::string>{kCantMove});
    }
    EXPECT_TRUE(showsText(kEnglishNoMoves));
}

TEST_F(SceneTest, WinShowsTextSoundsSuccessLaterAndIgnoresTouches) {
    setLanguage(2);
    newRun();
    enter();
    place({{{1024, 1024, 0, 0}}});
    swipe(Direction::Left);
    EXPECT_TRUE(board().won());
    EXPECT_TRUE(showsText(kEnglishWin));
    // The success sound follows 200 ms after the new tile's, within the 400 ms that swipe() waits.
    // The check against 0 comes first because heardAt() gives -1 for a sound that was not played.
    ASSERT_GE(heardAt(kSuccess), 0);
    EXPECT_NEAR(heardAt(kSuccess) - heardAt(kNewTile), 200, eng::App::frameMs + 0.5);

    eng::audio().clearPlays();
    const Cells before = board().cells();
    swipe(Direction::Right);
    // After a win a swipe is ignored in silence, unlike after a lost game, where it still sounds
    // the refusal.
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(board().cells(), before);
}

// ---- pictures: colours and animations -------------------------------------------------------

namespace {

struct CellPicture {
    std::shared_ptr<eng::RoundedRect> rect;  // the tile's own fill, over the empty-cell mark
    std::shared_ptr<eng::Text> number;
};

}  // namespace

TEST_F(SceneTest, TilePicturesTakeTheirLevelsColoursOverTheBoard) {
    enter();
    place({{{2, 4, 8, 16}, {32, 64, 128, 256}, {512, 1024, 2048, 0}}});
    const auto dark = eng::Color::rgb255(119, 110, 101), white = eng::Color::rgb255(255, 255, 255);
    struct Case {
        int number;
        eng::Color fill, text;
    } cases[] = {
        {2, eng::Color::rgb255(238, 228, 218), dark},    {4, eng::Color::rgb255(237, 224, 200), dark},
        {8, eng::Color::rgb255(242, 177, 121), white},   {16, eng::Color::rgb255(245, 149, 99), white},
        {32, eng::Color::rgb255(246, 124, 95), white},   {64, eng::Color::rgb255(246, 94, 59), white},
        {128, eng::Color::rgb255(237, 207, 114), white}, {256, eng::Color::rgb255(237, 204, 97), white},
        {512, eng::Color::rgb255(237, 200, 80), white},  {1024, eng::Color::rgb255(237, 197, 63), white},
        {2048, eng::Color::rgb255(237, 197, 63), white},
    };
    const auto gray = eng::Color::rgb255(187, 173, 160), lightGray = eng::Color::rgb255(204, 192, 179);
    int backgrounds = 0, marks = 0;
    std::map<int, CellPicture> byNumber;
    // visit() reaches a tile's rect before its number, so the last rect that is neither background
    // nor mark belongs to the number that comes next.
    std::shared_ptr<eng::RoundedRect> lastRect;
    visitScene([&](const eng::ObjectPtr& o) {
        if (auto r = std::dynamic_pointer_cast<eng::RoundedRect>(o)) {
            if (r->fillColor == gray && r->width() == 612)
                ++backgrounds;
            else if (r->fillColor == lightGray)
                ++marks;
            else
                lastRect = r;
        } else if (auto t = std::dynamic_pointer_cast<eng::Text>(o);
                   t && lastRect && t->text().find_first_not_of("0123456789") == std::string::npos) {
            byNumber[std::stoi(t->text())] = {lastRect, t};
        }
    });
    EXPECT_EQ(backgrounds, 1);
    // There is a mark for each of the 4 x 4 cells, also under the 11 tiles placed here.
    EXPECT_EQ(marks, 16);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // Checked first because operator[] would add a missing number with null pointers, which
        // the lines below would then follow.
        ASSERT_TRUE(byNumber.count(c.number));
        EXPECT_EQ(byNumber[c.number].rect->fillColor, c.fill);
        EXPECT_EQ(byNumber[c.number].number->fillColor, c.text);
        EXPECT_FLOAT_EQ(byNumber[c.number].number->size(), 48);
    }
}

TEST_F(SceneTest, NewTileGrowsInAndMergedTilePulses) {
    enter();
    place({{{2, 2, 0, 0}}});
    // The merge shows at once on the left end; the spawn is the only other tile.
    const auto sizeAt = [&](float cx, float cy) {
        // -1 stays when no tile is centred on the point. Matching by centre works while a tile
        // changes size, since it grows and pulses around its middle.
        float best = -1, alpha = -1;
        visitScene([&](const eng::ObjectPtr& o) {
            auto r = std::dynamic_pointer_cast<eng::RoundedRect>(o);
            if (!r || r->fillColor == eng::Color::rgb255(204, 192, 179) || r->width() == 612) return;
            const auto b = r->contentBounds();
            if (std::abs((b.xMin + b.xMax) / 2 - cx) < 1 && std::abs((b.yMin + b.yMax) / 2 - cy) < 1) {
                best = b.width();
                alpha = r->effectiveAlpha();
            }
        });
        return std::pair{best, alpha};
    };
    const float x1 = float(game::firstgame::cellCenterX(1)), y1 = float(game::firstgame::cellCenterY(1, kBoardTop));
    swipe(Direction::Left, 0);  // the move happens in the first moved frame, a few frames back
    // The new-tile sound marks the frame of the move, and both animations are timed from it.
    const double movedAt = heardAt(kNewTile);
    ASSERT_GE(movedAt, 0);
    const Cells now = board().cells();
    int spawnR = -1, spawnC = -1;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (now[size_t(r)][size_t(c)] && (r || c)) spawnR = r, spawnC = c;
    ASSERT_GE(spawnR, 0);
    const float sx = float(game::firstgame::cellCenterX(spawnC + 1)),
                sy = float(game::firstgame::cellCenterY(spawnR + 1, kBoardTop));

    // The swipe has used up some frames since the move, so only the rest of the 100 ms is waited
    // for. The line below then works from the frame really reached and does not take 0.5 for
    // granted.
    wait(movedAt + 100 - eng::app().now());
    const double t = (eng::app().now() - movedAt) / 200;  // half-way, give or take a frame
    // One frame as a share of the 100 ms in which the pulse rises. The peak is 128 x 1.2 = 153.6,
    // a gain of 25.6, so being a frame off costs about 25.6 x this share.
    const float frame = float(eng::App::frameMs / 100);
    EXPECT_NEAR(sizeAt(x1, y1).first, 128 * 1.2f, 128 * 0.2f * frame + 0.5f) << "at its largest after 100 ms";
    // At t = 0.5 the size should be 0.01 + 0.99 x 0.25 = 0.2575 of 128, about 33, and the alpha
    // 0.25. Even growth would give about half for both, which is outside the 0.1 allowed.
    const auto [spawnSize, spawnAlpha] = sizeAt(sx, sy);
    // Quadratic ease-in from 0.01: about a quarter of the way at half time, not half.
    EXPECT_NEAR(spawnSize / 128, 0.01 + 0.99 * t * t, 0.1);
    EXPECT_NEAR(spawnAlpha, t * t, 0.1);
    EXPECT_LT(spawnAlpha, 0.4f);

    // Now some 250 ms after the move, past the 200 ms of the growth, so the exact end values can
    // be asked for.
    wait(150);
    EXPECT_FLOAT_EQ(sizeAt(x1, y1).first, 128);
    EXPECT_FLOAT_EQ(sizeAt(sx, sy).first, 128);
    EXPECT_FLOAT_EQ(sizeAt(sx, sy).second, 1);
}

// ---- roads out --------------------------------------------------------------------------------

TEST_F(SceneTest, HomeAndResetRoads) {
    struct Case {
        const char* name;
        std::string button;
        bool afterWin;
    } cases[] = {
        {"home", "tomenu", false},
        {"reset", "toreload", false},
        {"home after the win", "tomenu", true},
        {"reset after the win", "toreload", true},
    };
    // The folder outlives newRun(), so the best score carries over from case to case. The first
    // stores 2 + 2 = 4, the second makes 4 again and beats nothing, and the third raises it to
    // 2048.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLanguage(2);
        newRun();
        enter();
        place({{{c.afterWin ? 1024 : 2, c.afterWin ? 1024 : 2, 0, 0}}});
        swipe(Direction::Left);
        const int best = scripts::global().bestScore;
        ASSERT_GT(best, 0);
        auto* before = scene();

        eng::audio().clearPlays();
        pressButton(c.button);
        EXPECT_EQ(heard().front(), kClick);
        auto& scenes = eng::app().scenes;
        if (c.button == "tomenu") {
            wait(450);
            EXPECT_EQ(scenes.currentName(), "menu");
            EXPECT_EQ(scenes.find("firstgame"), nullptr) << "removed, so the next entry builds it afresh";
            // The swipe listener left with the scene.
            eng::audio().clearPlays();
            swipe(Direction::Right);
            EXPECT_TRUE(heard().empty());
        } else {
            // Reset goes through a scene of its own, which is current while the game scene is
            // replaced. 30 ms is short enough to catch it there; 200 ms later the new game scene
            // is up and the helper is gone.
            wait(30);
            EXPECT_EQ(scenes.currentName(), "helpreloadfirst");
            wait(200);
            EXPECT_EQ(scenes.currentName(), "firstgame");
            EXPECT_EQ(scenes.find("helpreloadfirst"), nullptr);
            ASSERT_NE(scene(), nullptr);
            EXPECT_NE(scene(), before);
            EXPECT_EQ(board().score(), 0);
            EXPECT_FALSE(board().won());
            EXPECT_TRUE(showsText(kEnglishInstruction));
            EXPECT_EQ(tileCount(board().cells()), 2);
            wait(300);  // the new tiles grow in
            EXPECT_EQ(shownCells(), board().cells());
            // Playable again.
            eng::audio().clearPlays();
            // place() clears the plays after setting the tiles, so the list checked below holds
            // the sounds of this swipe alone.
            place({{{2, 0, 0, 0}}});
            swipe(Direction::Right);
            EXPECT_EQ(heard(), std::vector<std::string>{kNewTile});
        }
        EXPECT_EQ(scripts::global().bestScore, best);
        EXPECT_EQ(attributes()["M.bestScore"], best);
    }
}

// ---- best score ----------------------------------------------------------------------------------

TEST_F(SceneTest, BestScoreIsStoredWithAllKeysAndReadBackNextRun) {
    enter();
    EXPECT_FALSE(std::filesystem::exists(attributeFile())) << "nothing beaten yet";
    // 4 + 4 and 8 + 8 score 8 + 16 = 24, the first record of this folder.
    place({{{4, 4, 8, 8}}});
    swipe(Direction::Left);
    EXPECT_EQ(board().score(), 24);
    EXPECT_EQ(scripts::global().bestScore, 24);
    const auto stored = attributes();
    ASSERT_TRUE(stored.is_object());
    // All three keys are written though only the record changed. M.score stays 0 while the board's
    // score is 24, so it does not follow the board.
    EXPECT_EQ(stored, (nlohmann::json{{"M.volume", 1}, {"M.score", 0}, {"M.bestScore", 24}}));

    // A restart of the game: the best score comes back from the file.
    newRun();
    enter();
    EXPECT_EQ(scripts::global().bestScore, 24);
    EXPECT_EQ(board().score(), 0);
    // 2 + 2 scores 4, below the stored 24.
    place({{{2, 2, 0, 0}}});
    swipe(Direction::Left);
    EXPECT_EQ(scripts::global().bestScore, 24) << "a lower score does not replace it";
    EXPECT_EQ(attributes()["M.bestScore"], 24);
}

TEST_F(SceneTest, StoredBestScoreIsTheOneToBeatAndOtherKeysSurvive) {
    writeAttributes(R"({"M.bestScore": 500, "M.volume": 1, "other": "kept"})");
    newRun();
    enter();
    // Checked before the move, because 512 would also become the best score if the 500 had not
    // been read.
    EXPECT_EQ(scripts::global().bestScore, 500);
    place({{{256, 256, 0, 0}}});
    swipe(Direction::Left);
    EXPECT_EQ(board().score(), 512);
    EXPECT_EQ(scripts::global().bestScore, 512);
    const auto stored = attributes();
    EXPECT_EQ(stored["M.bestScore"], 512);
    // A save keeps keys the game does not know, so it must not write the file from its own three
    // values alone.
    EXPECT_EQ(stored["other"], "kept");
}

TEST_F(SceneTest, UnreadableAttributeValuesGiveTheDefaults) {
    struct Case {
        // Each key falls back by itself. 1e300 does not fit an int and gives 0, while the volume
        // 0.5 and the score 12 beside it are taken. A text, a boolean for the volume and a
        // negative score give their defaults too, and so does [1, 2], which is valid JSON but not
        // an object.
        const char* file;
        double volume;
        int score, best;
    } cases[] = {
        {"not json", 1, 0, 0},
        {"[1, 2]", 1, 0, 0},
        {R"({"M.bestScore": 128})", 1, 0, 128},
        {R"({"M.bestScore": "lots", "M.volume": false, "M.score": -5})", 1, 0, 0},
        {R"({"M.bestScore": 1e300, "M.volume": 0.5, "M.score": 12})", 0.5, 12, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeAttributes(c.file);
        newRun();
        enter();
        EXPECT_EQ(scripts::global().volume, c.volume);
        EXPECT_EQ(scripts::global().score, c.score);
        EXPECT_EQ(scripts::global().bestScore, c.best);
    }
}

TEST_F(SceneTest, DeepOrTruncatedAttributeFileIsKeptAsideAndSavingStillWorks) {
    // Both texts carry a best score of 700 that must not be picked up. The first nests arrays
    // 100,000 deep; the second breaks off inside a key.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"deep", "{\"M.bestScore\": 700, \"x\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
        {"truncated", R"({"M.bestScore": 700, "M.vol)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAttributes(c.text);
        newRun();
        enter();
        EXPECT_EQ(scripts::global().bestScore, 0);
        // Scores 24, which would not beat 700. That it gets saved shows the run really started
        // from 0.
        place({{{4, 4, 8, 8}}});
        swipe(Direction::Left);
        EXPECT_EQ(attributes()["M.bestScore"], 24) << "the save after the bad file went through";
        // The second case finds the copy left by the first in the same folder, so the newer bad
        // text has to replace it.
        std::ifstream aside(attributeFile().string() + ".unreadable");
        std::stringstream kept;
        kept << aside.rdbuf();
        EXPECT_EQ(kept.str(), c.text) << "what the bad file held is still there";
    }
}

TEST_F(SceneTest, SavingNeverWritesThroughALinkPlantedBesideTheFile) {
    const auto outside = std::filesystem::temp_directory_path() / ("outside-" + std::to_string(::getpid()));
    std::ofstream(outside) << "theirs";
    // The link has the attribute file's name with ".tmp" added. Opening that name for writing
    // would follow the link and replace the text outside, so the record must reach its own file
    // while "theirs" stays.
    std::filesystem::create_symlink(outside, attributeFile().string() + ".tmp");
    enter();
    place({{{4, 4, 8, 8}}});
    swipe(Direction::Left);
    EXPECT_EQ(attributes()["M.bestScore"], 24);
    std::ifstream in(outside);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "theirs");
    // This file lies outside dir_, so TearDown() would leave it behind.
    std::filesystem::remove(outside);
}

// A full disk: every write of a byte or more fails, while what is stored still reads.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Set before the limit drops. By default SIGXFSZ ends the process when a write passes the
        // limit; ignored, the write just returns an error.
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = old_;
        // Only the soft limit is lowered, so the destructor can raise it again without special
        // rights. It counts for the whole process, so files the test itself writes are refused as
        // well.
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    // Also runs when an ASSERT leaves the scope early, so later tests can write again. The limit
    // is lifted before the old signal handling returns.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

TEST_F(SceneTest, ARecordTheFolderRefusesIsKeptForTheRunAndToldOnceLikeEverySave) {
    // Has to come before FullDisk, which would keep the language from being stored.
    setLanguage(2);
    testsupport::LogCapture log;
    // Alerts are counted from here on, over both entries below.
    const auto mark = eng::trace().mark();
    {
        FullDisk full;
        enter();
        place({{{4, 4, 8, 8}}});
        swipe(Direction::Left);
        EXPECT_EQ(scripts::global().bestScore, 24);
        EXPECT_FALSE(std::filesystem::exists(attributeFile()));
        ASSERT_TRUE(eng::device().alertShowing()) << "the record's save is the first to fail";
        // The alert has to be closed, or the later checks of alertShowing() could not tell a
        // second alert from this one.
        tapObject(eng::device().alertButton(1));
        EXPECT_FALSE(eng::device().alertShowing());

        // Later saves, the record's and the values', fail quietly.
        place({{{16, 16, 0, 0}}});
        swipe(Direction::Left);
        // place() kept the score of 24, so 16 + 16 = 32 brings it to 56.
        EXPECT_EQ(scripts::global().bestScore, 56);
        game::values::write(game::values::coinsstored, 9);
        // The write cannot reach the disk, yet the value is held in memory and read back from
        // there.
        EXPECT_EQ(game::values::read(game::values::coinsstored), 9);
        eng::app().queueSystem("applicationSuspend");
        eng::app().step();
        eng::app().queueSystem("applicationResume");
        eng::app().step();

        // The record is the run's: a second entry finds it.
        pressButton("tomenu");
        wait(450);
        ASSERT_TRUE(eng::app().scenes.gotoScene("firstgame", eng::Effect::slideLeft(800)));
        wait(900);
        // No attribute file could be written, so 56 can only come from memory.
        EXPECT_EQ(scripts::global().bestScore, 56);
        EXPECT_FALSE(eng::device().alertShowing());
    }
    int alerts = 0;
    for (const auto& l : eng::trace().since(mark)) alerts += l.find("alert Progress is not being saved") != l.npos;
    EXPECT_EQ(alerts, 1);
    std::vector<std::string> told;
    for (const auto& l : log.lines())
        if (l.rfind("saves: ", 0) == 0) told.push_back(l);
    // The failed saves of the record and of the coins share one log line, and it names the
    // attribute file, whose save failed first.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("lumo 2048-71.json cannot be written in " + dir_.string()), std::string::npos) << told[0];
}

// ---- app-wide set-up happens at the first entry only -------------------------------------------------

TEST_F(SceneTest, SecondEntryInARunFindsTheRecordAsItWasLeft) {
    enter();
    place({{{8, 8, 0, 0}}});
    swipe(Direction::Left);
    pressButton("tomenu");
    wait(450);
    // Something else changed the file meanwhile: the record of this run is not reloaded.
    writeAttributes(R"({"M.bestScore": 9999})");
    ASSERT_TRUE(eng::app().scenes.gotoScene("firstgame", eng::Effect::slideLeft(800)));
    wait(900);
    // 8 + 8 = 16 is what the run itself remembers; 9999 would show here if the second entry had
    // read the file again.
    EXPECT_EQ(scripts::global().bestScore, 16);
    EXPECT_FALSE(eng::device().idleTimer());
}
