#pragma once
// Pictures made ahead, on a worker thread: a screen about to be shown names the pictures it
// will draw (files decoded and made to size, lines of text set in their font), and they are
// made while the frames go on, so that the frame that first draws them only turns them into
// textures. A picture nobody asked for ahead is made where it is first drawn, as before.
//
// The worker only makes surfaces; textures are made by the drawing thread.
#include <SDL_surface.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace eng {

class PictureLoader {
public:
    // Makes one picture's surface, on the worker; null when it cannot.
    using Make = std::function<SDL_Surface*()>;
    PictureLoader() = default;
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Asks for `key` to be made by `make`; a key already asked for is left alone.
    void request(const std::string& key, Make make);
    // The surface made for `key` (the caller owns it), waiting while it is being made; null
    // when it was not asked for, could not be made, or was not started yet (which withdraws it:
    // the caller makes it itself, sooner than the worker would).
    SDL_Surface* take(const std::string& key);
    bool asked(const std::string& key) const;
    // Asked for and not made yet: taking it now would wait for the worker.
    bool pending(const std::string& key) const;
    // Waits until everything asked for so far is made.
    void finish();

private:
    void work();
    struct Job {
        std::string key;
        Make make;
    };
    mutable std::mutex mutex_;
    std::condition_variable done_, wake_;
    std::deque<Job> queue_;
    std::string busy_;
    std::map<std::string, SDL_Surface*> made_;
    std::set<std::string> asked_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace eng

// Usage:
//     eng::PictureLoader loader;
//     loader.request("graphics/cat.png", [file = eng::Paths::asset("graphics/cat.png")] { return IMG_Load(file.c_str()); });
//     SDL_Surface* s = loader.take("graphics/cat.png");  // null: make it here
