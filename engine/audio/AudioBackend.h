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
