// "Find the 5 objects in 5 seconds!" The line lies: the level gives 3. The legend above the
// picture shows what to find; a wrong object or the time running out ends the attempt until
// the level is reset.
#include "levels/LevelScene.h"
#include "levels/widgets/GameText.h"
#include "services/Palette.h"

namespace game {
namespace {

struct Picture {
    const char* file;
    float w, h;
    float x, y;  // legend: the centre x; objects: the offset from P
};

// The legend's bottoms lie 20 above the picture (the cloud's 40).
const Picture kLegend[] = {
    {"graphics/tree01.png", 60, 80, 100, 20},      {"graphics/sun.png", 95, 80, 200, 20},
    {"graphics/house3.png", 76, 80, 300, 20},      {"graphics/cloud01.png", 80, 41, 410, 40},
    {"graphics/pinkballoon.png", 80, 80, 520, 20},
};
const Picture kTargets[] = {
    {"graphics/tree01.png", 120, 161, -40, 160},      {"graphics/sun.png", 118, 100, 300, -180},
    {"graphics/house3.png", 120, 126, 310, 150},      {"graphics/cloud01.png", 200, 102, 0, -180},
    {"graphics/pinkballoon.png", 120, 120, 100, -50},
};
const Picture kDecoys[] = {
    {"graphics/redballoon.png", 120, 120, 240, -50},
    {"graphics/blueballoon.png", 120, 120, -40, -50},
    {"graphics/house1.png", 120, 126, 150, 150},
};

class Level105 : public LevelScene {
    static constexpr double timeLimitMs = 3000;
    static constexpr int toFind = 5;
    std::vector<eng::ObjectPtr> pictures;  // everything the failures hide
    std::shared_ptr<eng::Text> timeOut, wrongObject;
    eng::TimerHandle limit;
    int found = 0;

    void buildPuzzle() override {
        const float top = taskBottom() + 120;  // the picture's top edge
        constexpr float halfW = 281, halfH = 500;
        const eng::Vec2 P{midX() - halfW / 2, top + halfH / 2};
        pictures.push_back(eng::newImage(view(), "graphics/ground.png", P.x, P.y, halfW, halfH));
        pictures.push_back(eng::newImage(view(), "graphics/ground.png", midX() + halfW / 2, P.y, halfW, halfH));
        for (const auto& l : kLegend)
            pictures.push_back(eng::newImage(view(), l.file, l.x, top - l.y - l.h / 2, l.w, l.h));

        auto place = [&](const Picture& p) {
            auto img = eng::newImage(view(), p.file, P.x + p.x, P.y + p.y, p.w, p.h);
            pictures.push_back(img);
            return img;
        };
        for (const auto& t : kTargets) {
            auto img = place(t);
            std::weak_ptr<eng::Image> weak = img;
            onTap(img, [this, weak] { targetFound(weak.lock()); });
        }
        for (const auto& d : kDecoys) onTap(place(d), [this] { wrongTouch(); });

        // Both notices stand where the Greek five-line notice's top meets the picture's top.
        timeOut = notice(
            "Είπαμε ένα μικρό ψεματάκι!\nΈχεις μόνο 3 δευτερόλεπτα!\nΠάτησε το κουμπάκι με το\n"
            "βελάκι για να αρχίσει ξανά\nη ίδια πίστα!");
        timeOut->y = top + timeOut->height() / 2;
        wrongObject = notice(
            "Προσοχή! Ακούμπησες λάθος\nαντικείμενο! Πάτησε το\nκουμπάκι με το βελάκι\n"
            "για να αρχίσει ξανά\nη ίδια πίστα!");
        wrongObject->y = timeOut->y;
        if (inEnglish()) {
            timeOut->setText(
                "We lied a little bit!\nYou got only 3 seconds!\nTouch the reset button\nto play this level from\nstart!");
            wrongObject->setText(
                "Watch out! You touched\na wrong object! Touch the\nreset button to play this\nlevel from start!");
        }

        // From the build on: the entry fade eats into it, and a box open does not stop it.
        limit = timer(timeLimitMs, [this] { fail(timeOut); });
    }

    std::shared_ptr<eng::Text> notice(const char* greek) {
        auto t = widgets::newGameText(view(), greek, 45, palette::red, midX());
        t->alpha = 0;
        return t;
    }

    void targetFound(const eng::ObjectPtr& target) {
        if (!target) return;
        target->alpha = 0;
        if (++found == toFind) {
            eng::Timers::cancel(limit);
            winStep();
        } else {
            playRefusal();
        }
    }

    void wrongTouch() {
        loseStep();
        fail(wrongObject);
    }

    // Nothing in the picture takes touches any more; `gameActive` stays, for the reset button.
    void fail(const std::shared_ptr<eng::Text>& shown) {
        eng::Timers::cancel(limit);
        for (auto& p : pictures) p->alpha = 0;
        shown->alpha = 1;
    }
};

static LevelRegistration reg(105, [] { return std::make_unique<Level105>(); });

}  // namespace
}  // namespace game
