#include "levels/widgets/TapSequence.h"

#include <algorithm>

namespace game::widgets {

TapSequence::TapSequence(LevelHooks hooks, Settings settings)
    : hooks_(std::move(hooks)), s_(std::move(settings)), step_(s_.start) {
    std::vector<eng::ObjectPtr> done;
    auto add = [&](const eng::ObjectPtr& o) {
        if (std::find(done.begin(), done.end(), o) != done.end()) return;
        done.push_back(o);
        hooks_.listen(o, handler(o));
    };
    for (auto& o : s_.order) add(o);
    for (auto& o : s_.decoys) add(o);
}

eng::TouchFn TapSequence::handler(const eng::ObjectPtr& obj) {
    std::weak_ptr<eng::DisplayObject> weak = obj;
    return [this, weak](eng::TouchEvent& e) {
        if (auto o = weak.lock()) return touch(o, e);
        return false;
    };
}

bool TapSequence::inOrder(const eng::ObjectPtr& obj) const {
    return std::find(s_.order.begin(), s_.order.end(), obj) != s_.order.end();
}

bool TapSequence::touch(const eng::ObjectPtr& obj, const eng::TouchEvent& e) {
    if (e.phase != eng::TouchPhase::Ended || !hooks_.active()) return false;
    if (step_ < length() && s_.order[size_t(step_)] == obj) {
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
    const Rule rule = inOrder(obj) ? s_.wrongTap : s_.decoy;
    if (rule == Rule::Restart) step_ = s_.start;
    return false;
}

}  // namespace game::widgets
