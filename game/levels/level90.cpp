// Level 90: the frog game. Flies come in growing waves and fly at the frog; a touch shoots its
// tongue for 550 ms and the tip catches every fly it meets. 50 catches win; the sixth fly that
// reaches the frog ends the game. It runs from create, also while the scene fades in.
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "levels/LevelScene.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

constexpr double kFirstFlyMs = 800, kTongueMs = 550, kLossDelayMs = 550;
constexpr double kMsPerUnit = 14;  // a fly's pace: 14 ms for each unit of distance
constexpr int kCatchesToWin = 50, kLives = 6;
constexpr const char* kFly = "fly";
constexpr const char* kTongue = "tongue";
constexpr eng::Color kTongueLine{0.84f, 0.14f, 0.11f, 1};

double flightMs(float x1, float y1, float x2, float y2) { return kMsPerUnit * std::hypot(x2 - x1, y2 - y1); }

class Level90 : public LevelScene {
    // The game's values.
    int flies = 0, curflies = 0, nums = 1, lifes = 1;
    bool tongue_out = false, caught = false, hurt = false;

    float frogX = 0, frogY = 0;
    std::shared_ptr<eng::Sprite> frog, heart, tongue;
    std::shared_ptr<eng::Line> line;
    std::shared_ptr<eng::Text> fliesText;
    // Above the whole level: the flies, then the tongue.
    eng::GroupPtr myGroup, tongueGroup;
    eng::TweenHandle blinkOut, blinkIn;
    // The game's own listeners, on from create: the shot and two that run every frame, and the
    // counter, which stays when the game is lost.
    enum Listeners { kGame, kCounter };

public:
    ~Level90() override {
        for (auto& g : {myGroup, tongueGroup})
            if (g) g->removeSelf();
    }

private:
    void buildPuzzle() override {
        startPhysics();
        frogX = midX();
        frogY = screenBottom() - 175;

        heart = eng::newSprite(
            view(), {.path = "graphics/heartmeter.png", .frameWidth = 400, .frameHeight = 120, .numFrames = 6},
            {{.name = "lives", .start = 1, .count = 6}});
        heart->x = frogX;
        heart->y = screenBottom() - 60;
        heart->xScale = heart->yScale = 0.25f;
        heart->id = "heart";

        frog = eng::newSprite(view(),
                              {.path = "graphics/8bit_frog.png", .frameWidth = 400, .frameHeight = 350, .numFrames = 2},
                              {{.name = "frog", .start = 1, .count = 2}});
        frog->x = frogX;
        frog->y = frogY;
        frog->xScale = frog->yScale = 0.3f;
        frog->id = "frog";

        fliesText = eng::newText(view(), counterText(), frogX, frogY, fonts::game, 50, 620, eng::TextAlign::Left);
        fliesText->fillColor = palette::red;

        myGroup = eng::newGroup(nullptr);
        tongueGroup = eng::newGroup(nullptr);

        auto& app = eng::app();
        fromCreate(app.input.screenTouch.subscribe([this](eng::TouchEvent& e) { return shoot(e); }), kGame);
        fromCreate(app.enterFrame.subscribe([this](eng::FrameEvent&) { waveSpawner(); }), kGame);
        fromCreate(app.enterFrame.subscribe([this](eng::FrameEvent&) { lifeCounter(); }), kGame);
        fromCreate(app.enterFrame.subscribe([this](eng::FrameEvent&) { fliesText->setText(counterText()); }), kCounter);
        timer(kFirstFlyMs, [this] { newFly(160, 260, 4000); });
    }

    void puzzleLeaving() override { stopGame(true); }

    std::string counterText() const { return "Flies:" + std::to_string(flies); }

    // The shot and the two game listeners; the counter too unless the game was lost.
    void stopGame(bool counterToo) {
        endListeners(kGame);
        if (counterToo) endListeners(kCounter);
    }

    bool shoot(eng::TouchEvent& e) {
        if (e.phase != eng::TouchPhase::Began || tongue_out || lifes > kLives || !active()) return true;
        playRefusal();
        tongue_out = true;
        frog->setFrame(2);
        line = eng::newLine(tongueGroup.get(), frogX, frogY - 12, e.x, e.y);
        line->strokeColor = kTongueLine;
        line->strokeWidth = 4;
        tongue = eng::newSprite(tongueGroup.get(),
                                {.path = "graphics/tongue.png", .frameWidth = 131, .frameHeight = 131, .numFrames = 1},
                                {});
        tongue->x = e.x;
        tongue->y = e.y;
        tongue->xScale = tongue->yScale = 0.25f;
        tongue->id = kTongue;
        auto body = eng::physics().addBody(tongue, eng::BodyType::Dynamic,
                                           {.density = 100, .bounce = 0, .isSensor = true, .radius = 16.375f});
        body->setGravityScale(0);
        timer(kTongueMs, [this] {
            tongue->removeSelf();
            line->removeSelf();
            frog->setFrame(1);
            tongue_out = false;
        });
        return true;
    }

    void newFly(float x, float y, double homeTime) {
        auto fly = eng::newSprite(
            myGroup.get(), {.path = "graphics/8bit_fly.png", .frameWidth = 197, .frameHeight = 150, .numFrames = 2},
            {{.name = "buzz", .start = 1, .count = 2, .time = 200, .loopCount = 0}});
        fly->x = x;
        fly->y = y;
        fly->xScale = fly->yScale = 0.25f;
        fly->id = kFly;
        fly->play();
        auto body = eng::physics().addBody(fly, eng::BodyType::Dynamic,
                                           {.density = 0, .bounce = 0, .isSensor = true, .radius = 18.75f});
        body->setFixedRotation(true);
        body->setGravityScale(0);
        ++curflies;

        const float tx = float(eng::app().random(0, int(contentWidth()))),
                    ty = float(eng::app().random(0, int(contentHeight())));
        const float hx = tx < frogX ? frogX - 30 : frogX + 30;
        const float hy = frogY + float(eng::app().random(-50, 20));
        std::weak_ptr<eng::Sprite> weak = fly;
        tween(fly, {.x = tx, .y = ty},
              {.time = flightMs(x, y, tx, ty), .onComplete = [this, weak, hx, hy, homeTime](eng::DisplayObject&) {
                   if (auto f = weak.lock())
                       tween(f, {.x = hx, .y = hy},
                             {.time = homeTime, .onComplete = [this](eng::DisplayObject& o) { arrived(o); }});
               }});
        eng::physics().addCollisionListener(fly, [this](eng::CollisionEvent& e) {
            if (e.began() && e.other && e.other->id == kTongue) catchFly(*e.target);
        });
    }

    // A caught fly goes at once, its flight with it; its body goes after the physics step.
    void catchFly(eng::DisplayObject& fly) {
        if (fly.removed()) return;
        fly.removeSelf();
        --curflies;
        ++flies;
        if (flies >= kCatchesToWin && active()) win();
        caught = true;
    }

    void arrived(eng::DisplayObject& fly) {
        if (fly.removed()) return;
        fly.removeSelf();
        --curflies;
        caught = true;
        hurt = true;
    }

    void waveSpawner() {
        if (!caught || curflies != 0) return;
        ++nums;
        for (int i = 0; i < nums; ++i) {
            const float sx = float(eng::app().random(10, 310)), sy = float(eng::app().random(10, 310));
            newFly(sx, sy, flightMs(sx, sy, frogX, frogY));
        }
        caught = false;
    }

    void lifeCounter() {
        if (!hurt || lifes > kLives) return;
        ++lifes;
        hurt = false;
        if (lifes <= kLives) {
            heart->setFrame(lifes);
            blink();
        } else {
            lost();
        }
    }

    // The frog fades out and back; a new blink takes over from wherever the last one stands.
    void blink() {
        eng::Transitions::cancel(blinkOut);
        eng::Transitions::cancel(blinkIn);
        blinkOut = tween(frog, {.alpha = 0}, {.time = 100, .onComplete = [this](eng::DisplayObject&) {
                                                  blinkIn = tween(frog, {.alpha = 1}, {.time = 200});
                                              }});
    }

    void lost() {
        tongue_out = true;
        heart->removeSelf();
        timer(kLossDelayMs, [this] {
            stopGame(false);
            frog->alpha = 0;
        });
    }

    void win() {
        stopGame(true);
        winStep(WinSound::Silent);
    }
};

static LevelRegistration reg(90, [] { return std::make_unique<Level90>(); });

}  // namespace
}  // namespace game
