/*
 * Plays the numbered channels through SDL_mixer, passing each number less one because the mixer
 * counts from 0. The constructor starts the audio subsystem, the MP3 decoder and the device in
 * that order and sets ok_ last; the destructor undoes them in reverse, and only when ok_ is set. A
 * chunk made by load reaches play through the data of the Sound.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

#include "engine/audio/Audio.h"

namespace eng {

MixerAudioBackend::MixerAudioBackend() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::cerr << "audio: " << SDL_GetError() << "\n";
            return;
        }
        ownsSubsystem_ = true;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::cerr << "audio: " << Mix_GetError() << "\n";
        // Undone here because the destructor returns early while ok_ is false.
        Mix_Quit();
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return;
    }
    Mix_AllocateChannels(Audio::numChannels);
    ok_ = true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!ok_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<void> MixerAudioBackend::load(const std::string& fullPath, bool) {
    // Streams too are decoded whole into a chunk (see Audio.h): the music then lives on a
    // numbered channel with that channel's pause and volume.
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    if (!chunk) {
        std::cerr << "audio: cannot load " << fullPath << ": " << Mix_GetError() << "\n";
        return nullptr;
    }
    return std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
}

bool MixerAudioBackend::play(int ch, Sound& sound, int loops, float volume, double) {
    auto* chunk = static_cast<Mix_Chunk*>(sound.data.get());
    if (!chunk) return false;
    // Set before the start so that the first samples already have the right loudness; 0.5 becomes
    // 64 of 128.
    Mix_Volume(ch - 1, int(volume * MIX_MAX_VOLUME + 0.5f));
    return Mix_PlayChannel(ch - 1, chunk, loops) == ch - 1;
}

void MixerAudioBackend::stop(int ch) { Mix_HaltChannel(ch - 1); }
void MixerAudioBackend::pause(int ch, double) { Mix_Pause(ch - 1); }
void MixerAudioBackend::resume(int ch, double) { Mix_Resume(ch - 1); }
void MixerAudioBackend::setVolume(int ch, float v) { Mix_Volume(ch - 1, int(v * MIX_MAX_VOLUME + 0.5f)); }
// Mix_Playing counts a paused channel as playing, so a pause does not look like an end.
bool MixerAudioBackend::finished(int ch, double) { return Mix_Playing(ch - 1) == 0; }

}  // namespace eng
