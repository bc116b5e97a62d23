#pragma once
#include "engine/audio/AudioBackend.h"

namespace eng {

// SDL_mixer: every file (sound or stream) decoded into a Mix_Chunk and played on mixer
// channel n-1.
class MixerAudioBackend : public AudioBackend {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    bool ok() const { return ok_; }
    bool isMixer() const override { return true; }
    std::shared_ptr<void> load(const std::string& fullPath, bool stream) override;
    bool play(int channel, Sound& sound, int loops, float volume, double now) override;
    void stop(int channel) override;
    void pause(int channel, double now) override;
    void resume(int channel, double now) override;
    void setVolume(int channel, float volume) override;
    bool finished(int channel, double now) override;

private:
    bool ok_ = false;
    bool ownsSubsystem_ = false;
};

}  // namespace eng

// Usage:
//     eng::MixerAudioBackend mixer;
//     if (!mixer.ok()) { /* no sound device: stay on the recording backend */ }
