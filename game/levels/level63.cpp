// Touch the biggest fire: two flames dropped together make a bigger one, that one dropped
// on the third makes the biggest, and only a touch on the biggest wins.
#include <cmath>

#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "levels/widgets/Places.h"

namespace game {
namespace {

using widgets::DragHandler;

constexpr const char* kFlame = "graphics/flame.png";

class Level63 : public LevelScene {
    // sphere1 to sphere5: three to start with, the merged one, the biggest.
    std::shared_ptr<eng::Image> sphere[6];
    std::unique_ptr<DragHandler> drags[6];
    bool firstMerge = false, secondMerge = false;

    // A pair holds when the centre of `a` lies within b's half size.
    struct Pair {
        int a, b;
    };

    bool within(int a, int b) const {
        const auto &p = *sphere[a], &q = *sphere[b];
        return std::abs(p.x - q.x) <= q.width() / 2 && std::abs(p.y - q.y) <= q.height() / 2;
    }

    // The first pair, in the order given, that names the dragged flame and holds is merged
    // into `into`, shown where the dragged flame was let go.
    bool tryMerge(int dragged, std::initializer_list<Pair> pairs, int into) {
        for (const Pair& p : pairs) {
            if ((dragged != p.a && dragged != p.b) || !within(p.a, p.b)) continue;
            const float x = sphere[dragged]->x, y = sphere[dragged]->y;
            sphere[p.a]->alpha = sphere[p.b]->alpha = 0;
            sphere[into]->alpha = 1;
            sphere[into]->x = x;
            sphere[into]->y = y;
            // Out of every later test, listeners and all.
            widgets::moveOffScreen(*sphere[p.a]);
            widgets::moveOffScreen(*sphere[p.b]);
            return true;
        }
        return false;
    }

    void released(int n) {
        if (n == 5) {
            winStep();
            return;
        }
        bool merged = false;
        if (!firstMerge)
            merged = firstMerge = tryMerge(n, {{1, 2}, {1, 3}, {2, 3}}, 4);
        else if (!secondMerge)
            merged = secondMerge = tryMerge(n, {{4, 1}, {4, 2}, {4, 3}}, 5);
        if (merged)
            playRefusal();
        else
            loseStep();
    }

    void buildPuzzle() override {
        struct Flame {
            float w, h;
        };
        const Flame sizes[] = {{0, 0}, {150, 207}, {100, 138}, {125, 172}, {200, 276}, {250, 345}};
        for (int n = 1; n <= 5; ++n) {
            sphere[n] = eng::newImage(view(), kFlame, midX(), midY(), sizes[n].w, sizes[n].h);
            sphere[n]->id = "sphere" + std::to_string(n);
        }
        sphere[1]->y = belowTaskBottom(sizes[1].h, 20);
        sphere[2]->x = midX() - 100;
        sphere[2]->y = sphere[1]->y + 103.5f + 80 + 69;
        sphere[3]->x = midX() + 125;
        sphere[3]->y = sphere[2]->y + 120;
        sphere[4]->alpha = sphere[5]->alpha = 0;
        for (int n = 1; n <= 5; ++n)
            drags[n] = std::make_unique<DragHandler>(
                widgetHooks(), sphere[n],
                DragHandler::Settings{.endTest = [this, n](const eng::TouchEvent&, DragHandler&) { released(n); }});
    }
};

static LevelRegistration reg(63, [] { return std::make_unique<Level63>(); });

}  // namespace
}  // namespace game
