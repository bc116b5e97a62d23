/*
 * Wraps the maker held by the app's Storyboard service, so that scenes made after init carry the
 * resource operations. Marking and releasing then go through the scene's own carrier, and both
 * leave a scene without hasOps untouched.
 */
#include "VantelLib/StoryboardHelper.h"

#include "engine/app/App.h"

namespace VantelLib::StoryboardHelper {
namespace {
struct State {
    bool initialised = false;
};
}  // namespace

std::shared_ptr<StoryboardScene> Storyboard::defaultMaker(const std::string& name) {
    auto s = std::make_shared<StoryboardScene>();
    s->name = name;
    return s;
}

Storyboard& storyboard() { return eng::app().service<Storyboard>(); }

void init() {
    auto& st = eng::app().service<State>();
    // Without this flag a second call would wrap the already wrapped maker again.
    if (st.initialised) return;
    st.initialised = true;
    auto& sb = storyboard();
    sb.maker = [original = sb.maker](const std::string& name) {
        auto scene = original(name);
        if (scene) scene->carrier.hasOps = true;
        return scene;
    };
}

bool markRes(StoryboardScene& scene, std::string_view kind, ResHandle handle) {
    if (!scene.carrier.hasOps) return false;
    VantelLib::markRes(scene.carrier, kind, std::move(handle));
    return true;
}

void releaseRes(StoryboardScene& scene) {
    if (scene.carrier.hasOps) VantelLib::releaseRes(scene.carrier);
}

}  // namespace VantelLib::StoryboardHelper
