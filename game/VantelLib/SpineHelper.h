#pragma once
// Loading and running a skeletal animation. The desktop has no skeletal-animation system,
// so a small one stands in: a skeleton is a list of slots, each an image attachment, and an
// animation keys each slot's "x", "y" and "rotate" over time:
//   {"slots": [{"name": "arm", "attachment": "arm", "x": 0, "y": 0, "rotation": 0}],
//    "animations": {"animation": {"duration": 1,
//        "slots": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}}}}}
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Listeners.h"
#include "engine/display/Display.h"

namespace VantelLib::SpineHelper {

struct Slot {
    std::string name;
    std::shared_ptr<eng::Image> image;
    float setupX = 0, setupY = 0, setupRotation = 0;
    float x = 0, y = 0, rotation = 0;
};

struct Skeleton {
    eng::GroupPtr group;
    bool flipX = false, flipY = false;
    std::vector<Slot> slots;
    void setToSetupPose();
    // Puts the slots' pose onto their images.
    void updateWorldTransform();
};

struct AnimationState {
    nlohmann::json animation;  // the keyed tracks
    std::string name;
    bool loop = true;
    double time = 0;  // seconds into the animation
    double duration = 0;
    void update(double dt);
    void apply(Skeleton& skeleton) const;
};

struct AnimationHandle {
    std::shared_ptr<Skeleton> skeleton;
    std::shared_ptr<AnimationState> state;
    eng::Subscription enterFrameListener;  // steps the animation; off with cleanUp or the handle
    eng::GroupPtr group;
};

// Reads folder + file from the resource folder; attachments are folder + name + ".png".
// Null when the skeleton file is missing or not a skeleton.
std::shared_ptr<AnimationHandle> load(eng::Group& parent, const std::string& folder, const std::string& file,
                                      std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt);
void cleanUp(AnimationHandle& handle);

}  // namespace VantelLib::SpineHelper
