/*
 * Builds the row of buttons and the count box under an anchor object, and sends all three buttons'
 * releases to one method that tells them apart by id. The count lives in one member, and the text
 * on screen is rewritten from it after each step.
 */
#include "levels/widgets/AnswerStepper.h"

#include "levels/widgets/ByLanguage.h"
#include "levels/widgets/Places.h"
#include "levels/widgets/RedOutlineButton.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game::widgets {

// The anchor must not be null; it is read only here. The handlers capture this object, so it has
// to outlive any press of its buttons.
AnswerStepper::AnswerStepper(LevelHooks hooks, eng::Group* view, int language, const Options& o)
    : hooks_(std::move(hooks)), opts_(o), count_(o.startValue) {
    const float midX = contentMidX();
    const eng::DisplayObject& a = *o.anchor;
    // The centre of the row, 40 being half a button's height: an anchor at 300 with height 80 and
    // a gap of 30 gives 300 + 40 + 40 + 30 = 410.
    rowY_ = a.y + a.height() / 2 + 40 + o.rowGap;

    auto make = [&](const char* id, const std::string& label, float w, float size, float x, float y) {
        std::string which = id;
        // The handlers are the buttons' own from creation: they live as long as the scene.
        auto btn = newRedOutlineButton(
            view, {.id = id, .label = label, .width = w, .height = 80, .labelSize = size, .onRelease = [this, which] {
                       pressed(which);
                   }});
        btn->x = x;
        btn->y = y;
        return btn;
    };
    minus_ = make("minus", "-", 100, 100, midX - 180, rowY_);
    plus_ = make("plus", "+", 100, 100, midX + 180, rowY_);
    check_ = make("test", byLanguage(language, "ΔΟΚΙΜΗ", "CHECK"), 200, 50, midX, rowY_ + 80);

    box_ = eng::newRoundedRect(view, midX, rowY_, 200, 80, 2);
    box_->fillColor = palette::white;
    box_->strokeColor = palette::blue;
    box_->strokeWidth = 2;
    text_ = eng::newText(view, std::to_string(count_), midX, rowY_, fonts::game, 60);
    text_->fillColor = palette::red;
}

// While play is inactive a press does nothing, not even the sound. At 0 or maxCount a step leaves
// the count as it is.
void AnswerStepper::pressed(const std::string& id) {
    if (!hooks_.active()) return;
    hooks_.tap();
    if (id == "minus") {
        if (count_ > 0) --count_;
    } else if (id == "plus") {
        if (count_ < maxCount) ++count_;
    } else {
        if (count_ == opts_.answer)
            hooks_.win();
        else
            hooks_.lose();
        return;
    }
    text_->setText(std::to_string(count_));
}

}  // namespace game::widgets
