/*
 * Builds the library's buttons and text field on top of the engine's widgets. Both button makers
 * pass the caller's listener through relay, which turns an engine button event into a ButtonEvent
 * holding the button's action. The text field is a stroked box with a label inside, sized by
 * fieldMetrics for the current platform.
 */
#include "VantelLib/WidgetHelper.h"

#include "VantelLib/PngHelper.h"
#include "engine/device/Device.h"
#include "engine/display/Display.h"

namespace VantelLib::WidgetHelper {
namespace {

// B is the concrete button class that holds the action. The action is read from the event's target
// at call time, so one assigned after the button was made still reaches the listener. A target
// that is not a B gives a null action.
template <typename B>
eng::ButtonFn relay(ButtonListener listener) {
    return [listener = std::move(listener)](eng::ButtonEvent& ev) {
        // Both makers default to an empty listener, and calling an empty std::function would
        // throw.
        if (!listener) return;
        auto* b = dynamic_cast<B*>(ev.target);
        listener(ButtonEvent{b ? b->action : nlohmann::json()});
    };
}

}  // namespace

// The size and font are kept only for the getters. The typed text lives in the label alone, so
// there is no second copy to keep in step.
TextField::TextField(float width, float height, float fontSize)
    : eng::Container(width, height), size_(fontSize), font_(eng::Paths::systemFontBold) {
    auto box = std::make_shared<eng::RectShape>(width, height);
    box->setStroke(0.5f, 0.5f, 0.5f);
    box->strokeWidth = 1;
    insert(box);
    label_ = std::make_shared<eng::Text>("", font_, fontSize);
    label_->fillColor = {0, 0, 0, 1};
    insert(label_);
}

const std::string& TextField::text() const { return label_->text(); }
void TextField::setText(const std::string& t) { label_->setText(t); }

std::shared_ptr<RoundedButton> newRoundedRectButton(float width, float height, float cornerRadius,
                                                    const StateColor& fillColor,
                                                    const std::optional<StateColor>& strokeColor, float fontSize,
                                                    const StateColor& labelColor, const std::string& label,
                                                    ButtonListener listener) {
    eng::RoundedButtonOptions o{
        .width = width,
        .height = height,
        .cornerRadius = cornerRadius,
        .fill = fillColor.normal,
        .overFill = fillColor.over,
        .strokeWidth = 4,
        .label = {.text = label, .fontSize = fontSize, .color = labelColor.normal, .overColor = labelColor.over},
        .handlers = {.onPress = relay<RoundedButton>(std::move(listener))}};
    // The stroke colours are set after construction because they must stay untouched when the
    // caller gives none.
    if (strokeColor) {  // none given keeps the button's default stroke
        o.stroke = strokeColor->normal;
        o.overStroke = strokeColor->over;
    }
    return std::make_shared<RoundedButton>(o);
}

// Takes the platform name as an argument, so it can be worked out for any platform: height 30 and
// font 18 become 40 and 14 on "Android". The match is exact, including case.
FieldMetrics fieldMetrics(float height, float fontSize, const std::string& platformName) {
    if (platformName == "Android") return {height + 10, fontSize - 4};
    return {height, fontSize};
}

std::shared_ptr<TextField> newTextField(float x, float y, float width, float height, const nlohmann::json&,
                                        float fontSize) {
    // Height and font size are adjusted together; the width is used as given.
    auto m = fieldMetrics(height, fontSize, eng::device().platformName());
    auto field = std::make_shared<TextField>(width, m.height, m.fontSize);
    field->x = x;
    field->y = y;
    return field;
}

std::shared_ptr<ImagesButton> newButton2Images(const std::string& defaultPath, const std::string& pressedPath,
                                               ButtonListener listener) {
    // Only the default picture is measured, so its size also applies to the pressed one.
    const auto& size = PngHelper::getPngInfo(defaultPath);
    return std::make_shared<ImagesButton>(
        eng::ImageButtonOptions{.defaultFile = defaultPath,
                                .overFile = pressedPath,
                                .width = static_cast<float>(size.width),
                                .height = static_cast<float>(size.height),
                                .handlers = {.onRelease = relay<ImagesButton>(std::move(listener))}});
}

}  // namespace VantelLib::WidgetHelper
