#pragma once
// Helpers of the shell tests on top of the shared fixture.
#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "levels/LevelScene.h"
#include "services/GameState.h"
#include "services/Values.h"
#include "support/GameFixture.h"

namespace shelltest {

namespace v = game::values;

class ShellTest : public testsupport::GameFixture {
protected:
    // A player who has been here before: every file present, no level in progress.
    void returningPlayer(int language, int playing = 0, int completed = 0) {
        for (const auto& f : v::kAll) writeValue(f.name, f.defaultValue);
        writeValue(v::languagechosen, language);
        writeValue(v::playinglevel, playing);
        writeValue(v::completedlevel, completed);
        writeValue(v::gdprchecks, 1);
        eng::device().setPreference("app", "gdpr_result", true);
    }
    // Launches a returning player onto the title menu.
    void toMenu(int language) {
        returningPlayer(language);
        launch();
        ASSERT_EQ(scene(), "menu");
    }
    bool tapId(const std::string& id) { return tapObject(findById(id)); }
    bool tapText(const std::string& t) { return tapObject(findByText(t)); }
    bool shows(const std::string& t) { return visible(findByText(t)); }
    static eng::Group* viewOf(const std::string& name) {
        auto* s = eng::app().scenes.find(name);
        return s ? s->viewGroup() : nullptr;
    }
    static constexpr int kLastLevel = 115;
    // How far an effect between two views has come, read from what the effect moves.
    static float progress(eng::EffectKind kind, eng::Group* from, eng::Group* to) {
        switch (kind) {
            case eng::EffectKind::SlideLeft: return 1 - to->x / 640;
            case eng::EffectKind::SlideUp: return 1 - to->y / 960;
            case eng::EffectKind::CrossFade: return to->alpha;
            case eng::EffectKind::Fade: return from->alpha > 0 ? (1 - from->alpha) / 2 : (1 + to->alpha) / 2;
            case eng::EffectKind::None: return 1;
        }
        return 0;
    }
    // After a tap that started a change from `from` to `to`: a quarter of the way in, the
    // effect of that kind has come exactly as far as the time says, and at its end `to` is on screen.
    void expectEffect(const std::string& from, const std::string& to, eng::EffectKind kind, double ms) {
        ASSERT_TRUE(eng::app().scenes.changing()) << "no change towards " << to;
        auto* f = viewOf(from);
        auto* t = viewOf(to);
        ASSERT_TRUE(f && t);
        // The change began in the frame that just ran.
        const double t0 = eng::app().now();
        do step();
        while (eng::app().now() - t0 < ms / 4);
        EXPECT_NEAR(progress(kind, f, t), (eng::app().now() - t0) / ms, 0.02) << from << " -> " << to;
        wait(ms);
        settle();
        EXPECT_EQ(scene(), to);
    }
    static std::vector<std::string> savesIn(const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (l.rfind("save ", 0) == 0) out.push_back(l);
        return out;
    }
};

}  // namespace shelltest
