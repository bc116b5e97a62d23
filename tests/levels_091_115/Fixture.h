#pragma once
// Levels 91 to 115 entered one at a time on the shared level fixture.
#include "levels_b/LevelFixture.h"

#include <algorithm>

#include "infohelp/LevelText.h"

namespace l91 {

using lb::LevelFixture;

class Fixture : public LevelFixture {
protected:
    std::shared_ptr<eng::Text> taskLine() const {
        return text(game::infohelp::taskLine(game::infohelp::infohelplvl(level), language_));
    }
    float taskBottom() const { return taskLine()->contentBounds().yMax; }
    void enter(int n, int language = 2) {
        language_ = language;
        LevelFixture::enter(n, language);
    }
    // The win step ran at `wonAt` (the frame of the winning touch).
    void expectWon(double wonAt) { expectWinBoxAfterASecond(wonAt); }
    // Until every effect channel is free again: a test that plays more sounds than there are
    // channels lets each end, so that none is dropped.
    static void quiet() {
        for (int i = 0; i < 600 && eng::audio().unreservedFreeChannels() < 7; ++i) step();
    }
    int language_ = 2;
    static constexpr const char* twoS = "audio/twotone.mp3";
};

}  // namespace l91
