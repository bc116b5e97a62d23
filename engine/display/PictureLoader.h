#pragma once
// Pictures made ahead, on a worker thread: a screen about to be shown names the pictures it
// will draw, and they are decoded and made to size while the frames go on, so that the frame
// that first draws them only turns them into textures. A picture nobody asked for ahead is
// made where it is first drawn, as before.
//
// The worker only reads files and makes surfaces; textures are made by the drawing thread.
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
    // Makes the surface for a file at a size (0 x 0: its own size); null when it cannot.
    using Make = std::function<SDL_Surface*(const std::string& file, int w, int h)>;
    explicit PictureLoader(Make make) : make_(std::move(make)) {}
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Asks for `key` to be made from `file` at w x h; a key already asked for is left alone.
    void request(const std::string& key, const std::string& file, int w, int h);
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
        std::string key, file;
        int w = 0, h = 0;
    };
    Make make_;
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
//     eng::PictureLoader loader([](const std::string& file, int, int) { return IMG_Load(file.c_str()); });
//     loader.request("graphics/cat.png", eng::Paths::asset("graphics/cat.png"), 0, 0);
//     SDL_Surface* s = loader.take("graphics/cat.png");  // null: make it here
