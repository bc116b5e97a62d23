// Level 79: three frames of the same pictures; the third, under a big cover, shows the alien
// and the comet mirrored. Drag the cover away and touch both.
#include "levels/LevelScene.h"
#include "levels/widgets/DragHandler.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

constexpr float kFrameW = 500, kFrameH = 200;
constexpr float kFoundAlpha = 0.3f;

struct Frame {
    std::shared_ptr<eng::RectShape> box;
    std::shared_ptr<eng::Image> alien, balloon, comet;
};

class Level79 : public LevelScene {
    Frame third;
    std::shared_ptr<eng::RectShape> cover;
    std::shared_ptr<eng::Text> coverTop, coverBottom;
    std::unique_ptr<widgets::DragHandler> drag;
    bool alienFound = false, cometFound = false;

    std::shared_ptr<eng::RectShape> frameBox(float top) {
        auto r = eng::newRect(view(), midX(), top + kFrameH / 2, kFrameW, kFrameH);
        r->fillColor = palette::white;
        r->strokeColor = palette::red;
        r->strokeWidth = 5;
        return r;
    }

    void fill(Frame& f) {
        const float left = f.box->x - kFrameW / 2, right = f.box->x + kFrameW / 2;
        f.alien = eng::newImage(view(), "graphics/alien.png", left + 50 + 78 / 2.f, f.box->y, 78, 150);
        f.balloon = eng::newImage(view(), "graphics/blueballoon.png", f.box->x, f.box->y, 150, 150);
        f.comet = eng::newImage(view(), "graphics/comet.png", right - 10 - 150 / 2.f, f.box->y, 150, 134);
    }

    void buildPuzzle() override {
        Frame first, second;
        first.box = frameBox(taskBottom() + 10);
        second.box = frameBox(first.box->y + kFrameH / 2 + 10);
        third.box = frameBox(second.box->y + kFrameH / 2 + 50);
        for (Frame* f : {&first, &second, &third}) fill(*f);
        third.alien->xScale = -1;
        third.comet->xScale = -1;
        // The third frame shows only while the level is on screen.
        for (auto& o : thirdFrame()) o->alpha = 0;

        cover = eng::newRect(view(), midX(), second.box->y + kFrameH / 2 + 10 + 300, 1200, 600);
        cover->fillColor = palette::white;
        cover->strokeColor = palette::blue;
        cover->strokeWidth = 5;
        coverTop = coverText(byLanguage("Υπάρχουν 2 διαφορές!", "There are 2 differences!"));
        coverBottom = coverText(byLanguage("Κοίτα με προσοχή!", "Watch carefully!"));
        layCoverTexts();

        for (Frame* f : {&first, &second})
            for (auto& o : {f->alien, f->balloon, f->comet}) onTap(o, [this] { loseStep(); });
        onTap(third.balloon, [this] { loseStep(); });
        onTap(third.alien, [this] { found(third.alien, alienFound, cometFound); });
        onTap(third.comet, [this] { found(third.comet, cometFound, alienFound); });

        drag = std::make_unique<widgets::DragHandler>(
            widgetHooks(), cover,
            widgets::DragHandler::Settings{
                .toFront = false, .companions = {coverTop, coverBottom}, .clearOutline = false});
    }

    std::vector<eng::ObjectPtr> thirdFrame() const { return {third.box, third.alien, third.balloon, third.comet}; }

    void puzzleShown() override {
        for (auto& o : thirdFrame()) o->alpha = 1;
    }
    void puzzleLeaving() override {
        for (auto& o : thirdFrame()) o->alpha = 0;
    }

    std::shared_ptr<eng::Text> coverText(const char* s) {
        auto t = eng::newText(view(), s, 0, 0, fonts::game, 40);
        t->fillColor = palette::blue;
        return t;
    }

    // Centred across the cover: the first text one of its heights below the cover's top, the
    // second one of its heights below the first.
    void layCoverTexts() {
        coverTop->x = coverBottom->x = cover->x;
        coverTop->y = cover->y - cover->height() / 2 + coverTop->height();
        coverBottom->y = coverTop->y + coverBottom->height();
    }

    // A find sounds like a win; the second one is the win.
    void found(const std::shared_ptr<eng::Image>& picture, bool& mine, bool other) {
        mine = true;
        picture->alpha = kFoundAlpha;
        if (other)
            winStep();
        else
            playSound(sounds::win);
    }
};

static LevelRegistration reg(79, [] { return std::make_unique<Level79>(); });

}  // namespace
}  // namespace game
