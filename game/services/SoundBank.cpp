/*
 * Keeps one audio handle per path, shared by sounds and streams: loading a path that is already
 * held does nothing, whichever way it was loaded first.
 */
#include "services/SoundBank.h"

namespace game {

void SoundBank::load(const std::string& path) {
    if (!sounds_.count(path)) sounds_[path] = eng::audio().loadSound(path);
}

void SoundBank::loadStream(const std::string& path) {
    if (!sounds_.count(path)) sounds_[path] = eng::audio().loadStream(path);
}

int SoundBank::play(const std::string& path) {
    load(path);
    return eng::audio().play(sounds_[path]);
}

void SoundBank::releaseAll() {
    for (auto& [path, h] : sounds_) eng::audio().release(h);
    sounds_.clear();
}

}  // namespace game
