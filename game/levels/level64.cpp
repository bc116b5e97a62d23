// Throw the trash into the can: a tap switches gravity on and the trash falls past the can;
// the blue bar under the title, dragged beneath it, bounces it, and each bounce on the bar
// pushes it a little to the right and down. Touching the can wins.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/HiddenHotspot.h"
#include "levels/widgets/TapHandler.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

// Every body is frictionless and fully elastic.
const eng::BodyOptions kBody{.friction = 0, .bounce = 1};
constexpr float kGravity = 10;  // m/s², switched on by the first tap
constexpr float kPush = 10;     // newtons, for one step

class Level64 : public LevelScene {
    std::shared_ptr<eng::Image> trash, bin;
    std::shared_ptr<eng::RectShape> bar, handle;
    std::shared_ptr<DragHandler> drag;

    eng::BodyPtr trashBody() const {
        auto b = eng::physics().body(trash);
        return b && b->valid() ? b : nullptr;
    }

    void tapped() {
        eng::physics().setGravity(0, kGravity);
        // Wakes the resting trash, which a change of gravity alone would not move.
        if (auto b = trashBody()) b->applyForce(0, kPush);
    }

    void contactEnded(eng::CollisionEvent& ev) {
        if (!ev.ended()) return;
        if (ev.other == bar) {
            playRefusal();
            if (auto b = trashBody()) b->applyForce(kPush, kPush);
        } else if (ev.other == bin && active()) {
            trash->alpha = 0;
            winStep();
        }
    }

    void buildPuzzle() override {
        startPhysics();
        auto& physics = eng::physics();
        physics.setGravity(0, 0);

        trash = eng::newImage(view(), "graphics/circtra.png", G().W / 2 - 200, taskBottom() + 50 + 50, 100, 100);
        trash->setFill(0, 1, 0);
        bin = eng::newImage(view(), "graphics/cantra.png", G().W / 2 + 150, trash->y + 400, 200, 222);
        const auto& t = *title();
        bar = eng::newRect(view(), G().W / 2, t.y + t.height() / 2 + 5, 250, 10);
        bar->setFill(0, 0, 1);
        // 20 above and below the bar, so the player need not hit its 10 units exactly.
        handle = widgets::newHiddenHotspot(view(), *bar, 250, 50);
        handle->setFill(0, 0, 1);
        handle->id = "1";

        physics.addBody(trash, eng::BodyType::Dynamic, kBody);
        physics.addBody(bin, eng::BodyType::Static, kBody);
        physics.addBody(bar, eng::BodyType::Static, kBody);
        physics.addCollisionListener(trash, [this](eng::CollisionEvent& ev) { contactEnded(ev); });

        listen(trash, widgets::tapHandler([this] { tapped(); }));

        DragHandler::Settings s;
        s.companions = {bar};
        drag = std::make_shared<DragHandler>(handle, s);
        listen(handle, [this](eng::TouchEvent& ev) {
            // Taking the bar takes the trash's body, so it hangs still and the bar passes
            // through it; a second finger finds the body gone already.
            if (ev.phase == eng::TouchPhase::Began && active() && trashBody()) eng::physics().removeBody(trash);
            const bool held = drag->isFocus();
            const bool handled = drag->onTouch(ev);
            // Let go: the trash gets a body again, at rest where it hangs.
            if (held && !drag->isFocus() && !trashBody())
                eng::physics().addBody(trash, eng::BodyType::Dynamic, kBody);
            return handled;
        });
    }

    void puzzleLeaving() override { eng::physics().removeCollisionListeners(trash); }
};

static LevelRegistration reg(64, [] { return std::make_unique<Level64>(); });

}  // namespace
}  // namespace game
