// How the four arcade levels are won: small autopilots that read the dump as a player reads
// the screen, each bounded in game time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <set>
#include <string>

#include "support/PlayedGame.h"

namespace {

using namespace played;

// How long an autopilot took, in game time and on the wall clock, for the test's log.
struct Stopwatch {
    explicit Stopwatch(const char* what) : what_(what), start_(std::chrono::steady_clock::now()) {}
    ~Stopwatch() {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                              start_);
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
        auto flies = all(d,
                         [](const Obj& o) { return o.image == "graphics/8bit_fly.png" && o.alpha > 0 && o.y > 140; });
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

// Whether a sound was heard since the trace stood at `from`, up to what the game has told so far.
bool heard(const Game& g, const std::string& sound, size_t from) {
    const std::string e = "sound " + sound;
    const auto& t = g.traceSoFar();
    return std::any_of(t.begin() + long(std::min(from, t.size())), t.end(),
                       [&](const std::string& l) { return l.rfind(e, 0) == 0; });
}

// ---- level 75: a greedy player of falling blocks ----

constexpr int kWell = 12;
using Grid = std::array<std::array<bool, kWell + 1>, kWell + 1>;  // [row][col], 1-based
using Cells = std::set<std::pair<int, int>>;

// The well as the player sees it: every coloured cell.
Cells colouredCells(const Dump& d) {
    Cells out;
    for (const auto& o : d)
        if (o.kind == "rect" && std::fabs(o.w - 43.2f) < 0.2f && !o.fill.empty() && o.fill != "#ffffff")
            out.insert({int(std::lround((o.y - 230) / 48)), int(std::lround((o.x - 8) / 48))});
    return out;
}

Cells minus(const Cells& a, const Cells& b) {
    Cells out;
    for (const auto& c : a)
        if (!b.count(c)) out.insert(c);
    return out;
}

// One full row wins, so a placement that fills one beats everything. Otherwise the row
// nearest to full that can still be filled (no gap of it covered) counts most, then a low,
// flat well without covered gaps; a stack near the top, where pieces come in, is the worst.
double weigh(const Grid& g) {
    int lines = 0, best = 0;
    for (int r = 1; r <= kWell; ++r) {
        int filled = 0;
        bool open = true;
        for (int c = 1; c <= kWell; ++c) {
            filled += g[r][c];
            for (int above = 1; above < r && !g[r][c] && open; ++above) open = !g[above][c];
        }
        lines += filled == kWell;
        if (open) best = std::max(best, filled);
    }
    int holes = 0, total = 0, bumps = 0, highest = 0, last = -1;
    for (int c = 1; c <= kWell; ++c) {
        int h = 0;
        for (int r = 1; r <= kWell; ++r)
            if (g[r][c]) {
                h = kWell - r + 1;
                break;
            }
        for (int r = kWell - h + 1; r <= kWell; ++r) holes += !g[r][c];
        total += h, highest = std::max(highest, h);
        if (last >= 0) bumps += std::abs(h - last);
        last = h;
    }
    return 1000.0 * lines + 10.0 * best - 0.5 * total - 2.0 * holes - 0.3 * bumps - 50.0 * std::max(0, highest - 7);
}

struct Plan {
    int shape = 0, shift = 0;
    double score = -1e18;
};

// How far a piece can drop straight down.
int dropOf(const Cells& piece, const Grid& base) {
    for (int drop = 0;; ++drop)
        for (const auto& [r, c] : piece)
            if (r + drop + 1 > kWell || base[r + drop + 1][c]) return drop;
}

// Every shape the piece showed, every column it can be moved to, dropped straight down.
Plan choose(const std::vector<Cells>& shapes, const Cells& landed) {
    Plan best;
    Grid base{};
    for (const auto& [r, c] : landed) base[r][c] = true;
    for (size_t s = 0; s < shapes.size(); ++s)
        for (int dx = -kWell; dx <= kWell; ++dx) {
            bool fits = true;
            for (const auto& [r, c] : shapes[s]) fits = fits && c + dx >= 1 && c + dx <= kWell && !base[r][c + dx];
            if (!fits) continue;
            Cells moved;
            for (const auto& [r, c] : shapes[s]) moved.insert({r, c + dx});
            const int drop = dropOf(moved, base);
            Grid g = base;
            for (const auto& [r, c] : shapes[s]) g[r + drop][c + dx] = true;
            const double score = weigh(g);
            if (score > best.score) best = {int(s), dx, score};
        }
    return best;
}

// Normalised to its top-left corner, to compare shapes wherever they stand.
Cells shapeOf(const Cells& piece) {
    int r0 = 99, c0 = 99;
    for (const auto& [r, c] : piece) r0 = std::min(r0, r), c0 = std::min(c0, c);
    Cells out;
    for (const auto& [r, c] : piece) out.insert({r - r0, c - c0});
    return out;
}

// The well in rows of text, for a failure message: # landed as the player thinks, o the rest.
std::string drawn(const Cells& coloured, const Cells& landed) {
    std::string out;
    for (int r = 1; r <= kWell; ++r, out += '\n')
        for (int c = 1; c <= kWell; ++c) out += landed.count({r, c}) ? '#' : coloured.count({r, c}) ? 'o' : '.';
    return out;
}

int leftColumn(const Cells& piece) {
    int c0 = 99;
    for (const auto& p : piece) c0 = std::min(c0, p.second);
    return c0;
}

void playFallingBlocks(Game& g) {
    Stopwatch watch("level 75, falling blocks");
    const Obj left = g.one(id("goLeft"), "LEFT"), right = g.one(id("goRight"), "RIGHT");
    const Obj rotate = g.one([](const Obj& o) { return o.text == "ROTATE" || o.text == "ΠΕΡΙΣΤΡΟΦΗ"; }, "ROTATE");
    Cells landed;
    auto look = [&] { return minus(colouredCells(g.dump()), landed); };
    const size_t from = g.trace().size();
    auto won = [&] { return heard(g, "audio/point.mp3", from); };
    auto wait = [&](int ms) { g.wait(ms), watch.gameMs += ms; };
    for (int pieces = 0; pieces < 30 && !won(); ++pieces) {
        // A new piece stands in rows 1 and 2; everything below it has landed.
        Cells top;
        const Cells all = colouredCells(g.dump());
        for (const auto& c : all)
            if (c.first <= 2) top.insert(c);
        if (top.size() == 4) landed = minus(all, top);
        // The piece, once it is two rows down and has room to turn.
        Cells piece = look();
        for (int t = 0; t < 20 && !(piece.size() == 4 && piece.begin()->first >= 3); ++t) {
            wait(250);
            piece = look();
        }
        ASSERT_EQ(piece.size(), 4u) << "no piece in the well:\n" << drawn(colouredCells(g.dump()), landed);
        // Learn its shapes by turning it three times.
        std::vector<Cells> shapes{piece};
        for (int i = 0; i < 3; ++i) {
            g.tap(rotate);
            shapes.push_back(look());
        }
        const Plan plan = choose(shapes, landed);
        piece = look();  // turned three times since it was first seen
        for (int i = 0; i < 4 && shapeOf(piece) != shapeOf(shapes[size_t(plan.shape)]); ++i) {
            g.tap(rotate);
            piece = look();
        }
        const int target = leftColumn(shapes[size_t(plan.shape)]) + plan.shift;
        for (int i = 0; i < kWell && leftColumn(piece) != target; ++i) {
            g.tap(leftColumn(piece) > target ? left : right);
            piece = look();
        }
        // Down it goes, a row each 500 ms; it has landed when a new piece stands at the top.
        Grid base{};
        for (const auto& [r, c] : landed) base[r][c] = true;
        const int drop = dropOf(piece, base);
        Cells resting;
        for (const auto& [r, c] : piece) resting.insert({r + drop, c});
        wait(500 * (drop + 1));
        for (int t = 0; t < 20 && look().size() <= 4 && !won(); ++t) wait(250);
        landed.insert(resting.begin(), resting.end());
    }
    EXPECT_TRUE(won()) << "no full row";
}

// ---- level 80: keep the ship under the lowest enemy still high enough to shoot ----

void playSpaceGame(Game& g) {
    Stopwatch watch("level 80, space game");
    const Obj ship = g.one(image("graphics/playerShip.png"), "ship");
    const float shipY = ship.y;
    float fingerX = ship.x;
    const size_t from = g.trace().size();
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
    EXPECT_FALSE(heard(g, "audio/loose.mp3", from)) << "the ship was hit";
}

const WinsRegistration wins({
    {75, "a full row of falling blocks, each piece placed low, flat and without gaps", playFallingBlocks},
    {80, "ten enemies shot, the ship kept under them and clear of the low ones", playSpaceGame},
    {90, "50 flies, each shot where most flies are", playFrogGame},
    {100, "ten gaps in one flight, flapping below the openings' middle", playGapFlyer},
});

// The falling blocks' player on a few deals of pieces: it must win whatever the deal.
class FallingBlocksDeal : public ::testing::TestWithParam<int> {};

TEST_P(FallingBlocksDeal, LevelSeventyFiveFromASave) {
    const std::string seed = std::to_string(GetParam());
    const std::string name = "level_075-seed" + seed;
    const fs::path dir = fs::temp_directory_path() / ("tav-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    startFromSave(dir / "data", 75, 2);
    const fs::path here = fs::path(TAVRELLO_BINARY).parent_path().parent_path() / "tests";
    {
        Game g(dir / "data", here / (name + ".stderr.txt"), {"--seed", seed});
        ASSERT_TRUE(g.started());
        g.send("ad interstitial off");
        g.send("ad rewarded off");
        g.send("survey none");
        g.wait(1000);
        try {
            playFallingBlocks(g);
            EXPECT_TRUE(g.waitFor(live(id("gonextlevel")), 3000)) << "no win box";
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        g.writeTranscript(here / (name + ".transcript.txt"));
        EXPECT_EQ(g.quit(), 0);
    }
    fs::remove_all(dir);
}
INSTANTIATE_TEST_SUITE_P(Played, FallingBlocksDeal, ::testing::Range(1, 11));

TEST(Played, LevelEightyFromASave) { playRangeFromSave("level_080", 80, 80, 2); }
TEST(Played, LevelNinetyFromASave) { playRangeFromSave("level_090", 90, 90, 2); }
TEST(Played, LevelHundredFromASave) { playRangeFromSave("level_100", 100, 100, 2); }

}  // namespace
