#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Shapes.h"

namespace eng {

// Natural pixel size of a picture file, read once and cached; {0,0} when it cannot be read.
struct ImageSize {
    int w = 0, h = 0;
};
ImageSize imageFileSize(const std::string& assetPath);

// A picture drawn at a given size (or its natural size). fillColor tints it.
class Image : public DisplayObject, public Drawable {
public:
    Image(std::string path, float w, float h);
    const std::string& path() const { return path_; }
    void draw(RenderContext& ctx, const Affine& world, float alpha) override;
private:
    std::string path_;
};

// A uniform image sheet: frames of frameWidth x frameHeight, left to right, top to bottom.
struct ImageSheet {
    std::string path;
    int frameWidth = 0, frameHeight = 0;
    int numFrames = 0;
};

struct SpriteSequence {
    std::string name;
    int start = 1;  // first frame (1-based) when frames is empty
    int count = 1;
    std::vector<int> frames{};  // explicit 1-based frame list
    float time = 1000;          // ms for one pass
    int loopCount = 0;          // 0 = for ever
};

class Sprite : public DisplayObject, public Drawable {
public:
    Sprite(ImageSheet sheet, std::vector<SpriteSequence> sequences);
    void play();
    void pause();
    void setSequence(const std::string& name);
    void setFrame(int frameIndex);  // 1-based within the sequence
    int frame() const { return frameInSequence_ + 1; }
    bool isPlaying() const { return playing_; }
    const std::string& sequence() const { return seq().name; }
    const ImageSheet& sheet() const { return sheet_; }
    // Advances by the frame clock; called once per frame by the app.
    void advance(double nowMs);
    void draw(RenderContext& ctx, const Affine& world, float alpha) override;
private:
    const SpriteSequence& seq() const { return sequences_[current_]; }
    int sheetFrame() const;
    int seqLength() const;
    ImageSheet sheet_;
    std::vector<SpriteSequence> sequences_;
    size_t current_ = 0;
    int frameInSequence_ = 0;
    bool playing_ = false;
    double startedAt_ = -1;
    int startFrame_ = 0;
};

}  // namespace eng

// Usage:
//     auto cat = eng::newImage(view, "graphics/cat1.png", 320, 480, 120, 200);
//     auto walk = eng::newSprite(view, {.path = "graphics/walk.png", .frameWidth = 64, .frameHeight = 64, .numFrames = 8},
//                                {{.name = "walk", .start = 1, .count = 8}});
//     walk->play();
