// Level 38: a bricks game on the physics engine. The ball moves from the moment the level is
// built; the paddle follows any finger from side to side. The fourth broken brick wins; the
// ball that meets the bottom wall is gone, and a notice asks for the reset.
#include "engine/physics/Physics.h"
#include "levels/LevelScene.h"
#include "levels/widgets/ResetNotice.h"
#include "services/Palette.h"

namespace game {
namespace {

constexpr float kWall = 30;
constexpr float kBrickW = 70, kBrickH = 40;
constexpr float kBallRadius = 20;
constexpr float kPaddleW = 150, kPaddleH = 50;
constexpr float kPaddleStartX = 245;  // left of the middle: a player who does nothing loses
constexpr float kBottomWallY = 930;
constexpr float kPaddleLift = 20;  // the paddle's bottom edge above the bottom wall's top
constexpr eng::Vec2 kBallVelocity{95, 190};
constexpr eng::Vec2 kPaddlePush{10, 0};
constexpr int kBricks = 4;

// What the ball touched, by the tag the set-up gives each body.
enum class Tag { NormalWall, BottomWall, Destructible, PaddleHit };

class Level38 : public LevelScene {
    std::map<const eng::DisplayObject*, Tag> tags;
    std::shared_ptr<eng::Circle> ball;
    std::shared_ptr<eng::RectShape> paddle;
    // Listeners added in create, not at the show: this level's game runs from its build.
    enum Listeners { kPaddle };
    int broken = 0;

    std::shared_ptr<eng::RectShape> block(float x, float y, float w, float h, eng::Color c, Tag tag) {
        auto r = eng::newRect(view(), x, y, w, h);
        r->fillColor = c;
        eng::physics().addBody(r, eng::BodyType::Static, {.friction = 0, .bounce = 1});
        tags[r.get()] = tag;
        return r;
    }

    static float brickShade() { return float(eng::app().random(3, 8)) / 10; }

    // Built and set moving in create, so the ball already runs while the level fades in.
    void buildPuzzle() override {
        startPhysics();
        auto& physics = eng::physics();
        physics.setGravity(0, 0);

        const float W = contentWidth();
        const float halfLine = halfLineBelowTask();
        auto top = block(midX(), taskBottom() + 35, W, kWall, palette::brightGreen, Tag::NormalWall);
        block(midX(), kBottomWallY, W, kWall, palette::red, Tag::BottomWall);
        const float sideH = kBottomWallY - top->y;
        const float sideY = top->y + kWall / 2 + sideH / 2;
        block(kWall / 2, sideY, kWall, sideH, palette::brightGreen, Tag::NormalWall);
        block(W - kWall / 2, sideY, kWall, sideH, palette::brightGreen, Tag::NormalWall);

        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                block(285 + kBrickW * c, halfLine + 120 + kBrickH * r, kBrickW, kBrickH,
                      {brickShade(), brickShade(), brickShade()}, Tag::Destructible);

        ball = eng::newCircle(view(), midX(), halfLine + 270, kBallRadius);
        ball->fillColor = palette::blue;
        auto body = physics.addBody(ball, eng::BodyType::Dynamic, {.friction = 0, .bounce = 1, .radius = kBallRadius});
        physics.addCollisionListener(ball, [this](eng::CollisionEvent& e) { ballLeft(e); });

        paddle = block(kPaddleStartX, 0, kPaddleW, kPaddleH, palette::magenta, Tag::PaddleHit);
        // Any touch no object takes, whatever play says: the paddle has no bounds.
        auto movePaddle = [this](eng::TouchEvent& e) {
            paddle->x = e.x;
            return false;
        };
        fromCreate(eng::app().input.screenTouch.subscribe(movePaddle), kPaddle);
        body->setLinearVelocity(kBallVelocity.x, kBallVelocity.y);
        paddle->y = kBottomWallY - kWall / 2 - kPaddleH / 2 - kPaddleLift;
    }

    void puzzleLeaving() override { endListeners(kPaddle); }

    // Only the end of a contact counts: when the ball leaves what it touched. The engine
    // calls this after its step, and removed bodies go once the step's reports are out.
    void ballLeft(eng::CollisionEvent& e) {
        if (!e.ended() || !e.other) return;
        auto it = tags.find(e.other.get());
        if (it == tags.end()) return;
        switch (it->second) {
            case Tag::Destructible:
                playRefusal();
                tags.erase(it);
                e.other->removeSelf();
                if (++broken == kBricks) {
                    ball->alpha = 0;
                    detachBall();
                    winStep();
                }
                break;
            case Tag::NormalWall: playTap(); break;
            case Tag::PaddleHit:
                playTap();
                if (auto b = eng::physics().body(ball)) b->applyForce(kPaddlePush.x, kPaddlePush.y);
                break;
            case Tag::BottomWall:
                if (!active()) break;  // with a box open the bottom wall is a wall like the others
                detachBall();
                ball->removeSelf();
                widgets::showResetNotice(view(), language, {"Ουπς! Πάει το μπαλάκι!", "Oops! The ball is gone!"},
                                         midX(), halfLineBelowTask() + 300);
                break;
        }
    }

    void detachBall() {
        // The ball's only collision listener.
        eng::physics().removeCollisionListeners(ball);
    }
};

static LevelRegistration reg(38, [] { return std::make_unique<Level38>(); });

}  // namespace
}  // namespace game
