// Level 58 (the crate zoomed with two fingers), level 59 (the alphabetical order) and level 62
// (the word keypad).
#include "support/LevelFixture.h"

namespace levels051 {
namespace {

using eng::TouchPhase;
using testsupport::LevelFixture;

class Level58 : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        enter(58);
        dino = image("graphics/dino1.png");
        crate = find([](eng::DisplayObject& d) { return d.kind() == eng::Kind::Container; });
        ASSERT_TRUE(dino && crate);
        start = {dino->x, dino->y};
    }
    // Two fingers on the crate spread from 40 apart to `apart`, then lifted.
    void zoomTo(float apart) {
        touch(TouchPhase::Began, crate->x - 20, crate->y, 1);
        touch(TouchPhase::Began, crate->x + 20, crate->y, 2);
        touch(TouchPhase::Moved, crate->x - 20 + apart, crate->y, 2);
        touch(TouchPhase::Ended, crate->x - 20 + apart, crate->y, 2);
        touch(TouchPhase::Ended, crate->x - 20, crate->y, 1);
    }
    std::shared_ptr<eng::Image> dino;
    eng::ObjectPtr crate;
    eng::Vec2 start;
};

TEST_F(Level58, PlacesAndTheCrateCoversTheDinosaur) {
    EXPECT_FLOAT_EQ(dino->x, 120);
    EXPECT_FLOAT_EQ(crate->x, 320);
    EXPECT_FLOAT_EQ(crate->y, dino->y + 357);
    EXPECT_FLOAT_EQ(crate->width(), 150);
}

TEST_F(Level58, TooSmallTheDinosaurJumpsBackBigEnoughItWinsOnTheMove) {
    zoomTo(40 * 1.49f);
    EXPECT_NEAR(crate->xScale, 1.49f, 1e-4);
    markSounds();
    drag(dino->x, dino->y, crate->x, crate->y);
    EXPECT_TRUE(active());
    EXPECT_FLOAT_EQ(dino->x, start.x);
    EXPECT_FLOAT_EQ(dino->y, start.y);

    zoomTo(40 * 1.5f / 1.49f);  // from 1.49 to 1.5
    EXPECT_NEAR(crate->xScale, 1.5f, 1e-4);
    // Let go outside the test box with the crate big enough: it stays where it was let go.
    drag(dino->x, dino->y, 500, 300);
    EXPECT_NEAR(dino->x, 500, 0.01);
    // The box is the unscaled one widened by 30 on the left: at scale 1.5 the crate's outer
    // part does not win, the widened edge does.
    touch(TouchPhase::Began, dino->x, dino->y);
    touch(TouchPhase::Moved, crate->x + 90, crate->y);
    EXPECT_TRUE(active());
    touch(TouchPhase::Moved, crate->x - 105, crate->y + 75);
    const double wonAt = eng::app().now();
    EXPECT_FALSE(active());
    EXPECT_FLOAT_EQ(dino->alpha, 0);
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_EQ(eng::app().input.focus(), nullptr) << "released before the win";
    touch(TouchPhase::Ended, crate->x, crate->y);
    expectWinBoxAfterASecond(wonAt);
}

TEST_F(Level58, OneGestureAtATime) {
    // A finger held on the crate takes every touch: the dinosaur and the top bar stand still.
    touch(TouchPhase::Began, crate->x, crate->y, 5);
    drag(dino->x, dino->y, crate->x, crate->y);
    EXPECT_FLOAT_EQ(dino->x, start.x);
    tap(image("graphics/settings.png"));
    EXPECT_EQ(game::boxes::openCount(), 0u);
    touch(TouchPhase::Ended, crate->x, crate->y, 5);
    EXPECT_EQ(eng::app().input.focus(), nullptr);
    // And a finger dragging the dinosaur holds the crate still.
    const float scale = crate->xScale;
    touch(TouchPhase::Began, dino->x, dino->y, 1);
    touch(TouchPhase::Began, crate->x - 20, crate->y, 2);
    touch(TouchPhase::Began, crate->x + 20, crate->y, 3);
    touch(TouchPhase::Moved, crate->x + 60, crate->y, 3);
    EXPECT_FLOAT_EQ(crate->xScale, scale);
    touch(TouchPhase::Ended, crate->x, crate->y, 3);
    touch(TouchPhase::Ended, crate->x, crate->y, 2);
    touch(TouchPhase::Ended, crate->x, crate->y, 1);
}

TEST_F(Level58, WithABoxOpenTheCrateDoesNothing) {
    openBox();
    zoomTo(80);
    EXPECT_FLOAT_EQ(crate->xScale, 1);
    EXPECT_EQ(eng::app().input.focus(), nullptr);
}

class Level59 : public LevelFixture {};

TEST_F(Level59, TheAlphabeticalOrderInBothLanguages) {
    struct Case {
        int language;
        const char* fifth;
        float orangeBelowArrow;
    } cases[] = {{1, "graphics/bulbon.png", 464}, {2, "graphics/lamp01.png", 457}};
    const char* rest[] = {
        "graphics/arrow01.png", "graphics/cat1.png",      "graphics/dino1.png", "graphics/heart01.png", nullptr,
        "graphics/orange.png",  "graphics/triangle01.png"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        enter(59, c.language);
        std::vector<eng::ObjectPtr> order;
        for (const char* p : rest) order.push_back(image(p ? p : c.fifth));
        for (auto& o : order) ASSERT_TRUE(o);
        EXPECT_FLOAT_EQ(order[5]->y - order[0]->y, c.orangeBelowArrow);
        EXPECT_FLOAT_EQ(order[1]->xScale, -1) << "the cat mirrored";
        // Spaced out, so that every sound finds a free channel.
        auto touchPicture = [&](const eng::ObjectPtr& o) {
            tap(o);
            stepMs(500);
        };
        markSounds();
        // Arrow, cat, then the arrow again: wrong, and the order starts over with the arrow.
        touchPicture(order[0]);
        touchPicture(order[1]);
        touchPicture(order[0]);
        EXPECT_EQ(sounds(), (V{winS, winS, loseS}));
        touchPicture(order[1]);
        EXPECT_EQ(sounds().back(), loseS) << "the cat cannot start the order";
        for (auto& o : order) touchPicture(o);
        EXPECT_EQ(sounds().size(), 4u + 7u);
        EXPECT_EQ(sounds().back(), winS);
        EXPECT_FALSE(active());
        tap(order[0]);
        EXPECT_EQ(sounds().size(), 11u) << "nothing after the win";
    }
}

class Level62 : public LevelFixture {
protected:
    // Spaced out, so that every sound finds a free channel.
    void type(const std::string& keys) {
        for (char k : keys) {
            tap(byId(k == 'C' ? "eisago" : k == 'X' ? "akyro" : std::string(1, k)));
            stepMs(150);
        }
    }
    static float alphaOf(const char* picture) { return findByImage(picture)->alpha; }
};

TEST_F(Level62, TheKeyOpensThePadlock) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        enter(62, language);
        auto closed = image("graphics/lockc.png");
        ASSERT_TRUE(closed);
        EXPECT_FLOAT_EQ(alphaOf("graphics/locko.png"), 0);
        EXPECT_FLOAT_EQ(alphaOf("graphics/key.png"), 0);
        // The answer field's top 40 below the padlock.
        auto field = find([](eng::DisplayObject& d) {
            return d.kind() == eng::Kind::RoundedRect && d.height() == 80 && d.width() > 490;
        });
        ASSERT_TRUE(field);
        EXPECT_NEAR(field->contentBounds().yMin, closed->contentBounds().yMax + 40, 0.01);
        markSounds();
        type(language == 1 ? "92418" : "94");
        type("C");
        EXPECT_EQ(sounds().back(), loseS);
        stepMs(1000);
        type(language == 1 ? "X924181C" : "X946C");
        EXPECT_EQ(sounds().back(), winS);
        EXPECT_FLOAT_EQ(closed->alpha, 0);
        EXPECT_FLOAT_EQ(alphaOf("graphics/locko.png"), 1);
        EXPECT_FLOAT_EQ(alphaOf("graphics/key.png"), 1);
        const double wonAt = eng::app().now() - 150;
        // Letters still go in before the win box; a second CHECK does nothing.
        type("1C");
        EXPECT_TRUE(text(language == 1 ? "ΚΛΕΙΔΙΙ" : "KEYI"));
        EXPECT_EQ(sounds().back(), refusalS);
        expectWinBoxAfterASecond(wonAt);
    }
}

TEST_F(Level62, AResetStartsWithAnEmptyFieldAndTheLockClosed) {
    enter(62);
    type("946");
    ASSERT_TRUE(text("KEY"));
    reenter();
    EXPECT_FALSE(text("KEY"));
    EXPECT_FLOAT_EQ(alphaOf("graphics/lockc.png"), 1);
}

}  // namespace
}  // namespace levels051
