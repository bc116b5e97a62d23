// The picture table: plain-text files where each picture is a header line and a few drawing
// lines under it. See tools/pictures/README.md for the format.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct PictureRecipe {
    std::string path;  // relative to the asset folder, e.g. "graphics/home.png"
    double width = 0;  // design size: the size the game draws it at
    double height = 0;
    int scale = 1;  // output pixels per design unit
    std::vector<std::string> ops;
    std::vector<std::string> where;  // "file:line" of each op, for error messages
    std::string origin;              // "file:line" of the header
};

// Reads every table file in order; macros ("macro NAME" ... "end", then "use NAME args")
// are expanded here, so the specs hold only drawing lines.
std::vector<PictureRecipe> readPictureTables(const std::vector<std::string>& files);

struct FontFiles {
    std::string game, bold, system, systemBold, emoji;
};

class PictureMaker {
public:
    explicit PictureMaker(FontFiles fonts);
    ~PictureMaker();
    PictureMaker(const PictureMaker&) = delete;
    PictureMaker& operator=(const PictureMaker&) = delete;

    // Draws one picture; later pictures may reuse it ("image", "pressed").
    SDL_Surface* make(const PictureRecipe& spec);

private:
    TTF_Font* font(const std::string& file, int px);
    SDL_Surface* made(const std::string& path, const std::string& where) const;

    FontFiles files_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, SDL_Surface*> made_;
};

}  // namespace assetgen
