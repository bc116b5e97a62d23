#include <algorithm>

#include "engine/app/App.h"
#include "engine/backend/Backend.h"
#include "engine/backend/ShownSize.h"

namespace eng {

namespace {
constexpr int kMouseTouch = 0;
constexpr int kPinchTouch = 1;
constexpr int kFingerBase = 1000;
}  // namespace

namespace {
// The window's first size: the content area at most this share of the desktop's usable height.
constexpr float kDesktopShare = 0.85f;
constexpr int kFallbackWidth = 480, kFallbackHeight = 720;

SDL_Point firstWindowSize() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {kFallbackWidth, kFallbackHeight};
    int h = int(float(usable.h) * kDesktopShare);
    int w = int(float(h) * Stage::contentWidth / Stage::contentHeight);
    if (w > usable.w) {
        w = usable.w;
        h = int(float(w) * Stage::contentHeight / Stage::contentWidth);
    }
    return {std::max(w, 1), std::max(h, 1)};
}
}  // namespace

WindowBackend::WindowBackend(const std::string& title) {
    // Pictures are made at twice their size and drawn smaller: filter them when scaled.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const SDL_Point size = firstWindowSize();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        SDL_Log("cannot open a window: %s", SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        SDL_Log("cannot make a renderer: %s", SDL_GetError());
        return;
    }
    ctx_ = std::make_unique<RenderContext>(renderer_);
    // A software renderer draws on the window's own surface, which presenting leaves as it is.
    SDL_RendererInfo info{};
    ctx_->screenKept = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    stage().setScreenSize(w, h);
}

WindowBackend::~WindowBackend() {
    ctx_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

Vec2 WindowBackend::toContent(float px, float py) const {
    // Window coordinates are in points; the renderer may have more pixels (high DPI).
    int ww = 0, wh = 0, rw = 0, rh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &rw, &rh);
    float sx = ww > 0 ? float(rw) / float(ww) : 1.f, sy = wh > 0 ? float(rh) / float(wh) : 1.f;
    return stage().pixelsToContent(px * sx, py * sy);
}

void WindowBackend::fitTo(SDL_Point shown) {
    // What is on screen was laid out for the area: keep it, fit it anew.
    stage().fitScreen(shown.x, shown.y);
    redraw_ = true;
}

void WindowBackend::toggleFullscreen() {
    SDL_SetWindowFullscreen(window_, fullscreen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    fullscreen_ = !fullscreen_;
    // SDL waits for the window manager's answer, so the size shown now is the switch's outcome.
    fitAfterSwitch(shownSize(window_, renderer_));
}

void WindowBackend::fitAfterSwitch(SDL_Point shown) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (shown.x != w || shown.y != h) {
        // The switch did not happen, though SDL takes it for done: go back to the window as
        // it is, so that the renderer draws for its real size.
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window_, 0);
        fullscreen_ = false;
        SDL_SetWindowSize(window_, shown.x, shown.y);
    }
    fitTo(shown);
}

void WindowBackend::pollEvents() {
    App& a = app();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: a.requestExit(); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    fitTo(shownSize(window_, renderer_));
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    redraw_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    a.queueSystem("applicationSuspend");
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    redraw_ = true;
                    a.queueSystem("applicationResume");
                }
                break;
            case SDL_MOUSEBUTTONDOWN: {
                // Touch screens also produce mouse events; the finger events carry them.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                auto [x, y] = toContent(float(e.button.x), float(e.button.y));
                mouseDown_ = true;
                a.queueTouch(kMouseTouch, TouchPhase::Began, x, y);
                if (SDL_GetModState() & KMOD_CTRL) {
                    // Ctrl + drag: a second finger mirrored about where the drag began.
                    pinching_ = true;
                    pinchX_ = x;
                    pinchY_ = y;
                    a.queueTouch(kPinchTouch, TouchPhase::Began, x, y);
                }
                break;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                auto [x, y] = toContent(float(e.motion.x), float(e.motion.y));
                a.queueTouch(kMouseTouch, TouchPhase::Moved, x, y);
                if (pinching_) a.queueTouch(kPinchTouch, TouchPhase::Moved, 2 * pinchX_ - x, 2 * pinchY_ - y);
                break;
            }
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
                auto [x, y] = toContent(float(e.button.x), float(e.button.y));
                mouseDown_ = false;
                a.queueTouch(kMouseTouch, TouchPhase::Ended, x, y);
                if (pinching_) a.queueTouch(kPinchTouch, TouchPhase::Ended, 2 * pinchX_ - x, 2 * pinchY_ - y);
                pinching_ = false;
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int w = stage().screenPixelWidth(), h = stage().screenPixelHeight();
                auto [x, y] = stage().pixelsToContent(e.tfinger.x * float(w), e.tfinger.y * float(h));
                TouchPhase p = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
                a.queueTouch(kFingerBase + int(e.tfinger.fingerId), p, x, y, e.tfinger.pressure);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                SDL_Keycode k = e.key.keysym.sym;
                if (k == SDLK_F11 && down) {
                    toggleFullscreen();
                } else if (k == SDLK_F5 && down && !e.key.repeat) {
                    MotionEvent m;
                    m.isShake = true;
                    a.queueMotion(m);
                } else if (k == SDLK_F6 && down && !e.key.repeat) {
                    upsideDown_ = !upsideDown_;
                    a.queueOrientation(upsideDown_ ? "portraitUpsideDown" : "portrait");
                } else if (!e.key.repeat) {
                    std::string name = k == SDLK_ESCAPE       ? "back"
                                       : k == SDLK_VOLUMEUP   ? "volumeUp"
                                       : k == SDLK_VOLUMEDOWN ? "volumeDown"
                                       : k == SDLK_MENU       ? "menu"
                                                              : SDL_GetKeyName(k);
                    a.queueKey(name, down ? "down" : "up");
                }
                break;
            }
            default: break;
        }
    }
}

void WindowBackend::render() {
    renderStage(*ctx_);
    SDL_RenderPresent(renderer_);
    ++presents_;
}

void WindowBackend::run() {
    if (!ok()) return;
    App& a = app();
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0;
    while (!a.exitRequested()) {
        pollEvents();
        Uint64 now = SDL_GetPerformanceCounter();
        owed += double(now - last) * 1000.0 / double(freq);
        last = now;
        // The frame clock moves in whole frames; after a stall, catch up a little, not all.
        int steps = 0;
        while (owed >= App::frameMs && steps < 4) {
            a.step();
            owed -= App::frameMs;
            ++steps;
        }
        if (owed > App::frameMs * 4) owed = 0;
        // The picture changes only with a frame step that changed something drawn (or when
        // the window needs it again); a still screen is left as presented.
        if (redraw_) ctx_->flat.forgetScreen();
        const bool draw = (steps > 0 || redraw_) && drawDecision_.needsDrawing(redraw_);
        redraw_ = false;
        if (draw) {
            render();
            continue;
        }
        // Sleep until the next frame is due, or an event comes in first.
        const int waitMs = int(App::frameMs - owed);
        if (waitMs > 0) SDL_WaitEventTimeout(nullptr, waitMs);
    }
}

}  // namespace eng
