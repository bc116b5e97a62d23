/*
 * Takes a run from the command line to its exit code: options are parsed and checked, the folders
 * settled, the libraries started, and then the game runs either headless under a script or in a
 * window. Errors in the options return 2 and a data folder that cannot be made returns 1, both
 * before any library is started, so those paths have nothing to shut down. After that point the
 * branches only set rc and meet at one shared shutdown.
 */
#include "engine/backend/Run.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>

#include "engine/app/App.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Harness.h"
#include "engine/core/Paths.h"

namespace eng {

namespace {
// Kept by hand: a new option in runMain or a new script command has to be added here as well.
const char* kUsage =
    "Usage: tavrello [options]\n"
    "  --data-dir DIR      where saved progress lives (default: $XDG_DATA_HOME/tavrello)\n"
    "  --assets DIR        where the generated pictures, sounds and fonts are\n"
    "                      (default: the assets folder beside the program)\n"
    "  --headless          run without a window, on the virtual clock\n"
    "  --script FILE|-     with --headless: play the commands in FILE (- reads standard input)\n"
    "  --trace             with --headless: print scene, sound, save, pref, url, alert, ad,\n"
    "                      survey and exit events, each after the clock in ms\n"
    "  --seed N            seed the random generator (repeatable runs)\n"
    "  --help              show this text\n"
    "\n"
    "Script commands: wait MS | tap X Y | press X Y MS | drag X1 Y1 X2 Y2 [MS] |\n"
    "  touch ID PHASE X Y | key back|menu|volumeUp|volumeDown | shake | orient NAME |\n"
    "  suspend | resume | ad interstitial|rewarded on|off | survey none|available|noteligible |\n"
    "  dump | screenshot FILE | quit\n";

// Without video, SDL's audio is left out too, so a headless run needs neither a display nor a
// sound device.
void initLibraries(bool video) {
    // A mouse makes no finger events, while a finger does make mouse events;
    // WindowBackend::pollEvents drops those by their SDL_TOUCH_MOUSEID, so a touch is not queued
    // twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    Uint32 flags = SDL_INIT_TIMER | SDL_INIT_EVENTS;
    if (video) flags |= SDL_INIT_VIDEO | SDL_INIT_AUDIO;
    if (SDL_Init(flags) != 0) std::cerr << "SDL: " << SDL_GetError() << "\n";
    if (!TTF_WasInit()) TTF_Init();
    IMG_Init(IMG_INIT_PNG);
}
}  // namespace

void initHeadlessPlatform(const std::string& assetDir, const std::string& dataDir) {
    initLibraries(false);
    Paths::setAssetDir(assetDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    Paths::setDataDir(dataDir);
}

int runMain(int argc, char** argv, const GameEntry& game) {
    std::string dataDir, assetDir, script;
    bool headless = false, traceOn = false, seeded = false, dataDirGiven = false;
    unsigned seed = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument whatever it looks like and moves i past it: "--seed --trace"
        // hands "--trace" to the seed, where it is refused as a number.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n" << kUsage;
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--data-dir") {
            if (!value(dataDir)) return 2;
            if (dataDir.empty()) {
                std::cerr << "--data-dir needs a folder, not an empty name\n";
                return 2;
            }
            dataDirGiven = true;
        } else if (a == "--assets") {
            if (!value(assetDir)) return 2;
        } else if (a == "--script") {
            if (!value(script)) return 2;
        } else if (a == "--seed") {
            std::string s;
            if (!value(s)) return 2;
            // from_chars skips no spaces and takes no sign for an unsigned type. It stops at the
            // first character that does not fit, so "12x" yields 12 with end at the x, and only
            // the comparison with the end of the text refuses it.
            auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), seed, 10);
            if (s.empty() || err != std::errc() || end != s.data() + s.size()) {
                std::cerr << "--seed needs a whole number from 0 to " << std::numeric_limits<unsigned>::max()
                          << ", not '" << s << "'\n";
                return 2;
            }
            seeded = true;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--trace") {
            traceOn = true;
        } else {
            std::cerr << "unknown option: " << a << "\n" << kUsage;
            return 2;
        }
    }
    // Checked after the loop, so the two options may come in either order.
    if (!script.empty() && !headless) {
        std::cerr << "--script needs --headless\n";
        return 2;
    }
    // Refused here, before the data folder is made or the game started; a missing file and a
    // folder both fail this test.
    if (!script.empty() && script != "-") {
        std::error_code sec;
        if (!std::filesystem::is_regular_file(script, sec)) {
            std::cerr << "cannot play " << script << ": it is not a script file\n";
            return 2;
        }
    }
    if (!dataDirGiven) dataDir = Paths::defaultDataDir();
    // The option wins, then a non-empty environment variable, then a search that starts from the
    // program's own path.
    if (assetDir.empty()) {
        if (const char* env = std::getenv("TAVRELLO_ASSETS"); env && *env)
            assetDir = env;
        else
            assetDir = Paths::findAssetDir(argv[0]);
    }
    std::error_code ec;
    // A folder that already exists sets no error.
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "cannot use the data folder " << dataDir << ": " << ec.message() << "\n";
        return 1;
    }
    Paths::setDataDir(dataDir);
    Paths::setAssetDir(assetDir);
    initLibraries(!headless);

    App& app = App::get();
    // Seeded before game.start(), so that random numbers drawn during start-up repeat as well.
    if (seeded) app.seedRandom(seed);
    int rc = 0;
    if (headless) {
        platformSetup(false);
        app.traceLog.setPrinting(traceOn);
        // A long run must not grow a record nobody reads: the lines are printed or dropped.
        app.traceLog.setKeeping(false);
        // Made before the game starts, because its constructor gives the stage its screen size. It
        // lives in this block and is destroyed, renderer included, before the shutdown below.
        HeadlessBackend backend;
        ScriptRunner runner(backend, std::cout);
        addPlatformCommands(runner);
        game.start();
        // One frame runs before the first command is read; with no script it is the only one, and
        // the run ends there.
        app.step();
        if (!script.empty()) {
            if (script == "-") {
                rc = runner.run(std::cin, "stdin");
            } else {
                std::ifstream in(script);
                if (!in) {
                    std::cerr << "cannot open script " << script << "\n";
                    rc = 1;
                } else {
                    rc = runner.run(in, script);
                }
            }
        }
    } else {
        WindowBackend window(game.appName);
        if (!window.ok()) {
            rc = 1;
        } else {
            // Reached only with a working window, so a failed one exits with 1 without the game
            // having started.
            platformSetup(true);
            game.start();
            window.run();
        }
    }
    // The order matters: fonts have to be closed while SDL_ttf is still running, and SDL itself
    // goes last because the other libraries rest on it.
    App::reset();
    closeFonts();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return rc;
}

}  // namespace eng
