/*
 * Checks that a frame is drawn when something visible has changed and skipped when the screen is
 * still. The fixture builds a small screen, steps the app frame by frame and asks one
 * RedrawDecision after each step, so tests can count drawn frames. A table of single changes feeds
 * a parameterised test; others cover hidden objects, tweens and scene fades. The last test counts
 * the presents of a real window loop instead.
 */
#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Redraw.h"

namespace {

// A small screen: a box, a text, a picture and a hidden group holding a dot.
class RedrawTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        view = eng::newGroup(eng::stage().sceneLayer().get());
        box = eng::newRect(view.get(), 100, 100, 80, 40);
        label = eng::newText(view.get(), "still", 320, 300, "fonts/grTessivarWriteBook-nGPM", 40);
        picture = eng::newImage(view.get(), "graphics/apple02.png", 320, 600, 100, 100);
        hidden = eng::newGroup(view.get());
        hidden->isVisible = false;
        dot = eng::newCircle(hidden.get(), 50, 50, 10);
    }
    // Frames run with the decision asked after each, as the window does: how many were drawn.
    int drawnOf(int n) {
        int drawn = 0;
        for (int i = 0; i < n; ++i) {
            app().step();
            drawn += decision.needsDrawing() ? 1 : 0;
        }
        return drawn;
    }
    // Its answers depend on earlier calls, so one object has to serve a whole test; gtest builds a
    // new fixture, and so a new decision, for each test.
    eng::RedrawDecision decision;
    eng::GroupPtr view, hidden;
    std::shared_ptr<eng::RectShape> box;
    std::shared_ptr<eng::Text> label;
    std::shared_ptr<eng::Image> picture;
    std::shared_ptr<eng::Circle> dot;
};

}  // namespace

TEST_F(RedrawTest, StillScreenIsDrawnOnceAndAgainOnlyWhenTheWindowAsks) {
    EXPECT_EQ(drawnOf(30), 1) << "the first frame is drawn, the still ones after it are not";
    EXPECT_TRUE(decision.needsDrawing(true)) << "exposed, resized or restored: drawn though nothing moved";
    EXPECT_EQ(drawnOf(10), 0);
}

namespace {

// Each kind of change on a fresh app and screen.
struct ChangeCase {
    const char* what;
    std::function<void(RedrawTest&)> change;
};
// Each entry has to differ from what SetUp left: the box goes from x 100 to 101, and its width
// from 80 to 90. Inserting the box into the hidden group counts because that takes it off the
// screen.
const ChangeCase kChanges[] = {
    {"moved", [](RedrawTest& t) { t.box->x += 1; }},
    {"turned", [](RedrawTest& t) { t.box->rotation = 90; }},
    {"scaled", [](RedrawTest& t) { t.view->xScale = 0.5f; }},
    {"faded", [](RedrawTest& t) { t.picture->alpha = 0.5f; }},
    {"recoloured", [](RedrawTest& t) { t.box->fillColor = {1, 0, 0, 1}; }},
    {"stroked", [](RedrawTest& t) { t.box->strokeWidth = 2; }},
    {"resized", [](RedrawTest& t) { t.box->setSize(90, 40); }},
    {"anchored", [](RedrawTest& t) { t.picture->anchorX = 0; }},
    {"hidden", [](RedrawTest& t) { t.label->isVisible = false; }},
    {"shown", [](RedrawTest& t) { t.hidden->isVisible = true; }},
    {"text changed", [](RedrawTest& t) { t.label->setText("moved"); }},
    {"text resized", [](RedrawTest& t) { t.label->setFontSize(30); }},
    {"text aligned", [](RedrawTest& t) { t.label->setAlign(eng::TextAlign::Right); }},
    {"object added", [](RedrawTest& t) { eng::newRect(t.view.get(), 400, 400, 10, 10); }},
    {"object removed", [](RedrawTest& t) { t.box->removeSelf(); }},
    {"brought to front", [](RedrawTest& t) { t.box->toFront(); }},
    {"moved to another group", [](RedrawTest& t) { t.hidden->insert(t.box); }},
    {"background", [](RedrawTest&) { eng::stage().background = {0.2f, 0.2f, 0.2f, 1}; }},
};

class RedrawChangeTest : public RedrawTest, public ::testing::WithParamInterface<ChangeCase> {};

}  // namespace

TEST_P(RedrawChangeTest, EveryChangeToWhatIsDrawnIsDrawnOnce) {
    // Uses up the drawing owed to the first frame, so the next count belongs to the change alone.
    drawnOf(2);
    GetParam().change(*this);
    EXPECT_EQ(drawnOf(1), 1);
    EXPECT_EQ(drawnOf(5), 0) << "once drawn, the changed screen is still again";
}

INSTANTIATE_TEST_SUITE_P(Kinds, RedrawChangeTest, ::testing::ValuesIn(kChanges), [](const auto& info) {
    std::string name = info.param.what;
    // gtest accepts only letters, digits and underscores here, so "text changed" becomes
    // text_changed.
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

TEST_F(RedrawTest, WhatIsHiddenMayChangeUnseen) {
    drawnOf(1);
    dot->x = 300;
    dot->fillColor = {0, 0, 1, 1};
    EXPECT_EQ(drawnOf(3), 0);
    // Going to alpha 0 is itself a visible change and costs one drawing; only the move after it
    // goes unseen.
    picture->alpha = 0;
    EXPECT_EQ(drawnOf(1), 1);
    picture->x = 10;
    EXPECT_EQ(drawnOf(3), 0) << "no alpha: not drawn";
}

TEST_F(RedrawTest, RunningTweensAndSceneEffectsDrawEveryFrameThenRest) {
    drawnOf(1);
    app().transitions.to(box, {.x = 400}, {.time = 500});
    EXPECT_EQ(drawnOf(30), 30);
    EXPECT_EQ(drawnOf(10), 0) << "the tween is over";
    // A tween waiting out its delay moves nothing yet.
    app().transitions.to(box, {.y = 400}, {.time = 100, .delay = 200});
    // 11 frames are about 183 ms, still inside the 200 ms delay; the next 10 reach 350 ms, past
    // both the start and the end of the movement.
    EXPECT_EQ(drawnOf(11), 0);
    EXPECT_GT(drawnOf(10), 0);

    // Scene a is empty, so fading it out may need no drawing. The 400 ms fade is 24 frames, and
    // the 12 of its second half are the ones counted on below.
    app().scenes.registerScene("a", [] { return std::make_unique<eng::Scene>(); });
    app().scenes.registerScene("b", [] {
        struct B : eng::Scene {
            void create() override { eng::newRect(viewGroup(), 320, 480, 200, 200); }
        };
        return std::make_unique<B>();
    });
    app().scenes.gotoScene("a");
    drawnOf(5);
    app().scenes.gotoScene("b", eng::Effect::fade(400));
    // 400 ms from the first frame after the goto; the second half at least brings the box in.
    EXPECT_GE(drawnOf(25), 12);
    EXPECT_EQ(drawnOf(10), 0);
}

// The real window loop under SDL's dummy video driver: presents counted as the clock runs.
TEST_F(RedrawTest, WindowPresentsAStillScreenOnceAndAgainAfterAChangeOrAnExpose) {
    // SDL picks its video driver when the subsystem starts, so the variable has to be set first.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
    std::vector<int> seen;
    {
        // The inner block destroys the window before the video subsystem is shut down below.
        eng::WindowBackend window("still");
        ASSERT_TRUE(window.ok()) << SDL_GetError();
        auto& timers = app().timers;
        // Each timer reads the count before it causes the next present, hence 1, then 2 after the
        // move, then 3 after the expose event.
        timers.performWithDelay(300, [&] {
            seen.push_back(window.presents());
            box->x += 10;
        });
        timers.performWithDelay(600, [&] {
            seen.push_back(window.presents());
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_EXPOSED;
            e.window.windowID = 1;
            SDL_PushEvent(&e);
        });
        timers.performWithDelay(900, [&] {
            seen.push_back(window.presents());
            app().requestExit();
        });
        window.run();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}
