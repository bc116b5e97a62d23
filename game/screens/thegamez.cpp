/*
 * Builds the games list as one centred column: title, heading, description, start button and a
 * closing line. Below the title, positions are chained from the element above, so a longer text
 * pushes the rest down, and the pieces have to be created from top to bottom. Pressing the button
 * plays the tap sound and goes to the tile game's scene.
 */
#include <memory>

#include "MemoryLine.h"
#include "engine/app/App.h"
#include "screens/ShellScenes.h"
#include "screens/ShellScreen.h"
#include "services/GameState.h"
#include "services/Palette.h"
#include "services/SoundBank.h"
#include "services/Values.h"

namespace game {

namespace {

// The games list: the sliding-tile game and a promise of more.
class Thegamez : public shell::Screen {
public:
    void create() override {
        bank_.load(sounds::tap);
        auto* v = &view();
        const float cx = G().W / 2;
        shell::whiteBackground(v);
        auto title = shell::titleAt(v, greek() ? "Παιχνίδια!" : "Games", 70);
        auto heading = shell::textAt(v, "1. 2048!", cx, shell::bottomOf(*title) + 20, 60, palette::red);
        auto description = shell::textAt(
            v,
            greek() ? "Απλό, έξυπνο και\nδιασκεδαστικό! Σύρε το\nδάχτυλό σου πάνω στην\nοθόνη και ένωσε τους\nαριθμούς "
                      "μέχρι να φτιάξεις\nτον 2048!"
                    : "Simple, smart and fun\nto play! Just drag your\nfinger across the\nscreen and connect the\n"
                      "numbers until you\ncreate 2048!",
            cx, shell::bottomOf(*heading) + 10, 40, palette::blue);
        auto start = shell::blueButton(
            v, greek() ? "ΕΝΑΡΞΗ" : "START", 300, 112,
            [this] {
                bank_.play(sounds::tap);
                shell::go("firstgame", eng::Effect::slideLeft(800));
            },
            "twofeight");
        start->x = cx;
        // The button is placed by its centre and is 112 high, so adding 56 puts its top edge 10
        // below the description. The closing line uses the same half height to start 40 below the
        // button's bottom edge.
        start->y = shell::bottomOf(*description) + 10 + 56;
        shell::textAt(v, greek() ? "2. Σύντομα νέα\nπαιχνίδια!" : "New games coming\nsoon!", cx, start->y + 56 + 40, 60,
                      palette::red);
        addHomeButton(eng::Effect::slideUp(800));
        addMemoryLine();
    }
};

}  // namespace

std::unique_ptr<eng::Scene> thegamez() { return std::make_unique<Thegamez>(); }

}  // namespace game
