/*
 * Builds buttons as groups holding a picture or shape and a label, and turns touches into handler
 * calls. A touch is owned from its start on an enabled button until it ends or is cancelled;
 * touches the button does not own are reported as unhandled. Look changes go through the virtual
 * showPressed, where each subclass first lets Button set the label colour and then changes its own
 * parts.
 */
#include "engine/widget/Button.h"

#include <algorithm>

#include "engine/app/App.h"

namespace eng {

Button::Button(float w, float h, ButtonHandlers handlers) : w_(w), h_(h), handlers_(std::move(handlers)) {}

// Children are laid out around the button's centre, and the last factor shifts them to suit the
// anchor: width 200 with anchorX 0 moves them by 100, so the unscaled, unrotated box runs from x
// to x + 200.
Affine Button::localTransform() const {
    return Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale) *
           Affine::translate((0.5f - anchorX) * w_, (0.5f - anchorY) * h_);
}

Rect2 Button::contentBounds() const { return transformBox(worldTransform(), localBox()); }

void Button::attachLabel(const ButtonLabel& l) {
    labelStyle_ = l;
    label_ = std::make_shared<Text>(l.text, l.font, l.fontSize, 0, TextAlign::Center);
    label_->fillColor = l.color;
    label_->y = l.yOffset;
    insert(label_);
}

void Button::attachTouch() {
    // Runs inside the constructors, where shared_from_this cannot work yet, so the callback holds
    // a plain this.
    addTouch([this](TouchEvent& ev) { return onTouch(ev); });
}

void Button::setLabel(const std::string& text) {
    if (label_) {
        label_->setText(text);
    } else if (!text.empty()) {
        // A button made without a label gets one in its label style when first relabelled.
        ButtonLabel l = labelStyle_;
        l.text = text;
        attachLabel(l);
        // attachLabel sets the default colour, so a label added during a press needs the current
        // look applied.
        showPressed(pressedLook_);
    }
}

std::string Button::getLabel() const { return label_ ? label_->text() : std::string(); }

void Button::showPressed(bool pressed) {
    pressedLook_ = pressed;
    if (label_) label_->fillColor = pressed ? labelStyle_.overColor : labelStyle_.color;
}

bool Button::onTouch(TouchEvent& ev) {
    auto self = shared_from_this();  // a handler may remove the button
    auto& input = app().input;
    ButtonEvent be{phaseName(ev.phase), this, ev.x, ev.y};
    switch (ev.phase) {
        case TouchPhase::Began:
            // Tested only when a touch begins: a button disabled during a press still handles the
            // rest of that touch.
            if (!enabled) return false;
            owned_.insert(ev.id);
            input.setFocus(self, ev.id);
            showPressed(true);
            if (handlers_.onPress) handlers_.onPress(be);
            // onPress may have removed the button, and then onEvent is not called.
            if (handlers_.onEvent && !removed()) handlers_.onEvent(be);
            return true;
        case TouchPhase::Moved:
            if (!owned_.count(ev.id)) return false;
            showPressed(contentBounds().contains(ev.x, ev.y));
            if (handlers_.onEvent) handlers_.onEvent(be);
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            if (!owned_.count(ev.id)) return false;
            owned_.erase(ev.id);
            input.setFocus(nullptr, ev.id);
            // A cancelled touch is not over, wherever the finger is, so onRelease stays silent
            // while onEvent still hears of it. An end off the button calls neither.
            bool over = ev.phase == TouchPhase::Ended && contentBounds().contains(ev.x, ev.y);
            showPressed(false);
            if (over && handlers_.onRelease) handlers_.onRelease(be);
            if ((over || ev.phase == TouchPhase::Cancelled) && handlers_.onEvent && !removed()) handlers_.onEvent(be);
            return true;
        }
    }
    return false;
}

ImageButton::ImageButton(const ImageButtonOptions& o) : Button(o.width, o.height, o.handlers) {
    id = o.id;
    // One missing dimension replaces both: width 200 with height 0 takes width and height from the
    // picture.
    if (w_ <= 0 || h_ <= 0) {
        ImageSize s = imageFileSize(o.defaultFile);
        w_ = float(s.w);
        h_ = float(s.h);
    }
    default_ = std::make_shared<Image>(o.defaultFile, w_, h_);
    insert(default_);
    if (!o.overFile.empty()) {
        over_ = std::make_shared<Image>(o.overFile, w_, h_);
        over_->isVisible = false;
        insert(over_);
    }
    // Kept even when there is no text, so a later setLabel has a style to build the label from.
    labelStyle_ = o.label;
    if (!o.label.text.empty()) attachLabel(o.label);
    attachTouch();
}

void ImageButton::showPressed(bool pressed) {
    Button::showPressed(pressed);
    if (!over_) return;
    default_->isVisible = !pressed;
    over_->isVisible = pressed;
}

RoundedRectButton::RoundedRectButton(const RoundedButtonOptions& o) : Button(o.width, o.height, o.handlers), opts_(o) {
    id = o.id;
    shape_ = std::make_shared<RoundedRect>(o.width, o.height, o.cornerRadius);
    shape_->strokeWidth = o.strokeWidth;
    insert(shape_);
    attachLabel(o.label);
    // shape_ must exist by now, as showPressed writes its colours. Inside a constructor the
    // virtual call runs this class's version, not that of a class derived from it.
    showPressed(false);
    attachTouch();
}

void RoundedRectButton::setFillColors(Color fill, Color over) {
    opts_.fill = fill;
    opts_.overFill = over;
    // Reapplies the current look, so the new colours show at once, even during a press.
    showPressed(pressed());
}

void RoundedRectButton::showPressed(bool pressed) {
    Button::showPressed(pressed);
    shape_->fillColor = pressed ? opts_.overFill : opts_.fill;
    shape_->strokeColor = pressed ? opts_.overStroke : opts_.stroke;
}

// The button has to be owned by a shared_ptr, because onTouch calls shared_from_this. A null
// parent puts it in the stage's overlay.
std::shared_ptr<ImageButton> newImageButton(Group* parent, const ImageButtonOptions& o) {
    auto b = std::make_shared<ImageButton>(o);
    (parent ? *parent : *stage().overlay()).insert(b);
    return b;
}

std::shared_ptr<RoundedRectButton> newRoundedRectButton(Group* parent, const RoundedButtonOptions& o) {
    auto b = std::make_shared<RoundedRectButton>(o);
    (parent ? *parent : *stage().overlay()).insert(b);
    return b;
}

}  // namespace eng
