#pragma once
#include <memory>
#include <string>

namespace eng {

struct Sound;

// What the channel model of Audio asks of a backend. Channels are 1..8 here.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool isMixer() const = 0;
    // Backend data for a file (full path), or null when it cannot be read.
    virtual std::shared_ptr<void> load(const std::string& fullPath, bool stream) = 0;
    virtual bool play(int channel, Sound& sound, int loops, float volume, double now) = 0;
    virtual void stop(int channel) = 0;
    virtual void pause(int channel, double now) = 0;
    virtual void resume(int channel, double now) = 0;
    virtual void setVolume(int channel, float volume) = 0;
    // True once the sound started on the channel has played to its end (never while paused,
    // never for endless loops).
    virtual bool finished(int channel, double now) = 0;
};

}  // namespace eng

// Usage:
//     class SilentBackend : public eng::AudioBackend { ... };  // every call answered; see
//     RecordingAudioBackend for one that keeps time and MixerAudioBackend for one that plays.
