#include <SDL_image.h>

#include "engine/app/App.h"
#include "engine/backend/Backend.h"

namespace eng {

namespace {
bool plain(const DisplayObject& o) {
    return o.isVisible && o.alpha == 1 && o.x == 0 && o.y == 0 && o.rotation == 0 && o.xScale == 1 && o.yScale == 1;
}

// The one screen being drawn, when it is translucent (fading in or out) and there is nothing
// beneath it but the background; null otherwise.
Group* fadingAlone(Stage& s) {
    if (!plain(s.root()) || !plain(*s.sceneLayer())) return nullptr;
    Group* shown = nullptr;
    for (const auto& c : s.sceneLayer()->children()) {
        if (!c->isVisible || c->alpha <= 0) continue;
        if (shown) return nullptr;
        shown = dynamic_cast<Group*>(c.get());
        if (!shown) return nullptr;
    }
    if (!shown || shown->alpha >= 1) return nullptr;
    const float a = shown->alpha;
    shown->alpha = 1;
    const bool still = plain(*shown);
    shown->alpha = a;
    return still ? shown : nullptr;
}
}  // namespace

void renderStage(RenderContext& ctx) {
    Stage& s = stage();
    ctx.pixelScale = s.scale();
    ctx.screen = s.contentToPixels();
    SDL_RenderSetClipRect(ctx.renderer, nullptr);
    auto bg = s.background;
    SDL_SetRenderDrawColor(ctx.renderer, Uint8(bg.r * 255), Uint8(bg.g * 255), Uint8(bg.b * 255), 255);
    SDL_RenderClear(ctx.renderer);
    // Nothing is drawn on the bars beside the laid-out area.
    const SDL_Rect area = s.areaPixels();
    // A scene coming in has its pictures made ahead while the change runs, and while the old
    // one fades alone, the new one is drawn aside a little each frame (FlatPicture).
    Group* incoming = nullptr;
    if (SceneManager& scenes = app().scenes; scenes.changing() && scenes.current()) {
        incoming = &scenes.current()->view();
        ctx.prepare(*incoming);
    }
    Group* fading = fadingAlone(s);
    if (incoming == fading) incoming = nullptr;
    if (!fading) {
        ctx.flat.release();
        ctx.drawTree(s.root(), &area);
    } else {
        for (const auto& layer : s.root().children()) {
            if (layer != s.sceneLayer()) {
                ctx.drawTree(*layer, &area);
                continue;
            }
            for (const auto& view : s.sceneLayer()->children())
                if (view.get() != fading || !ctx.flat.draw(ctx, *fading, area, s.background, incoming))
                    ctx.drawTree(*view, &area);
        }
    }
    ctx.endFrame();
}

HeadlessBackend::HeadlessBackend() {
    const int w = int(Stage::contentWidth), h = int(Stage::contentHeight);
    stage().setScreenSize(w, h);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_) ctx_ = std::make_unique<RenderContext>(renderer_);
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
