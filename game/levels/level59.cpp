// Seven pictures touched in the alphabetical order of their names; the order is the same in
// Greek and in English, only the fifth picture changes (a light bulb, or the English lamp).
#include "levels/LevelScene.h"
#include "levels/widgets/TapSequence.h"

namespace game {
namespace {

class Level59 : public LevelScene {
    std::unique_ptr<widgets::TapSequence> order;

    void buildPuzzle() override {
        const float A = belowHalfLineBelowTask(93, 0);  // the arrow's centre
        struct Picture {
            const char* path;
            float w, h, x, y;
        };
        // In step order: Arrow, Cat, Dinosaur, Heart, Lamp, Orange, Triangle.
        const Picture pictures[] = {
            {"graphics/arrow01.png", 200, 93, midX(), A},
            {"graphics/cat1.png", 200, 302, midX() - 160, A + 347.5f},
            {"graphics/dino1.png", 200, 214, midX() + 200, A + 43},
            {"graphics/heart01.png", 150, 138, midX() + 35, A + 236},
            inEnglish() ? Picture{"graphics/lamp01.png", 150, 172, midX() + 205, A + 286}
                        : Picture{"graphics/bulbon.png", 150, 186, midX() + 205, A + 286},
            {"graphics/orange.png", 150, 150, midX() + 205, byLanguage(A + 464, A + 457)},
            {"graphics/triangle01.png", 140, 121, midX() - 190, A + 86},
        };
        std::vector<eng::ObjectPtr> made;
        for (const auto& p : pictures) made.push_back(eng::newImage(view(), p.path, p.x, p.y, p.w, p.h));
        made[1]->xScale = -1;  // the cat looks the other way

        // A wrong tap starts the order over with the arrow.
        order = std::make_unique<widgets::TapSequence>(
            widgetHooks(),
            widgets::TapSequence::Settings{.order = made, .wrongTap = widgets::TapSequence::Rule::Restart});
    }
};

static LevelRegistration reg(59, [] { return std::make_unique<Level59>(); });

}  // namespace
}  // namespace game
