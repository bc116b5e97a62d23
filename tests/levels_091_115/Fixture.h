#pragma once
// Levels 91 to 115 entered one at a time on the shared level fixture.
#include <algorithm>

#include "engine/audio/Audio.h"
#include "support/LevelFixture.h"

namespace levels091 {

class Fixture : public testsupport::LevelFixture {
protected:
    float taskBottom() const { return taskLineBottom(); }
    // The win step ran at `wonAt` (the frame of the winning touch).
    void expectWon(double wonAt) { expectWinBoxAfterASecond(wonAt); }
    // Until every effect channel is free again: a test that plays more sounds than there are
    // channels lets each end, so that none is dropped.
    static void quiet() {
        for (int i = 0; i < 600 && eng::audio().unreservedFreeChannels() < 7; ++i) step();
    }
};

}  // namespace levels091
