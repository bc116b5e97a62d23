// Make the face happy: its eyes dragged down, its mouth up, the device turned upside down,
// then the face touched.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/TapHandler.h"
#include "levels/widgets/UpsideDownSwitch.h"

namespace game {
namespace {

constexpr float kFaceRadius = 120, kFeatureOffset = 50;

class Level55 : public LevelScene {
    bool turned = false, mouthMoved = false, eyesMoved = false;
    UpsideDownSwitch turn{{.needsGameActive = false, .action = [this] { turned = true; }}};
    std::shared_ptr<DragHandler> mouthDrag, eyesDrag;

    // A feature follows the finger up or down until it has crossed to the other side of the
    // face's centre; then it stays, and takes no more touches.
    std::shared_ptr<DragHandler> feature(const std::shared_ptr<eng::Image>& pic, bool& done,
                                         std::function<bool(float)> crossed) {
        DragHandler::Settings s;
        s.axes = DragHandler::Axes::YOnly;
        s.gate = [&done] { return !done; };
        s.moveTest = [pic, &done, crossed](const eng::TouchEvent&, DragHandler& d) {
            if (!crossed(pic->y)) return;
            done = true;
            d.release();
        };
        s.endTest = [this](const eng::TouchEvent&, DragHandler&) { loseStep(); };
        auto h = std::make_shared<DragHandler>(pic, s);
        // Once done, a touch on it goes on to whatever lies beneath.
        listen(pic, [h, &done](eng::TouchEvent& ev) { return done ? false : h->onTouch(ev); });
        return h;
    }

    void buildPuzzle() override {
        const float cx = G().W / 2, cy = G().H / 2;
        auto face = eng::newCircle(view(), cx, cy, kFaceRadius);
        face->setFill(1, 1, 1);
        face->setStroke(0, 0, 0);
        face->strokeWidth = 5;
        auto mouth = eng::newImage(view(), "graphics/smile.png", cx, cy + kFeatureOffset, 140, 140);
        auto eyes = eng::newImage(view(), "graphics/eyes01.png", cx, cy - kFeatureOffset, 165, 50);

        listen(face, widgets::tapHandler([this] {
            if (turned && mouthMoved && eyesMoved)
                winStep();
            else
                loseStep();
        }));
        mouthDrag = feature(mouth, mouthMoved, [cy](float y) { return y < cy - kFeatureOffset; });
        eyesDrag = feature(eyes, eyesMoved, [cy](float y) { return y > cy + kFeatureOffset; });
        onOrientation([this](eng::OrientationEvent& ev) { turn.report(ev); });
    }
};

static LevelRegistration reg(55, [] { return std::make_unique<Level55>(); });

}  // namespace
}  // namespace game
