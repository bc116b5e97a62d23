#pragma once
// Ordered lists of event handlers, and the subscriptions that let an owner take its handlers
// off again without keeping their ids.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

namespace detail {
using ListenerId = int;  // a handler's place on its list, known only to its subscription

struct ListenerStore {
    virtual ~ListenerStore() = default;
    virtual bool remove(ListenerId id) = 0;
    virtual bool has(ListenerId id) const = 0;
};
}  // namespace detail

// One handler on one list, held by whoever added it: the handler comes off when the
// subscription is reset, reassigned or destroyed. It may outlive its list (an object that
// went, an app thrown away): it then does nothing. Move-only.
class Subscription {
    using ListenerId = detail::ListenerId;

public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::ListenerStore> list, ListenerId id) : list_(std::move(list)), id_(id) {}
    Subscription(Subscription&& o) noexcept : list_(std::move(o.list_)), id_(std::exchange(o.id_, 0)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            reset();
            list_ = std::move(o.list_);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    // Takes the handler off its list (harmless when it is off already).
    void reset() {
        if (auto list = list_.lock(); list && id_) list->remove(id_);
        list_.reset();
        id_ = 0;
    }
    // True while the handler is on a list that still exists.
    bool active() const {
        auto list = list_.lock();
        return list && id_ && list->has(id_);
    }

private:
    std::weak_ptr<detail::ListenerStore> list_;
    ListenerId id_ = 0;
};

// An ordered list of handlers that may be added to or removed from while it is being called.
// A handler removed mid-dispatch is not called afterwards; one added mid-dispatch waits for the
// next dispatch. A handler goes on with add, for as long as the list lasts, or with subscribe,
// for as long as its owner keeps the subscription.
template <typename Event, typename Result = void>
class ListenerList {
    using ListenerId = detail::ListenerId;

public:
    using Fn = std::function<Result(Event&)>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { clear(); }

    // The handler stays until the list is cleared or goes.
    void add(Fn fn) { insert(std::move(fn)); }
    // The handler stays on the list for as long as the subscription does.
    [[nodiscard]] Subscription subscribe(Fn fn) { return Subscription(store_, insert(std::move(fn))); }
    void clear() {
        for (auto& e : store_->entries) e->alive = false;
        store_->entries.clear();
    }
    bool empty() const { return store_->entries.empty(); }
    size_t size() const { return store_->entries.size(); }

    // Calls every handler (void result), or until one answers true (bool result).
    Result dispatch(Event& ev) {
        auto snapshot = store_->entries;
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
        auto snapshot = store_->entries;
        bool any = false;
        for (auto& e : snapshot)
            if (e->alive) any = e->fn(ev) || any;
        return any;
    }

private:
    ListenerId insert(Fn fn) {
        auto e = std::make_shared<Entry>(Entry{store_->nextId++, std::move(fn), true});
        store_->entries.push_back(e);
        return e->id;
    }

    struct Entry {
        ListenerId id;
        Fn fn;
        bool alive;
    };
    struct Store : detail::ListenerStore {
        std::vector<std::shared_ptr<Entry>> entries;
        ListenerId nextId = 1;
        bool remove(ListenerId id) override {
            for (auto it = entries.begin(); it != entries.end(); ++it)
                if ((*it)->id == id) {
                    (*it)->alive = false;
                    entries.erase(it);
                    return true;
                }
            return false;
        }
        bool has(ListenerId id) const override {
            return std::any_of(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
        }
    };
    std::shared_ptr<Store> store_ = std::make_shared<Store>();
};

// A list of handlers and who hears them:
//
//     eng::ListenerList<eng::FrameEvent> frames;
//     eng::Subscription ticking = frames.subscribe([](eng::FrameEvent& ev) { step(ev.time); });
//     frames.add([](eng::FrameEvent&) { count(); });  // for as long as `frames` lasts
//     frames.dispatch(ev);  // step and count run
//     ticking.reset();      // step is off again; so too when `ticking` goes out of scope

}  // namespace eng
