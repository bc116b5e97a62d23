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
// drawn first: the picture is copied over the area as it stands.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Types.h"
#include "engine/display/TreePart.h"

namespace eng {

class Group;
class RenderContext;

class FlatPicture {
public:
    FlatPicture() = default;
    ~FlatPicture();
    FlatPicture(const FlatPicture&) = delete;
    FlatPicture& operator=(const FlatPicture&) = delete;

    // Draws `group` into `area` (pixels) as one picture over `background`, over whatever the
    // area holds; false when the renderer cannot, having drawn nothing (the caller then
    // clears the area and draws it object by object). `next`, a screen to be shown after this
    // one, is then drawn aside, object by object, so that its pictures and texts are made, and
    // its picture is ready, before it shows: while the frame (begun at `frameStart`, a
    // performance count) has cost less than kFrameShare times a steady frame, the dearer of
    // `steadyMs` (this screen's) and what the next one's objects have taken to draw so far.
    bool draw(RenderContext& ctx, Group& group, const SDL_Rect& area, Color background, Group* next = nullptr,
              Uint64 frameStart = 0, double steadyMs = 0);
    static constexpr double kFrameShare = 1.4;
    // Taken for steadyMs when it is not known yet.
    static constexpr double kUnknownSteadyMs = 1;
    // A frame that shows neither screen (the middle of a fade): `next` drawn aside as above.
    void drawAside(RenderContext& ctx, Group& next, const SDL_Rect& area, Color background, Uint64 frameStart,
                   double steadyMs);
    // What the frame just drawn left on the screen: `shown`, drawn opaque alone over the
    // background in `area`, with nothing over it; null for anything else. Noted while a
    // screen is about to fade, so that its picture can be read from the screen rather than
    // drawn again when the screen keeps its pixels from one frame to the next.
    void noteScreen(const Group* shown, const SDL_Rect& area, Color background);
    // The screen's pixels are not what the last frame left (the window lost or resized them).
    void forgetScreen() { screen_ = {}; }
    // Forgets the picture (a frame with no group drawn flat). Its memory (four screens' worth)
    // stays for the next fade, so that a fade's first frame does not pay for it again.
    void release();

private:
    bool make(SDL_Renderer* r, const SDL_Rect& area);
    // Whether the screen still holds `group` as it now looks, as noted after the last frame.
    bool onScreen(const Group& group, std::uint64_t look, const SDL_Rect& area, std::uint32_t background) const;
    void drop();
    // `finish`: all that is left of it drawn and read now, whatever the time.
    void drawAhead(RenderContext& ctx, Group* next, const SDL_Rect& area, std::uint32_t background, Uint64 frameStart,
                   double steadyMs, bool finish = false);
    SDL_Texture* shown_ = nullptr;
    SDL_Texture* ahead_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int w_ = 0, h_ = 0;
    const Group* group_ = nullptr;
    std::uint64_t look_ = 0;
    std::uint32_t background_ = 0;
    std::vector<std::uint32_t> opaque_, nextOpaque_;
    const Group* next_ = nullptr;
    std::uint64_t nextLook_ = 0;
    std::uint32_t nextBackground_ = 0;
    TreePart nextDrawn_;  // what of it is drawn so far
    bool nextReady_ = false;
    bool unable_ = false;
    struct Screen {
        const Group* group = nullptr;
        std::uint64_t look = 0;
        SDL_Rect area{};
        std::uint32_t background = 0;
    } screen_;
};

}  // namespace eng

// Usage:
//     if (!ctx.flat.draw(ctx, view, area, stage.background, incoming, until)) {
//         /* clear area */ ctx.drawTree(view, &area);
//     }
