// Level 19: dial 777 MAMA; on a phone's keypad M is the key 6 and A the key 2.
#include "levels/LevelScene.h"
#include "levels/widgets/TapSequence.h"

namespace game {
namespace {

class Level19 : public LevelScene {
    std::unique_ptr<widgets::TapSequence> dial_;
    eng::ObjectPtr key_[10];  // by digit, 1..9

    void buildPuzzle() override {
        const float Y1 = belowTask(120);
        for (int n = 1; n <= 9; ++n) {
            const float x = n == 9 ? 320.f : 130.f + 130.f * float((n - 1) % 4);
            const float y = Y1 + 130.f * float((n - 1) / 4);
            key_[n] = eng::newImage(view(), "graphics/dialpad0" + std::to_string(n) + ".png", x, y, 120, 120);
        }

        widgets::TapSequence::Settings s;
        s.order = {key_[7], key_[7], key_[7], key_[6], key_[2], key_[6], key_[2]};
        s.decoys = {key_[1], key_[3], key_[4], key_[5], key_[8], key_[9]};
        s.wrongTap = widgets::TapSequence::Rule::Restart;
        s.decoy = widgets::TapSequence::Rule::Restart;
        s.counted = widgets::TapSequence::Counted::Stays;
        dial_ = std::make_unique<widgets::TapSequence>(widgetHooks(), std::move(s));

        for (int n = 1; n <= 4; ++n) listen(key_[n], dial_->handler(key_[n]));
        listen(key_[5], [this](eng::TouchEvent& e) { return sphere05Handler(e); });
        listen(key_[6], [this](eng::TouchEvent& e) { return sphere06Handler(e); });
        listen(key_[7], [this](eng::TouchEvent& e) { return sphere07Handler(e); });
        listen(key_[8], [this](eng::TouchEvent& e) { return sphere08Handler(e); });
        listen(key_[9], [this](eng::TouchEvent& e) { return sphere09Handler(e); });
    }

    bool sphere05Handler(eng::TouchEvent& e) { return dial_->touch(key_[5], e); }
    bool sphere06Handler(eng::TouchEvent& e) { return dial_->touch(key_[6], e); }
    bool sphere07Handler(eng::TouchEvent& e) { return dial_->touch(key_[7], e); }
    bool sphere08Handler(eng::TouchEvent& e) { return dial_->touch(key_[8], e); }
    bool sphere09Handler(eng::TouchEvent& e) { return dial_->touch(key_[9], e); }
};

static LevelRegistration reg(19, [] { return std::make_unique<Level19>(); });

}  // namespace
}  // namespace game
