// Level 43: cat = 8, dinosaur = 6, and then cat + dinosaur with the dinosaur upside down: its
// 6 reads 9, so the sum is 17.
#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

constexpr int kAnswer = 17;
constexpr float kRowGap = 80;
constexpr float kCatW = 66, kDinoW = 94, kPictureH = 100;

// One picture of a row and the red text after it.
struct Term {
    const char* picture;
    float width;
    float x;  // from half the content width
    const char* after;
    float gap;  // picture's right edge to the text's left edge
    bool upsideDown;
};
constexpr Term kValues[] = {
    {"graphics/cat1.png", kCatW, -2.5f * kCatW - 50, "= 8", 20, false},
    {"graphics/dino1.png", kDinoW, kCatW + 10, "= 6", 20, false},
};
constexpr Term kQuestion[] = {
    {"graphics/cat1.png", kCatW, -3 * kCatW, "+", 60, false},
    {"graphics/dino1.png", kDinoW, kCatW / 4, "= ?", 60, true},
};

class Level43 : public LevelScene {
    std::unique_ptr<widgets::AnswerStepper> stepper;

    // The row's pictures; the first is the row's cat.
    std::vector<std::shared_ptr<eng::Image>> row(const Term (&terms)[2], float y) {
        std::vector<std::shared_ptr<eng::Image>> made;
        for (const auto& t : terms) {
            auto p = eng::newImage(view(), t.picture, midX() + t.x, y, t.width, kPictureH);
            if (t.upsideDown) p->rotation = 180;
            auto text = eng::newText(view(), t.after, 0, y, fonts::game, 70);
            text->fillColor = palette::red;
            text->x = p->x + t.width / 2 + t.gap + text->width() / 2;
            made.push_back(p);
        }
        return made;
    }

    void buildPuzzle() override {
        const float below = halfLineBelowTask();
        row(kValues, below + kPictureH / 2 + 10);
        auto second = row(kQuestion, below + 4.5f * kPictureH / 2);
        stepper = std::make_unique<widgets::AnswerStepper>(
            widgetHooks(), view(), language,
            widgets::AnswerStepper::Options{.answer = kAnswer, .anchor = second[0].get(), .rowGap = kRowGap});
    }
};

static LevelRegistration reg(43, [] { return std::make_unique<Level43>(); });

}  // namespace
}  // namespace game
