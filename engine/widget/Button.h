#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Paths.h"
#include "engine/display/Display.h"

namespace eng {

class Button;

struct ButtonEvent {
    std::string phase;  // "began", "moved", "ended", "cancelled"
    Button* target = nullptr;
    float x = 0, y = 0;
};
using ButtonFn = std::function<void(ButtonEvent&)>;

struct ButtonLabel {
    std::string text{};
    std::string font = Paths::systemFont;
    float fontSize = 20;
    Color color{0, 0, 0, 1};
    Color overColor{0, 0, 0, 1};
    float yOffset = 0;
};

struct ButtonHandlers {
    ButtonFn onPress{};    // the touch began on the button
    ButtonFn onRelease{};  // the touch ended over the button
    ButtonFn onEvent{};    // every phase
};

// The handlers of a button that acts on its release alone, as most buttons do.
inline ButtonHandlers whenReleased(std::function<void()> fn) {
    return {.onRelease = [fn = std::move(fn)](ButtonEvent&) { fn(); }};
}

// The press rule, the same for every button: the button takes the focus of the touch that
// began on it and shows its pressed look while that finger is over it; sliding off shows
// the default look again, and only an end over the button acts. Every touch it owns is
// answered as handled. Like any object, at alpha 0 it takes no touches.
class Button : public Group {
public:
    const char* typeName() const override { return "button"; }
    void setLabel(const std::string& text);
    std::string getLabel() const;
    std::shared_ptr<Text> labelText() const { return label_; }
    bool enabled = true;
    bool pressed() const { return pressedLook_; }

    // The button's box is its own size; its anchor moves its children with it.
    float width() const override { return w_; }
    float height() const override { return h_; }
    Affine localTransform() const override;
    Rect2 localBox() const override { return {-w_ / 2, -h_ / 2, w_ / 2, h_ / 2}; }
    Rect2 contentBounds() const override;

protected:
    Button(float w, float h, ButtonHandlers handlers);
    void attachLabel(const ButtonLabel& l);
    void attachTouch();
    virtual void showPressed(bool pressed);
    float w_, h_;
    ButtonLabel labelStyle_;
    std::shared_ptr<Text> label_;
    ButtonHandlers handlers_;

private:
    bool onTouch(TouchEvent& ev);
    std::set<int> owned_;
    bool pressedLook_ = false;
};

struct ImageButtonOptions {
    std::string id{};
    std::string defaultFile{}, overFile{};
    float width = 0, height = 0;  // 0: the picture's natural size
    ButtonLabel label{};
    ButtonHandlers handlers{};
};

class ImageButton : public Button {
public:
    explicit ImageButton(const ImageButtonOptions& o);
    std::shared_ptr<Image> defaultImage() const { return default_; }
protected:
    void showPressed(bool pressed) override;
private:
    std::shared_ptr<Image> default_, over_;
};

struct RoundedButtonOptions {
    std::string id{};
    float width = 100, height = 50, cornerRadius = 10;
    Color fill{1, 1, 1, 1}, overFill{0.8f, 0.8f, 0.8f, 1};
    Color stroke{0, 0, 0, 1}, overStroke{0, 0, 0, 1};
    float strokeWidth = 0;
    ButtonLabel label{};  // "\n" makes a multi-line label
    ButtonHandlers handlers{};
};

class RoundedRectButton : public Button {
public:
    explicit RoundedRectButton(const RoundedButtonOptions& o);
    std::shared_ptr<RoundedRect> shape() const { return shape_; }
    void setFillColors(Color fill, Color over);
protected:
    void showPressed(bool pressed) override;
private:
    RoundedButtonOptions opts_;
    std::shared_ptr<RoundedRect> shape_;
};

std::shared_ptr<ImageButton> newImageButton(Group* parent, const ImageButtonOptions& o);
std::shared_ptr<RoundedRectButton> newRoundedRectButton(Group* parent, const RoundedButtonOptions& o);

}  // namespace eng

// Usage:
//     auto ok = eng::newRoundedRectButton(view, {.id = "ok", .width = 200, .height = 80,
//                                                .label = {.text = "OK", .fontSize = 40},
//                                                .handlers = eng::whenReleased([] { close(); })});
//     ok->x = 320;
