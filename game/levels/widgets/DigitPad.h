#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/widget/Button.h"
#include "levels/widgets/LevelHooks.h"

namespace game::widgets {

// Ten picture keys labelled 1 to 9 and 0 (rows 1 2 3 4 / 5 6 7 8 / 9 0) where one press is
// the answer: the key with the winning id wins, any other loses and the player may press
// again. Keys act at the end of a press while `gameActive` is true, play the tap sound
// first, and handle their own presses from the moment they are built.
class DigitPad {
public:
    struct Settings {
        const eng::DisplayObject* anchor = nullptr;  // the object the pad stands under
        std::string winningId;                       // "1" … "9", or "10" for the key 0
    };

    DigitPad(LevelHooks hooks, eng::Group* view, Settings settings);

    // In building order: the keys 1 … 9, then 0 (id "10").
    const std::vector<std::shared_ptr<eng::ImageButton>>& keys() const { return keys_; }

private:
    void pressed(const std::string& id);
    Settings settings_;
    LevelHooks hooks_;
    std::vector<std::shared_ptr<eng::ImageButton>> keys_;
};

}  // namespace game::widgets

// Usage, in a level's buildPuzzle:
//     pad = std::make_unique<widgets::DigitPad>(widgetHooks(), view(),
//                                               widgets::DigitPad::Settings{.anchor = card.get(), .winningId = "9"});
