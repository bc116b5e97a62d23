#pragma once
// Buttons whose listener gets the button's `action`, and a single-line text field.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/widget/Button.h"

namespace VantelLib {

// The record a library button hands its listener.
struct ButtonEvent {
    nlohmann::json action;  // null when the caller never set one
};
using ButtonListener = std::function<void(const ButtonEvent&)>;

// A colour at rest and while pressed.
struct StateColor {
    eng::Color normal{1, 1, 1, 1};
    eng::Color over{1, 1, 1, 1};
};

namespace WidgetHelper {

class RoundedButton : public eng::RoundedRectButton {
public:
    using eng::RoundedRectButton::RoundedRectButton;
    nlohmann::json action;  // read when the listener is called
};

class ImagesButton : public eng::ImageButton {
public:
    using eng::ImageButton::ImageButton;
    nlohmann::json action;
};

// Stand-in for the phone's native text-entry field.
class TextField : public eng::Container {
public:
    TextField(float width, float height, float fontSize);
    const char* typeName() const override { return "textField"; }
    float fontSize() const { return size_; }
    const std::string& font() const { return font_; }
    const std::string& text() const;
    void setText(const std::string& t);

private:
    float size_;
    std::string font_;
    std::shared_ptr<eng::Text> label_;
};

// Calls the listener when the press begins. Stroke width 4; no stroke colour given keeps
// the button's default; the label uses the default font.
std::shared_ptr<RoundedButton> newRoundedRectButton(float width, float height, float cornerRadius,
                                                    const StateColor& fillColor,
                                                    const std::optional<StateColor>& strokeColor, float fontSize,
                                                    const StateColor& labelColor, const std::string& label,
                                                    ButtonListener listener = {});

// The field's height and font size on a platform: Android's fields are 10 higher with a
// font 4 smaller.
struct FieldMetrics {
    float height, fontSize;
};
FieldMetrics fieldMetrics(float height, float fontSize, const std::string& platformName);

// Centred at (x, y); `unused` has no effect.
std::shared_ptr<TextField> newTextField(float x, float y, float width, float height, const nlohmann::json& unused,
                                        float fontSize);

// An image button at the default picture's natural size; calls the listener on release.
std::shared_ptr<ImagesButton> newButton2Images(const std::string& defaultPath, const std::string& pressedPath,
                                               ButtonListener listener = {});

}  // namespace WidgetHelper
}  // namespace VantelLib
