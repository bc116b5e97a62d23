/*
 * Plays sounds on channels numbered from 1 through a backend that can be swapped while the game
 * runs. Loaded data belongs to one backend, and generation_ tells whether a sound's data came from
 * the present one; ensureData fetches it again when it did not. However a sound ends, finish
 * empties its channel and queues the completion callback, and update runs the queue once a frame.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Paths.h"

namespace eng {

Audio& audio() { return app().service<Audio>(); }

// The hook captures this and App has no way to remove it, so the object must live as long as its
// app. Being made through service() ensures that.
Audio::Audio() : owner_(&app()), backend_(std::make_unique<RecordingAudioBackend>()) {
    // Completions are found once a frame, after the physics step (see Audio.h).
    owner_->addPhaseHook(App::Phase::Removals, [this](double now) { update(now); });
    systemListener_ = owner_->system.subscribe([this](SystemEvent& ev) { onSystem(ev.type); });
}

// Callbacks still waiting in pending_ are dropped here without being run.
Audio::~Audio() {
    systemListener_.reset();
    // Silence first, then free the backend data before the backend closes.
    for (int ch = 1; ch <= numChannels; ++ch)
        if (channels_[ch].active) backend_->stop(ch);
    for (auto& c : channels_) c.sound.reset();
    pending_.clear();
    dropData();
    backend_.reset();
}

// Data is shared between decoded_ and the sounds, so both must let go before it is freed. The
// handles stay usable: generation -1 makes ensureData load them again at their next play.
void Audio::dropData() {
    decoded_.clear();
    for (auto& w : loaded_)
        if (auto s = w.lock()) {
            s->data.reset();
            s->dataGeneration = -1;
        }
    std::erase_if(loaded_, [](const std::weak_ptr<Sound>& w) { return w.expired(); });
}

bool Audio::usingMixer() const { return backend_->isMixer(); }

// The order matters: channels stop and data goes while the old backend still exists, and only then
// is it replaced. Callbacks of the stopped sounds are queued with completed false.
void Audio::useRecordingBackend() {
    if (!backend_->isMixer()) return;
    stop();
    for (auto& c : channels_) c.sound.reset();
    dropData();
    backend_ = std::make_unique<RecordingAudioBackend>();
    ++generation_;
}

bool Audio::useMixerBackend() {
    if (backend_->isMixer()) return true;
    // The mixer is opened and checked before anything is stopped, so on failure the current
    // backend plays on undisturbed.
    auto mixer = std::make_unique<MixerAudioBackend>();
    if (!mixer->ok()) return false;
    stop();
    for (auto& c : channels_) c.sound.reset();
    dropData();
    backend_ = std::move(mixer);
    ++generation_;
    return true;
}

// Reserved channels are the lowest ones and are only kept out of play's automatic choice. With 3
// reserved, that choice starts at channel 4, while channels 1 to 3 can still be asked for by
// number.
int Audio::reserveChannels(int n) {
    reserved_ = std::clamp(n, 0, numChannels);
    return reserved_;
}

SoundHandle Audio::load(const std::string& path, bool stream) {
    auto s = std::make_shared<Sound>();
    s->path = path;
    s->stream = stream;
    // Durations are kept by path and outlive a change of backend, unlike the decoded data.
    auto known = durations_.find(path);
    if (known == durations_.end()) known = durations_.emplace(path, fileDurationMs(Paths::asset(path))).first;
    s->durationMs = known->second;
    std::erase_if(loaded_, [](const std::weak_ptr<Sound>& w) { return w.expired(); });
    // The list holds weak pointers, so it lets dropData reach every live sound without keeping any
    // alive.
    loaded_.push_back(s);
    ensureData(s);
    return s;
}

SoundHandle Audio::loadSound(const std::string& path) { return load(path, false); }
SoundHandle Audio::loadStream(const std::string& path) { return load(path, true); }

void Audio::ensureData(const SoundHandle& s) {
    // A released sound never gets data again, which is why play can refuse it for good.
    if (s->released || s->dataGeneration == generation_) return;
    // The old backend's data goes first (a Mix_Chunk must be freed while its mixer exists).
    s->data.reset();
    // Decoded once a run: the next screen that loads the same file shares the data.
    const std::string key = (s->stream ? "stream:" : "sound:") + s->path;
    auto it = decoded_.find(key);
    if (it == decoded_.end()) {
        // Whatever the backend returns is kept, so an empty result is not tried again until
        // dropData clears the map.
        it = decoded_.emplace(key, backend_->load(Paths::asset(s->path), s->stream)).first;
        ++decodes_;
    }
    s->data = it->second;
    s->dataGeneration = generation_;
}

void Audio::release(const SoundHandle& handle) {
    if (!handle) return;
    for (int ch = 1; ch <= numChannels; ++ch)
        if (channels_[ch].active && channels_[ch].sound == handle) {
            backend_->stop(ch);
            finish(ch, false);
        }
    // Only this handle lets go; decoded_ keeps its share, so loading the same path again needs no
    // new decoding.
    handle->data.reset();
    handle->released = true;
}

void Audio::onSystem(const std::string& type) {
    if (type == "applicationSuspend") {
        for (int ch = 1; ch <= numChannels; ++ch) {
            // Channels the game had already paused are not marked, so they stay paused after the
            // resume. finish clears the mark too, so a channel stopped in between is not resumed.
            if (!isChannelPlaying(ch)) continue;
            pause(ch);
            channels_[ch].pausedBySuspend = true;
        }
    } else if (type == "applicationResume") {
        for (int ch = 1; ch <= numChannels; ++ch) {
            if (!channels_[ch].pausedBySuspend) continue;
            channels_[ch].pausedBySuspend = false;
            resume(ch);
        }
    }
}

// Sounds started in the same frame have equal times, and the strict comparison then picks the
// lowest channel. The result is 0 when nothing is active from start on.
int Audio::oldestChannel(int start) const {
    int oldest = 0;
    for (int ch = std::max(1, start); ch <= numChannels; ++ch)
        if (channels_[ch].active && (oldest == 0 || channels_[ch].started < channels_[oldest].started)) oldest = ch;
    return oldest;
}

int Audio::findFreeChannel(int start) const {
    for (int ch = std::max(1, start); ch <= numChannels; ++ch)
        if (!channels_[ch].active) return ch;
    return 0;
}

// A paused channel is still active, so it does not count as free.
int Audio::freeChannels() const {
    int n = 0;
    for (int ch = 1; ch <= numChannels; ++ch) n += !channels_[ch].active;
    return n;
}

int Audio::unreservedFreeChannels() const {
    int n = 0;
    for (int ch = reserved_ + 1; ch <= numChannels; ++ch) n += !channels_[ch].active;
    return n;
}

// Returns the channel used, or 0 if nothing was started. Channel 0 in the options means choose
// one: the first free unreserved channel, else the unreserved one that has played longest, whose
// sound is cut off. With 2 reserved and the rest busy, the oldest from channel 3 up is replaced.
int Audio::play(const SoundHandle& handle, const PlayOptions& options) {
    if (!handle || handle->released) return 0;
    int ch = options.channel;
    if (ch == 0) {
        ch = findFreeChannel(reserved_ + 1);
        if (ch == 0) ch = oldestChannel(reserved_ + 1);
        if (ch == 0) return 0;  // every channel is reserved
    } else if (!valid(ch)) {
        return 0;
    }
    ensureData(handle);
    if (!handle->data) return 0;
    // The old sound is ended before the new one is tried, so it is gone even if the backend then
    // refuses to play.
    if (channels_[ch].active) {
        backend_->stop(ch);
        finish(ch, false);
    }
    double now = app().now();
    if (!backend_->play(ch, *handle, options.loops, effectiveVolume(ch), now)) return 0;
    Channel& c = channels_[ch];
    c.sound = handle;
    c.active = true;
    c.paused = false;
    c.loops = options.loops;
    c.started = now;
    c.pausedBySuspend = false;
    c.onComplete = options.onComplete;
    if (!backend_->isMixer()) plays_.push_back({handle->path, ch, effectiveVolume(ch), options.loops, now});
    trace().emit("sound " + handle->path + " " + std::to_string(ch));
    return ch;
}

// Does not touch the backend, so a caller that cuts a sound short must stop the channel there
// first. The callback is queued rather than called, so it cannot change channels while a caller is
// looping over them.
void Audio::finish(int ch, bool completed) {
    Channel& c = channels_[ch];
    if (!c.active) return;
    // The event is filled before the channel is cleared, and its handle keeps the sound alive
    // until the callback has run.
    AudioCompleteEvent ev{ch, c.sound, completed};
    auto fn = std::move(c.onComplete);
    c.onComplete = nullptr;
    c.sound.reset();
    c.active = false;
    c.paused = false;
    c.pausedBySuspend = false;
    if (fn) pending_.push_back([fn = std::move(fn), ev] { fn(ev); });
}

// Channel 0 means all of them, here and in pause and resume; a number out of range matches none
// and does nothing.
void Audio::stop(int channel) {
    for (int ch = 1; ch <= numChannels; ++ch) {
        if (channel != 0 && ch != channel) continue;
        if (!channels_[ch].active) continue;
        backend_->stop(ch);
        finish(ch, false);
    }
}

void Audio::pause(int channel) {
    double now = app().now();
    for (int ch = 1; ch <= numChannels; ++ch) {
        if (channel != 0 && ch != channel) continue;
        Channel& c = channels_[ch];
        if (!c.active || c.paused) continue;
        c.paused = true;
        backend_->pause(ch, now);
    }
}

void Audio::resume(int channel) {
    double now = app().now();
    for (int ch = 1; ch <= numChannels; ++ch) {
        if (channel != 0 && ch != channel) continue;
        Channel& c = channels_[ch];
        if (!c.active || !c.paused) continue;
        c.paused = false;
        backend_->resume(ch, now);
    }
}

bool Audio::isChannelPlaying(int ch) const { return valid(ch) && channels_[ch].active && !channels_[ch].paused; }
bool Audio::isChannelPaused(int ch) const { return valid(ch) && channels_[ch].active && channels_[ch].paused; }
bool Audio::isChannelActive(int ch) const { return valid(ch) && channels_[ch].active; }

SoundHandle Audio::soundOn(int ch) const { return valid(ch) ? channels_[ch].sound : nullptr; }

void Audio::applyVolume(int ch) {
    if (channels_[ch].active) backend_->setVolume(ch, effectiveVolume(ch));
}

void Audio::setVolume(float v) {
    master_ = std::clamp(v, 0.f, 1.f);
    for (int ch = 1; ch <= numChannels; ++ch) applyVolume(ch);
}

// Channel 0 sets each channel's own volume and leaves the master alone, whereas getVolume(0) reads
// the master.
void Audio::setVolume(float v, int channel) {
    v = std::clamp(v, 0.f, 1.f);
    for (int ch = 1; ch <= numChannels; ++ch) {
        if (channel != 0 && ch != channel) continue;
        channels_[ch].volume = v;
        applyVolume(ch);
    }
}

float Audio::getVolume(int ch) const {
    if (ch == 0) return master_;
    return valid(ch) ? channels_[ch].volume : 0.f;
}

void Audio::update(double now) {
    for (int ch = 1; ch <= numChannels; ++ch) {
        Channel& c = channels_[ch];
        // The only place that reports completed as true. The callback queued here still runs in
        // this same update.
        if (c.active && !c.paused && backend_->finished(ch, now)) finish(ch, true);
    }
    // Callbacks may play, stop or release; what they queue waits for the next frame.
    auto todo = std::move(pending_);
    // A moved-from vector is not guaranteed to be empty, so it is cleared before callbacks can add
    // to it.
    pending_.clear();
    for (auto& fn : todo) fn();
}

}  // namespace eng
