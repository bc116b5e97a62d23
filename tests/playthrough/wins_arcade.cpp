// How the four arcade levels are won: small autopilots that read the dump as a player reads
// the screen, each bounded in game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "support/PlayedGame.h"

namespace {

using namespace played;

// How long an autopilot took, in game time and on the wall clock, for the test's log.
struct Stopwatch {
    explicit Stopwatch(const char* what) : what_(what), start_(std::chrono::steady_clock::now()) {}
    ~Stopwatch() {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
        std::printf("[ autopilot ] %s: %d ms of game time, %lld ms on the wall clock\n", what_, gameMs,
                    static_cast<long long>(ms.count()));
    }
    int gameMs = 0;

private:
    const char* what_;
    std::chrono::steady_clock::time_point start_;
};

// ---- level 100: flap whenever the bird sinks below the middle of the openings ----

void playGapFlyer(Game& g) {
    Stopwatch watch("level 100, gap flyer");
    const Obj backdrop = g.one(image("graphics/ground.png"), "backdrop");
    for (int frame = 0; frame < 60 * 30; ++frame) {
        const Dump d = g.dump();
        if (!all(d, text("10 / 10")).empty()) return;
        const Obj bird = g.one(image("graphics/bird.png"), "bird");
        if (frame == 0 || bird.y > 500) {
            g.send("tap " + Game::num(backdrop.x) + " 650");
            watch.gameMs += 33;
        } else {
            g.wait(16), watch.gameMs += 16;
        }
    }
    ADD_FAILURE() << "no tenth pass within 30 s";
}

const WinsRegistration wins({
    {100, "ten gaps in one flight, flapping below the openings' middle", playGapFlyer},
});

TEST(Played, LevelHundredFromASave) { playRangeFromSave("level_100", 100, 100, 2); }

}  // namespace
