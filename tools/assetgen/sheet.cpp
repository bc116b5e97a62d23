/*
 * Draws the PNG files found under the asset folder's graphics directory onto one large sheet,
 * eight to a row, each over a checkerboard with its path and size beneath. Everything goes onto a
 * single Canvas that is resolved and saved once at the end. SDL_ttf must already be initialised,
 * which main does before calling.
 */
#include "tools/assetgen/sheet.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/shapes.h"

namespace assetgen {

void writeContactSheet(const std::string& assetDir, const std::string& labelFont, const std::string& outFile) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(assetDir) / "graphics"))
        if (e.is_regular_file() && e.path().extension() == ".png") files.push_back(e.path());
    // Directory iteration has no fixed order; sorting keeps the layout the same from run to run.
    std::sort(files.begin(), files.end());

    const int cols = 8, cellW = 220, cellH = 250, box = 200;
    // Rounds up, so 17 files need 3 rows. With no files one row remains, which keeps the canvas
    // from having zero height.
    int rows = std::max<int>(1, (static_cast<int>(files.size()) + cols - 1) / cols);
    // With one sample per pixel and a scale of 1, design units are output pixels, so labels are
    // drawn at the size they were rendered.
    Canvas canvas(cols * cellW, rows * cellH, 1, 1);
    canvas.fill({roundRect(0, 0, cols * cellW, rows * cellH, 0)}, {{1, 1, 1, 1}, {}, 0, 0, false});
    TTF_Font* font = TTF_OpenFont(labelFont.c_str(), 13);
    if (!font) throw std::runtime_error("cannot open font " + labelFont);

    for (size_t i = 0; i < files.size(); ++i) {
        double x0 = static_cast<double>(i % cols) * cellW + 10, y0 = static_cast<double>(i / cols) * cellH + 10;
        // A checkerboard behind each picture shows where it is transparent.
        for (int cy = 0; cy < box / 20; ++cy)
            for (int cx = 0; cx < box / 20; ++cx) {
                float g = (cx + cy) % 2 ? 0.82f : 0.93f;
                canvas.fill({roundRect(x0 + cx * 20, y0 + cy * 20, 20, 20, 0)}, {{g, g, g, 1}, {}, 0, 0, false});
            }
        SDL_Surface* img = IMG_Load(files[i].c_str());
        if (!img) throw std::runtime_error("cannot load " + files[i].string() + ": " + IMG_GetError());
        // Shrinks to fit the box but never enlarges: 400x100 is halved to 200x50 and sits 75 below
        // the top of the box, while small pictures keep their size.
        double fit = std::min(1.0, std::min(static_cast<double>(box) / img->w, static_cast<double>(box) / img->h));
        double w = img->w * fit, h = img->h * fit;
        canvas.blit(img, x0 + (box - w) / 2, y0 + (box - h) / 2, w, h, {1, 1, 1, 1});
        SDL_FreeSurface(img);

        std::string label = fs::relative(files[i], assetDir).string() + "  " +
                            std::to_string(static_cast<int>(w / fit)) + "x" + std::to_string(static_cast<int>(h / fit));
        SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(font, label.c_str(), SDL_Color{255, 255, 255, 255}, box);
        // A label that can't be rendered is left out and the sheet goes on, unlike a picture that
        // fails to load.
        if (text) {
            canvas.blit(text, x0, y0 + box + 4, text->w, text->h, {0.1f, 0.1f, 0.1f, 1});
            SDL_FreeSurface(text);
        }
    }
    TTF_CloseFont(font);
    SDL_Surface* out = canvas.resolve();
    if (IMG_SavePNG(out, outFile.c_str()) != 0) throw std::runtime_error("cannot write " + outFile);
    SDL_FreeSurface(out);
}

}  // namespace assetgen
