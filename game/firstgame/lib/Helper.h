#pragma once
// The mini-game's display functions. They serve the mini-game's modules only.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VantelLib/Paths.h"
#include "engine/display/Display.h"

namespace game::firstgame::lib::Helper {

struct Anchor {
    float x, y;
};
inline constexpr Anchor topLeft{0, 0}, topCenter{0.5f, 0}, topRight{1, 0};
inline constexpr Anchor centerLeft{0, 0.5f}, center{0.5f, 0.5f}, centerRight{1, 0.5f};
inline constexpr Anchor bottomLeft{0, 1}, bottomCenter{0.5f, 1}, bottomRight{1, 1};

inline const eng::Color white{1, 1, 1, 1}, hwhite{1, 1, 1, 0.5f};
inline const eng::Color black{0, 0, 0, 1}, hblack{0, 0, 0, 0.5f};

inline constexpr const char* defaultFont = "fonts/grTessivarWriteBook-nGPM";

// How far a text's y is nudged down for its anchor on a platform (renderers differ).
float textNudge(const std::string& platform, Anchor anchor);

// A text; size 20 and anchor topLeft unless given. With a width, a text box of that width
// (the height is taken but the engine does not clip a text's height).
std::shared_ptr<eng::Text> newText(eng::Group* parent, const std::string& text, float x, float y,
                                   const std::string& font, float size = 20, Anchor anchor = topLeft,
                                   std::optional<eng::Color> fill = {}, float width = 0, float height = 0);
// The same in the default font.
std::shared_ptr<eng::Text> newText(eng::Group* parent, const std::string& text, float x, float y, float size = 20,
                                   Anchor anchor = topLeft, std::optional<eng::Color> fill = {}, float width = 0,
                                   float height = 0);

// Faux bold: three copies at x - 0.75, x + 0.75 and x, the last on top.
struct BoldText {
    std::array<std::shared_ptr<eng::Text>, 3> parts;
    void text(const std::string& value);
    void fill(const eng::Color& color);
};
BoldText newTextBold(eng::Group* parent, const std::string& text, float x, float y, const std::string& font,
                     float size = 20, Anchor anchor = topLeft, std::optional<eng::Color> fill = {});
BoldText newTextBold(eng::Group* parent, const std::string& text, float x, float y, float size = 20,
                     Anchor anchor = topLeft, std::optional<eng::Color> fill = {});

// Without a parent the object goes onto the stage. Fill white unless given.
std::shared_ptr<eng::RoundedRect> newRoundedRect(eng::Group* parent, float x, float y, float width, float height,
                                                 float radius, std::optional<eng::Color> fill = {},
                                                 Anchor anchor = center);
std::shared_ptr<eng::RectShape> newRect(eng::Group* parent, float x, float y, float width, float height,
                                        std::optional<eng::Color> fill = {}, Anchor anchor = center);
eng::GroupPtr newGroup(eng::Group* parent = nullptr);

void setReferencePoint(eng::DisplayObject& object, Anchor anchor);
template <typename T>
std::shared_ptr<T> scale(std::shared_ptr<T> object, float s) {
    object->xScale = object->yScale = s;
    return object;
}
template <typename T>
T t(bool condition, T a, T b) {
    return condition ? a : b;
}

// Outlined text: eight copies in the outline colour around it, the text on top.
struct OutlinedText {
    std::vector<std::shared_ptr<eng::Text>> parts;  // the fill copy last
    void setText(const std::string& value);
};
OutlinedText newOLText(eng::Group* parent, const std::string& text, float x, float y, const std::string& font,
                       float size, Anchor anchor, eng::Color fill, eng::Color outline);
// Shadowed text: a copy in the shadow colour at (x + offset, y - offset), the text on top.
std::array<std::shared_ptr<eng::Text>, 2> newSDText(eng::Group* parent, const std::string& text, float x, float y,
                                                    const std::string& font, float size, Anchor anchor, eng::Color fill,
                                                    eng::Color shadow, float offset = 1);

std::shared_ptr<eng::Image> newImage(eng::Group* parent, const std::string& file, float x = 0, float y = 0,
                                     Anchor anchor = center);
std::shared_ptr<eng::Image> newImageRect(eng::Group* parent, const std::string& file, float width, float height,
                                         float x = 0, float y = 0, Anchor anchor = center);

void fadeIn(const eng::ObjectPtr& object, double time, std::function<void(eng::DisplayObject&)> onComplete = {});
void fadeOut(const eng::ObjectPtr& object, double time, std::function<void(eng::DisplayObject&)> onComplete = {});

// Background music on channels counted 1, 2, 3 ... by this module, remembered by key (or
// the file name). Stops all sound first unless nonStop.
struct BgmOptions {
    bool nonStop = false;
    std::string key;
};
int playBgm(const std::string& file, const BgmOptions& options = {});
void stopBgm(const std::string& key);
void pauseBgm(const std::string& key);
void resumeBgm(const std::string& key);

// Black bars over the screen outside the 640 x 960 content area.
void drawLetterbox();
void groupClear(eng::Group& group);

// The whole file, from the resource folder unless another folder is given; nothing when it
// cannot be read or the name would leave the folder.
std::optional<std::string> readFromFile(const std::string& name,
                                        VantelLib::Paths::Folder folder = VantelLib::Paths::Folder::Resource);
// The pieces between matches of the separator (a text pattern, see VantelLib/Pattern.h); an
// empty first piece is dropped and a non-empty tail kept.
std::vector<std::string> split(const std::string& text, const std::string& separator);

}  // namespace game::firstgame::lib::Helper
