/*
 * Finds picture sizes, steps sprites through their sequences and hands pictures and sheet cells to
 * the render context. A size comes from the PNG header where that can be read, otherwise from a
 * full decode, and is then kept by path. Sprites go by elapsed time: play only arms one, the next
 * advance fixes its start time, and later advances work out the frame that draw cuts from the
 * sheet.
 */
#include "engine/display/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/Paths.h"
#include "engine/display/AssetLog.h"
#include "engine/display/Render.h"

namespace eng {

namespace {
// A PNG's size stands in its header: no need to decode the picture for it.
bool pngHeaderSize(const std::string& file, ImageSize& out) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(sig, sig + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR") return false;
    auto be32 = [&](int at) { return int(h[at]) << 24 | int(h[at + 1]) << 16 | int(h[at + 2]) << 8 | int(h[at + 3]); };
    // Width stands at byte 16 and height at 20, high byte first: bytes 0, 0, 1, 64 read as 320.
    out = {be32(16), be32(20)};
    return out.w > 0 && out.h > 0;
}
}  // namespace

ImageSize imageFileSize(const std::string& assetPath) {
    static std::map<std::string, ImageSize> cache;
    auto it = cache.find(assetPath);
    if (it != cache.end()) return it->second;
    ImageSize sz;
    if (pngHeaderSize(Paths::asset(assetPath), sz)) {
        cache[assetPath] = sz;
        return sz;
    }
    if (SDL_Surface* s = IMG_Load(Paths::asset(assetPath).c_str())) {
        sz = {s->w, s->h};
        SDL_FreeSurface(s);
    } else {
        reportMissingAsset(AssetKind::Picture, assetPath);
    }
    // A failure is kept too, as {0,0}, so a missing file is tried and reported once here, and one
    // that turns up later goes unnoticed.
    cache[assetPath] = sz;
    return sz;
}

Image::Image(std::string path, float w, float h) : DisplayObject(Kind::Image), path_(std::move(path)) {
    pictureExists(path_);
    width_ = w;
    height_ = h;
}

void Image::draw(RenderContext& ctx, const Affine& world, float alpha) {
    Color c = fillColor;
    c.a *= alpha;
    ctx.drawPicture(path_, world, width(), height(), c);
}

Sprite::Sprite(ImageSheet sheet, std::vector<SpriteSequence> sequences)
    : DisplayObject(Kind::Sprite), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
    pictureExists(sheet_.path);
    // seq() indexes without a check, so the list must never be empty; the stand-by sequence loops
    // over the whole sheet.
    if (sequences_.empty()) sequences_.push_back({"default", 1, std::max(1, sheet_.numFrames), {}, 1000, 0});
    width_ = float(sheet_.frameWidth);
    height_ = float(sheet_.frameHeight);
}

// At least 1, which advance needs to divide by it and setFrame to clamp to length - 1.
int Sprite::seqLength() const { return seq().frames.empty() ? std::max(1, seq().count) : int(seq().frames.size()); }

int Sprite::sheetFrame() const {
    const auto& s = seq();
    int f = s.frames.empty() ? s.start + frameInSequence_ : s.frames[size_t(frameInSequence_)];
    return std::clamp(f, 1, std::max(1, sheet_.numFrames));
}

void Sprite::play() {
    if (playing_) return;
    playing_ = true;
    startedAt_ = -1;  // anchored on the next advance
    startFrame_ = frameInSequence_;
}

void Sprite::pause() { playing_ = false; }

// A known name, even the current one, rewinds and stops the sprite, so play has to come after it.
// An unknown name changes nothing.
void Sprite::setSequence(const std::string& name) {
    for (size_t i = 0; i < sequences_.size(); ++i)
        if (sequences_[i].name == name) {
            current_ = i;
            frameInSequence_ = 0;
            playing_ = false;
            return;
        }
}

void Sprite::setFrame(int frameIndex) {
    frameInSequence_ = std::clamp(frameIndex - 1, 0, seqLength() - 1);
    // Anchored afresh, or a playing sprite would count from its old start and jump away from this
    // frame.
    startedAt_ = -1;
    startFrame_ = frameInSequence_;
}

void Sprite::advance(double nowMs) {
    if (!playing_) return;
    if (startedAt_ < 0) {
        startedAt_ = nowMs;
        return;
    }
    int n = seqLength();
    double perFrame = std::max(1.0, double(seq().time) / n);
    long steps = long((nowMs - startedAt_) / perFrame);
    long pos = startFrame_ + steps;
    // Passes are counted from the sequence's first frame, not from where play began. With 8 frames
    // in 1000 ms a frame lasts 125 ms: started at index 3, 300 ms give 2 steps and index 5, and a
    // loopCount of 2 ends at position 16, after 13 steps, resting on index 7.
    if (seq().loopCount > 0 && pos >= long(n) * seq().loopCount) {
        frameInSequence_ = n - 1;
        playing_ = false;
        return;
    }
    frameInSequence_ = int(pos % n);
}

void Sprite::draw(RenderContext& ctx, const Affine& world, float alpha) {
    int tw = 0, th = 0;
    SDL_Texture* tex = ctx.imageTexture(sheet_.path, &tw, &th);
    if (!tex || sheet_.frameWidth <= 0 || sheet_.frameHeight <= 0 || tw <= 0 || th <= 0) return;
    int perRow = std::max(1, tw / sheet_.frameWidth);
    int f = sheetFrame() - 1;
    // On a 256 x 128 texture with 64 x 64 frames, sheet frame 6 has f = 5: column 1, row 1, so u0
    // = 0.25 and v0 = 0.5.
    float u0 = float((f % perRow) * sheet_.frameWidth) / tw;
    float v0 = float((f / perRow) * sheet_.frameHeight) / th;
    Color c = fillColor;
    c.a *= alpha;
    ctx.drawTexture(tex, world, {0, 0, width(), height()},
                    {u0, v0, u0 + float(sheet_.frameWidth) / tw, v0 + float(sheet_.frameHeight) / th}, c);
}

}  // namespace eng
