/*
 * Registers one handler per distinct object, then checks each finished tap against the place
 * `step_` points to. A match advances the count and may hide the object, run the level's effect
 * and win; a miss loses and may reset the count.
 */
#include "levels/widgets/TapSequence.h"

#include <algorithm>

namespace game::widgets {

TapSequence::TapSequence(LevelHooks hooks, Settings settings)
    : hooks_(std::move(hooks)), s_(std::move(settings)), step_(s_.start) {
    std::vector<eng::ObjectPtr> done;
    auto add = [&](const eng::ObjectPtr& o) {
        // An object can stand at several places or in several lists; a second listener would
        // handle the same tap twice.
        if (std::find(done.begin(), done.end(), o) != done.end()) return;
        done.push_back(o);
        hooks_.listen(o, handler(o));
    };
    for (auto& o : s_.order) add(o);
    for (auto& [standIn, _] : s_.standIns) add(standIn);
    for (auto& o : s_.decoys) add(o);
}

eng::TouchFn TapSequence::handler(const eng::ObjectPtr& obj) {
    // Held weakly, so the handler does not keep alive the object it listens on.
    std::weak_ptr<eng::DisplayObject> weak = obj;
    return [this, weak](eng::TouchEvent& e) {
        if (auto o = weak.lock()) return touch(o, e);
        return false;
    };
}

bool TapSequence::inOrder(const eng::ObjectPtr& obj) const {
    for (int place = 0; place < length(); ++place)
        if (countsAt(obj, place)) return true;
    return false;
}

bool TapSequence::countsAt(const eng::ObjectPtr& obj, int place) const {
    const auto& at = s_.order[size_t(place)];
    if (at == obj) return true;
    for (const auto& [standIn, forObj] : s_.standIns)
        if (standIn == obj && forObj == at) return true;
    return false;
}

bool TapSequence::touch(const eng::ObjectPtr& obj, const eng::TouchEvent& e) {
    if (e.phase != eng::TouchPhase::Ended || !hooks_.active()) return false;
    // The length test must come first: after the last step, countsAt would read past the end of
    // `order`.
    if (step_ < length() && countsAt(obj, step_)) {
        ++step_;
        const bool last = step_ == length();
        // On the last step the win step's own sound is the one that plays.
        if (!last) hooks_.point();
        if (s_.counted == Counted::Hidden) obj->alpha = 0;
        if (s_.onCounted) s_.onCounted(step_, obj);
        if (last) hooks_.win();
        return false;
    }
    hooks_.lose();
    // With order A, B, C and `step_` at 1, tapping A or C follows wrongTap; an object at no place
    // follows decoy.
    const Rule rule = inOrder(obj) ? s_.wrongTap : s_.decoy;
    if (rule == Rule::Restart) step_ = s_.start;
    return false;
}

}  // namespace game::widgets
