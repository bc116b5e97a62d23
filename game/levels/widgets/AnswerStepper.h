#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Fonts.h"
#include "engine/widget/Button.h"

namespace game {

// The game's outlined button: red, almost transparent fill, red stroke, red label; pressed it
// fills light red, its stroke turns light blue and its label dark green.
struct RedOutlineButtonOptions {
    std::string id;
    std::string label;
    float width = 100, height = 80;
    float labelSize = 50;
    std::string font = fonts::game;
    eng::Color labelColor{1, 0, 0, 1};  // one keypad's confirm key uses another
    eng::ButtonHandlers handlers;
};
std::shared_ptr<eng::RoundedRectButton> newRedOutlineButton(eng::Group* parent, const RedOutlineButtonOptions& o);

// Number entry of the counting levels: "-", count box, "+" on one row and CHECK below.
// The count runs from 0 to 999; CHECK compares it with the answer.
class AnswerStepper {
public:
    struct Options {
        int answer = 0;
        int startValue = 0;
        const eng::DisplayObject* anchor = nullptr;  // the object above the row
        float rowGap = 80;                            // anchor's bottom edge to the row's top edge
    };
    // What the stepper asks of its level: the tap sound, the win step and the lose step.
    struct Actions {
        std::function<void()> tap{}, win{}, lose{};
    };

    AnswerStepper(eng::Group* view, int language, const Options& o, Actions actions);

    int count() const { return count_; }
    float rowY() const { return rowY_; }
    const std::shared_ptr<eng::RoundedRectButton>& minus() const { return minus_; }
    const std::shared_ptr<eng::RoundedRectButton>& plus() const { return plus_; }
    const std::shared_ptr<eng::RoundedRectButton>& check() const { return check_; }
    const std::shared_ptr<eng::RoundedRect>& countBox() const { return box_; }
    const std::shared_ptr<eng::Text>& countText() const { return text_; }

    static constexpr int maxCount = 999;

private:
    void pressed(const std::string& id);
    Options opts_;
    Actions actions_;
    int count_ = 0;
    float rowY_ = 0;
    std::shared_ptr<eng::RoundedRectButton> minus_, plus_, check_;
    std::shared_ptr<eng::RoundedRect> box_;
    std::shared_ptr<eng::Text> text_;
};

}  // namespace game
