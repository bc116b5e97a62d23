#pragma once
#include <memory>
#include <vector>

#include "SoundBank.h"
#include "engine/core/App.h"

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
    SoundBank sounds;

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
}  // namespace boxes

template <typename T, typename... Args>
std::shared_ptr<T> boxes::open(Args&&... args) {
    auto b = std::make_shared<T>(std::forward<Args>(args)...);
    keep(b);
    return b;
}

// The six opening functions.
void helpbox();
void nlbox();
void tomenubox();
void tolevelsbox();
void toresetbox();
void setbox();

}  // namespace game
