#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/widget/Button.h"
#include "services/GameState.h"
#include "services/SoundBank.h"

namespace game {

// An in-level overlay. It lies on the overlay layer, above the level and outside its effect,
// and takes part in nothing but through `gameActive`. A box belongs to the level that opened
// it: when the level leaves, its open boxes close with it.
class Box {
public:
    Box();
    virtual ~Box();
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;
    // Removes the box's objects and cancels its timers; idempotent.
    void close();
    bool isOpen() const { return open_; }
    eng::Group* group() { return group_.get(); }

protected:
    eng::TimerHandle timer(double ms, std::function<void()> fn, int iterations = 1);
    eng::TimerHandle timer(double ms, std::function<void(eng::TimerEvent&)> fn, int iterations);
    // A text of the box in the game font.
    std::shared_ptr<eng::Text> text(const std::string& s, float x, float y, float size, eng::Color color);
    // The small boxes of the top bar: a white rounded box with a red stroke, 150 high and centred
    // 200 below the safe top, with its red line of text near the top edge. Gives the box's centre y.
    float smallPanel(float width, const std::string& line);
    // The close and apply buttons (70 x 76) of the small boxes; `fn` runs on release.
    std::shared_ptr<eng::ImageButton> smallButton(const char* image, const char* pressed, float x, float y,
                                                  std::function<void()> fn);
    SoundBank sounds;
    int language = 1;

private:
    eng::GroupPtr group_;
    bool open_ = true;
};

namespace boxes {
// Keeps the box until it closes.
template <typename T, typename... Args>
std::shared_ptr<T> open(Args&&... args);
void keep(std::shared_ptr<Box> box);
// Closes every open box (the level is leaving).
void closeAll();
size_t openCount();

// Once a level is won it stays held until it leaves: a box closing meanwhile (one opened
// before the win, in a level that can be won with a box open) does not free it again.
void setLevelWon(bool won);
bool levelWon();
// What a closing box does to give the level back its touches.
void giveBackActive();
}  // namespace boxes

template <typename T, typename... Args>
std::shared_ptr<T> boxes::open(Args&&... args) {
    auto b = std::make_shared<T>(std::forward<Args>(args)...);
    keep(b);
    return b;
}

// The three yes/no boxes of the top bar share one form; each sets one navigation flag.
class ConfirmBox : public Box {
public:
    struct Form {
        const char* greek;
        const char* english;
        const char* romanian;
        bool GameState::*flag;
        bool yesGivesActive;  // the level-select box keeps the level held after yes
    };
    explicit ConfirmBox(const Form& form);
    void removemenuboxg();  // no
    void removemenuboxm();  // yes

private:
    const Form& form_;
};

// The six opening functions.
void helpbox();
void nlbox();
void tomenubox();
void tolevelsbox();
void toresetbox();
void setbox();

}  // namespace game
