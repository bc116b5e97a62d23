#pragma once
// A group drawn as one picture at its alpha: its tree drawn opaque once (again only when what
// it shows changes) and kept as pixels, then each frame those pixels mixed with the
// background at the group's alpha and copied to the screen. Drawn object by object, every
// picture, text and fill of a translucent group goes through the software renderer's slow
// blending paths, several times the cost of the same frame opaque; as one picture a fading
// screen costs less than a still one. The group dims as one: its objects no longer show
// through each other while it is translucent.
//
// Only for a group that covers nothing but the background (a screen fading in or out alone),
// drawn first on a screen cleared to that background.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Types.h"

namespace eng {

class Group;
class RenderContext;

class FlatPicture {
public:
    FlatPicture() = default;
    ~FlatPicture();
    FlatPicture(const FlatPicture&) = delete;
    FlatPicture& operator=(const FlatPicture&) = delete;

    // Draws `group` into `area` (pixels) as one picture over `background`; false when the
    // renderer cannot (the caller then draws it object by object). `next`, a screen to be
    // shown after this one, is drawn a little each frame aside, so that its pictures and
    // texts are made, and its picture is ready, before it shows.
    bool draw(RenderContext& ctx, Group& group, const SDL_Rect& area, Color background, Group* next = nullptr);
    // Forgets the picture (a frame with no group drawn flat). Its memory (four screens' worth)
    // stays for the next fade, so that a fade's first frame does not pay for it again.
    void release();

private:
    // Time a frame spends drawing the next screen ahead.
    static constexpr double kAheadMs = 0.5;
    void drop();
    void drawAhead(RenderContext& ctx, Group* next, const SDL_Rect& area, std::uint32_t background);
    SDL_Texture* shown_ = nullptr;
    SDL_Texture* ahead_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int w_ = 0, h_ = 0;
    const Group* group_ = nullptr;
    std::uint64_t look_ = 0;
    std::vector<std::uint32_t> opaque_, nextOpaque_;
    const Group* next_ = nullptr;
    std::uint64_t nextLook_ = 0;
    std::uint32_t nextBackground_ = 0;
    size_t nextChild_ = 0;
    bool nextReady_ = false;
    bool unable_ = false;
};

}  // namespace eng

// Usage:
//     if (!ctx.flat.draw(ctx, view, area, stage.background)) ctx.drawTree(view, &area);
