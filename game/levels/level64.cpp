// Throw the trash into the can: a tap switches gravity on and the trash falls past the can;
// the blue bar under the title, dragged beneath it, bounces it, and each bounce on the bar
// pushes it a little to the right and down. Touching the can wins.
#include "engine/physics/Physics.h"
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Palette.h"

namespace game {
namespace {

using widgets::DragHandler;

// Every body is frictionless and fully elastic.
const eng::BodyOptions kBody{.friction = 0, .bounce = 1};
constexpr float kGravity = 10;  // m/s², switched on by the first tap
constexpr float kPush = 10;     // newtons, for one step

class Level64 : public LevelScene {
    std::shared_ptr<eng::Image> trash, bin;
    std::shared_ptr<eng::RectShape> bar, handle;
    std::unique_ptr<DragHandler> drag;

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

        trash = eng::newImage(view(), "graphics/circtra.png", midX() - 200, belowTaskBottom(100, 50), 100, 100);
        trash->fillColor = palette::brightGreen;
        bin = eng::newImage(view(), "graphics/cantra.png", midX() + 150, trash->y + 400, 200, 222);
        const auto& t = *title();
        bar = eng::newRect(view(), midX(), t.y + t.height() / 2 + 5, 250, 10);
        bar->fillColor = palette::blue;
        // 20 above and below the bar, so the player need not hit its 10 units exactly.
        handle = widgets::newHiddenHotspot(view(), *bar, 250, 50);
        handle->fillColor = palette::blue;
        handle->id = "1";

        physics.addBody(trash, eng::BodyType::Dynamic, kBody);
        physics.addBody(bin, eng::BodyType::Static, kBody);
        physics.addBody(bar, eng::BodyType::Static, kBody);
        physics.addCollisionListener(trash, [this](eng::CollisionEvent& ev) { contactEnded(ev); });

        onTap(trash, [this] { tapped(); });

        // Taking the bar takes the trash's body, so it hangs still and the bar passes through
        // it; a second finger finds the body gone already. Let go, the trash gets a body again,
        // at rest where it hangs.
        widgets::LevelHooks hooks = widgetHooks();
        hooks.listen = [this](const eng::ObjectPtr& o, eng::TouchFn fn) {
            listen(o, [this, fn](eng::TouchEvent& ev) {
                if (ev.phase == eng::TouchPhase::Began && active() && trashBody()) eng::physics().removeBody(trash);
                const bool held = drag->isFocus();
                const bool handled = fn(ev);
                if (held && !drag->isFocus() && !trashBody())
                    eng::physics().addBody(trash, eng::BodyType::Dynamic, kBody);
                return handled;
            });
        };
        drag = std::make_unique<DragHandler>(hooks, handle, DragHandler::Settings{.companions = {bar}});
    }

    void puzzleLeaving() override { eng::physics().removeCollisionListeners(trash); }
};

static LevelRegistration reg(64, [] { return std::make_unique<Level64>(); });

}  // namespace
}  // namespace game
