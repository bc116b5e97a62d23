#pragma once
// The timer and transition record for scenes of the older scene manager. That manager does
// not exist on the desktop; the small one here stands in for its scene maker.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "VantelLib/ComposerHelper.h"
#include "engine/display/Display.h"

namespace VantelLib::StoryboardHelper {

struct StoryboardScene {
    std::string name;
    eng::GroupPtr view = std::make_shared<eng::Group>();
    ResCarrier carrier;
};

// The older manager: makes scenes through a maker that a library may wrap.
struct Storyboard {
    using Maker = std::function<std::shared_ptr<StoryboardScene>(const std::string& name)>;
    static std::shared_ptr<StoryboardScene> defaultMaker(const std::string& name);
    Maker maker = defaultMaker;
    std::shared_ptr<StoryboardScene> newScene(const std::string& name) { return maker(name); }
};
Storyboard& storyboard();

// Wraps the older manager's maker once, so scenes made afterwards carry the operations.
void init();
// false (nothing recorded) on a scene that does not carry them.
bool markRes(StoryboardScene& scene, std::string_view kind, ResHandle handle);
void releaseRes(StoryboardScene& scene);

}  // namespace VantelLib::StoryboardHelper
