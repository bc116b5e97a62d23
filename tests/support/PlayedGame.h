#pragma once
// PlayedGame: the real binary played over pipes, the way a player (or a script) drives it.
//
// Game spawns `tavrello --headless --script - --trace --seed 1` on a data folder, sends one
// harness command at a time and reads back the dump and the trace. Targets are found in the
// dump by picture, text or id, never by coordinates that depend on font metrics.
//
// Wins: each level range registers how its levels are won (a `Win` per level) from its own file
// in tests/playthrough/ with a static WinsRegistration; playLevels() then wins a run of levels
// in a row through the win box, and startFromSave() lays a save that the menu forwards into.
//
// Usage:
//   const WinsRegistration wins({{26, "the settings button", [](Game& g) { ... }}});
//   TEST(Played, LevelsTwentySixToFifty) { playRangeFromSave("levels_026_050", 26, 50, 2); }
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace played {

namespace fs = std::filesystem;

// One line of the dump.
struct Obj {
    int depth = 0;
    std::string kind, id, image, text, fill;
    float x = 0, y = 0, w = 0, h = 0, alpha = 0;
    bool touch = false;
};

Obj parseObj(const std::string& line);

using Dump = std::vector<Obj>;
using Pred = std::function<bool(const Obj&)>;

Pred image(const std::string& path);
Pred id(const std::string& name);
Pred text(const std::string& t);
// What a player can see, and what a player can see and touch.
Pred shown(Pred p);
Pred live(Pred p);
std::vector<Obj> all(const Dump& d, const Pred& p);

class Game {
public:
    // `extraArgs` go after the usual ones (e.g. {"--seed", "7"} replaces the seed).
    Game(const fs::path& dataDir, const fs::path& stderrFile, std::vector<std::string> extraArgs = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    bool started() const { return pid_ > 0 && toGame_ >= 0; }

    void send(const std::string& cmd);
    void tap(const Obj& o);
    void wait(int ms);
    // drag from one object's centre to a point, over `ms` (the harness's default when 0)
    void drag(const Obj& from, float toX, float toY, int ms = 0);

    // The display tree now; the trace lines printed before it are collected on the way.
    Dump dump();
    // The only object the predicate picks; throws on none or several.
    Obj one(const Pred& p, const std::string& what);
    // Advances the clock until the predicate shows up in the dump, at most `ms`.
    std::optional<Obj> waitFor(const Pred& p, int ms);

    // The trace events ("scene menu", "save x.txt 3", ...) seen so far.
    const std::vector<std::string>& trace();
    const std::vector<std::string>& traceSoFar() const { return trace_; }
    // Whether an event was traced since `from`, up to what the game has done so far.
    bool traced(const std::string& e, size_t from = 0);

    int quit();
    void writeTranscript(const fs::path& file) const;

    static std::string num(float v);

private:
    std::string readLine();

    pid_t pid_ = -1;
    bool reaped_ = false;
    int toGame_ = -1, fromGame_ = -1;
    std::string buf_;
    std::vector<std::string> sent_, trace_;
};

// The visible objects, for a failure message.
std::string describe(const Dump& d);
Obj lowest(std::vector<Obj> v);
// Taps the one live object showing each picture, in order.
void tapAll(Game& g, const std::vector<std::string>& pictures);
// The answer stepper: plus `count` times, then CHECK.
void stepTo(Game& g, int count);

// How one level is won, in the player's words and moves.
struct Win {
    int level;
    const char* how;
    std::function<void(Game&)> play;
    // The answer itself passes a move the level always answers with the lose sound (level 37's
    // background plays it at every release); the run then does not count that sound as wrong.
    bool losesOnTheWay = false;
};

struct WinsRegistration {
    explicit WinsRegistration(std::vector<Win> wins);
};
// Every registered win, by level.
const Win* winFor(int level);

std::string sceneOf(int n);
// The level's title in English or Greek.
Pred levelTitle(int n);

// Wins levels first..last in a row, each through its win box's NEXT LEVEL, with no wrong move
// on the way; reports failures through GoogleTest and stops at the first level it cannot win.
// Returns the trace index just before the last NEXT LEVEL.
size_t playLevels(Game& g, int first, int last);

// A save that the menu forwards into level `level`: language and consent answered, the
// levels below it completed.
void startFromSave(const fs::path& dataDir, int level, int language);

// One whole played run from a save on `first`: the game started on it, levels first..last won
// in a row, the game quit cleanly. A level in between whose win is not registered (another
// range's, not built yet) is passed by a new run from a save on the level after it. The commands sent are kept as
// build-test/tests/<name>.transcript.txt, the game's log as <name>.stderr.txt.
// `afterLast` runs once the last NEXT LEVEL was pressed (to check where the game went).
void playRangeFromSave(const std::string& name, int first, int last, int language,
                       const std::function<void(Game&, size_t beforeLastNext)>& afterLast = {});

// After the last level's NEXT LEVEL (pressed after trace index `beforeLastNext`): nothing is in
// progress any more and the title menu stays on screen.
void expectEndOfGame(Game& g, size_t beforeLastNext);

}  // namespace played
