/*
 * Plays sounds and music from a cache keyed by file name, held as an app service. playSound()
 * loads what is not there yet and keeps it until a releaseSounds() call; playMusic() uses the same
 * cache and player, but on the music channel. The sound setting is asked anew at each playSound(),
 * loadSound() and resumeMusic(), so a change applies from the next call.
 */
#include "VantelLib/AudioUtils.h"

#include <map>

#include "VantelLib/Helper.h"
#include "VantelLib/Random.h"
#include "engine/app/App.h"

namespace VantelLib::AudioUtils {
namespace {

struct Cache {
    std::map<std::string, eng::SoundHandle> sounds;
};
std::map<std::string, eng::SoundHandle>& game_sounds() { return eng::app().service<Cache>().sounds; }

// Without a published record (a program that never loaded the entry) sounds are on.
bool soundOn() {
    auto* g = Helper::global();
    return !g || g->soundOn();
}

}  // namespace

void init() {
    auto& a = eng::audio();
    a.reserveChannels(2);
    a.setVolume(1);
    a.setVolume(1, MusicChannel);
}

int playSound(const std::string& file, const eng::PlayOptions& options) {
    if (!soundOn()) return 0;
    auto& cache = game_sounds();
    auto it = cache.find(file);
    if (it == cache.end()) it = cache.emplace(file, eng::audio().loadSound(file)).first;
    return eng::audio().play(it->second, options);
}

void playRandomSound(const std::vector<std::string>& files, const eng::PlayOptions& options) {
    if (files.empty()) return;
    // The draw counts from 1, so 1 is taken off: with three files, a draw of 3 picks index 2.
    playSound(files[static_cast<std::size_t>(Random::between(1, static_cast<int>(files.size()))) - 1], options);
}

void playMusic(const std::string& file, std::optional<eng::PlayOptions> options) {
    // Stopped before the sound setting is looked at, so old music ends even when the new file
    // stays silent.
    eng::audio().stop(MusicChannel);
    eng::PlayOptions opts = options.value_or(eng::PlayOptions{});
    opts.channel = MusicChannel;
    // Caching the stream first makes playSound() find it; otherwise it would load the file as a
    // plain sound. A file already cached as a sound stays one.
    loadMusic(file);
    playSound(file, opts);
}

void loadSound(const std::string& file) {
    if (!soundOn()) return;
    auto& cache = game_sounds();
    if (!cache.count(file)) cache.emplace(file, eng::audio().loadSound(file));
}

void loadMusic(const std::string& file) {
    auto& cache = game_sounds();
    if (!cache.count(file)) cache.emplace(file, eng::audio().loadStream(file));
}

void pauseMusic() { eng::audio().pause(MusicChannel); }

void resumeMusic() {
    if (soundOn()) eng::audio().resume(MusicChannel);
}

void releaseSounds() {
    auto& a = eng::audio();
    // Playback stops first, so that no channel is still using a handle released below.
    a.stop();
    for (auto& [file, handle] : game_sounds()) a.release(handle);
    game_sounds().clear();
}

void releaseSounds(const std::vector<std::string>& files) {
    auto& cache = game_sounds();
    for (const auto& f : files) {
        auto it = cache.find(f);
        if (it == cache.end()) continue;
        eng::audio().release(it->second);
        cache.erase(it);
    }
}

eng::SoundHandle cached(const std::string& file) {
    auto& cache = game_sounds();
    auto it = cache.find(file);
    return it == cache.end() ? nullptr : it->second;
}

std::size_t cacheSize() { return game_sounds().size(); }

}  // namespace VantelLib::AudioUtils
