// Level 85: the biggest rectangle is the white one behind the three coloured ones; only its
// uncovered bands can be touched.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "services/Palette.h"

namespace game {
namespace {

struct Rectangle {
    const char* id;
    float w, h;
    eng::Color fill;
    float dx;  // from the task line's centre
};
constexpr Rectangle kWhite{"correct", 500, 650, palette::white, 0};
constexpr Rectangle kBlue{"wrong", 450, 200, palette::blue, 0};
constexpr Rectangle kPink{"wrong", 220, 300, palette::deepPink, -120};
constexpr Rectangle kGreen{"wrong", 220, 400, palette::brightGreen, 120};

class Level85 : public LevelScene {
    std::vector<std::unique_ptr<widgets::DragHandler>> presses;

    std::shared_ptr<eng::RectShape> rectangle(const Rectangle& r, float top) {
        auto s = eng::newRect(view(), taskLine()->x + r.dx, top + r.h / 2, r.w, r.h);
        s->id = r.id;
        s->fillColor = r.fill;
        s->strokeWidth = 0;
        return s;
    }

    void buildPuzzle() override {
        auto white = rectangle(kWhite, taskBottom() + 10);
        white->strokeColor = palette::black;
        white->strokeWidth = 2;
        auto blue = rectangle(kBlue, white->y - kWhite.h / 2 + 10);
        const float below = blue->y + kBlue.h / 2 + 10;
        auto pink = rectangle(kPink, below);
        auto green = rectangle(kGreen, below);

        // The rectangles never move nor change order; the rectangle the touch began on is
        // judged when it ends, wherever the finger is then.
        for (auto& r : {white, blue, pink, green}) {
            using widgets::DragHandler;
            presses.push_back(std::make_unique<DragHandler>(
                widgetHooks(), r,
                DragHandler::Settings{.axes = DragHandler::Axes::None,
                                      .toFront = false,
                                      .clearOutline = false,
                                      .endTest = [this, r](const eng::TouchEvent&, DragHandler& d) {
                                          d.release();
                                          if (r->id == kWhite.id)
                                              winStep();
                                          else
                                              loseStep();
                                      }}));
        }
    }
};

static LevelRegistration reg(85, [] { return std::make_unique<Level85>(); });

}  // namespace
}  // namespace game
