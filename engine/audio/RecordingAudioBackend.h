#pragma once
#include "engine/audio/AudioBackend.h"

namespace eng {

// Hears nothing; times each play on the frame clock by the sound's length.
class RecordingAudioBackend : public AudioBackend {
public:
    static constexpr double unknownDurationMs = 500;
    bool isMixer() const override { return false; }
    std::shared_ptr<void> load(const std::string& fullPath, bool stream) override;
    bool play(int channel, Sound& sound, int loops, float volume, double now) override;
    void stop(int channel) override;
    void pause(int channel, double now) override;
    void resume(int channel, double now) override;
    void setVolume(int, float) override {}
    bool finished(int channel, double now) override;

private:
    struct Slot {
        bool on = false, paused = false;
        double start = 0, pausedAt = 0, pausedFor = 0, duration = 0;
        int loops = 0;
    };
    Slot slots_[9];
};

}  // namespace eng

// Usage:
//     eng::RecordingAudioBackend rec;
//     rec.play(2, sound, 0, 1.f, now);
//     rec.finished(2, now + sound.durationMs);  // true: played to its end
