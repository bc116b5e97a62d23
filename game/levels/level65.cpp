// Three coins into the piggy bank, then the bank tapped until it breaks: 14 coins lie in view.
#include <cmath>

#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"
#include "levels/widgets/DragHandler.h"

namespace game {
namespace {

using widgets::DragHandler;

// Runs a puzzle in two stages that share the counters for dropped coins and bank taps. Drag
// handlers on the loose coins feed the first counter; once it reaches three, the task line changes
// to the question and presses on the bank begin to count. The last of those presses hides the bank
// and shows the coins built invisibly over it, whose number is the stepper's answer.
constexpr const char* kCoin = "graphics/coin.png";
constexpr const char* kCrack = "audio/crack.mp3";
constexpr int kCoins = 3;
// Taps 1 to 5 make no crack, taps 6 to 22 do, and tap 22 also breaks the bank.
constexpr int kSilentTaps = 5, kBreakingTap = 22;
// The coins inside the bank, from its centre.
constexpr eng::Vec2 kHidden[] = {{0, 0},   {-70, 70}, {70, 70},   {70, -70},   {-140, 0}, {-70, -70}, {175, -70},
                                 {140, 0}, {210, 70}, {-210, 70}, {-210, -70}, {-245, 0}, {245, 0},   {0, -120}};

class Level65 : public LevelScene {
    std::shared_ptr<eng::Image> bank;
    std::vector<std::shared_ptr<eng::Image>> hidden;
    std::vector<std::unique_ptr<DragHandler>> drags;
    std::unique_ptr<widgets::AnswerStepper> stepper;
    int dropped = 0, bankTaps = 0;

    bool overBank(const eng::TouchEvent& ev) const {
        return std::abs(ev.x - bank->x) <= bank->width() / 2 && std::abs(ev.y - bank->y) <= bank->height() / 2;
    }

    // Runs from a move event, so the drag is ended before the coin is counted: each coin may add
    // only one to the total.
    void coinDropped(const std::shared_ptr<eng::Image>& coin, DragHandler& d) {
        d.release();
        coin->alpha = 0;
        if (++dropped < kCoins) return;
        taskLine()->setText(byLanguage("Πόσα νομίσματα υπάρχουν\nμέσα στον κουμπαρά;",
                                       "How many coins are there\ninside the piggybank?", text().romanianinfo));
    }

    void bankTapped() {
        // Presses made before the third coin is in are not saved up; the count starts from zero
        // afterwards.
        if (dropped < kCoins) return;
        ++bankTaps;
        if (bankTaps > kSilentTaps) playSound(kCrack);
        if (bankTaps < kBreakingTap) return;
        bank->alpha = 0;
        for (auto& c : hidden) c->alpha = 1;
    }

public:
    Level65() { useSound(kCrack); }

private:
    void buildPuzzle() override {
        const float base = halfLineBelowTask();
        std::vector<std::shared_ptr<eng::Image>> coins;
        for (float dx : {-200.f, 0.f, 200.f})
            coins.push_back(eng::newImage(view(), kCoin, midX() + dx, base + 40, 80, 80));
        // The coins' bottom edge is at base + 80; 50 of gap and half the bank's height, 128.5,
        // give its centre.
        bank = eng::newImage(view(), "graphics/piggybank.png", midX(), base + 80 + 50 + 128.5f, 250, 257);
        for (const auto& at : kHidden) {
            hidden.push_back(eng::newImage(view(), kCoin, bank->x + at.x, bank->y + at.y, 70, 70));
            hidden.back()->alpha = 0;
        }
        // The answer has to equal the number of entries in kHidden. The three dropped coins stay
        // invisible and are not added to it.
        stepper = std::make_unique<widgets::AnswerStepper>(
            widgetHooks(), view(), language,
            widgets::AnswerStepper::Options{.answer = 14, .anchor = bank.get(), .rowGap = 40});

        for (auto& coin : coins)
            drags.push_back(std::make_unique<DragHandler>(
                widgetHooks(), coin,
                // The finger itself, not the coin, must reach the bank.
                DragHandler::Settings{.moveTest = [this, coin](const eng::TouchEvent& ev, DragHandler& d) {
                    if (overBank(ev)) coinDropped(coin, d);
                }}));
        // The bank does not move; a press that starts on it counts at its end.
        drags.push_back(std::make_unique<DragHandler>(
            widgetHooks(), bank,
            DragHandler::Settings{.axes = DragHandler::Axes::None,
                                  .endTest = [this](const eng::TouchEvent&, DragHandler&) { bankTapped(); }}));
    }
};

static LevelRegistration reg(65, [] { return std::make_unique<Level65>(); });

}  // namespace
}  // namespace game
