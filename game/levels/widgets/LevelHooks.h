#pragma once
#include <functional>

#include "engine/app/App.h"
#include "engine/core/Listeners.h"
#include "engine/display/Object.h"
#include "services/GameState.h"

namespace game::widgets {

// What a widget learns from the level that holds it, and the one thing every widget's
// constructor takes first: the level passes widgetHooks(), and the widget then listens,
// sounds and wins by the level's rules. Listeners a widget adds through these hooks go on
// when the level comes on screen and off when it begins to leave.
//
// The defaults do nothing (and take play as active while `gameActive` says so), so a
// widget can be tried on its own.
struct LevelHooks {
    // A touch listener on an object, for as long as the level is on screen.
    std::function<void(const eng::ObjectPtr&, eng::TouchFn)> listen = [](const eng::ObjectPtr&, eng::TouchFn) {};
    // Any other listener: called as the level comes on screen; the subscription it returns
    // ends as the level leaves.
    std::function<void(std::function<eng::Subscription()>)> whileShown = [](std::function<eng::Subscription()>) {};
    std::function<void()> tap = [] {};      // the tap sound
    std::function<void()> refusal = [] {};  // the refusal sound
    std::function<void()> point = [] {};    // the win sound alone: a counted step that does not win yet
    std::function<void()> win = [] {};      // the level's win step
    std::function<void()> lose = [] {};     // the level's lose step
    // A timer of the level (`iterations` 0: until cancelled), cancelled as the level leaves.
    std::function<eng::TimerHandle(double ms, std::function<void()> fn, int iterations)> timer =
        [](double ms, std::function<void()> fn, int iterations) {
            return eng::app().timers.performWithDelay(ms, std::move(fn), iterations);
        };
    // Whether play is on: no box open, not won yet.
    std::function<bool()> active = [] { return G().gameActive; };
};

}  // namespace game::widgets

// Usage, in a level:
//     stepper = std::make_unique<widgets::AnswerStepper>(widgetHooks(), view(), language,
//                                                        widgets::AnswerStepper::Options{.answer = 8, .anchor = line});
// and in a widget:
//     hooks_.listen(button, [this](eng::TouchEvent& e) { ...; return false; });
//     if (hooks_.active()) hooks_.win();
