// Levels won by dragging: 51 (swap), 52 (merge), 53 (hidden digit), 63 (flames), 67 (the
// task line as a handle), 69 (the dish).
#include "support/LevelFixture.h"

namespace levels051 {
namespace {

using eng::TouchPhase;
using testsupport::LevelFixture;

class DragLevels : public LevelFixture {
protected:
    // A drag that starts on the object's centre and ends with the finger at (x, y).
    void dragTo(const eng::ObjectPtr& o, float x, float y) {
        const auto c = centre(o);
        drag(c.x, c.y, x, y);
    }
};

TEST_F(DragLevels, Level51SwapsWhenTheCentreReachesTheOthersExtent) {
    struct Case {
        const char* moved;
        float beyondEdge;  // the released centre's distance past the other's near edge
        bool swaps;
    } cases[] = {{"20", 0.01f, true}, {"20", -1, false}, {"37", 0.01f, true}, {"37", -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.moved) + " " + std::to_string(c.beyondEdge));
        enter(51);
        auto twenty = text("20"), thirtySeven = text("37");
        ASSERT_TRUE(twenty && thirtySeven && text(">"));
        const float home20 = twenty->x, home37 = thirtySeven->x, y = twenty->y;
        EXPECT_FLOAT_EQ(thirtySeven->y, y);
        const bool moving20 = std::string(c.moved) == "20";
        auto self = moving20 ? twenty : thirtySeven, other = moving20 ? thirtySeven : twenty;
        const float edge = moving20 ? other->x - other->width() / 2 : other->x + other->width() / 2;
        const float to = moving20 ? edge + c.beyondEdge : edge - c.beyondEdge;
        markSounds();
        dragTo(self, to, y + 60);  // up and down moves nothing
        EXPECT_FLOAT_EQ(self->y, y);
        if (c.swaps) {
            EXPECT_FLOAT_EQ(twenty->x, home37);
            EXPECT_FLOAT_EQ(thirtySeven->x, home20);
            EXPECT_EQ(sounds(), V{winS});
            expectWinBoxAfterASecond(eng::app().now());
        } else {
            EXPECT_FLOAT_EQ(self->x, to);
            EXPECT_TRUE(sounds().empty());
            EXPECT_TRUE(active());
        }
    }
}

TEST_F(DragLevels, Level51TheTargetIsTheOtherNumberWhereItLies) {
    enter(51);
    auto twenty = text("20"), thirtySeven = text("37");
    const float home20 = twenty->x, home37 = thirtySeven->x;
    dragTo(twenty, 100, twenty->y);
    ASSERT_TRUE(active());
    dragTo(thirtySeven, 100, thirtySeven->y);
    EXPECT_FALSE(active());
    EXPECT_FLOAT_EQ(twenty->x, home37);
    EXPECT_FLOAT_EQ(thirtySeven->x, home20);
    // Held still with a box open.
    enter(51);
    openBox();
    twenty = text("20");
    const float x = twenty->x;
    dragTo(twenty, text("37")->x, twenty->y);
    EXPECT_FLOAT_EQ(twenty->x, x);
}

TEST_F(DragLevels, Level52YellowOntoBlueBringsOutTheGreenMarker) {
    struct Case {
        float releaseX;
        bool merges;
    } cases[] = {{427.5f, true}, {542.5f, true}, {427, false}, {543, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.releaseX);
        enter(52);
        auto yellow = image("graphics/markery.png"), blue = image("graphics/markerb.png");
        auto green = image("graphics/markerg.png"), middle = image("graphics/markerp.png");
        ASSERT_TRUE(yellow && blue && green && middle);
        EXPECT_FLOAT_EQ(yellow->x, 155);
        EXPECT_FLOAT_EQ(blue->x, 485);
        EXPECT_GT(green->x, 640);
        markSounds();
        tap(blue);
        tap(middle);
        EXPECT_TRUE(sounds().empty()) << "the middle and blue markers take no touches";
        dragTo(yellow, c.releaseX, yellow->y);
        EXPECT_TRUE(sounds().empty());
        EXPECT_EQ(green->x == blue->x, c.merges);
        EXPECT_EQ(yellow->x > 640, c.merges);
        // Where the blue marker stands: the green one over it, once merged.
        tap(blue->x, blue->y);
        EXPECT_EQ(active(), !c.merges);
    }
}

TEST_F(DragLevels, Level53TheHiddenOneTurnsTheZeroIntoTenWhileTheFingerMoves) {
    enter(53);
    std::vector<std::shared_ptr<eng::Text>> ones;
    for (auto& o : all([](eng::DisplayObject& d) {
             auto* t = dynamic_cast<eng::Text*>(&d);
             return t && t->text() == "1";
         }))
        ones.push_back(std::static_pointer_cast<eng::Text>(o));
    ASSERT_EQ(ones.size(), 2u);
    auto zero = text("0");
    ASSERT_TRUE(zero);
    EXPECT_FLOAT_EQ(ones[0]->x, ones[1]->x);
    EXPECT_FLOAT_EQ(ones[1]->alpha, 1);

    // Carried short of the "0": it stays there and the equation is unchanged.
    const float x0 = ones[0]->x, y = ones[0]->y;
    drag(x0, y, 300, y + 150);
    EXPECT_NEAR(ones[1]->x, 300, 0.01);
    EXPECT_EQ(zero->text(), "0");
    // The first "1" no longer hides anything.
    markSounds();
    drag(x0, y, zero->x, zero->y);
    EXPECT_NEAR(ones[0]->x, x0, 0.01);
    EXPECT_TRUE(active());

    // Picked up where it was left; the win comes on the move, with the finger 30 left of the
    // "0"'s box, and without the win sound.
    touch(TouchPhase::Began, 300, y + 150);
    touch(TouchPhase::Moved, zero->x - zero->width() / 2 - 30, zero->y);
    EXPECT_FALSE(active());
    EXPECT_FLOAT_EQ(ones[1]->alpha, 0);
    auto ten = text("10");
    ASSERT_TRUE(ten);
    EXPECT_FLOAT_EQ(ten->x, zero->x);
    const double wonAt = eng::app().now();
    touch(TouchPhase::Ended, zero->x, zero->y);
    EXPECT_TRUE(sounds().empty());
    expectWinBoxAfterASecond(wonAt);
}

TEST_F(DragLevels, Level53EquationShowsOnlyOnScreen) {
    // Built, not yet shown: everything of the puzzle at alpha 0.
    for (const auto& v : game::values::kAll) writeValue(v.name, v.defaultValue);
    writeValue(game::values::playinglevel, 53);
    writeValue(game::values::languagechosen, 2);
    registerScenes();
    ASSERT_TRUE(eng::app().scenes.gotoScene(game::LevelScene::sceneName(53), eng::Effect::fade(400)));
    step();
    auto zero = text("0");
    ASSERT_TRUE(zero);
    EXPECT_FLOAT_EQ(zero->alpha, 0);
    settle();
    EXPECT_FLOAT_EQ(zero->alpha, 1);
}

class Level63 : public DragLevels {
protected:
    void SetUp() override {
        DragLevels::SetUp();
        enter(63);
        for (int n = 1; n <= 5; ++n) {
            flame[n] = byId("sphere" + std::to_string(n));
            ASSERT_TRUE(flame[n]) << n;
        }
    }
    // Drops flame `a` with its centre at (x, y).
    void drop(int a, float x, float y) { dragTo(flame[a], x, y); }
    eng::ObjectPtr flame[6];
};

TEST_F(Level63, WrongDropsAndTapsPlayTheWrongMoveSound) {
    EXPECT_FLOAT_EQ(flame[4]->alpha, 0);
    EXPECT_FLOAT_EQ(flame[5]->alpha, 0);
    markSounds();
    tap(flame[1]);  // the biggest of the three
    EXPECT_EQ(sounds(), V{loseS});
    // sphere2 60 to the side of sphere1: the limit is sphere2's half width, 50.
    drop(2, flame[1]->x + 60, flame[1]->y);
    EXPECT_EQ(sounds(), (V{loseS, loseS}));
    EXPECT_FLOAT_EQ(flame[4]->alpha, 0);
    // Dragged across another without letting go there: only the release counts.
    touch(TouchPhase::Began, flame[3]->x, flame[3]->y);
    touch(TouchPhase::Moved, flame[2]->x, flame[2]->y);
    touch(TouchPhase::Moved, 100, 850);
    touch(TouchPhase::Ended, 100, 850);
    EXPECT_FLOAT_EQ(flame[4]->alpha, 0);
    EXPECT_TRUE(active());
}

TEST_F(Level63, TwoMergesMakeTheBiggestFlameWhichWins) {
    markSounds();
    // sphere1 onto sphere2, at the corner of sphere2's half size.
    const eng::Vec2 first{flame[2]->x + 50, flame[2]->y - 69};
    drop(1, first.x, first.y);
    EXPECT_EQ(sounds(), V{refusalS});
    EXPECT_FLOAT_EQ(flame[4]->alpha, 1);
    EXPECT_FLOAT_EQ(flame[1]->alpha, 0);
    EXPECT_FLOAT_EQ(flame[2]->alpha, 0);
    EXPECT_GT(flame[1]->x, 640);
    EXPECT_GT(flame[2]->x, 640);
    // The merged flame shows where the dragged one was let go.
    EXPECT_FLOAT_EQ(flame[4]->x, first.x);
    EXPECT_FLOAT_EQ(flame[4]->y, first.y);
    // The flame left, sphere3, and the merged one: sphere4 onto sphere3.
    const eng::Vec2 second{flame[3]->x + 62.5f, flame[3]->y};
    drop(4, second.x, second.y);
    EXPECT_EQ(sounds(), (V{refusalS, refusalS}));
    EXPECT_FLOAT_EQ(flame[5]->alpha, 1);
    EXPECT_FLOAT_EQ(flame[5]->x, second.x);
    EXPECT_FLOAT_EQ(flame[4]->alpha, 0);
    EXPECT_TRUE(active());
    // Dragged elsewhere and let go, the biggest flame wins.
    drop(5, 320, 700);
    EXPECT_EQ(sounds().back(), winS);
    expectWinBoxAfterASecond(eng::app().now());
}

TEST_F(DragLevels, Level67TheFingerMustEndAMoveBelowTheApple) {
    struct Case {
        float belowAppleBottom;  // where the last move of the task line leaves the finger
        bool unlocks;
    } cases[] = {{0, true}, {-1, false}, {200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.belowAppleBottom);
        enter(67);
        auto apple = image("graphics/apple02.png");
        auto line = text("Touch the apple over this text!");
        ASSERT_TRUE(apple && line);
        markSounds();
        tap(apple);
        EXPECT_EQ(sounds(), V{loseS}) << "locked before the task line moved";
        const float bottom = apple->y + 150;
        // Held by its top edge: nearly all of the text lies below the finger.
        drag(line->x, line->y - line->height() / 2 + 2, line->x, bottom + c.belowAppleBottom);
        tap(apple);
        EXPECT_EQ(!active(), c.unlocks);
    }
}

TEST_F(DragLevels, Level67BelowAndBackAboveLocksAgainAndDecoysStayWrong) {
    enter(67);
    auto apple = image("graphics/apple02.png");
    auto line = text("Touch the apple over this text!");
    const float bottom = apple->y + 150;
    drag(line->x, line->y, line->x, bottom + 50);
    touch(TouchPhase::Began, line->x, line->y);
    touch(TouchPhase::Moved, line->x, bottom + 80);
    // Back above the apple's top edge, clear of it.
    touch(TouchPhase::Moved, line->x, apple->y - 190);
    touch(TouchPhase::Ended, line->x, apple->y - 190);
    markSounds();
    tap(apple);
    EXPECT_EQ(sounds(), V{loseS});
    drag(line->x, line->y, line->x, bottom + 50);
    // A plain tap on the task line leaves the mark.
    tap(line->x, line->y);
    tap(image("graphics/orange.png"));
    tap(image("graphics/yellowbutton01.png"));
    EXPECT_EQ(sounds(), (V{loseS, loseS, loseS}));
    tap(apple);
    EXPECT_FALSE(active());
}

TEST_F(DragLevels, Level69FoodsCountTheMomentTheyLeaveTheDish) {
    enter(69);
    auto dish = image("graphics/dish.png");
    ASSERT_TRUE(dish);
    const auto d = dish->contentBounds();
    // Topmost first, so that each is touched at its own centre.
    const char* foods[] = {"graphics/tomato01.png", "graphics/icecream01.png", "graphics/apple02.png",
                           "graphics/orange.png"};
    markSounds();
    for (int i = 0; i < 4; ++i) {
        auto food = image(foods[i]);
        ASSERT_TRUE(food) << foods[i];
        EXPECT_TRUE(food->contentBounds().yMax > d.yMin && food->contentBounds().yMin < d.yMax);
        if (i == 3) {
            tap(dish);
            EXPECT_TRUE(active()) << "three foods off: the dish does nothing";
        }
        // Straight up until its bottom edge touches the dish's top edge: off at once.
        const float up = food->contentBounds().yMax - d.yMin;
        touch(TouchPhase::Began, food->x, food->y);
        touch(TouchPhase::Moved, food->x, food->y - up + 1);
        EXPECT_FLOAT_EQ(food->alpha, 1) << "still overlapping by one";
        touch(TouchPhase::Moved, food->x, food->y - 1);
        EXPECT_FLOAT_EQ(food->alpha, 0) << foods[i];
        // The rest of the touch moves nothing; on the last food it ends on the dish and wins.
        touch(TouchPhase::Moved, dish->x, dish->y);
        touch(TouchPhase::Ended, dish->x, dish->y);
    }
    EXPECT_FALSE(active());
    EXPECT_EQ(sounds(), V{winS});
}

}  // namespace
}  // namespace levels051
