#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Events.h"
#include "levels/widgets/LevelHooks.h"

namespace game::widgets {

// An ordered-tap puzzle: a step number counts the taps made in one fixed order. Each object
// counts only at its own places in the order; any other tap is wrong, and by the level's
// rule keeps the count or sends it back to the start. Decoys stand at no place at all.
class TapSequence {
public:
    enum class Rule { Keep, Restart };
    enum class Counted { Stays, Hidden };

    struct Settings {
        std::vector<eng::ObjectPtr> order{};   // the object at each place, first to last
        std::vector<eng::ObjectPtr> decoys{};  // listening, but at no place
        // Each pair's first object counts wherever its second one stands in the order (two
        // words that say the same thing).
        std::vector<std::pair<eng::ObjectPtr, eng::ObjectPtr>> standIns{};
        Rule wrongTap = Rule::Keep;  // an object of the order out of turn
        Rule decoy = Rule::Keep;
        Counted counted = Counted::Stays;
        int start = 0;
        // The level's own effect of a counted tap, with the step number it reached; runs
        // before the win step on the last one.
        std::function<void(int step, const eng::ObjectPtr&)> onCounted{};
    };

    // Puts the handler on every object of the order and every decoy, once each.
    TapSequence(LevelHooks hooks, Settings settings);

    // What the handler does: acts on the end of a touch while `gameActive` is true. Never
    // answers the touch as handled, so it goes on to whatever listens beneath.
    bool touch(const eng::ObjectPtr& obj, const eng::TouchEvent& e);

    int step() const { return step_; }
    int length() const { return int(s_.order.size()); }

private:
    bool inOrder(const eng::ObjectPtr& obj) const;
    bool countsAt(const eng::ObjectPtr& obj, int place) const;
    eng::TouchFn handler(const eng::ObjectPtr& obj);
    LevelHooks hooks_;
    Settings s_;
    int step_ = 0;
};

}  // namespace game::widgets
