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

// ---- level 90: shoot where most flies are, the nearest to the frog first ----

void playFrogGame(Game& g) {
    Stopwatch watch("level 90, frog game");
    for (int frame = 0; frame < 60 * 120; ++frame) {
        const Dump d = g.dump();
        if (!all(d, live(id("gonextlevel"))).empty()) return;
        // Flies over the top bar are left alone: a touch there is the bar's.
        auto flies = all(d, [](const Obj& o) { return o.image == "graphics/8bit_fly.png" && o.alpha > 0 && o.y > 140; });
        if (all(d, image("graphics/tongue.png")).empty() && !flies.empty()) {
            auto near = [&](const Obj& f) {
                return std::count_if(flies.begin(), flies.end(),
                                     [&](const Obj& o) { return std::hypot(o.x - f.x, o.y - f.y) < 30; });
            };
            const Obj aim = *std::max_element(flies.begin(), flies.end(), [&](const Obj& a, const Obj& b) {
                return near(a) != near(b) ? near(a) < near(b) : a.y < b.y;
            });
            g.send("touch 1 began " + Game::num(aim.x) + " " + Game::num(aim.y));
            g.send("touch 1 ended " + Game::num(aim.x) + " " + Game::num(aim.y));
            watch.gameMs += 33;
        } else {
            g.wait(16), watch.gameMs += 17;
        }
    }
    ADD_FAILURE() << "no 50th fly within 120 s";
}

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

// ---- level 80: keep the ship under the lowest enemy still high enough to shoot ----

void playSpaceGame(Game& g) {
    Stopwatch watch("level 80, space game");
    const Obj ship = g.one(image("graphics/playerShip.png"), "ship");
    const float shipY = ship.y;
    float fingerX = ship.x;
    g.send("touch 1 began " + Game::num(ship.x) + " " + Game::num(shipY));
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const Dump d = g.dump();
        if (!all(d, text("Points: 10")).empty()) break;
        const auto enemies = all(d, shown(image("graphics/enemyShip.png")));
        // Enemies already low pass by; one of them must not come down on the ship.
        auto safe = [&](float x) {
            for (const auto& e : enemies)
                if (e.y > shipY - 260 && std::fabs(e.x - x) < 100) return false;
            return true;
        };
        float target = fingerX;
        float lowest = -1e9f;
        for (const auto& e : enemies)
            if (e.y <= shipY - 260 && e.y > lowest && safe(e.x)) lowest = e.y, target = e.x;
        if (!safe(target)) {
            // Out of the way: the nearest safe place.
            float bestGap = 1e9f;
            for (float x = 60; x <= 580; x += 20)
                if (safe(x) && std::fabs(x - fingerX) < bestGap) bestGap = std::fabs(x - fingerX), target = x;
        }
        if (target != fingerX) {
            fingerX = target;
            g.send("touch 1 moved " + Game::num(fingerX) + " " + Game::num(shipY));
        } else {
            g.wait(16);
        }
        watch.gameMs += 17;
    }
    g.send("touch 1 ended " + Game::num(fingerX) + " " + Game::num(shipY));
    EXPECT_FALSE(g.traced("sound audio/loose.mp3")) << "the ship was hit";
}

const WinsRegistration wins({
    {80, "ten enemies shot, the ship kept under them and clear of the low ones", playSpaceGame},
    {90, "50 flies, each shot where most flies are", playFrogGame},
    {100, "ten gaps in one flight, flapping below the openings' middle", playGapFlyer},
});

TEST(Played, LevelEightyFromASave) { playRangeFromSave("level_080", 80, 80, 2); }
TEST(Played, LevelNinetyFromASave) { playRangeFromSave("level_090", 90, 90, 2); }
TEST(Played, LevelHundredFromASave) { playRangeFromSave("level_100", 100, 100, 2); }

}  // namespace
