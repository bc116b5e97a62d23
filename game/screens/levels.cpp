/*
 * Shows the levels as a grid of numbered boxes and enters the one pressed. Twelve buttons are
 * built once and reused for every page: page() changes page_, and fill() gives each button its
 * number, label and alpha. That alpha is also the state levelPressed() goes by, so fill() has to
 * follow every change of page_. The highest completed level is read on construction and stays
 * fixed for the visit.
 */
#include <SDL_log.h>

#include <array>
#include <memory>
#include <string>

#include "ButtonPresets.h"
#include "MemoryLine.h"
#include "engine/app/App.h"
#include "infohelp/generaldata.h"
#include "levels/LevelScene.h"
#include "screens/ShellScenes.h"
#include "screens/ShellScreen.h"
#include "services/GameState.h"
#include "services/Palette.h"
#include "services/SoundBank.h"
#include "services/Values.h"

namespace game {

namespace {

// kPlayable must stay above the 0.9 that levelPressed() tests for, the other two below it.
constexpr float kPlayable = 1, kLocked = 0.6f, kAbsent = 0;
// Pages count from 0, so a last page of 9 makes ten pages and 120 numbers.
constexpr int kPerPage = 12, kLastPage = 9;

// The level select: twelve levels a page, ten pages; levels up to one past the highest won
// are open.
class Levels : public shell::Screen {
public:
    Levels() { completed_ = values::read(values::completedlevel); }

    void create() override {
        G().backtoLevels = false;
        bank_.load(sounds::tap);
        bank_.load(sounds::refusal);
        auto* v = &view();
        const float W = G().W;
        shell::whiteBackground(v);
        const auto& gd = infohelp::generaldata();
        auto title = shell::titleAt(v, greek() ? gd.chlevelgreek : gd.chlevelenglish, 50);
        addHomeButton(eng::Effect::fade(400));

        // Four columns centred on the screen: at W = 990 a box is 180 wide, the step is 220 and
        // the centres are 165, 385, 605 and 825, which leaves 75 free at either edge.
        const float side = W / 5.5f, step = W / 4.5f;
        const float firstRow = shell::bottomOf(*title) + 120;
        for (int i = 0; i < kPerPage; ++i) {
            // The page's own number comes with fill().
            auto b = eng::newImageButton(v, {.defaultFile = "graphics/boxlevel.png",
                                             .width = side,
                                             .height = side,
                                             .label = presets::whiteLabel(std::to_string(i + 1), 50, 5),
                                             .handlers = eng::whenReleased([this, i] { levelPressed(i); })});
            b->x = W / 6 + float(i % 4) * step;
            b->y = firstRow + float(i / 4) * step;
            buttons_[size_t(i)] = b;
        }
        // firstRow + 2 * step is the centre of the third and last row; half a box more is its
        // bottom edge.
        const float arrowsY = firstRow + 2 * step + side / 2 + 132;
        left_ = arrow("graphics/arrowleft.png", "graphics/arrowleftf.png", "arrowleft", W / 2 - 100, arrowsY,
                      [this] { page(-1); });
        right_ = arrow("graphics/arrowright.png", "graphics/arrowrightf.png", "arrowright", W / 2 + 100, arrowsY,
                       [this] { page(+1); });
        left_->alpha = 0.5f;
        fill();
        addMemoryLine();
    }

private:
    std::shared_ptr<eng::ImageButton> arrow(const char* image, const char* pressed, const char* id, float x, float y,
                                            std::function<void()> fn) {
        auto b = eng::newImageButton(&view(), {.id = id,
                                               .defaultFile = image,
                                               .overFile = pressed,
                                               .width = 130,
                                               .height = 137,
                                               .handlers = eng::whenReleased(std::move(fn))});
        b->id = id;
        b->x = x;
        b->y = y;
        return b;
    }

    // On page 2 box 4 is level 2 * 12 + 4 + 1 = 29.
    int numberOf(int i) const { return page_ * kPerPage + i + 1; }

    void fill() {
        for (int i = 0; i < kPerPage; ++i) {
            auto& b = *buttons_[size_t(i)];
            const int k = numberOf(i);
            b.id = std::to_string(k);
            b.setLabel(std::to_string(k));
            // With 5 completed, level 6 is open (6 - 1 <= 5) and 7 is locked; with 0, level 1 is
            // open. The limit is tested first, so numbers past maxLevels vanish whatever is
            // completed.
            b.alpha = k > G().maxLevels ? kAbsent : k - 1 <= completed_ ? kPlayable : kLocked;
        }
    }

    void levelPressed(int i) {
        auto& b = *buttons_[size_t(i)];
        if (b.alpha < 0.9f || leaving_) return;
        const int k = numberOf(i);
        bank_.play(sounds::tap);
        const std::string scene = LevelScene::sceneName(k);
        if (!eng::app().scenes.has(scene)) {
            // Nothing stored: the level in progress must stay one that can be entered.
            SDL_Log("level %d is not built yet; the level select stays", k);
            return;
        }
        leaving_ = true;
        // Stored before the change of scene, as the menu and helpreload find the level in progress
        // under this value.
        values::write(values::playinglevel, k);
        eng::app().scenes.gotoScene(scene, eng::Effect::fade(400));
    }

    // A step away from one end lights the arrow that was dimmed there; the new page then dims its
    // own arrow if it is an end. A step past either end changes no page and plays the refusal.
    void page(int dir) {
        (dir < 0 ? right_ : left_)->alpha = 1;
        const int next = page_ + dir;
        if (next < 0 || next > kLastPage) {
            bank_.play(sounds::refusal);
            return;
        }
        page_ = next;
        bank_.play(sounds::tap);
        fill();
        if (page_ == 0) left_->alpha = 0.5f;
        if (page_ == kLastPage) right_->alpha = 0.5f;
    }

    int completed_ = 0;
    int page_ = 0;
    bool leaving_ = false;
    std::array<std::shared_ptr<eng::ImageButton>, kPerPage> buttons_;
    std::shared_ptr<eng::ImageButton> left_, right_;
};

}  // namespace

std::unique_ptr<eng::Scene> levels() { return std::make_unique<Levels>(); }

}  // namespace game
