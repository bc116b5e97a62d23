// Make the face happy: its eyes dragged down, its mouth up, the device turned upside down,
// then the face touched.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/UpsideDownSwitch.h"
#include "services/Palette.h"

namespace game {
namespace {

using widgets::DragHandler;

constexpr float kFaceRadius = 120, kFeatureOffset = 50;

// A feature follows the finger up or down until it has crossed to the other side of the
// face's centre; then it stays, and a touch on it goes on to whatever lies beneath.
struct Feature {
    std::shared_ptr<eng::Image> picture;
    bool done = false;
    std::unique_ptr<DragHandler> drag;
};

class Level55 : public LevelScene {
    bool turned = false;
    Feature mouth, eyes;
    widgets::UpsideDownSwitch turn{widgetHooks(), {.needsActive = false, .onTurn = [this] { turned = true; }}};

    void feature(Feature& f, std::function<bool(float)> crossed) {
        // Listened to here rather than by the drag itself, so that a done feature lets the
        // touch through.
        widgets::LevelHooks hooks = widgetHooks();
        hooks.listen = [this, &f](const eng::ObjectPtr& o, eng::TouchFn fn) {
            listen(o, [&f, fn](eng::TouchEvent& ev) { return f.done ? false : fn(ev); });
        };
        f.drag = std::make_unique<DragHandler>(
            hooks, f.picture,
            DragHandler::Settings{.axes = DragHandler::Axes::YOnly,
                                  .gate = [&f] { return !f.done; },
                                  .moveTest =
                                      [&f, crossed](const eng::TouchEvent&, DragHandler& d) {
                                          if (!crossed(f.picture->y)) return;
                                          f.done = true;
                                          d.release();
                                      },
                                  .endTest = [this](const eng::TouchEvent&, DragHandler&) { loseStep(); }});
    }

    void buildPuzzle() override {
        const float cx = midX(), cy = midY();
        auto face = eng::newCircle(view(), cx, cy, kFaceRadius);
        face->fillColor = palette::white;
        face->strokeColor = palette::black;
        face->strokeWidth = 5;
        mouth.picture = eng::newImage(view(), "graphics/smile.png", cx, cy + kFeatureOffset, 140, 140);
        eyes.picture = eng::newImage(view(), "graphics/eyes01.png", cx, cy - kFeatureOffset, 165, 50);

        onTap(face, [this] {
            if (turned && mouth.done && eyes.done)
                winStep();
            else
                loseStep();
        });
        feature(mouth, [cy](float y) { return y < cy - kFeatureOffset; });
        feature(eyes, [cy](float y) { return y > cy + kFeatureOffset; });
    }
};

static LevelRegistration reg(55, [] { return std::make_unique<Level55>(); });

}  // namespace
}  // namespace game
