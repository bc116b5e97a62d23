#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace eng {

class DisplayObject;

// What drawing needs: the renderer, the content-to-pixel transform and the texture caches.
class RenderContext {
public:
    explicit RenderContext(SDL_Renderer* r) : renderer(r) {}
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    SDL_Renderer* renderer;
    Affine screen;          // content units -> pixels
    float pixelScale = 1;   // pixels per content unit

    // Draws the tree below root (inclusive).
    void drawTree(DisplayObject& root);

    // Shape helpers, points in the object's own frame, transformed by world.
    void fillPolygon(const Affine& world, const std::vector<Vec2>& pts, Color c);
    void strokePolyline(const Affine& world, const std::vector<Vec2>& pts, bool closed, float width, Color c);
    void drawTexture(SDL_Texture* tex, const Affine& world, Rect2 dest, Rect2 uv, Color c);

    // Textures are cached for the renderer's life; text lines are evicted when unused.
    SDL_Texture* imageTexture(const std::string& path, int* w = nullptr, int* h = nullptr);
    SDL_Texture* textTexture(const std::string& fontPath, int pixelSize, const std::string& line, int* w, int* h);
    void endFrame();

private:
    void draw(DisplayObject& obj, const Affine& parentWorld, float parentAlpha, const SDL_Rect* clip);
    struct TextEntry {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        int lastUsed = 0;
    };
    struct ImageEntry {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
    };
    std::map<std::string, ImageEntry> images_;
    std::map<std::string, TextEntry> texts_;
    int frame_ = 0;
};

}  // namespace eng
