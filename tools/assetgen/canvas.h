// A supersampled RGBA drawing surface: shapes are filled as polygons at a few samples per
// output pixel and averaged down, which gives clean anti-aliased edges without a vector library.
#pragma once

#include <SDL2/SDL.h>

#include <vector>

namespace assetgen {

struct Color {
    float r = 0, g = 0, b = 0, a = 0;  // straight alpha, 0..1
};

struct Pt {
    double x = 0, y = 0;
};

using Contour = std::vector<Pt>;
using Path = std::vector<Contour>;

// Solid colour, or a vertical gradient from `top` to `bottom` across [y0, y1].
struct Paint {
    Color top, bottom;
    double y0 = 0, y1 = 0;
    bool gradient = false;
    Color at(double y) const;
};

class Canvas {
public:
    // width/height in design units; `scale` output pixels per unit; `ss` samples per pixel edge.
    Canvas(double width, double height, int scale, int ss);

    int sampleWidth() const { return pw_; }
    int sampleHeight() const { return ph_; }

    // Fills the union (non-zero winding) of the contours, coordinates in design units.
    void fill(const Path& path, const Paint& paint);
    // Draws a surface into the rectangle (design units), bilinear, times `tint` (alpha included).
    void blit(SDL_Surface* src, double x, double y, double w, double h, Color tint);

    // Averages the samples down to one RGBA32 surface of (width*scale) x (height*scale).
    SDL_Surface* resolve() const;

private:
    void blend(int idx, Color c);

    int pw_, ph_;  // sample grid size
    double k_;     // samples per design unit
    int ss_;
    std::vector<float> px_;  // premultiplied RGBA
};

// Copies any surface into RGBA32 (byte order R, G, B, A), which pixelAt reads.
SDL_Surface* toRGBA32(SDL_Surface* s);
// Straight-alpha pixel of an RGBA32 surface, clamped to the edges.
Color pixelAt(SDL_Surface* s, int x, int y);

}  // namespace assetgen
