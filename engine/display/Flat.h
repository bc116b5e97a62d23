#pragma once
// A group drawn as one picture at its alpha: its tree drawn opaque into a texture (again only
// when what it shows changes), then that texture copied at the group's alpha. Drawn object by
// object, every picture, text and fill of a translucent group goes through the software
// renderer's slow blending paths, several times the cost of the same frame opaque; as one
// picture a fading screen costs about what a still one does. The group then dims as one: its
// objects no longer show through each other while it is translucent.
//
// Only for a group that covers nothing but the background (a screen fading in or out alone).
#include <SDL.h>

#include <cstdint>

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
    // renderer cannot (the caller then draws it object by object).
    bool draw(RenderContext& ctx, Group& group, const SDL_Rect& area, Color background);
    // Lets go of the picture (a frame with no group drawn flat).
    void release();

private:
    SDL_Texture* tex_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int w_ = 0, h_ = 0;
    const Group* group_ = nullptr;
    std::uint64_t look_ = 0;
    Color background_;
};

}  // namespace eng

// Usage:
//     if (!ctx.flat.draw(ctx, view, area, stage.background)) ctx.drawTree(view, &area);
