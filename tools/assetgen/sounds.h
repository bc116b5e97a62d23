// The game's sound effects and menu music, synthesised from oscillators, envelopes and noise,
// written as WAV and encoded to MP3 with lame.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;

struct SoundRecipe {
    std::string path;  // relative to the asset folder
    std::vector<float> (*render)();
    bool loop;  // music: encoded for a seamless loop
};

const std::vector<SoundRecipe>& soundTable();

void writeWav(const std::string& file, const std::vector<float>& samples);
// Encodes with lame; throws when it cannot be run or fails.
void encodeMp3(const std::string& lame, const std::string& wav, const std::string& mp3);

}  // namespace assetgen
