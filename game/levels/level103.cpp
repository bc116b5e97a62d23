// "Time to cook!" The flame onto the wood and the pot onto the fire, in either order, then
// the pepper into the pot.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Palette.h"

namespace game {
namespace {

class Level103 : public LevelScene {
    static constexpr float placedAlpha = 0.9f;  // placed items stay put
    std::shared_ptr<eng::Image> flame, pot, pepper;
    std::shared_ptr<eng::RectShape> fire;
    std::vector<std::unique_ptr<widgets::DragHandler>> drags;
    int placed = 0;

    void buildPuzzle() override {
        const float bottom = taskBottom();
        auto wood = eng::newImage(view(), "graphics/woodoff.png", midX(), belowTaskBottom(144, 500), 300, 144);
        flame = eng::newImage(view(), "graphics/woodflame.png", midX() - 175, bottom + 122, 150, 219);
        fire = eng::newRect(view(), wood->x, wood->y - 120, 150, 150);
        fire->fillColor = palette::red;
        fire->alpha = palette::touchableAlpha;
        pot = eng::newImage(view(), "graphics/cookingpot.png", midX() + 100, belowTaskBottom(99, 20), 200, 99);
        pepper = eng::newImage(view(), "graphics/pepper.png", midX() + 50, bottom + 248.5f, 100, 177);
        pepper->rotation = -90;

        for (auto& item : {flame, pot, pepper}) {
            std::weak_ptr<eng::Image> weak = item;
            drags.push_back(std::make_unique<widgets::DragHandler>(
                widgetHooks(), item,
                widgets::DragHandler::Settings{
                    .moveCondition =
                        [weak](const eng::TouchEvent&, const widgets::DragHandler&) {
                            auto i = weak.lock();
                            return i && i->alpha == 1;
                        },
                    .moveTest = [this](const eng::TouchEvent& ev, widgets::DragHandler& d) { dropTest(ev, d); }}));
        }
    }

    void dropTest(const eng::TouchEvent& ev, widgets::DragHandler& d) {
        if (!widgets::insideHotspot(*fire, ev.x, ev.y)) return;
        const auto item = d.object();
        if (item == pepper) {
            if (placed < 2) return;  // it follows on and is tested again at the next move
            d.release();
            pepper->alpha = 0;  // into the pot
            winStep();
            return;
        }
        // Whatever went first, the pot ends above the flame and the pepper above both.
        if (item == flame) pot->toFront();
        pepper->toFront();
        d.release();
        item->x = fire->x;
        item->y = fire->y;
        ++placed;
        item->alpha = placedAlpha;
    }
};

static LevelRegistration reg(103, [] { return std::make_unique<Level103>(); });

}  // namespace
}  // namespace game
