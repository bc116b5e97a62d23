#include "levels/widgets/AnswerStepper.h"

#include "GameState.h"

namespace game {

std::shared_ptr<eng::RoundedRectButton> newRedOutlineButton(eng::Group* parent, const RedOutlineButtonOptions& o) {
    eng::RoundedButtonOptions b;
    b.id = o.id;
    b.width = o.width;
    b.height = o.height;
    b.cornerRadius = 2;
    b.fill = {1, 0, 0, 0.01f};
    b.overFill = {1, 0, 0, 0.4f};
    b.stroke = {1, 0, 0, 1};
    b.overStroke = {0.8f, 0.8f, 1, 1};
    b.strokeWidth = 4;
    b.label.text = o.label;
    b.label.font = o.font;
    b.label.fontSize = o.labelSize;
    b.label.color = o.labelColor;
    b.label.overColor = {0, 0.5f, 0, 1};
    b.handlers = o.handlers;
    return eng::newRoundedRectButton(parent, b);
}

AnswerStepper::AnswerStepper(eng::Group* view, int language, const Options& o, Actions actions)
    : opts_(o), actions_(std::move(actions)), count_(o.startValue) {
    const float midX = G().W / 2;
    const eng::DisplayObject& a = *o.anchor;
    rowY_ = a.y + a.height() / 2 + 40 + o.rowGap;

    auto make = [&](const char* id, const std::string& label, float w, float size, float x, float y) {
        RedOutlineButtonOptions b;
        b.id = id;
        b.label = label;
        b.width = w;
        b.height = 80;
        b.labelSize = size;
        std::string which = id;
        // The handlers are the buttons' own from creation: they live as long as the scene.
        b.handlers.onRelease = [this, which](eng::ButtonEvent&) { pressed(which); };
        auto btn = newRedOutlineButton(view, b);
        btn->x = x;
        btn->y = y;
        return btn;
    };
    minus_ = make("minus", "-", 100, 100, midX - 180, rowY_);
    plus_ = make("plus", "+", 100, 100, midX + 180, rowY_);
    check_ = make("test", language == 2 ? "CHECK" : "ΔΟΚΙΜΗ", 200, 50, midX, rowY_ + 80);

    box_ = eng::newRoundedRect(view, midX, rowY_, 200, 80, 2);
    box_->setFill(1, 1, 1);
    box_->setStroke(0, 0, 1);
    box_->strokeWidth = 2;
    text_ = eng::newText(view, std::to_string(count_), midX, rowY_, fonts::game, 60);
    text_->setFill(1, 0, 0);
}

void AnswerStepper::pressed(const std::string& id) {
    if (!G().gameActive) return;
    actions_.tap();
    if (id == "minus") {
        if (count_ > 0) --count_;
    } else if (id == "plus") {
        if (count_ < maxCount) ++count_;
    } else {
        if (count_ == opts_.answer)
            actions_.win();
        else
            actions_.lose();
        return;
    }
    text_->setText(std::to_string(count_));
}

}  // namespace game
