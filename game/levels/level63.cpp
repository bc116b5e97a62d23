// Touch the biggest fire: two flames dropped together make a bigger one, that one dropped
// on the third makes the biggest, and only a touch on the biggest wins.
#include <cmath>

#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

constexpr const char* kFlame = "graphics/flame.png";

class Level63 : public LevelScene {
    // sphere1 to sphere5: three to start with, the merged one, the biggest.
    std::shared_ptr<eng::Image> sphere[6];
    std::shared_ptr<DragHandler> drags[6];
    bool firstMerge = false, secondMerge = false;

    struct Pair {
        int a, b;  // the test: the centre of a within b's half size
    };

    std::shared_ptr<eng::Image> flame(int n, float w, float h, float x, float y) {
        auto f = eng::newImage(view(), kFlame, x, y, w, h);
        f->id = "sphere" + std::to_string(n);
        return f;
    }

    bool within(int a, int b) const {
        const auto &p = *sphere[a], &q = *sphere[b];
        return std::abs(p.x - q.x) <= q.width() / 2 && std::abs(p.y - q.y) <= q.height() / 2;
    }

    // The first pair (in the order given) that names the dragged flame and holds is merged.
    bool tryMerge(int dragged, std::initializer_list<Pair> pairs, int into) {
        for (const Pair& p : pairs) {
            if (dragged != p.a && dragged != p.b) continue;
            if (!within(p.a, p.b)) continue;
            const float x = sphere[dragged]->x, y = sphere[dragged]->y;
            sphere[p.a]->alpha = sphere[p.b]->alpha = 0;
            sphere[into]->alpha = 1;
            sphere[into]->x = x;
            sphere[into]->y = y;
            // Far off to the right, out of every later test.
            sphere[p.a]->x = sphere[p.b]->x = 4 * G().H;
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
        const float midX = G().W / 2;
        sphere[1] = flame(1, 150, 207, midX, taskBottom() + 20 + 103.5f);
        sphere[2] = flame(2, 100, 138, midX - 100, sphere[1]->y + 103.5f + 80 + 69);
        sphere[3] = flame(3, 125, 172, midX + 125, sphere[2]->y + 120);
        sphere[4] = flame(4, 200, 276, midX, G().H / 2);
        sphere[5] = flame(5, 250, 345, midX, G().H / 2);
        sphere[4]->alpha = sphere[5]->alpha = 0;
        for (int n = 1; n <= 5; ++n) {
            DragHandler::Settings s;
            s.endTest = [this, n](const eng::TouchEvent&, DragHandler&) { released(n); };
            drags[n] = std::make_shared<DragHandler>(sphere[n], s);
            listen(sphere[n], DragHandler::listener(drags[n]));
        }
    }
};

static LevelRegistration reg(63, [] { return std::make_unique<Level63>(); });

}  // namespace
}  // namespace game
