// Level 80: the space game. The ship is dragged sideways and fires by itself; enemies come down
// from above. Ten hits win; an enemy that touches the ship ends the game with a message.
#include <string>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "levels/LevelScene.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game {
namespace {

constexpr double kEnemyEveryMs = 1000, kFireEveryMs = 750;
constexpr int kEnemyMinMs = 3750, kEnemyMaxMs = 6000;
constexpr double kBulletMs = 1500;
constexpr int kPointsToWin = 10;
constexpr const char* kPlayer = "player";
constexpr const char* kEnemy = "enemy";
constexpr const char* kBullet = "bullet";

class Level80 : public LevelScene {
    int points = 0;
    // The game ends once, by the 10th point or by a crash; what is still pending after that
    // only takes its objects away.
    bool over = false;
    eng::TimerHandle enemyTimer, fireTimer;
    // The collision listener goes with the game; the ship's touch only with a crash, else with the scene.
    enum Listeners { kGame, kShip };
    std::shared_ptr<eng::Text> pointsText;
    std::shared_ptr<eng::Image> ship;
    bool isFocus = false;
    int focusTouch = 0;
    float markX = 0;

    void buildPuzzle() override {
        // In create rather than at module load: the level before is hidden, with its world, by then.
        startPhysics();
        eng::physics().setGravity(0, 0);
        auto box = eng::newRect(view(), screenRight() - 10 - 120, belowTaskBottom(80, 20), 240, 80);
        box->fillColor = palette::red;
        pointsText = eng::newText(view(), pointsLabel(), box->x, box->y, fonts::game, 50);
        pointsText->fillColor = palette::white;

        ship = eng::newImage(view(), "graphics/playerShip.png", float(eng::app().random(100, 400)),
                             screenBottom() - 100, 100, 121);
        ship->id = kPlayer;
        eng::physics().addBody(ship, eng::BodyType::Dynamic, {.outline = true});
        fromCreate(ship->subscribeTouch([this](eng::TouchEvent& e) { return dragShip(e); }), kShip);
    }

    void puzzleShown() override {
        enemyTimer = timer(
            kEnemyEveryMs, [this](eng::TimerEvent&) { spawnEnemy(); }, 0);
        fireTimer = timer(
            kFireEveryMs, [this](eng::TimerEvent&) { fireBullet(); }, 0);
        fromCreate(eng::physics().collision.subscribe([this](eng::CollisionEvent& e) { onCollision(e); }), kGame);
    }
    void puzzleLeaving() override { stopGame(); }

    std::string pointsLabel() const { return byLanguage("Πόντοι: ", "Points: ") + std::to_string(points); }

    bool dragShip(eng::TouchEvent& e) {
        auto& input = eng::app().input;
        if (e.phase == eng::TouchPhase::Began) {
            if (!active()) return true;
            input.setFocus(ship, e.id);
            isFocus = true;
            focusTouch = e.id;
            markX = ship->x;
        } else if (isFocus) {
            // Once picked up, the ship follows the finger whatever holds play.
            if (e.phase == eng::TouchPhase::Moved) {
                ship->x = markX + (e.x - e.xStart);
            } else {
                input.setFocus(nullptr, e.id);
                isFocus = false;
            }
        }
        return true;
    }

    // A flight straight down or up at an even pace, ending with the object.
    void fly(const std::shared_ptr<eng::Image>& obj, float toY, double ms) {
        tween(obj, {.y = toY}, {.time = ms, .onComplete = [](eng::DisplayObject& o) { o.removeSelf(); }});
    }

    void spawnEnemy() {
        const float x = float(eng::app().random(int(screenLeft()) + 20, int(screenRight()) - 20));
        const int ms = eng::app().random(kEnemyMinMs, kEnemyMaxMs);
        auto enemy = eng::newImage(view(), "graphics/enemyShip.png", x, screenTop() - 50, 70, 46);
        enemy->id = kEnemy;
        eng::physics().addBody(enemy, eng::BodyType::Dynamic, {.isSensor = true});
        fly(enemy, screenBottom() + 50, ms);
    }

    void fireBullet() {
        auto bullet = eng::newImage(view(), "graphics/bullet.png", ship->x, ship->y - 40, 10, 25);
        bullet->id = kBullet;
        eng::physics().addBody(bullet, eng::BodyType::Dynamic, {.isSensor = true});
        fly(bullet, screenTop() - 50, kBulletMs);
    }

    void onCollision(eng::CollisionEvent& e) {
        if (!e.began() || !e.object1 || !e.object2) return;
        auto pair = [&](const char* a, const char* b) {
            return (e.object1->id == a && e.object2->id == b) || (e.object1->id == b && e.object2->id == a);
        };
        if (pair(kEnemy, kBullet)) {
            playRefusal();
            // Removed after the physics step, never inside its report; removing twice is harmless.
            eng::ObjectPtr one = e.object1, two = e.object2;
            timer(1, [this, one, two] {
                one->removeSelf();
                two->removeSelf();
                addPoint();
            });
        } else if (pair(kEnemy, kPlayer)) {
            timer(1, [this] { gameOver(); });
        }
    }

    void addPoint() {
        if (over || !active()) return;
        ++points;
        pointsText->setText(pointsLabel());
        if (points < kPointsToWin) return;
        over = true;
        ship->alpha = 0;
        stopGame();
        winStep();
    }

    void gameOver() {
        if (over) return;
        over = true;
        auto message = eng::newText(view(), byLanguage("Υπήρξε σύγκρουση!\nΔοκίμασε ξανά!", "You got hit!\nTry again!"),
                                    midX(), midY(), fonts::game, 50, 0, eng::TextAlign::Center);
        message->fillColor = palette::red;
        loseStep();
        ship->alpha = 0;
        stopGame();
        stopShip();
    }

    // The enemy and fire timers and the collision listener, at the end of the game or at hide.
    void stopGame() {
        eng::Timers::cancel(enemyTimer);
        eng::Timers::cancel(fireTimer);
        endListeners(kGame);
    }

    void stopShip() {
        endListeners(kShip);
        if (isFocus) eng::app().input.setFocus(nullptr, focusTouch);
        isFocus = false;
    }
};

static LevelRegistration reg(80, [] { return std::make_unique<Level80>(); });

}  // namespace
}  // namespace game
