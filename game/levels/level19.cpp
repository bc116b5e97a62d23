// Level 19: dial 777 MAMA; on a phone's keypad M is the key 6 and A the key 2.
#include "levels/LevelScene.h"
#include "levels/widgets/TapSequence.h"

namespace game {
namespace {

// Lays out nine dial keys and hands them to a TapSequence, which takes seven taps in order and
// starts over on a wrong key.
class Level19 : public LevelScene {
    std::unique_ptr<widgets::TapSequence> dial_;
    eng::ObjectPtr key_[10];  // by digit, 1..9

    void buildPuzzle() override {
        const float Y1 = belowHalfLineBelowTask(120);
        for (int n = 1; n <= 9; ++n) {
            // Four keys to a row: 5 gives column 0, row 1, so x = 130 and y = Y1 + 130. Key 9 is
            // alone in the third row and gets its own x instead of column 0.
            const float x = n == 9 ? 320.f : 130.f + 130.f * float((n - 1) % 4);
            const float y = Y1 + 130.f * float((n - 1) / 4);
            key_[n] = eng::newImage(view(), "graphics/dialpad0" + std::to_string(n) + ".png", x, y, 120, 120);
        }

        using widgets::TapSequence;
        // The keys must exist before this point, as the lists copy their pointers.
        dial_ = std::make_unique<TapSequence>(
            widgetHooks(),
            TapSequence::Settings{.order = {key_[7], key_[7], key_[7], key_[6], key_[2], key_[6], key_[2]},
                                  .decoys = {key_[1], key_[3], key_[4], key_[5], key_[8], key_[9]},
                                  .wrongTap = TapSequence::Rule::Restart,
                                  .decoy = TapSequence::Rule::Restart,
                                  .counted = TapSequence::Counted::Stays});
    }
};

static LevelRegistration reg(19, [] { return std::make_unique<Level19>(); });

}  // namespace
}  // namespace game
