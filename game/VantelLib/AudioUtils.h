#pragma once
// The library's sound player: a cache of loaded sounds and streams, silent while the
// published settings record says the sounds are off.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace VantelLib::AudioUtils {

inline constexpr int MusicChannel = 1;

// Reserves channels 1 and 2, master volume 1, music channel volume 1 (run by the entry).
void init();

// The channel it plays on; 0 when nothing plays (sounds off, or the platform refused it).
int playSound(const std::string& file, const eng::PlayOptions& options = {});
// One entry drawn uniformly; an empty list plays nothing.
void playRandomSound(const std::vector<std::string>& files, const eng::PlayOptions& options = {});
// Stops the music channel, loads the file as a stream and plays it there (when sounds are on).
void playMusic(const std::string& file, std::optional<eng::PlayOptions> options = std::nullopt);
void loadSound(const std::string& file);
void loadMusic(const std::string& file);
void pauseMusic();
void resumeMusic();
// No list: stops all sound and empties the cache. A list: frees just those files.
void releaseSounds();
void releaseSounds(const std::vector<std::string>& files);

// The cached sound of a file, or null.
eng::SoundHandle cached(const std::string& file);
std::size_t cacheSize();

}  // namespace VantelLib::AudioUtils
