#pragma once
// The shared level fixture, plus what the arcade games' tests ask of it: counts of what was
// heard (the refusal sound of hits, shots, flaps, landings), the win box, the reset road.
#include <algorithm>
#include <string>

#include "support/LevelFixture.h"

namespace arcade {

class ArcadeFixture : public testsupport::LevelFixture {
protected:
    long heardCount(const std::string& s) const {
        const auto v = sounds();
        return std::count(v.begin(), v.end(), s);
    }
    bool winBoxOpened() const { return value(game::values::playinglevel) == level + 1; }
    // The top bar's reset confirmed: the navigation poll leaves for the re-entry scene.
    void leaveByReset() {
        game::G().resetthelevel = true;
        step();
    }
};

}  // namespace arcade
