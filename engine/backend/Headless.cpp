#include <SDL_image.h>

#include "engine/app/App.h"
#include "engine/backend/Backend.h"

namespace eng {

namespace {
bool plain(const DisplayObject& o) {
    return o.isVisible && o.alpha == 1 && o.x == 0 && o.y == 0 && o.rotation == 0 && o.xScale == 1 && o.yScale == 1;
}

// The one screen being drawn, when there is nothing beneath it but the background and it is
// moved by nothing but its alpha; null otherwise.
Group* shownAlone(Stage& s) {
    if (!plain(s.root()) || !plain(*s.sceneLayer())) return nullptr;
    Group* shown = nullptr;
    for (const auto& c : s.sceneLayer()->children()) {
        if (!c->isVisible || c->alpha <= 0) continue;
        if (shown) return nullptr;
        shown = dynamic_cast<Group*>(c.get());
        if (!shown) return nullptr;
    }
    if (!shown) return nullptr;
    const float a = shown->alpha;
    shown->alpha = 1;
    const bool still = plain(*shown);
    shown->alpha = a;
    return still ? shown : nullptr;
}

// Nothing of it is drawn.
bool showsNothing(const DisplayObject& o) {
    if (!o.isVisible || o.alpha <= 0) return true;
    if (o.kind() != Kind::Group) return false;
    for (const auto& c : static_cast<const Group&>(o).children())
        if (!showsNothing(*c)) return false;
    return true;
}

// Drawn alone and opaque, with nothing over it: what a frame left on the screen.
const Group* opaqueAlone(Stage& s, Group* alone) {
    if (!alone || alone->alpha != 1) return nullptr;
    for (const auto& layer : s.root().children())
        if (layer != s.sceneLayer() && !showsNothing(*layer)) return nullptr;
    return alone;
}

// No screen shows (the middle of a fade): nothing but the background is drawn beneath the overlay.
bool noneShown(Stage& s) {
    if (!plain(s.root()) || !plain(*s.sceneLayer())) return false;
    for (const auto& c : s.sceneLayer()->children())
        if (c->isVisible && c->alpha > 0) return false;
    return true;
}

double msSince(Uint64 start) {
    return double(SDL_GetPerformanceCounter() - start) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

}  // namespace

void renderStage(RenderContext& ctx) {
    const Uint64 start = SDL_GetPerformanceCounter();
    Stage& s = stage();
    ctx.pixelScale = s.scale();
    ctx.screen = s.contentToPixels();
    SDL_RenderSetClipRect(ctx.renderer, nullptr);
    auto bg = s.background;
    SDL_SetRenderDrawColor(ctx.renderer, Uint8(bg.r * 255), Uint8(bg.g * 255), Uint8(bg.b * 255), 255);
    // Nothing is drawn on the bars beside the laid-out area.
    const SDL_Rect area = s.areaPixels();
    // A scene coming in has its pictures made ahead while the change runs; while the old one
    // fades alone, it is drawn as one picture and the new one is drawn aside, object by object,
    // in what the frame has left (FlatPicture).
    SceneManager& scenes = app().scenes;
    Group* incoming = nullptr;
    if (scenes.changing() && scenes.current()) {
        incoming = &scenes.current()->view();
        ctx.prepare(*incoming);
    }
    Group* alone = shownAlone(s);
    Group* fading = alone && alone->alpha < 1 ? alone : nullptr;
    if (incoming == fading) incoming = nullptr;
    if (fading) {
        // The picture covers the area: only the bars are cleared.
        const int sw = s.screenPixelWidth(), sh = s.screenPixelHeight();
        SDL_SetRenderDrawBlendMode(ctx.renderer, SDL_BLENDMODE_NONE);
        const SDL_Rect bars[] = {{0, 0, sw, area.y},
                                 {0, area.y + area.h, sw, sh - area.y - area.h},
                                 {0, area.y, area.x, area.h},
                                 {area.x + area.w, area.y, sw - area.x - area.w, area.h}};
        for (const SDL_Rect& b : bars)
            if (b.w > 0 && b.h > 0) SDL_RenderFillRect(ctx.renderer, &b);
    } else {
        SDL_RenderClear(ctx.renderer);
    }
    if (!fading) {
        ctx.flat.release();
        ctx.drawTree(s.root(), &area);
        // A frame with little to draw gives the screen coming in its time.
        if (incoming && noneShown(s)) ctx.flat.drawAside(ctx, *incoming, area, s.background, start, ctx.steadyMs());
        // The screen about to fade, if it is all this frame shows.
        ctx.flat.noteScreen(incoming ? opaqueAlone(s, alone) : nullptr, area, s.background);
    } else {
        for (const auto& layer : s.root().children()) {
            if (layer != s.sceneLayer()) {
                ctx.drawTree(*layer, &area);
                continue;
            }
            for (const auto& view : s.sceneLayer()->children()) {
                if (view.get() != fading ||
                    !ctx.flat.draw(ctx, *fading, area, s.background, incoming, start, ctx.steadyMs())) {
                    if (view.get() == fading) {
                        SDL_SetRenderDrawBlendMode(ctx.renderer, SDL_BLENDMODE_NONE);
                        SDL_RenderFillRect(ctx.renderer, &area);
                    }
                    ctx.drawTree(*view, &area);
                }
            }
        }
        ctx.flat.forgetScreen();
    }
    ctx.endFrame();
    // Finished here, so that the time is this frame's.
    SDL_RenderFlush(ctx.renderer);
    if (!scenes.changing()) ctx.noteSteadyFrame(msSince(start));
}

HeadlessBackend::HeadlessBackend() {
    const int w = int(Stage::contentWidth), h = int(Stage::contentHeight);
    stage().setScreenSize(w, h);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_) {
        ctx_ = std::make_unique<RenderContext>(renderer_);
        ctx_->screenKept = true;
    }
}

HeadlessBackend::~HeadlessBackend() {
    ctx_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessBackend::render() {
    if (ctx_) renderStage(*ctx_);
}

bool HeadlessBackend::screenshot(const std::string& file) {
    if (!ctx_) return false;
    render();
    // The screen has no transparency: save it opaque.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
    if (!opaque) return false;
    bool ok = IMG_SavePNG(opaque, file.c_str()) == 0;
    SDL_FreeSurface(opaque);
    return ok;
}

}  // namespace eng
