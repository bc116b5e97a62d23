#include "engine/display/Flat.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Look.h"
#include "engine/display/Object.h"
#include "engine/display/Render.h"

namespace eng {

namespace {
int channel(float v) { return int(std::clamp(std::lround(v * 255.f), 0L, 255L)); }

std::uint32_t packed(Color c) {
    return 0xff000000u | std::uint32_t(channel(c.r)) << 16 | std::uint32_t(channel(c.g)) << 8 |
           std::uint32_t(channel(c.b));
}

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

// out = (picture * k + background * (256 - k)) / 256 in each byte, in 16-bit lanes (each
// sum stays below 2^16 as the two weights make 256): a loop over a fixed run of bytes that
// the compiler turns into vector arithmetic.
void mix(const std::uint32_t* picture, std::uint32_t* out, size_t count, std::uint32_t background, int k) {
    constexpr size_t kRun = 16;  // bytes: four pixels
    const std::uint16_t kk = std::uint16_t(k);
    std::uint16_t bg[kRun];
    for (size_t j = 0; j < kRun; ++j)
        bg[j] = std::uint16_t(((background >> (8 * (j % 4))) & 0xffu) * std::uint32_t(256 - k));
    const auto* in = reinterpret_cast<const std::uint8_t*>(picture);
    auto* to = reinterpret_cast<std::uint8_t*>(out);
    const size_t bytes = count * 4;
    size_t i = 0;
    for (; i + kRun <= bytes; i += kRun)
        for (size_t j = 0; j < kRun; ++j) to[i + j] = std::uint8_t((std::uint16_t(in[i + j] * kk) + bg[j]) >> 8);
    for (; i < bytes; ++i) to[i] = std::uint8_t((in[i] * kk + bg[i % kRun]) >> 8);
}
}  // namespace

FlatPicture::~FlatPicture() { drop(); }

void FlatPicture::release() { group_ = nullptr; }

void FlatPicture::noteScreen(const Group* shown, const SDL_Rect& area, Color background) {
    screen_ = {};
    if (shown) screen_ = {.group = shown, .look = lookOf(*shown), .area = area, .background = packed(background)};
}

bool FlatPicture::onScreen(const Group& group, std::uint64_t look, const SDL_Rect& area,
                           std::uint32_t background) const {
    return screen_.group == &group && screen_.look == look && SDL_RectEquals(&screen_.area, &area) &&
           screen_.background == background;
}

void FlatPicture::drop() {
    if (shown_) SDL_DestroyTexture(shown_);
    if (ahead_) SDL_DestroyTexture(ahead_);
    shown_ = ahead_ = nullptr;
    group_ = next_ = nullptr;
    nextDrawn_ = {};
    nextReady_ = false;
    opaque_ = {};
    nextOpaque_ = {};
}

void FlatPicture::drawAside(RenderContext& ctx, Group& next, const SDL_Rect& area, Color background, Uint64 frameStart,
                            double steadyMs) {
    if (make(ctx.renderer, area)) drawAhead(ctx, &next, area, packed(background), frameStart, steadyMs);
}

void FlatPicture::drawAhead(RenderContext& ctx, Group* next, const SDL_Rect& area, std::uint32_t background,
                            Uint64 frameStart, double steadyMs, bool finish) {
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
        nextDrawn_ = {};
        nextReady_ = false;
        SDL_SetRenderDrawColor(r, Uint8(background >> 16), Uint8(background >> 8), Uint8(background), 255);
        SDL_RenderClear(r);
    }
    auto read = [&] {
        nextReady_ = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, nextOpaque_.data(), area.w * 4) == 0;
    };
    if (nextDrawn_.done && !nextReady_) {
        read();  // on the frame after its last object, which has spent its time
    } else if (!nextDrawn_.done) {
        // Through the group's own transform, moved to the texture's corner.
        const Affine screen = ctx.screen;
        ctx.screen = Affine::translate(-float(area.x), -float(area.y)) * screen;
        const SDL_Rect whole{0, 0, area.w, area.h};
        AlphaAs opaque(*next, 1);
        // The frame's time: a share of the dearer steady frame, this screen's or (as far as
        // drawn) the next one's.
        const double frameMs = kFrameShare * std::max(steadyMs > 0 ? steadyMs : kUnknownSteadyMs, nextDrawn_.drawnMs);
        const Uint64 until = finish ? RenderContext::kNoDeadline
                                    : frameStart + Uint64(frameMs / 1000.0 * double(SDL_GetPerformanceFrequency()));
        ctx.drawTreeUntil(*next, &whole, until, nextDrawn_);
        if (finish && nextDrawn_.done) read();
        ctx.screen = screen;
    }
    SDL_SetRenderTarget(r, was);
}

bool FlatPicture::make(SDL_Renderer* r, const SDL_Rect& area) {
    if (unable_ || area.w <= 0 || area.h <= 0) return false;
    if (shown_ && (renderer_ != r || w_ != area.w || h_ != area.h)) drop();
    if (shown_) return true;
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
    return true;
}

bool FlatPicture::draw(RenderContext& ctx, Group& group, const SDL_Rect& area, Color background, Group* next,
                       Uint64 frameStart, double steadyMs) {
    SDL_Renderer* r = ctx.renderer;
    if (!make(r, area)) return false;
    const float alpha = std::clamp(group.alpha, 0.f, 1.f);
    std::uint64_t look = 0;
    {
        AlphaAs opaque(group, 1);
        look = lookOf(group);
    }
    const std::uint32_t bg = packed(background);
    bool redraw = group_ != &group || look != look_ || bg != background_;
    const bool drawnAhead = redraw && &group == next_ && look == nextLook_ && bg == nextBackground_;
    // Shown before it was drawn aside in full: the rest of it now, which costs less than all.
    if (drawnAhead && !nextReady_) drawAhead(ctx, &group, area, bg, frameStart, steadyMs, true);
    if (drawnAhead && nextReady_) {
        // Drawn ahead while the screen before it faded: the picture is there already.
        std::swap(opaque_, nextOpaque_);
        group_ = &group;
        look_ = look;
        background_ = bg;
        next_ = nullptr;
        redraw = false;
    }
    if (redraw) {
        // The picture to fade: as the last frame left it on the screen, or drawn opaque on the
        // cleared area; then read back.
        if (!(ctx.screenKept && SDL_GetRenderTarget(r) == nullptr && onScreen(group, look, area, bg))) {
            SDL_SetRenderDrawColor(r, Uint8(bg >> 16), Uint8(bg >> 8), Uint8(bg), 255);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_RenderSetClipRect(r, &area);
            SDL_RenderFillRect(r, &area);
            AlphaAs opaque(group, 1);
            ctx.drawTree(group, &area);
        } else {
            AlphaAs hidden(group, 0);  // its pictures are in use
            ctx.drawTree(group);
        }
        if (SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_ARGB8888, opaque_.data(), area.w * 4) != 0) {
            // Shown opaque for this frame; from the next on, drawn object by object.
            unable_ = true;
            drop();
            return true;
        }
        group_ = &group;
        look_ = look;
        background_ = bg;
    } else {
        // Not drawn this frame, but its pictures are in use.
        AlphaAs hidden(group, 0);
        ctx.drawTree(group);
    }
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
    // Not on a frame that drew the picture: that one has spent its time. After the copy (which
    // the change of target finishes), so that the time left is what the frame has left.
    if (!redraw) drawAhead(ctx, next, area, bg, frameStart, steadyMs);
    return true;
}

}  // namespace eng
