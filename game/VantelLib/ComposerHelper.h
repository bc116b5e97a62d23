#pragma once
// Every scene made after init() carries a resource record of its timers and transitions,
// so a scene can cancel all of them at once when it leaves.
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/timer/Timer.h"
#include "engine/transition/Transition.h"

namespace VantelLib {

using ResHandle = std::variant<eng::TimerHandle, eng::TweenHandle>;

struct ResRecord {
    std::vector<ResHandle> timer;
    std::vector<ResHandle> transition;
};

// What a scene (of either scene manager) carries: whether it has the two operations, and
// its record once something was marked.
struct ResCarrier {
    bool hasOps = false;
    std::unique_ptr<ResRecord> res;
};

// kind "timer" or "transition"; other kinds are ignored. Makes the record when missing.
void markRes(ResCarrier& carrier, std::string_view kind, ResHandle handle);
// Cancels the timers, then the transitions, each in marking order, and drops the record.
void releaseRes(ResCarrier& carrier);

namespace ComposerHelper {

// Wraps the scene manager's maker once per app; the one it replaced stays in originalMaker().
void init();
const eng::SceneManager::Maker& originalMaker();

// The carrier of a scene made after init(), or null for a scene made before.
ResCarrier* carrier(eng::Scene& scene);
bool hasResOps(eng::Scene& scene);

// false (nothing recorded) on a scene that does not carry the operations.
bool markRes(eng::Scene& scene, std::string_view kind, ResHandle handle);
void releaseRes(eng::Scene& scene);
const ResRecord* res(eng::Scene& scene);

}  // namespace ComposerHelper
}  // namespace VantelLib
