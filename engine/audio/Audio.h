#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Listeners.h"

namespace eng {

// Sound channels 1..8 with reservation, per-channel and master volume, pause and resume, loops
// and completion callbacks, behind one of two backends:
//   - the recording backend (default; headless runs and tests): nothing is heard, every play is
//     recorded (file, channel, effective volume), and a sound "plays" for its real length on the
//     frame clock (read from the WAV or MP3 header; 500 ms when unknown) so that channels become
//     free again and completions fire deterministically;
//   - the SDL_mixer backend (the window): Mix_OpenAudio and Mix_LoadWAV for sounds *and* streams.
//     Streams are decoded into chunks too, so that the menu music plays on numbered channel 1 and
//     obeys that channel's pause and volume like any sound (Mix_Music would have one channel of
//     its own, outside the numbered ones).
//
// Per-frame work (completions: channels whose sound ended become free, onComplete runs) is done
// in the App's Removals phase hook, i.e. after the physics step of the frame. Completions of a
// stop() are queued and delivered there too, never inside the stop() call.
//
// Every play that starts emits the trace line "sound <path> <channel>".
//
// While the app is suspended every channel that was playing is paused; the resume plays on
// exactly those.

struct Sound {
    std::string path;  // asset-relative, e.g. "audio/point.mp3"
    bool stream = false;
    double durationMs = 0;  // length of one pass, as known to the recording backend (0 unknown)
    // Backend data (a Mix_Chunk for the mixer), made lazily for the backend in use.
    std::shared_ptr<void> data;
    int dataGeneration = -1;
    bool released = false;
};
using SoundHandle = std::shared_ptr<Sound>;

struct AudioCompleteEvent {
    int channel = 0;
    SoundHandle handle;
    bool completed = true;  // false when the sound was stopped or released before its end
};

struct PlayOptions {
    int channel = 0;  // 0: the first free unreserved channel
    int loops = 0;    // 0 once, -1 endless, n: n extra passes
    std::function<void(const AudioCompleteEvent&)> onComplete{};
};

// One play as the recording backend saw it.
struct PlayRecord {
    std::string path;
    int channel = 0;
    float volume = 1;  // effective: channel volume x master volume at the start
    int loops = 0;
    double time = 0;  // frame clock, ms
};

class App;
class AudioBackend;

class Audio {
public:
    static constexpr int numChannels = 8;

    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Backends. Switching stops everything; loaded handles are reloaded lazily.
    void useRecordingBackend();
    // Opens SDL_mixer; false (and the recording backend stays) when no audio device opens.
    bool useMixerBackend();
    bool usingMixer() const;

    // Channels 1..n are reserved: plays without a channel skip them. Returns n.
    int reserveChannels(int n);
    int reservedChannels() const { return reserved_; }

    // A file is decoded the first time any screen loads it and kept for the run (or until the
    // backend changes); later loads share that data.
    SoundHandle loadSound(const std::string& path);
    SoundHandle loadStream(const std::string& path);
    // Stops the channels that play it and lets go of its data (the decoded file stays for the
    // next load); the handle plays nothing afterwards.
    void release(const SoundHandle& handle);

    // Returns the channel it plays on, or 0 when it could not play (bad channel, every channel
    // reserved, released or unreadable sound). A play on a given busy channel replaces what was
    // there; a play without a channel when every unreserved one is busy takes the channel of
    // the sound that started longest ago, so a new sound is never lost for want of a channel.
    int play(const SoundHandle& handle, const PlayOptions& options = {});

    // channel 0 = every channel.
    void stop(int channel = 0);
    void pause(int channel = 0);
    void resume(int channel = 0);

    bool isChannelPlaying(int channel) const;  // playing and not paused
    bool isChannelPaused(int channel) const;
    bool isChannelActive(int channel) const;  // playing or paused
    // First channel >= start (1..8) that is neither playing nor paused, or 0.
    int findFreeChannel(int start = 1) const;
    int freeChannels() const;
    int unreservedFreeChannels() const;

    // Master volume (0..1).
    void setVolume(float v);
    // Channel volume (0..1), applied at once to what plays and kept for later plays;
    // channel 0 = every channel.
    void setVolume(float v, int channel);
    float getVolume() const { return master_; }
    float getVolume(int channel) const;
    float effectiveVolume(int channel) const { return getVolume(channel) * master_; }

    // What the recording backend heard, in order (empty on the mixer backend).
    const std::vector<PlayRecord>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }
    // The sound on a channel (null when free).
    SoundHandle soundOn(int channel) const;

    // Length of one pass of an audio file (WAV or MP3), from its header; 0 when unknown.
    static double fileDurationMs(const std::string& fullPath);

    // Files decoded so far this run (each counted once).
    size_t decodeCount() const { return decodes_; }

    // Runs the completions; called by the App once a frame (Removals phase).
    void update(double now);

private:
    struct Channel {
        SoundHandle sound;
        bool active = false;
        bool paused = false;
        float volume = 1;
        int loops = 0;
        double started = 0;  // frame clock of the play
        bool pausedBySuspend = false;
        std::function<void(const AudioCompleteEvent&)> onComplete;
    };
    bool valid(int ch) const { return ch >= 1 && ch <= numChannels; }
    void ensureData(const SoundHandle& s);
    void finish(int ch, bool completed);
    void applyVolume(int ch);
    SoundHandle load(const std::string& path, bool stream);
    void dropData();
    int oldestChannel(int start) const;
    void onSystem(const std::string& type);

    App* owner_ = nullptr;
    Subscription systemListener_;
    std::unique_ptr<AudioBackend> backend_;
    int generation_ = 0;
    Channel channels_[numChannels + 1];
    int reserved_ = 0;
    float master_ = 1;
    std::vector<PlayRecord> plays_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::weak_ptr<Sound>> loaded_;
    std::map<std::string, std::shared_ptr<void>> decoded_;  // by kind and path
    std::map<std::string, double> durations_;
    size_t decodes_ = 0;
};

Audio& audio();

}  // namespace eng

// Usage:
//     auto tap = eng::audio().loadSound("audio/touch1.mp3");
//     int channel = eng::audio().play(tap);  // a free channel; -1 when none is
//     eng::audio().play(eng::audio().loadStream("audio/brittlerille.mp3"), {.channel = 1, .loops = -1});
//     eng::audio().pause(1);
