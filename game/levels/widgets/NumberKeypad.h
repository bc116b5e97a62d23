#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/widget/Button.h"
#include "levels/widgets/LevelHooks.h"
#include "levels/widgets/TypedAnswer.h"

namespace game::widgets {

// The numeric keypad: a display of the typed digits above the keys 1 to 9 and 0, "√" and
// "X" (rows 1 2 3 4 / 5 6 7 8 / 9 0 √ X). Every key acts at the end of a press and only
// while `gameActive` is true, and every press that acts plays the tap sound: a digit is
// appended, "X" clears the display, "√" compares the typed text with the answer as text and
// wins or loses; a wrong "√" keeps the digits. The keys handle their own presses from the
// moment they are built (no listener to add on show) and answer them as handled.
class NumberKeypad {
public:
    struct Settings {
        const eng::DisplayObject* anchor = nullptr;  // the picture the keypad stands under
        std::string answer;                          // a text of digits
        // Runs after the display box is drawn and before its text and keys, for a level
        // that puts objects between them.
        std::function<void()> afterDisplayBox{};
    };

    NumberKeypad(LevelHooks hooks, eng::Group* view, Settings settings);

    const std::string& typed() const { return typed_->text(); }
    const std::shared_ptr<eng::RoundedRect>& displayBox() const { return box_; }
    const std::shared_ptr<eng::Text>& display() const { return display_; }
    // In building order: "1" … "9", "0", "√", "X".
    const std::vector<std::shared_ptr<eng::RoundedRectButton>>& keys() const { return keys_; }
    std::shared_ptr<eng::RoundedRectButton> key(const std::string& label) const;

    static constexpr const char* digitId = "number";
    static constexpr const char* checkId = "check";
    static constexpr const char* cancelId = "cancel";

private:
    void pressed(const std::string& id, int tnumber);
    Settings settings_;
    LevelHooks hooks_;
    std::shared_ptr<eng::RoundedRect> box_;
    std::shared_ptr<eng::Text> display_;
    std::unique_ptr<TypedAnswer> typed_;
    std::vector<std::shared_ptr<eng::RoundedRectButton>> keys_;
};

}  // namespace game::widgets

// Usage, in a level's buildPuzzle:
//     keypad = std::make_unique<widgets::NumberKeypad>(widgetHooks(), view(),
//                                                      widgets::NumberKeypad::Settings{.anchor = clock.get(), .answer = "12"});
