// Level 77: the task line is the route: touch its direction words in the order they stand.
// The arrows below are decoys.
#include "levels/LevelScene.h"
#include "levels/widgets/HiddenHotspot.h"
#include "levels/widgets/TapSequence.h"

namespace game {
namespace {

// One word of the task line: the hotspot's size and its centre from the task line's centre.
struct Word {
    float w, h;
    widgets::HotspotPlace greek, english;
};
// A y of -30 is the first line, +30 the second. Set for the game font: side by side, and
// none overlapping another.
constexpr Word kFirstRight{140, 50, {-156, -30}, {-176, -30}};
constexpr Word kDown{170, 50, {0, -30}, {-20, -30}};
constexpr Word kSecondRight{140, 50, {158, -30}, {-178, 30}};
constexpr Word kUp{140, 50, {-148, 30}, {-37, 30}};
constexpr Word kLeft{160, 50, {2, 30}, {180, 30}};

struct Arrow {
    float dx, dy;  // from the top arrow's centre
    float rotation, xScale;
};
constexpr Arrow kArrows[] = {{0, 0, -90, 1}, {-160, 43, 0, -1}, {160, 43, 0, 1}, {0, 236, 90, 1}};

class Level77 : public LevelScene {
public:
    Level77() { taskWordsTouched = true; }

private:
    std::unique_ptr<widgets::TapSequence> route;

    std::shared_ptr<eng::RectShape> word(const Word& w) {
        return widgets::newHiddenHotspot(view(), *taskLine(), w.w, w.h, w.greek, w.english, language);
    }

    void buildPuzzle() override {
        auto firstRight = word(kFirstRight), down = word(kDown), secondRight = word(kSecondRight), up = word(kUp),
             left = word(kLeft);
        const float topY = halfLineBelowTask() + 166.5f;
        std::vector<eng::ObjectPtr> arrows;
        for (const auto& a : kArrows) {
            auto img = eng::newImage(view(), "graphics/arrow01.png", midX() + a.dx, topY + a.dy, 200, 93);
            img->rotation = a.rotation;
            img->xScale = a.xScale;
            arrows.push_back(img);
        }
        // Either "right" serves at both right steps.
        using widgets::TapSequence;
        route = std::make_unique<TapSequence>(
            widgetHooks(), TapSequence::Settings{.order = {firstRight, down, down, firstRight, up, left},
                                                 .decoys = arrows,
                                                 .standIns = {{secondRight, firstRight}},
                                                 .wrongTap = TapSequence::Rule::Restart,
                                                 .decoy = TapSequence::Rule::Keep});
    }
};

static LevelRegistration reg(77, [] { return std::make_unique<Level77>(); });

}  // namespace
}  // namespace game
