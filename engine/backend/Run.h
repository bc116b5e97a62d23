#pragma once
#include <functional>
#include <string>

namespace eng {

struct GameEntry {
    std::string appName;          // window title and the data folder's name
    std::function<void()> start;  // the game's start-up, run once the platform is ready
};

// Parses the command line, sets up the platform (window or headless), starts the game and
// runs it. Returns the process exit code.
int runMain(int argc, char** argv, const GameEntry& game);

class ScriptRunner;
// Chooses the platform services' real or recording forms (audio, SDK panels).
void platformSetup(bool windowed);
// Adds the platform services' own script commands ("ad", "survey").
void addPlatformCommands(ScriptRunner& runner);

// Sets up the platform for tests and tools without a command line: headless, assets and
// data folder as given.
void initHeadlessPlatform(const std::string& assetDir, const std::string& dataDir);

}  // namespace eng

// Usage:
//     int main(int argc, char** argv) { return eng::runMain(argc, argv, {"tavrello", [] { game::start(); }}); }
