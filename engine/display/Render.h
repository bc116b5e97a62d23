#pragma once
// Drawing the display tree into an SDL renderer, and the textures that drawing keeps.
//
// Pictures, text lines and shapes are drawn from textures: a picture's texture is made when
// it is first drawn and kept while anything on stage (shown or hidden) names the picture,
// then a few megabytes of recently used ones stay as a cache across scene changes; a text
// line's and a shape's are made once per look (text, font, size, colour and the pixels it
// covers; outline, colours and stroke) and dropped when no frame has drawn them for two
// seconds. A text or shape whose look changes is therefore drawn afresh, and one that stays
// put costs a copy. A picture that does not land 1:1 on its texture (tinted, mirrored, turned,
// or covering other pixels than it was made at) is drawn from a copy made as it lands, once
// that landing has come two frames running, and let go like a text line's. Opaque
// axis-aligned fills skip blending; those of middling size are copied from a texture of their
// colour and size, which is cheaper than the renderer's fill.
// Textures are filtered (linear) when drawn at another size than their pixels; a turn within
// a hair of a quarter turn is drawn as that quarter turn, which copies pixels exactly.
// Pictures of a tree about to be shown may be made ahead (prepare), off the drawing thread.
#include <SDL.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Types.h"
#include "engine/display/Flat.h"
#include "engine/display/PictureLoader.h"
#include "engine/display/Text.h"
#include "engine/display/TreePart.h"

namespace eng {

class DisplayObject;
class Drawable;

class RenderContext {
public:
    explicit RenderContext(SDL_Renderer* r);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    SDL_Renderer* renderer;
    Affine screen;         // content units -> pixels
    float pixelScale = 1;  // pixels per content unit
    // False draws every shape straight from its outline each frame (to compare against).
    bool cacheShapes = true;
    // Pictures nothing on stage names any more, kept (newest first) for a scene that comes back.
    size_t sparePictureBytes = size_t(2) << 20;
    // The screen holds its pixels from one frame to the next (a surface, not swapped buffers).
    bool screenKept = false;
    // A screen fading alone, drawn as one picture.
    FlatPicture flat;

    // Draws the tree below root (inclusive), clipped to `area` (pixels) when given.
    void drawTree(DisplayObject& root, const SDL_Rect* area = nullptr);
    // Draws the same tree a part at a time: each call draws the objects after `part.drawn`,
    // each finished as it is drawn, until the performance counter reaches `until` or would
    // reach it before the next is expected to be drawn; the first of a call whatever the
    // time, unless it is a picture still being made ahead (which a
    // later part draws once made; with kNoDeadline it is waited for, and all is drawn).
    // An object's textures are made first, where nothing shows, and one whose textures are not
    // all made in time waits for the next part. The tree must look the same from part to part.
    void drawTreeUntil(DisplayObject& root, const SDL_Rect* area, Uint64 until, TreePart& part);
    static constexpr Uint64 kNoDeadline = ~Uint64(0);
    // What a frame with no scene change costs to draw, in ms: the median of the last few
    // noted (0 until one is), so that one frame the machine spent elsewhere does not count.
    void noteSteadyFrame(double ms);
    double steadyMs() const;
    // Starts making, on a worker thread, every picture and line of text below root (shown or
    // not) that is not made yet, at the size and in the colour it will be drawn; cheap to call
    // every frame (lines are named a few at a time). Lines made and not drawn are let go a
    // while after the last call.
    void prepare(const DisplayObject& root);

    // Shape helpers, points in the object's own frame, transformed by world.
    void fillPolygon(const Affine& world, const std::vector<Vec2>& pts, Color c);
    void strokePolyline(const Affine& world, const std::vector<Vec2>& pts, bool closed, float width, Color c);
    // An axis-aligned box in the object's frame; opaque colours are written without blending.
    void fillBox(const Affine& world, Rect2 box, Color c);
    void drawTexture(SDL_Texture* tex, const Affine& world, Rect2 dest, Rect2 uv, Color c);
    // A shape drawn from its texture: `look` names everything that decides its pixels,
    // `box` is what `paint` covers in the object's frame; paint draws the shape with
    // fillPolygon / strokePolyline through the transform it is given. `opaque` may name where
    // the shape is wholly opaque, as a tall band and a wide band crossing it (a rounded
    // rectangle's cross): copied 1:1, that part skips blending.
    void drawShape(const std::string& look, const Affine& world, Rect2 box, float alpha,
                   const std::function<void(const Affine& toTexture)>& paint, const std::vector<Rect2>& opaque = {});

    // A picture at its own pixels (sprite sheets, which are cut into frames).
    SDL_Texture* imageTexture(const std::string& path, int* w = nullptr, int* h = nullptr);
    // A picture for drawing at this many pixels: made at that size once (filtered) when its own
    // pixels differ on either side, so that each frame copies it 1:1 and it holds what is shown.
    SDL_Texture* imageTextureAt(const std::string& path, int pixelW, int pixelH);
    // A picture of w x h units drawn through world in colour c. Where it does not land 1:1
    // (tinted, mirrored, turned, or covering other pixels than its texture has), a copy made
    // as it lands is drawn instead, once the same landing comes a second frame running, and
    // made again when its tint, turn or size changes; one that changes every frame (a spin)
    // is drawn the generic way.
    void drawPicture(const std::string& path, const Affine& world, float w, float h, Color c);
    // The glyphs of a line at a pixel size, before any stretch ({0, 0} for none).
    SDL_Point textPixels(const std::string& fontPath, int pixelSize, const std::string& line);
    // A line in its colour (alpha aside), made at the pixels it covers on screen (`drawn`, as
    // from drawnPixels), its glyphs stretched to that once, so that each frame copies it 1:1.
    SDL_Texture* textTexture(const std::string& fontPath, int pixelSize, const std::string& line, Color colour,
                             SDL_Point drawn);
    // The width and height in pixels that drawTexture gives `dest` drawn through `world`.
    SDL_Point drawnPixels(const Affine& world, Rect2 dest) const;
    void endFrame();
    // Content units as whole pixels at the current scale (at least one).
    int pixelsOf(float units) const;

    // What the caches hold: texture bytes, and how many textures were made so far.
    size_t textureBytes() const;
    struct Counts {
        int imagesMade = 0, textsMade = 0, shapesMade = 0, looksMade = 0;
        int textsMadeAhead = 0;  // of textsMade, set on the worker
        int images = 0, texts = 0, shapes = 0, looks = 0;  // held now
    };
    Counts counts() const;

private:
    void draw(DisplayObject& obj, const Affine& parentWorld, float parentAlpha, const SDL_Rect* clip);
    void keepPictures(const DisplayObject& obj);
    std::string preparedKey(const DisplayObject& obj) const;  // empty: no picture
    void prepareBelow(const DisplayObject& obj, const Affine& parentWorld);
    // Something it draws is still being made on the worker.
    bool madeAhead(const DisplayObject& obj, const Affine& world);
    // Whether `fn` holds for a line of `text` as drawn through `world`: its key (in key_), the
    // line, and the pixels it covers (held to the largest texture).
    bool anyLine(const Text& text, const Affine& world,
                 const std::function<bool(const std::string& key, const Text::LineAt&, SDL_Point drawn)>& fn);
    // The key of a line of text as drawn, in key_; `drawn` is held to the largest texture.
    const std::string& textKey(const std::string& fontPath, int pixelSize, const std::string& line, SDL_Color c,
                               SDL_Point& drawn);
    std::string pictureKey(const std::string& path, int pixelW, int pixelH) const;
    void releaseUnusedPictures();
    struct Entry {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        int lastUsed = 0;
        int dx = 0, dy = 0;  // a picture's look: its corner against the pixel it is anchored to
        size_t bytes() const { return size_t(w) * size_t(h) * 4; }
    };
    // Every line of every text is looked up each frame: hashed, its key built in key_.
    using Cache = std::unordered_map<std::string, Entry>;
    Cache images_, texts_, shapes_;
    // Pictures as they land (a null texture: drawn the generic way), and the landings seen
    // once and not made yet, with the frame they were seen in.
    Cache looks_;
    std::map<std::string, int> landingsSeen_;
    bool drawLook(SDL_Texture* picture, const std::string& pictureKey, const Affine& world, Rect2 d, Color c);
    // Whether a look of `bytes` fits beside the others, once looks no frame drew lately are let go.
    bool roomForLook(size_t bytes);
    // Lands the picture on a clear surface of `size` as `land` draws it there, then tints it.
    Entry makeLook(SDL_Texture* picture, SDL_Point size, SDL_Color tint,
                   const std::function<void(SDL_Renderer*, SDL_Texture*)>& land);
    // The worker's own fonts (made before the worker, gone after it), and the lines asked of
    // it, let go when no frame has prepared anything for a while.
    FontSet aheadFonts_;
    PictureLoader ahead_;
    std::unordered_set<std::string> linesAhead_;
    int lastPrepared_ = 0;
    Uint64 prepareUntil_ = 0;
    Cache lineSizes_;  // glyph sizes only, no texture
    Cache solids_;     // opaque boxes, by colour and size
    std::string key_;
    SDL_Texture* solidTexture(SDL_Color c, int w, int h);
    Counts made_;
    int frame_ = 0;
    // A tree drawn a part at a time (drawTreeUntil).
    struct Part {
        TreePart& tree;
        Uint64 until = 0, expect = 0;
        size_t seen = 0;
        bool begun = false, stopped = false;
        bool making = false, madeAny = false, short_ = false;  // textures being made first
        int makes = 0;                                          // textures made
        Uint64 drawing = 0;                                     // counter ticks spent drawing
    };
    Part* part_ = nullptr;
    void drawPart(DisplayObject& obj, Drawable& d, const Affine& world, float alpha);
    // False (and the part cut short) when a texture is not to be made now: a part making
    // textures has run out of time, and has made one already.
    bool mayMake();
    SDL_Texture* scratch_ = nullptr;  // where a part's textures are made unseen
    std::array<double, 15> steady_{};
    size_t steadyNoted_ = 0;
};

}  // namespace eng

// Usage:
//   eng::RenderContext ctx(renderer);
//   ctx.screen = eng::Affine::scale(scale, scale);
//   ctx.pixelScale = scale;
//   ctx.drawTree(stage.root());
//   ctx.endFrame();   // once a frame: lets go of what no frame draws any more
