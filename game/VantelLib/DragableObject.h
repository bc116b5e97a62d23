#pragma once
// An object that trembles while held and can be pulled upward past a height, which fires a
// callback.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Events.h"
#include "engine/display/Object.h"
#include "engine/timer/Timer.h"

namespace VantelLib {

class DragableObject {
public:
    static constexpr int classId = 0;
    static constexpr double trembleMs = 30;
    static constexpr int trembleRange = 3;

    int id = classId;
    std::weak_ptr<eng::DisplayObject> displayObject;
    float xStart = 0, yStart = 0;
    bool enableHorizontal = true;
    bool enableVerticle = true;
    float pullOutY = 0;
    std::function<void()> pullOutCallback;
    eng::TimerHandle trembleTimer;

    // Becomes the object's touch listener; the listener keeps the instance alive.
    static std::shared_ptr<DragableObject> create(const eng::ObjectPtr& object,
                                                  std::optional<float> pullOutY = std::nullopt,
                                                  std::optional<bool> enableHorizontal = std::nullopt,
                                                  std::optional<bool> enableVerticle = std::nullopt);
    bool touch(eng::TouchEvent& ev);
    std::string toString() const { return "DragableCarrot Instance: " + std::to_string(id); }

private:
    void stopTremble();
};

}  // namespace VantelLib
