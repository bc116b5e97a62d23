/*
 * Shows and toggles the music and sounds switches. The show functions set only the look and the
 * shared flag, while a press also changes the audio and stores the new value. The caller keeps the
 * returned value and passes it as `now` at the next press.
 */
#include "services/switches.h"

#include "engine/audio/Audio.h"
#include "services/GameState.h"
#include "services/Values.h"

namespace game::switches {

namespace {
constexpr float kOn = 1, kOff = 0.5f;
// Channel 1 is the music's; the effects play on 2 to 8.
void setEffectsVolume(float v) {
    for (int ch = 2; ch <= eng::Audio::numChannels; ++ch) eng::audio().setVolume(v, ch);
}
}  // namespace

void showMusic(eng::DisplayObject& sw, int m) {
    G().musictrick = m == 1;
    sw.alpha = m == 1 ? kOff : kOn;
}

void showSounds(eng::DisplayObject& sw, int s) {
    G().soundtrick = s == 1;
    sw.alpha = s == 1 ? kOff : kOn;
}

int pressMusic(eng::DisplayObject& sw, int now, SoundBank& sounds) {
    sounds.play(sounds::tap);
    // Stored values run backwards: with `now` at 0 the music is on, so the press pauses channel 1,
    // dims the switch to 0.5 and stores 1.
    const bool turnOff = now == 0;
    G().musictrick = turnOff;
    if (turnOff)
        eng::audio().pause(1);
    else
        eng::audio().resume(1);
    sw.alpha = turnOff ? kOff : kOn;
    values::write(values::musiconoff, turnOff ? 1 : 0);
    return values::read(values::musiconoff);
}

int pressSounds(eng::DisplayObject& sw, int now, SoundBank& sounds) {
    sounds.play(sounds::tap);
    const bool turnOff = now == 0;
    G().soundtrick = turnOff;
    setEffectsVolume(turnOff ? 0 : 1);
    sw.alpha = turnOff ? kOff : kOn;
    values::write(values::soundsonoff, turnOff ? 1 : 0);
    // Reading back works even when the write was refused, since the value is then kept in memory.
    return values::read(values::soundsonoff);
}

}  // namespace game::switches
