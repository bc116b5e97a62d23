#include <SDL_image.h>

#include "engine/app/App.h"
#include "engine/backend/Backend.h"

namespace eng {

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
    ctx.drawTree(s.root(), &area);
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
