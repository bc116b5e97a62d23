#pragma once
#include <map>
#include <string>

#include "engine/audio/Audio.h"

namespace game {

// The sounds a screen loads when it is built and releases when it is destroyed.
class SoundBank {
public:
    SoundBank() = default;
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;
    ~SoundBank() { releaseAll(); }
    void load(const std::string& path);
    void loadStream(const std::string& path);
    // Plays on the first free channel that is not reserved; a sound not loaded is loaded now.
    int play(const std::string& path);
    void releaseAll();
    // Lets go of the sounds without cutting off what still plays: each is freed once its
    // channel is done with it (a box's closing tap is heard to its end).
    void letGo() { sounds_.clear(); }
private:
    std::map<std::string, eng::SoundHandle> sounds_;
};

// The sounds every level and box shares.
namespace sounds {
inline constexpr const char* tap = "audio/touch1.mp3";
inline constexpr const char* refusal = "audio/twotone.mp3";
inline constexpr const char* win = "audio/point.mp3";
inline constexpr const char* lose = "audio/loose.mp3";
inline constexpr const char* cheer = "audio/wowcroud.mp3";
}  // namespace sounds

}  // namespace game
