#pragma once
// The floor a frame is judged by: what a plain SDL program pays to draw a screen's objects.
// Every picture, text line and shape is made once as it lands on screen (its pixel size, its
// colour and any mirroring baked in), so each frame copies it 1:1; opaque boxes are filled
// without blending and the opaque middle of an opaque shape is copied without blending; only
// what is turned on screen is turned, right angles exactly. Groups draw nothing.
//
// A plan lists one frame's objects in drawing order. The bench writes it from the game's tree;
// the start-up floor program reads it from a file. The floor knows SDL only.
#include <SDL.h>

#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace floorbench {

struct FloorItem {
    enum class Kind { Box, Picture, Text, Shape, Geometry };
    Kind kind = Kind::Box;
    SDL_Rect clip{};  // where it may draw: the screen's area, or a clipping box inside it
    // Upright: `dst`, whole pixels, the size of its texture. Turned: a texture of
    // texW x texH turned by `angle` degrees about the centre of `turnedDst`.
    SDL_Rect dst{};
    bool turned = false;
    SDL_FRect turnedDst{};
    double angle = 0;
    int texW = 0, texH = 0;
    // A box's fill; a text's colour; a picture's tint. Its alpha is the copy's.
    SDL_Color colour{255, 255, 255, 255};
    // Picture: the file and the part of it (a sprite's frame; w == 0 for all of it).
    // Text: the font file, its pixel size and the line.
    std::string source;
    SDL_Rect frame{};
    int fontPixels = 0;
    std::string text;
    bool flipX = false, flipY = false;
    // Shape: its outline and its stroke's quads (four points each), in texture pixels.
    std::vector<SDL_FPoint> outline, strokeQuads;
    SDL_Color fill{}, stroke{};
    // Shape: where it is wholly opaque, in texture pixels (copied without blending).
    std::vector<SDL_Rect> opaque;
    // Geometry: triangles, in screen pixels, drawn as they are each frame (lines).
    std::vector<SDL_Vertex> triangles;

    // Everything that decides the texture's pixels: items with the same look share one.
    std::string look() const;
};

struct FloorPlan {
    SDL_Color background{0, 0, 0, 255};
    std::vector<FloorItem> items;
};

// Plain text, one item a line; read() is false on anything it cannot read.
void writePlan(std::ostream& out, const FloorPlan& plan);
bool readPlan(std::istream& in, FloorPlan& plan);

class Floor {
public:
    explicit Floor(SDL_Renderer* r) : r_(r) {}
    ~Floor();
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    // Takes the frame to draw, making the textures of looks not made yet (loading the
    // pictures and fonts they need). Textures no plan has named for a while are let go.
    void prepare(FloorPlan plan);
    // One frame of the prepared plan.
    void draw();
    int texturesMade() const { return made_; }

private:
    struct Entry {
        SDL_Texture* tex = nullptr;
        int lastUsed = 0;
    };
    SDL_Texture* make(const FloorItem& it);
    SDL_Surface* picture(const FloorItem& it);
    SDL_Surface* text(const FloorItem& it);
    SDL_Surface* shape(const FloorItem& it);
    TTF_Font* font(const std::string& file, int pixels);
    void copy(const FloorItem& it, SDL_Texture* tex);

    SDL_Renderer* r_;
    FloorPlan plan_;
    std::vector<SDL_Texture*> textures_;  // one per item of the plan
    std::map<std::string, Entry> looks_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    int prepared_ = 0, made_ = 0;
};

}  // namespace floorbench

// Usage:
//     floorbench::Floor floor(renderer);
//     floor.prepare(plan);   // untimed: textures made once
//     floor.draw();          // timed: the frame
