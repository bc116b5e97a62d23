// Level 87: the broken scales show random readings that can agree only at 0, so the same
// weight on both means no fruit on either.
#include <array>

#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

constexpr float kScaleSide = 250;

// One scale: its picture, its reading, the range its readings are drawn from, and how many
// fruits stand on it.
struct Scale {
    int low, high;
    int fruitsOn = 3;
    int shown = 0;
    std::shared_ptr<eng::Image> picture{};
    std::shared_ptr<eng::Text> reading{};
};

struct FruitPlace {
    const char* picture;
    float h;
    int scale;     // the one it starts on
    float dx, dy;  // from that scale's centre
};
constexpr FruitPlace kFruits[] = {
    {"graphics/apple02.png", 113, 0, 0, -10}, {"graphics/apple02.png", 113, 0, -70, 90},
    {"graphics/orange.png", 100, 0, 70, 90},  {"graphics/peach.png", 100, 1, 0, -25},
    {"graphics/apple02.png", 113, 1, 70, 90}, {"graphics/orange.png", 100, 1, -70, 90},
};

class Level87 : public LevelScene {
public:
    // The first readings are drawn as the level is loaded, the left one first.
    Level87() {
        for (auto& s : scales) s.shown = draw(s);
    }

private:
    Scale scales[2] = {{.low = 10, .high = 30}, {.low = 40, .high = 60}};
    std::vector<std::unique_ptr<widgets::DragHandler>> drags;

    static int draw(const Scale& s) { return eng::app().random(s.low, s.high); }

    void buildPuzzle() override {
        auto& [left, right] = scales;
        left.picture = eng::newImage(view(), "graphics/escale.png", midX() - 165, belowTaskBottom(kScaleSide, 50),
                                     kScaleSide, kScaleSide);
        right.picture = eng::newImage(view(), "graphics/escale.png", midX() + 165, left.picture->y + kScaleSide + 100,
                                      kScaleSide, kScaleSide);
        for (auto& s : scales) {
            s.reading = eng::newText(view(), std::to_string(s.shown), s.picture->x, s.picture->y - 95, fonts::game, 50);
            s.reading->fillColor = palette::red;
        }
        for (const auto& f : kFruits) {
            const auto& on = *scales[f.scale].picture;
            auto fruit = eng::newImage(view(), f.picture, on.x + f.dx, on.y + f.dy, 100, f.h);
            // Whether the fruit counts on each scale, as it stood after its last move.
            auto isIn = std::make_shared<std::array<bool, 2>>(std::array<bool, 2>{f.scale == 0, f.scale == 1});
            using widgets::DragHandler;
            drags.push_back(std::make_unique<DragHandler>(
                widgetHooks(), fruit,
                DragHandler::Settings{.moveTest =
                                          [this, fruit, isIn](const eng::TouchEvent&, DragHandler&) {
                                              for (int i = 0; i < 2; ++i)
                                                  crossed(*fruit, (*isIn)[size_t(i)], scales[i]);
                                          },
                                      .endTest = [this](const eng::TouchEvent&, DragHandler&) { letGo(); }}));
        }
    }

    // Boxes that only touch along an edge share no area: the fruit is off.
    static bool overlaps(const eng::Rect2& a, const eng::Rect2& b) {
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    }

    // A crossing of the scale's edge, either way, shows a fresh reading; an empty scale shows 0.
    void crossed(const eng::DisplayObject& fruit, bool& in, Scale& s) {
        const bool now = overlaps(fruit.contentBounds(), s.picture->contentBounds());
        if (now == in) return;
        in = now;
        s.fruitsOn += now ? 1 : -1;
        s.shown = s.fruitsOn == 0 ? 0 : draw(s);
        s.reading->setText(std::to_string(s.shown));
    }

    void letGo() {
        if (scales[0].fruitsOn != 0 || scales[1].fruitsOn != 0) return;
        for (auto& s : scales) s.reading->setText("0");
        winStep();
    }
};

static LevelRegistration reg(87, [] { return std::make_unique<Level87>(); });

}  // namespace
}  // namespace game
