/*
 * Gives scenes a list of their timers and transitions, so that one releaseRes() cancels them
 * together. init() puts a wrapper round the scene manager's maker, and a scene made through it
 * gets a ResCarrier under kExtra in its extras. The functions taking a Scene look that carrier up
 * and work on it; marking and releasing go on to the functions that take a ResCarrier.
 */
#include "VantelLib/ComposerHelper.h"

#include <any>

#include "engine/app/App.h"

namespace VantelLib {
namespace {

constexpr const char* kExtra = "VantelLib.res";

void cancel(const ResHandle& h) {
    if (auto* t = std::get_if<eng::TimerHandle>(&h))
        eng::Timers::cancel(*t);
    else if (auto* w = std::get_if<eng::TweenHandle>(&h))
        eng::Transitions::cancel(*w);
}

struct ComposerState {
    bool initialised = false;
    eng::SceneManager::Maker original = eng::SceneManager::defaultMaker;
};
ComposerState& state() { return eng::app().service<ComposerState>(); }

}  // namespace

void markRes(ResCarrier& carrier, std::string_view kind, ResHandle handle) {
    if (kind != "timer" && kind != "transition") return;
    if (!carrier.res) carrier.res = std::make_unique<ResRecord>();
    (kind == "timer" ? carrier.res->timer : carrier.res->transition).push_back(std::move(handle));
}

void releaseRes(ResCarrier& carrier) {
    if (!carrier.res) return;
    // Taken out of the carrier before cancelling, so a handle marked meanwhile starts a new record
    // and leaves the lists walked here unchanged.
    auto record = std::move(carrier.res);
    for (const auto& h : record->timer) cancel(h);
    for (const auto& h : record->transition) cancel(h);
}

namespace ComposerHelper {

void init() {
    auto& s = state();
    // A second run would save the wrapper as the original, and the wrapper would then call itself
    // without end.
    if (s.initialised) return;
    s.initialised = true;
    auto& scenes = eng::app().scenes;
    s.original = scenes.maker();
    scenes.setMaker([](const std::string& name, const eng::SceneManager::Factory& f) {
        auto scene = state().original(name, f);
        if (scene) {
            // std::any needs a copyable value and ResCarrier owns a unique_ptr, so a shared_ptr to
            // it is stored.
            auto c = std::make_shared<ResCarrier>();
            c->hasOps = true;
            scene->extras[kExtra] = c;
        }
        return scene;
    });
}

const eng::SceneManager::Maker& originalMaker() { return state().original; }

ResCarrier* carrier(eng::Scene& scene) {
    auto it = scene.extras.find(kExtra);
    if (it == scene.extras.end()) return nullptr;
    auto* p = std::any_cast<std::shared_ptr<ResCarrier>>(&it->second);
    return p ? p->get() : nullptr;
}

bool hasResOps(eng::Scene& scene) { return carrier(scene) != nullptr; }

bool markRes(eng::Scene& scene, std::string_view kind, ResHandle handle) {
    auto* c = carrier(scene);
    if (!c) return false;
    VantelLib::markRes(*c, kind, std::move(handle));
    // True says that the scene has a carrier; an ignored kind gives true as well.
    return true;
}

void releaseRes(eng::Scene& scene) {
    if (auto* c = carrier(scene)) VantelLib::releaseRes(*c);
}

const ResRecord* res(eng::Scene& scene) {
    auto* c = carrier(scene);
    return c ? c->res.get() : nullptr;
}

}  // namespace ComposerHelper
}  // namespace VantelLib
