// Level 34: an angry tyrannosaurus: seven taps on it, each a punch, win.
#include "levels/LevelScene.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

// Each tap on the picture goes through one count, which rewrites the text, plays the punch and
// decides the win.
constexpr const char* kPunch = "audio/punch.mp3";
constexpr int kHits = 7;

class Level34 : public LevelScene {
public:
    Level34() { useSound(kPunch); }

private:
    int taps = 0;
    std::shared_ptr<eng::Text> counter;

    static std::string shown(int n) { return std::to_string(n) + " / " + std::to_string(kHits); }

    void buildPuzzle() override {
        auto trex = eng::newImage(view(), "graphics/trex.png", midX(), belowHalfLineBelowTask(300), 326, 300);
        trex->xScale = -1;
        counter = eng::newText(view(), shown(0), midX(), 0, fonts::game, 80);
        counter->fillColor = palette::red;
        // Placed only now because the text's own height is needed: 150 is half the picture's 300,
        // and 50 is the gap between them.
        counter->y = trex->y + 150 + counter->height() / 2 + 50;
        onTap(trex, [this] { hit(); });
    }

    void hit() {
        ++taps;
        counter->setText(shown(taps));
        playSound(kPunch);
        // Tested for equality, so taps after the seventh do not win a second time.
        if (taps == kHits) winStep();
    }
};

static LevelRegistration reg(34, [] { return std::make_unique<Level34>(); });

}  // namespace
}  // namespace game
