#pragma once
#include "engine/display/Object.h"
#include "services/SoundBank.h"

namespace game::switches {

// The music and sounds switches, the same in the settings box and on the title menu: a
// switch at alpha 1 is on, at 0.5 off. Values as stored: 0 on, 1 off.

// The look of both switches and `musictrick` / `soundtrick` from the stored values; no
// channel changes.
void showMusic(eng::DisplayObject& sw, int m);
void showSounds(eng::DisplayObject& sw, int s);

// A press (ended phase): the tap sound first, then the toggle from the working copy `now`:
// channel 1 paused or resumed (music) or the volume of channels 2 to 8 set (sounds), the
// look, the trick flag and the value file. Returns the value read back from the file, the
// new working copy.
int pressMusic(eng::DisplayObject& sw, int now, SoundBank& sounds);
int pressSounds(eng::DisplayObject& sw, int now, SoundBank& sounds);

}  // namespace game::switches
