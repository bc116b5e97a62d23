#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

using ListenerId = int;

// An ordered list of handlers that may be added to or removed from while it is being called.
// A handler removed mid-dispatch is not called afterwards; one added mid-dispatch waits for the
// next dispatch.
template <typename Event, typename Result = void>
class ListenerList {
public:
    using Fn = std::function<Result(Event&)>;

    ListenerId add(Fn fn) {
        auto e = std::make_shared<Entry>(Entry{nextId_++, std::move(fn), true});
        entries_.push_back(e);
        return e->id;
    }
    bool remove(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->alive = false;
                entries_.erase(it);
                return true;
            }
        return false;
    }
    void clear() {
        for (auto& e : entries_) e->alive = false;
        entries_.clear();
    }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

    // Calls every handler (void result), or until one answers true (bool result).
    Result dispatch(Event& ev) {
        auto snapshot = entries_;
        if constexpr (std::is_same_v<Result, bool>) {
            for (auto& e : snapshot)
                if (e->alive && e->fn(ev)) return true;
            return false;
        } else {
            for (auto& e : snapshot)
                if (e->alive) e->fn(ev);
        }
    }
    // Calls every handler whatever they answer; true when any answered true.
    bool dispatchAll(Event& ev) requires std::is_same_v<Result, bool> {
        auto snapshot = entries_;
        bool any = false;
        for (auto& e : snapshot)
            if (e->alive) any = e->fn(ev) || any;
        return any;
    }

private:
    struct Entry {
        ListenerId id;
        Fn fn;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId nextId_ = 1;
};

}  // namespace eng
