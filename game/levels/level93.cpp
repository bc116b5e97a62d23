// "What looks most like the cat's left ear?" Its right ear, up on the right of the picture.
#include "levels/LevelScene.h"
#include "levels/widgets/HiddenHotspot.h"

namespace game {
namespace {

class Level93 : public LevelScene {
    void buildPuzzle() override {
        const float Y = belowTaskBottom(130, 20);  // the triangle's top 20 below the task line
        struct Shape {
            const char* picture;
            float x, y, w, h, rotation;
        };
        const Shape decoys[] = {
            {"graphics/triangle01.png", midX(), Y, 150, 130, 0},
            {"graphics/tomato01.png", midX() - 211, Y, 161, 150, 0},
            {"graphics/saturn.png", midX() + 211, Y, 150, 150, 0},
            {"graphics/soccer01.png", midX() - 211, Y + 180, 153, 150, 0},
            {"graphics/trapezio01.png", midX() + 211, Y + 190, 220, 111, -90},
        };
        for (const auto& d : decoys) {
            auto img = eng::newImage(view(), d.picture, d.x, d.y, d.w, d.h);
            img->rotation = d.rotation;
            onTap(img, [this] { loseStep(); });
        }
        auto cat = eng::newImage(view(), "graphics/cata.png", midX(), Y + 380, 264, 300);
        // Over the ear up on the right; it reaches 20 above the picture.
        auto ear = widgets::newHiddenHotspotImage(view(), "graphics/redbutton01.png", *cat, 100, 100, {42, -120});
        onTap(ear, [this] { winStep(); });
    }
};

static LevelRegistration reg(93, [] { return std::make_unique<Level93>(); });

}  // namespace
}  // namespace game
