/*
 * Keeps one slot of times per channel and works out from the caller's clock when a play would have
 * ended. play fills the slot, pause and resume collect the time to leave out, and finished empties
 * it at the end.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/Audio.h"

namespace eng {

std::shared_ptr<void> RecordingAudioBackend::load(const std::string&, bool) {
    // A missing file still "plays" (for its default length), so a headless run shows what
    // the game asked for.
    return std::make_shared<int>(0);
}

bool RecordingAudioBackend::play(int ch, Sound& sound, int loops, float, double now) {
    Slot& s = slots_[ch];
    s = Slot{};
    s.on = true;
    s.start = now;
    s.loops = loops;
    s.duration = sound.durationMs > 0 ? sound.durationMs : unknownDurationMs;
    return true;
}

void RecordingAudioBackend::stop(int ch) { slots_[ch] = Slot{}; }

void RecordingAudioBackend::pause(int ch, double now) {
    Slot& s = slots_[ch];
    // A second pause must not move pausedAt, or the time already paused would count as played.
    if (!s.on || s.paused) return;
    s.paused = true;
    s.pausedAt = now;
}

void RecordingAudioBackend::resume(int ch, double now) {
    Slot& s = slots_[ch];
    if (!s.on || !s.paused) return;
    s.paused = false;
    s.pausedFor += now - s.pausedAt;
}

bool RecordingAudioBackend::finished(int ch, double now) {
    Slot& s = slots_[ch];
    if (!s.on) return true;
    if (s.paused || s.loops < 0) return false;
    double played = now - s.start - s.pausedFor;
    // Started at 1000 with 500 ms, one extra loop and 200 ms paused, it ends at 2200. The small
    // term absorbs rounding in the clock.
    if (played + 1e-6 >= s.duration * (s.loops + 1)) {
        s = Slot{};
        return true;
    }
    return false;
}

}  // namespace eng
