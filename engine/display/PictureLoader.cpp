/*
 * Runs queued jobs one at a time on a single worker thread and holds each result until it is
 * taken. A key moves from queue_ through busy_ to made_, staying in asked_ until take drops it.
 * One mutex guards all four.
 */
#include "engine/display/PictureLoader.h"

namespace eng {

PictureLoader::~PictureLoader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // A job already running finishes first, so its surface is in made_ before the loop below frees
    // what was not taken.
    if (worker_.joinable()) worker_.join();
    for (auto& [k, s] : made_)
        if (s) SDL_FreeSurface(s);
}

void PictureLoader::request(const std::string& key, Make make) {
    {
        std::lock_guard lock(mutex_);
        if (!asked_.insert(key).second) return;
        queue_.push_back({key, std::move(make)});
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

bool PictureLoader::asked(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return asked_.count(key) > 0;
}

bool PictureLoader::pending(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // A failed make leaves a null entry in made_, so it no longer counts as pending.
    return asked_.count(key) > 0 && made_.count(key) == 0;
}

void PictureLoader::finish() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the last job leaves it before its surface is made.
    done_.wait(lock, [&] { return queue_.empty() && busy_.empty(); });
}

SDL_Surface* PictureLoader::take(const std::string& key) {
    std::unique_lock lock(mutex_);
    if (!asked_.count(key)) return nullptr;
    done_.wait(lock, [&] { return busy_ != key; });
    // Forgetting the key lets it be requested again.
    asked_.erase(key);
    if (auto it = made_.find(key); it != made_.end()) {
        SDL_Surface* s = it->second;
        made_.erase(it);
        return s;
    }
    for (auto it = queue_.begin(); it != queue_.end(); ++it)
        if (it->key == key) {
            queue_.erase(it);
            break;
        }
    return nullptr;
}

void PictureLoader::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = job.key;
        // Unlocked while making, so other keys can be requested or taken meanwhile.
        lock.unlock();
        SDL_Surface* s = job.make();
        lock.lock();
        busy_.clear();
        if (asked_.count(job.key))
            made_[job.key] = s;
        else if (s)
            SDL_FreeSurface(s);
        done_.notify_all();
    }
}

}  // namespace eng
