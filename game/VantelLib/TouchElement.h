#pragma once
// A picture that a tap switches between a normal and an active look; while active it plays
// its sounds and, when it has one, a sprite animation.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/display/Display.h"
#include "engine/timer/Timer.h"

namespace VantelLib {

class TouchElement : public std::enable_shared_from_this<TouchElement> {
public:
    struct SoundOptions {
        int channel = 0;              // required: the registry key
        std::optional<float> volume;  // 1 when absent
        eng::PlayOptions play;        // further play options (loops …)
    };
    struct AnimationOptions {
        std::string imageSheet;  // the sheet picture
        // A JSON file in the resource folder: {"frameWidth": w, "frameHeight": h, "numFrames": n}.
        std::string sheefInfo;
    };

    static constexpr int classId = 1;
    // The host's picture maker; by default an image at its natural size.
    static std::function<eng::ObjectPtr(const std::string& path)> createImage;
    // Channel -> the element registered last under it.
    static std::map<int, std::weak_ptr<TouchElement>>& elements();

    static std::shared_ptr<TouchElement> create(eng::Group& parent, const std::optional<std::string>& image,
                                                const std::optional<std::string>& activeImage,
                                                std::vector<std::string> sounds, SoundOptions soundOptions,
                                                const std::optional<AnimationOptions>& animationOptions = {});

    void setPosition(float x, float y);
    std::pair<float, float> getPosition() const;
    void setActive(bool state);
    bool isActive() const { return active.value_or(false); }
    // The sound on the element's channel ended.
    void onSoundFinished();
    void setGroup(const eng::GroupPtr&) {}
    std::string toString() const;

    int id = classId;
    std::optional<std::string> image, activeImage;
    eng::ObjectPtr imageObject, activeImageObject;
    std::vector<std::string> sounds;
    SoundOptions soundOptions;
    float volume = 1;
    std::optional<int> soundChannel;
    eng::GroupPtr displayGroup;
    std::optional<AnimationOptions> animationOptions;
    std::shared_ptr<eng::Sprite> sprite;
    std::optional<bool> active;  // unset until the first setActive
    std::function<void()> onStateChanged;

    static constexpr double replayBaseMs = 10000, replayStepMs = 1000;

private:
    int playOne();
    eng::PlayOptions playOptions() const;
    eng::TimerHandle replay_;
};

}  // namespace VantelLib
