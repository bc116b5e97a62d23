/*
 * Plays simple slot animations described by a JSON file, with one image per slot. load builds the
 * skeleton and its state, then subscribes a listener that on each frame advances the time, samples
 * the tracks into the slots and copies the slots to the images, in that order. The returned handle
 * ties these parts together, and cleanUp takes them off the screen.
 */
#include "VantelLib/SpineHelper.h"

#include <cmath>

#include "VantelLib/IoHelper.h"
#include "engine/app/App.h"

namespace VantelLib::SpineHelper {
namespace {

// A missing key or a value that is not a number gives the fallback, so incomplete files still
// load.
float num(const nlohmann::json& j, const char* key, float fallback = 0) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Linear between keys, held before the first and after the last.
std::optional<float> sample(const nlohmann::json& keys, double t) {
    if (!keys.is_array() || keys.empty()) return std::nullopt;
    const auto& first = keys.front();
    if (t <= num(first, "time")) return num(first, "value");
    // Takes the first key at or after t, so keys must be in ascending time. Between 0 at time 0
    // and 10 at time 1, t = 0.25 gives 2.5.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        float t0 = num(keys[i - 1], "time"), t1 = num(keys[i], "time");
        if (t <= t1) {
            float v0 = num(keys[i - 1], "value"), v1 = num(keys[i], "value");
            return t1 > t0 ? v0 + (v1 - v0) * static_cast<float>((t - t0) / (t1 - t0)) : v1;
        }
    }
    return num(keys.back(), "value");
}

}  // namespace

void Skeleton::setToSetupPose() {
    for (auto& s : slots) {
        s.x = s.setupX;
        s.y = s.setupY;
        s.rotation = s.setupRotation;
    }
}

// Flipping mirrors positions about the group's origin and leaves rotation alone.
void Skeleton::updateWorldTransform() {
    for (auto& s : slots) {
        if (!s.image) continue;
        s.image->x = flipX ? -s.x : s.x;
        s.image->y = flipY ? -s.y : s.y;
        s.image->rotation = s.rotation;
    }
}

void AnimationState::update(double dt) {
    time += dt;
    // With a duration of 2, a looping time of 2.2 wraps to 0.2, while a non-looping one stops at
    // 2. A loop without a duration takes the second branch and stays at 0, which also avoids fmod
    // by zero.
    if (loop && duration > 0)
        time = std::fmod(time, duration);
    else if (time > duration)
        time = duration;
}

// Offsets are added to the setup values, not the current ones, so repeated calls do not
// accumulate. A channel without keys keeps its present value.
void AnimationState::apply(Skeleton& skeleton) const {
    auto slotsIt = animation.find("slots");
    if (slotsIt == animation.end() || !slotsIt->is_object()) return;
    for (auto& s : skeleton.slots) {
        auto tracks = slotsIt->find(s.name);
        if (tracks == slotsIt->end() || !tracks->is_object()) continue;
        if (auto v = sample(tracks->value("x", nlohmann::json()), time)) s.x = s.setupX + *v;
        if (auto v = sample(tracks->value("y", nlohmann::json()), time)) s.y = s.setupY + *v;
        if (auto v = sample(tracks->value("rotate", nlohmann::json()), time)) s.rotation = s.setupRotation + *v;
    }
}

std::shared_ptr<AnimationHandle> load(eng::Group& parent, const std::string& folder, const std::string& file,
                                      std::optional<float> x, std::optional<float> y) {
    auto data = IoHelper::readJsonFile(folder + file);
    if (!data || !data->is_object() || !data->contains("slots") || !(*data)["slots"].is_array()) return nullptr;

    auto skeleton = std::make_shared<Skeleton>();
    skeleton->group = std::make_shared<eng::Group>();
    for (const auto& sd : (*data)["slots"]) {
        if (!sd.is_object()) continue;
        Slot s;
        s.name = sd.value("name", std::string());
        // The image name falls back to the slot's name when no attachment is given.
        std::string attachment = sd.value("attachment", s.name);
        s.image = std::make_shared<eng::Image>(folder + attachment + ".png", 0.f, 0.f);
        s.setupX = num(sd, "x");
        s.setupY = num(sd, "y");
        s.setupRotation = num(sd, "rotation");
        skeleton->group->insert(s.image);
        skeleton->slots.push_back(std::move(s));
    }
    skeleton->group->x = x.value_or(0);
    skeleton->group->y = y.value_or(0);
    skeleton->flipX = skeleton->flipY = false;
    skeleton->setToSetupPose();
    skeleton->updateWorldTransform();

    auto state = std::make_shared<AnimationState>();
    state->name = "animation";
    state->loop = true;
    if (data->contains("animations") && (*data)["animations"].is_object())
        state->animation = (*data)["animations"].value("animation", nlohmann::json::object());
    state->duration = num(state->animation, "duration");

    auto handle = std::make_shared<AnimationHandle>();
    handle->skeleton = skeleton;
    handle->state = state;
    handle->group = skeleton->group;
    // The listener holds the skeleton weakly, so it does not keep it alive; once the skeleton is
    // gone, frames do nothing.
    std::weak_ptr<Skeleton> weakSkeleton = skeleton;
    handle->enterFrameListener = eng::app().enterFrame.subscribe(
        [weakSkeleton, state, last = std::optional<double>()](eng::FrameEvent& ev) mutable {
            // Frame times are in milliseconds and the animation runs in seconds; the first frame
            // has no predecessor and advances by 0.
            double dt = last ? (ev.time - *last) / 1000.0 : 0;
            // Stored before the visibility test, so time spent hidden is not added when the group
            // shows again.
            last = ev.time;
            auto sk = weakSkeleton.lock();
            if (!sk || !sk->group || !sk->group->isVisible) return;
            state->update(dt);
            state->apply(*sk);
            sk->updateWorldTransform();
        });
    parent.insert(skeleton->group);
    return handle;
}

void cleanUp(AnimationHandle& handle) {
    // The listener goes first, so no later frame updates a skeleton being taken apart. Both the
    // skeleton's and the handle's references to the group are then dropped.
    handle.enterFrameListener.reset();
    if (handle.group) handle.group->removeSelf();
    if (handle.skeleton) handle.skeleton->group.reset();
    handle.group.reset();
}

}  // namespace VantelLib::SpineHelper
