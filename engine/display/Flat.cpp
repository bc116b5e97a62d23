#include "engine/display/Flat.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Look.h"
#include "engine/display/Object.h"
#include "engine/display/Render.h"

namespace eng {

namespace {
Uint8 channel(float v) { return Uint8(std::clamp(std::lround(v * 255.f), 0L, 255L)); }

// The group's own alpha set aside while its tree is read or drawn opaque.
class OpaqueFor {
public:
    explicit OpaqueFor(Group& g) : g_(g), alpha_(g.alpha) { g_.alpha = 1; }
    ~OpaqueFor() { g_.alpha = alpha_; }
    OpaqueFor(const OpaqueFor&) = delete;
    OpaqueFor& operator=(const OpaqueFor&) = delete;
private:
    Group& g_;
    float alpha_;
};
}  // namespace

FlatPicture::~FlatPicture() { release(); }

void FlatPicture::release() {
    if (tex_) SDL_DestroyTexture(tex_);
    tex_ = nullptr;
    group_ = nullptr;
}

bool FlatPicture::draw(RenderContext& ctx, Group& group, const SDL_Rect& area, Color background) {
    if (area.w <= 0 || area.h <= 0) return false;
    const float alpha = std::clamp(group.alpha, 0.f, 1.f);
    std::uint64_t look = 0;
    {
        OpaqueFor opaque(group);
        look = lookOf(group);
    }
    if (tex_ && (renderer_ != ctx.renderer || w_ != area.w || h_ != area.h)) release();
    if (!tex_) {
        tex_ = SDL_CreateTexture(ctx.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
        if (!tex_) return false;
        renderer_ = ctx.renderer;
        w_ = area.w;
        h_ = area.h;
    }
    SDL_Renderer* r = ctx.renderer;
    if (group_ != &group || look != look_ || !(background == background_)) {
        SDL_Texture* was = SDL_GetRenderTarget(r);
        if (SDL_SetRenderTarget(r, tex_) != 0) {
            release();
            return false;
        }
        SDL_SetRenderDrawColor(r, channel(background.r), channel(background.g), channel(background.b), 255);
        SDL_RenderClear(r);
        const Affine screen = ctx.screen;
        ctx.screen = Affine::translate(-float(area.x), -float(area.y)) * screen;
        const SDL_Rect whole{0, 0, area.w, area.h};
        {
            OpaqueFor opaque(group);
            ctx.drawTree(group, &whole);
        }
        ctx.screen = screen;
        SDL_SetRenderTarget(r, was);
        group_ = &group;
        look_ = look;
        background_ = background;
    } else {
        // Not drawn this frame, but its pictures are still in use.
        const float a = group.alpha;
        group.alpha = 0;
        ctx.drawTree(group);
        group.alpha = a;
    }
    SDL_RenderSetClipRect(r, &area);
    const bool black = channel(background.r) == 0 && channel(background.g) == 0 && channel(background.b) == 0;
    if (black) {
        // Over black, a fade is the picture darkened: no blending at all.
        const Uint8 k = channel(alpha);
        SDL_SetTextureBlendMode(tex_, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(tex_, k, k, k);
        SDL_SetTextureAlphaMod(tex_, 255);
    } else {
        SDL_SetTextureBlendMode(tex_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex_, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex_, channel(alpha));
    }
    SDL_RenderCopy(r, tex_, nullptr, &area);
    return true;
}

}  // namespace eng
