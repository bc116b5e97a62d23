// Level 100: the gap flyer. Taps make the bird flap through three scrolling pipes; ten passes
// in one flight win, and after the tenth fall a button lets the player skip the game.
#include <array>
#include <string>

#include "levels/LevelScene.h"
#include "levels/arcade/GapFlyer.h"
#include "levels/widgets/RedOutlineButton.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

using arcade::GapFlyer;

// The GapFlyer member holds the state of the flight, and the scene draws it and turns its events
// into sounds, wins and losses. Taps on the backdrop go to game.tap(); a repeating timer calls
// game.tick() and copies positions from the model to the images. Between flights the model reports
// no movement, which leaves a short tween free to carry the bird to its start. The first moving
// tick cancels that tween, so the two don't place the bird at once.
constexpr double kTickMs = GapFlyer::step * 1000;
constexpr double kGlideMs = 300;
constexpr float kPromptY = GapFlyer::startY;

class Level100 : public LevelScene {
    GapFlyer game{eng::stage().actualContentHeight()};
    std::shared_ptr<eng::Image> backdrop, strip;
    std::array<std::shared_ptr<eng::Image>, 3> pipes;
    std::shared_ptr<eng::Sprite> bird;
    std::shared_ptr<eng::Text> score, prompt;
    std::shared_ptr<eng::RoundedRectButton> skip;
    eng::TweenHandle glide;

    void buildPuzzle() override {
        const auto& st = eng::stage();
        const float AW = st.actualContentWidth(), AH = st.actualContentHeight();

        backdrop = eng::newImage(view(), "graphics/ground.png", midX(), 780, AW, AH);
        // The x of 0 is provisional; reset() at the end of the build sets it from the model.
        for (auto& p : pipes) p = eng::newImage(view(), "graphics/pipe.png", 0, GapFlyer::pipeY, 80, 1000);
        bird = eng::newSprite(view(),
                              {.path = "graphics/bird.png", .frameWidth = 70, .frameHeight = 50, .numFrames = 4},
                              {{.name = "walking", .start = 1, .count = 3, .time = 300, .loopCount = 2}});
        bird->x = GapFlyer::builtX;
        bird->y = GapFlyer::startY;
        // Centred at 0.9 and 0.2 high, the land fills the lowest fifth of AH: with 960 it runs
        // from 768 to 960.
        strip = eng::newImage(view(), "graphics/land.png", game.strip(), 0.9f * AH, 2 * AW, 0.2f * AH);

        score = eng::newText(view(), scoreText(), midX(), 0, fonts::game, 60);
        score->fillColor = palette::blue;
        score->y = belowTaskBottom(score->height(), 0);

        skip = widgets::newRedOutlineButton(
            view(), {.id = "english",
                     .label = byLanguage("Πατήστε εδώ για την επόμενη\nπίστα! Δεν τα καταφέρνω!",
                                         "Touch here for the next\nlevel! I can't do it!"),
                     .width = 550,
                     .height = 120,
                     .labelSize = 38,
                     .font = fonts::system,
                     .onRelease = [this] {
                         if (active()) winStep(WinSound::Silent);
                     }});
        skip->x = midX();
        skip->y = screenBottom() - 100;
        skip->alpha = 0;

        prompt = eng::newText(view(), promptText(), midX(), kPromptY, fonts::game, 35, 0, eng::TextAlign::Center);
        prompt->fillColor = palette::red;

        reset();
        // The backdrop is the game's tap area from create on, whatever holds play; it goes
        // with the scene.
        fromCreate(backdrop->subscribeTap([this](eng::TapEvent&) {
            flapOrReset();
            return false;
        }));
    }

    std::string promptText() const {
        return byLanguage("Ακουμπήστε οπουδήποτε\nγια να ξεκινήσετε!", "Touch anywhere to\nstart!" + std::to_string(N));
    }
    std::string scoreText() const {
        return std::to_string(game.passes()) + " / " + std::to_string(GapFlyer::passesToWin);
    }

    // The clock starts here and not in the build, so taps can reach the model before anything
    // moves. The 0 makes the timer repeat without end; tick() itself decides whether play is on.
    void puzzleShown() override {
        timer(
            kTickMs, [this](eng::TimerEvent&) { tick(); }, 0);
    }

    // Only the images change here: the model is read, not reset. The pipes jump to their places
    // while the bird glides from wherever it is. The handle is kept so that tick() can stop the
    // glide.
    void reset() {
        for (size_t i = 0; i < pipes.size(); ++i) pipes[i]->x = game.pipes()[i];
        glide = tween(bird, {.x = GapFlyer::birdX, .y = game.y(), .rotation = 0}, {.time = kGlideMs});
    }

    // The model judges the tap and the images follow its answer. There is no active() test here,
    // unlike in tick().
    void flapOrReset() {
        switch (game.tap()) {
            case GapFlyer::Tap::Flap:
                bird->setSequence("walking");
                bird->play();
                playRefusal();
                break;
            case GapFlyer::Tap::Reset: reset(); break;
            case GapFlyer::Tap::None: break;
        }
    }

    void tick() {
        if (!active()) return;
        const GapFlyer::Events e = game.tick();
        // Leaving here before a flight keeps the prompt visible and lets the glide finish.
        if (!e.moved) return;
        strip->x = game.strip();
        for (size_t i = 0; i < pipes.size(); ++i) pipes[i]->x = game.pipes()[i];
        if (e.passed > 0) score->setText(scoreText());
        // The tenth pass sound is the win step's own.
        for (int i = 0; i < e.passed; ++i)
            if (e.won && i == e.passed - 1)
                winStep();
            else
                playSound(sounds::win);
        if (e.crashed) loseStep();
        // This has to come before the fall is handled, which shows the prompt again in the same
        // tick.
        prompt->alpha = 0;
        if (e.fell) {
            score->setText(scoreText());
            if (e.skipShown) skip->alpha = 1;
            prompt->alpha = 1;
            loseStep();
        }
        // From the flight's first tick the game places the bird, not the glide.
        eng::Transitions::cancel(glide);
        // A flight can begin within the glide's 300 ms, with the bird still short of birdX, so x
        // is set as well as y.
        bird->x = GapFlyer::birdX;
        bird->y = game.y();
        bird->rotation = game.rotation();
    }
};

static LevelRegistration reg(100, [] { return std::make_unique<Level100>(); });

}  // namespace
}  // namespace game
