/*
 * Checks the scene manager by having its scenes write their handler calls into one shared list and
 * comparing that list with the expected order. SetUp empties the list and registers three logging
 * scenes; a test then asks for a scene, runs frames to carry the change forward and reads the list
 * or the manager's state. A logging scene removes itself once it is hidden, so going back to it
 * builds it again.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {
// Lives outside the fixture because scenes write to it from their constructor on; it therefore
// survives from test to test and is cleared in SetUp.
std::vector<std::string> events;

// Logs every handler; "pass" forwards to "b" from its show's after-phase and removes itself.
class LoggingScene : public eng::Scene {
public:
    explicit LoggingScene(std::string n) : n_(std::move(n)) { events.push_back(n_ + ":load"); }
    void create() override { events.push_back(n_ + ":create"); }
    void show(eng::ScenePhase p) override {
        events.push_back(n_ + (p == eng::ScenePhase::Will ? ":show-will" : ":show-did"));
        if (p == eng::ScenePhase::Did && n_ == "pass") {
            eng::app().scenes.gotoScene("b");
            eng::app().scenes.removeScene("pass");
        }
    }
    void hide(eng::ScenePhase p) override {
        events.push_back(n_ + (p == eng::ScenePhase::Will ? ":hide-will" : ":hide-did"));
        if (p == eng::ScenePhase::Did) eng::app().scenes.removeScene(n_);
    }
    void destroy() override { events.push_back(n_ + ":destroy"); }
private:
    std::string n_;
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        // n is copied into the factory; it points to a string literal, so it is still valid
        // whenever the manager builds the scene.
        for (const char* n : {"a", "b", "pass"})
            app().scenes.registerScene(n, [n] { return std::make_unique<LoggingScene>(n); });
    }
};
}  // namespace

TEST_F(SceneTest, ChangeRunsInTheDocumentedOrder) {
    app().scenes.gotoScene("a");
    frames(1);
    events.clear();
    app().scenes.gotoScene("b", eng::Effect::fade(400));
    // The new module loads first, then hide-will of the old scene, inside the goto itself.
    EXPECT_EQ(events, (std::vector<std::string>{"b:load", "a:hide-will", "b:create", "b:show-will"}));
    frames(10);
    EXPECT_EQ(events.size(), 4u) << "the effect is still running";
    // 30 frames in all are 500 ms, past the 400 ms of the fade; the first 10 were only about 167
    // ms.
    frames(20);
    EXPECT_EQ(events, (std::vector<std::string>{"b:load", "a:hide-will", "b:create", "b:show-will", "a:hide-did",
                                                "a:destroy", "b:show-did"}));
    EXPECT_EQ(app().scenes.find("a"), nullptr);
}

TEST_F(SceneTest, RemovedSceneIsBuiltAfreshAndRemovalIsIdempotent) {
    app().scenes.gotoScene("a");
    frames(1);
    app().scenes.gotoScene("b");
    frames(1);
    app().scenes.removeScene("a");  // already gone
    app().scenes.removeScene("zzz");
    events.clear();
    app().scenes.gotoScene("a");
    frames(1);
    // A load event proves that the constructor ran again rather than the earlier object being
    // shown.
    EXPECT_EQ(events.at(0), "a:load");
}

TEST_F(SceneTest, PassThroughSceneMayGoOnFromItsShowAndRemoveItself) {
    app().scenes.gotoScene("pass");
    frames(3);
    EXPECT_EQ(app().scenes.currentName(), "b");
    EXPECT_EQ(app().scenes.find("pass"), nullptr);
    EXPECT_TRUE(eng::trace().contains("scene pass"));
    EXPECT_TRUE(eng::trace().contains("scene b"));
}

TEST_F(SceneTest, FadeDimsTheOldSceneThenBringsTheNewOne) {
    app().scenes.gotoScene("a");
    frames(1);
    // The raw pointer holds good for this test, which stops 300 ms into the fade; a is removed
    // only when the fade is over.
    eng::Group* a = app().scenes.find("a")->viewGroup();
    app().scenes.gotoScene("b", eng::Effect::fade(400));
    eng::Group* b = app().scenes.find("b")->viewGroup();
    frames(6);  // 100 ms: first half, old scene fading out
    EXPECT_GT(a->alpha, 0.3f);
    EXPECT_LT(a->alpha, 0.7f);
    EXPECT_EQ(b->alpha, 0.f);
    frames(12);  // 300 ms: new scene fading in
    EXPECT_GT(b->alpha, 0.3f);
    EXPECT_LT(b->alpha, 0.7f);
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndNothingChanges) {
    app().scenes.gotoScene("a");
    frames(1);
    EXPECT_FALSE(app().scenes.gotoScene("levels.level999"));
    frames(1);
    EXPECT_EQ(app().scenes.currentName(), "a");
}

TEST_F(SceneTest, GoingToTheSceneOnScreenIsRefused) {
    ASSERT_TRUE(app().scenes.gotoScene("a"));
    frames(1);
    events.clear();
    EXPECT_FALSE(app().scenes.gotoScene("a"));
    EXPECT_FALSE(app().scenes.gotoScene("a", eng::Effect::fade(400)));
    frames(2);
    EXPECT_TRUE(events.empty()) << "no handler ran";
    EXPECT_EQ(app().scenes.currentName(), "a");
    // Mid-change, the incoming scene counts as the one on screen.
    ASSERT_TRUE(app().scenes.gotoScene("b", eng::Effect::fade(400)));
    EXPECT_FALSE(app().scenes.gotoScene("b"));
    EXPECT_EQ(app().scenes.currentName(), "b");
}

TEST_F(SceneTest, SceneMakingCanBeWrapped) {
    // Captured by copy, so the first maker can still be called after the wrapper has taken its
    // place.
    auto original = app().scenes.maker();
    app().scenes.setMaker([original](const std::string& name, const eng::SceneManager::Factory& f) {
        auto s = original(name, f);
        // any_cast asks for the exact type, so a bare literal stored here as const char* would
        // make the cast below throw.
        s->extras["res"] = std::string("marked");
        return s;
    });
    app().scenes.gotoScene("a");
    EXPECT_EQ(std::any_cast<std::string>(app().scenes.find("a")->extras["res"]), "marked");
}
