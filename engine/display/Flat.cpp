#include "engine/display/Flat.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Look.h"
#include "engine/display/Object.h"
#include "engine/display/Render.h"

namespace eng {

namespace {
int channel(float v) { return int(std::clamp(std::lround(v * 255.f), 0L, 255L)); }

// The group's own alpha set aside while its tree is read or drawn.
class AlphaAs {
public:
    AlphaAs(Group& g, float a) : g_(g), alpha_(g.alpha) { g_.alpha = a; }
    ~AlphaAs() { g_.alpha = alpha_; }
    AlphaAs(const AlphaAs&) = delete;
    AlphaAs& operator=(const AlphaAs&) = delete;
private:
    Group& g_;
    float alpha_;
};

// out = background + (picture - background) * k / 256, byte by byte (ARGB8888 in memory:
// B, G, R, A); a plain loop the compiler turns into vector arithmetic.
void mix(const std::uint32_t* picture, std::uint32_t* out, size_t count, std::uint32_t background, int k) {
    const auto* src = reinterpret_cast<const std::uint8_t*>(picture);
    auto* dst = reinterpret_cast<std::uint8_t*>(out);
    std::uint8_t bg[4];
    for (int c = 0; c < 4; ++c) bg[c] = std::uint8_t(background >> (8 * c));
    const size_t n = count * 4;
    for (size_t i = 0; i < n; i += 4)
        for (int c = 0; c < 4; ++c) dst[i + c] = std::uint8_t(bg[c] + (((int(src[i + c]) - int(bg[c])) * k) >> 8));
}
}  // namespace

FlatPicture::~FlatPicture() { drop(); }

void FlatPicture::release() {
    group_ = nullptr;
    next_ = nullptr;
}

void FlatPicture::drop() {
    if (shown_) SDL_DestroyTexture(shown_);
    shown_ = nullptr;
    release();
    opaque_ = {};
}

void FlatPicture::drawAhead(RenderContext& ctx, Group* next, const SDL_Rect& area) {
    if (next != next_) {
        next_ = next;
        nextChild_ = 0;
    }
    if (!next) return;
    const auto& kids = next->children();
    if (nextChild_ >= kids.size()) return;
    const Uint64 freq = SDL_GetPerformanceFrequency(), start = SDL_GetPerformanceCounter();
    const Uint64 budget = Uint64(double(freq) * kAheadMs / 1000.0);
    // Child after child, each at its own alpha, through the group's transform (a screen's
    // view has none).
    const Affine screen = ctx.screen;
    ctx.screen = screen * next->localTransform();
    while (nextChild_ < kids.size() && SDL_GetPerformanceCounter() - start < budget) {
        const ObjectPtr child = kids[nextChild_++];
        ctx.drawTree(*child, &area);
    }
    ctx.screen = screen;
}

bool FlatPicture::draw(RenderContext& ctx, Group& group, const SDL_Rect& area, Color background, Group* next) {
    if (unable_ || area.w <= 0 || area.h <= 0) return false;
    SDL_Renderer* r = ctx.renderer;
    if (shown_ && (renderer_ != r || w_ != area.w || h_ != area.h)) drop();
    if (!shown_) {
        shown_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, area.w, area.h);
        if (!shown_) {
            unable_ = true;
            return false;
        }
        SDL_SetTextureBlendMode(shown_, SDL_BLENDMODE_NONE);
        renderer_ = r;
        w_ = area.w;
        h_ = area.h;
    }
    const float alpha = std::clamp(group.alpha, 0.f, 1.f);
    std::uint64_t look = 0;
    {
        AlphaAs opaque(group, 1);
        look = lookOf(group);
    }
    const bool redraw = group_ != &group || look != look_;
    if (redraw) {
        // Drawn opaque on the cleared screen and read back: the picture to fade.
        AlphaAs opaque(group, 1);
        ctx.drawTree(group, &area);
        opaque_.resize(size_t(area.w) * size_t(area.h));
        if (SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_ARGB8888, opaque_.data(), area.w * 4) != 0) {
            // Shown opaque for this frame; from the next on, drawn object by object.
            unable_ = true;
            drop();
            return true;
        }
        group_ = &group;
        look_ = look;
    } else {
        // Not drawn this frame, but its pictures are in use.
        AlphaAs hidden(group, 0);
        ctx.drawTree(group);
    }
    // What is drawn now is covered by the picture below; not on a frame that drew the picture.
    if (!redraw) drawAhead(ctx, next, area);
    const std::uint32_t bg = 0xff000000u | std::uint32_t(channel(background.r)) << 16 |
                             std::uint32_t(channel(background.g)) << 8 | std::uint32_t(channel(background.b));
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(shown_, nullptr, &pixels, &pitch) != 0) {
        // Drawn opaque already this frame, or left to the caller; object by object from now on.
        unable_ = true;
        drop();
        return redraw;
    }
    const int k = int(std::lround(alpha * 256.f));
    for (int y = 0; y < area.h; ++y)
        mix(opaque_.data() + size_t(y) * size_t(area.w),
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + ptrdiff_t(y) * pitch), size_t(area.w),
            bg, k);
    SDL_UnlockTexture(shown_);
    SDL_RenderSetClipRect(r, &area);
    SDL_RenderCopy(r, shown_, nullptr, &area);
    return true;
}

}  // namespace eng
