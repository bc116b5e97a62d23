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

// out = (picture * k + background * (256 - k)) / 256 in each channel, two channels of a
// pixel at a time in one 32-bit multiply (each product stays below 16 bits): a loop the
// compiler turns into vector arithmetic.
void mix(const std::uint32_t* picture, std::uint32_t* out, size_t count, std::uint32_t background, int k) {
    const std::uint32_t kk = std::uint32_t(k), kb = 256u - kk;
    const std::uint32_t bgEven = (background & 0x00ff00ffu) * kb, bgOdd = ((background >> 8) & 0x00ff00ffu) * kb;
    for (size_t i = 0; i < count; ++i) {
        const std::uint32_t p = picture[i];
        const std::uint32_t even = (((p & 0x00ff00ffu) * kk + bgEven) >> 8) & 0x00ff00ffu;
        const std::uint32_t odd = (((p >> 8) & 0x00ff00ffu) * kk + bgOdd) & 0xff00ff00u;
        out[i] = even | odd;
    }
}
}  // namespace

FlatPicture::~FlatPicture() { drop(); }

void FlatPicture::release() { group_ = nullptr; }

void FlatPicture::drop() {
    if (shown_) SDL_DestroyTexture(shown_);
    if (ahead_) SDL_DestroyTexture(ahead_);
    shown_ = ahead_ = nullptr;
    group_ = next_ = nullptr;
    nextReady_ = false;
    opaque_ = {};
    nextOpaque_ = {};
}

void FlatPicture::drawAhead(RenderContext& ctx, Group* next, const SDL_Rect& area, std::uint32_t background) {
    if (!next || !ahead_) return;
    std::uint64_t look = 0;
    {
        AlphaAs opaque(*next, 1);
        look = lookOf(*next);
    }
    SDL_Renderer* r = ctx.renderer;
    SDL_Texture* was = SDL_GetRenderTarget(r);
    if (SDL_SetRenderTarget(r, ahead_) != 0) return;
    if (next != next_ || look != nextLook_ || background != nextBackground_) {
        // Begun (again): what was drawn of it no longer holds.
        next_ = next;
        nextLook_ = look;
        nextBackground_ = background;
        nextChild_ = 0;
        nextReady_ = false;
        SDL_SetRenderDrawColor(r, Uint8(background >> 16), Uint8(background >> 8), Uint8(background), 255);
        SDL_RenderClear(r);
    }
    const auto& kids = next->children();
    if (!nextReady_) {
        const Uint64 freq = SDL_GetPerformanceFrequency(), start = SDL_GetPerformanceCounter();
        const Uint64 budget = Uint64(double(freq) * kAheadMs / 1000.0);
        // Child after child, each at its own alpha, through the group's transform (a
        // screen's view has none).
        const Affine screen = ctx.screen;
        ctx.screen = Affine::translate(-float(area.x), -float(area.y)) * screen * next->localTransform();
        const SDL_Rect whole{0, 0, area.w, area.h};
        while (nextChild_ < kids.size() && SDL_GetPerformanceCounter() - start < budget) {
            const ObjectPtr child = kids[nextChild_++];
            ctx.drawTree(*child, &whole);
            SDL_RenderFlush(r);  // drawn now, not queued: the time is this child's
        }
        ctx.screen = screen;
        if (nextChild_ >= kids.size()) {
            nextReady_ = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, nextOpaque_.data(), area.w * 4) == 0;
        }
    }
    SDL_SetRenderTarget(r, was);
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
        // Where the next screen is drawn ahead; without it, it is not.
        ahead_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
        // Made once here, not in the middle of a later fade.
        opaque_.resize(size_t(area.w) * size_t(area.h));
        nextOpaque_.resize(opaque_.size());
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
    const std::uint32_t bg = 0xff000000u | std::uint32_t(channel(background.r)) << 16 |
                             std::uint32_t(channel(background.g)) << 8 | std::uint32_t(channel(background.b));
    bool redraw = group_ != &group || look != look_;
    if (redraw && &group == next_ && nextReady_ && look == nextLook_ && bg == nextBackground_) {
        // Drawn ahead while the screen before it faded: the picture is there already.
        std::swap(opaque_, nextOpaque_);
        group_ = &group;
        look_ = look;
        next_ = nullptr;
        redraw = false;
    }
    if (redraw) {
        // Drawn opaque on the cleared screen and read back: the picture to fade.
        AlphaAs opaque(group, 1);
        ctx.drawTree(group, &area);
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
    // Not on a frame that drew the picture: that one has spent its time.
    if (!redraw) drawAhead(ctx, next, area, bg);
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
