#pragma once
#include <memory>
#include <string>

#include "engine/display/Display.h"
#include "engine/widget/Button.h"
#include "levels/widgets/LevelHooks.h"

namespace game::widgets {

// Number entry of the counting levels: "-", count box, "+" on one row and CHECK below.
// The count runs from 0 to 999; CHECK compares it with the answer. Every press plays the
// tap sound; a right answer is the level's win step, a wrong one its lose step. Presses
// count only while play is active. The buttons carry their handlers from creation.
class AnswerStepper {
public:
    struct Options {
        int answer = 0;
        int startValue = 0;
        const eng::DisplayObject* anchor = nullptr;  // the object above the row
        float rowGap = 80;                           // anchor's bottom edge to the row's top edge
    };

    AnswerStepper(LevelHooks hooks, eng::Group* view, int language, const Options& o);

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
    LevelHooks hooks_;
    Options opts_;
    int count_ = 0;
    float rowY_ = 0;
    std::shared_ptr<eng::RoundedRectButton> minus_, plus_, check_;
    std::shared_ptr<eng::RoundedRect> box_;
    std::shared_ptr<eng::Text> text_;
};

}  // namespace game::widgets

// Usage, in a level's buildPuzzle:
//     stepper = std::make_unique<widgets::AnswerStepper>(widgetHooks(), view(), language,
//                                                        widgets::AnswerStepper::Options{.answer = 11, .anchor = last.get()});
