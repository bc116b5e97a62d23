#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/Redraw.h"
#include "engine/display/Render.h"

namespace eng {

// Draws the stage into a renderer: background, then the tree, letterboxed.
void renderStage(RenderContext& ctx);

// Offscreen: a 640 x 960 software surface, drawn only when asked (screenshots, benchmarks).
class HeadlessBackend {
public:
    HeadlessBackend();
    ~HeadlessBackend();
    void render();
    bool screenshot(const std::string& file);
    RenderContext& context() { return *ctx_; }
    // The pixels as last rendered (ARGB8888).
    const SDL_Surface* surface() const { return surface_; }
private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<RenderContext> ctx_;
};

// A real window: the content letterboxed into a resizable window, mouse as one finger. A frame
// that changes nothing drawn is neither drawn nor presented (RedrawDecision).
class WindowBackend {
public:
    explicit WindowBackend(const std::string& title);
    ~WindowBackend();
    bool ok() const { return window_ && renderer_; }
    // Runs frames until the app asks to exit.
    void run();
    // F11: full screen and back. The area laid out stays; only its scale and bars change.
    void toggleFullscreen();
    // After a switch, given the size the window really shows in pixels: where SDL took
    // another size for it (no window manager carried the switch out), the switch is undone,
    // so the screen stays as it was; then the frame is fitted to what is shown.
    void fitAfterSwitch(SDL_Point shown);
    bool fullscreen() const { return fullscreen_; }
    // Frames presented so far.
    int presents() const { return presents_; }
private:
    void fitTo(SDL_Point shown);
    void pollEvents();
    void render();
    Vec2 toContent(float px, float py) const;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<RenderContext> ctx_;
    bool mouseDown_ = false, pinching_ = false, upsideDown_ = false, fullscreen_ = false, redraw_ = true;
    float pinchX_ = 0, pinchY_ = 0;
    RedrawDecision drawDecision_;
    int presents_ = 0;
};

}  // namespace eng

// Usage:
//     eng::HeadlessBackend backend;
//     eng::app().step();
//     backend.screenshot("frame.png");
