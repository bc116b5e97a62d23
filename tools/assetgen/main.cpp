// Build-time asset generator.
//   assetgen pictures OUT_DIR GAME_FONT BOLD_FONT SYSTEM_FONT SYSTEM_BOLD_FONT EMOJI_FONT TABLE...
//   assetgen sounds OUT_DIR LAME
//   assetgen sheet ASSET_DIR LABEL_FONT OUT_PNG
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/assetgen/pictures.h"
#include "tools/assetgen/sheet.h"
#include "tools/assetgen/sounds.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Reads every table before drawing, so a malformed header or macro stops the run before a file is
// written; a bad drawing line shows up only when its own picture is made. Pictures are made in
// table order because later ones may reuse earlier ones. The surface belongs to `maker`, so it is
// not freed here.
void makePictures(const fs::path& out, const FontFiles& fonts, const std::vector<std::string>& tables) {
    std::vector<PictureRecipe> specs = readPictureTables(tables);
    PictureMaker maker(fonts);
    for (const PictureRecipe& spec : specs) {
        SDL_Surface* s = maker.make(spec);
        fs::path file = out / spec.path;
        fs::create_directories(file.parent_path());
        if (IMG_SavePNG(s, file.c_str()) != 0)
            throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
    std::printf("assetgen: %zu pictures\n", specs.size());
}

void makeSounds(const fs::path& out, const std::string& lame) {
    fs::path tmp = out / ".wav";
    fs::create_directories(tmp);
    for (const SoundRecipe& spec : soundTable()) {
        // The WAV name keeps only the file's stem, so sounds in different folders may share one.
        // That works because each WAV is encoded before the next is written.
        fs::path mp3 = out / spec.path, wav = tmp / (fs::path(spec.path).stem().string() + ".wav");
        fs::create_directories(mp3.parent_path());
        writeWav(wav, spec.render());
        encodeMp3(lame, wav, mp3);
    }
    fs::remove_all(tmp);
    std::printf("assetgen: %zu sounds\n", soundTable().size());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> a(argv + 1, argv + argc);
    try {
        if (SDL_Init(0) != 0 || TTF_Init() != 0) throw std::runtime_error("SDL/TTF init failed");
        // Eight is the least that works: the command, OUT_DIR, five fonts and one table. The font
        // arguments fill FontFiles by position, so their order must match its fields.
        if (a.size() >= 8 && a[0] == "pictures")
            makePictures(a[1], {a[2], a[3], a[4], a[5], a[6]}, {a.begin() + 7, a.end()});
        else if (a.size() == 3 && a[0] == "sounds")
            makeSounds(a[1], a[2]);
        else if (a.size() == 4 && a[0] == "sheet")
            writeContactSheet(a[1], a[2], a[3]);
        else
            throw std::runtime_error("usage: see the comment at the top of tools/assetgen/main.cpp");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    TTF_Quit();
    SDL_Quit();
    return 0;
}
