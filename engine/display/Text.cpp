/*
 * Opens and keeps fonts by name and pixel size, and lays out and draws blocks of text with them. A
 * change of text, font, size or line spacing runs layout(), which splits and wraps the lines and
 * sets the block's width and height in content units. Drawing then goes through linesAt(), which
 * fits each line's glyphs, sized at the screen's pixel size, back into that layout. The per-font
 * spacing and width factors are shared by all texts and read while they are laid out, so they
 * belong before the texts are made.
 */
#include "engine/display/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/core/Paths.h"
#include "engine/display/AssetLog.h"
#include "engine/display/Render.h"

namespace eng {

namespace {
// The font library parses a font file into objects it keeps in common.
std::mutex& fontLibrary() {
    static std::mutex m;
    return m;
}
// The drawing thread's fonts: closed when the run ends (closeFonts), or with the process while
// the font library is still up.
FontSet& drawingFonts() {
    fontLibrary();  // made first, so that it outlives the fonts closed at exit
    static FontSet fonts;
    return fonts;
}
}  // namespace

TTF_Font* FontSet::open(const std::string& fontName, int pixelSize, bool reports) {
    // Nothing is stored on this path, so the same font can still open once the library is up.
    if (!TTF_WasInit()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto key = std::make_pair(fontName, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    auto tryOpen = [&](const std::string& name) {
        TTF_Font* f = nullptr;
        {
            std::lock_guard lock(fontLibrary());
            f = TTF_OpenFont(Paths::font(name).c_str(), pixelSize);
        }
        if (!f && reports) reportMissingAsset(AssetKind::Font, name);
        return f;
    };
    TTF_Font* f = tryOpen(fontName);
    if (!f && fontName != Paths::systemFont) f = tryOpen(Paths::systemFont);
    // Stored under the name asked for, even when it is the fallback or null. A failure is thus not
    // tried or logged again until closeAll(), and since each entry holds a font opened for it
    // alone, none is closed twice.
    fonts_[key] = f;
    return f;
}

void FontSet::closeAll() {
    // Once the library has quit, its fonts must not be closed any more; the pointers are just
    // dropped.
    if (TTF_WasInit()) {
        std::lock_guard lock(fontLibrary());
        for (auto& [key, f] : fonts_)
            if (f) TTF_CloseFont(f);
    }
    fonts_.clear();
}

void closeFonts() { drawingFonts().closeAll(); }

TTF_Font* openFont(const std::string& fontName, int pixelSize) {
    if (!TTF_WasInit()) TTF_Init();
    return drawingFonts().open(fontName, pixelSize);
}

namespace {
std::map<std::string, float>& spacings() {
    static std::map<std::string, float> m;
    return m;
}
float spacingOf(const std::string& fontName) {
    // Looks up with find(), as operator[] would add a factor of 0 for a font that has none set.
    auto it = spacings().find(fontName);
    return it == spacings().end() ? 1.f : it->second;
}
std::map<std::string, float>& widthScales() {
    static std::map<std::string, float> m;
    return m;
}
float widthScaleOf(const std::string& fontName) {
    auto it = widthScales().find(fontName);
    return it == widthScales().end() ? 1.f : it->second;
}
}  // namespace

void setLineSpacing(const std::string& fontName, float factor) { spacings()[fontName] = factor; }
// The factor enters both the widths measured in layout() and the boxes made in linesAt(), so both
// need to see the same value.
void setWidthScale(const std::string& fontName, float factor) { widthScales()[fontName] = factor; }

namespace {
float ownLineSkip(const std::string& fontName, float size) {
    TTF_Font* f = openFont(fontName, int(std::lround(size)));
    // Without a font, a size of 20 still gets a line height of 24, so the block keeps a usable
    // height.
    return f ? float(TTF_FontLineSkip(f)) : size * 1.2f;
}
}  // namespace

float fontLineHeight(const std::string& fontName, float size) {
    return ownLineSkip(fontName, size) * spacingOf(fontName);
}

Text::Text(std::string text, std::string font, float size, float wrapWidth, TextAlign align)
    : DisplayObject(Kind::Text), text_(std::move(text)), font_(std::move(font)), size_(size), wrapWidth_(wrapWidth),
      align_(align) {
    fillColor = {1, 1, 1, 1};
    layout();
}

void Text::setText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    layout();
}
void Text::setFont(const std::string& f) {
    font_ = f;
    layout();
}
void Text::setFontSize(float s) {
    size_ = s;
    layout();
}
void Text::shrinkToWidth(float maxWidth) {
    // Each pass measures anew through setFontSize(). At size 60 and width 400, a limit of 300
    // gives size 45; if that still measures too wide, up to two more passes follow.
    for (int i = 0; i < 3 && width_ > maxWidth; ++i) setFontSize(std::floor(size_ * maxWidth / width_));
}
void Text::setLineSpacing(float factor) {
    lineSpacing_ = factor;
    layout();
}

float Text::lineWidth(const std::string& s) const {
    if (s.empty()) return 0;
    TTF_Font* f = openFont(font_, int(std::lround(size_)));
    int w = 0, h = 0;
    // A failed measure counts as 0, so without a font no line is found too long and nothing wraps.
    if (!f || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return float(w) * widthScaleOf(font_);
}

namespace {
// Texts are measured at their size but drawn at the screen's pixel size, where hinting sets
// each glyph's width anew: in a window a line draws up to about 2.5 % wider than measured
// (the system font at 24 drawn at 23 or 30 pixels). A wrapped line leaves that much of its
// box free, so that it stays inside the box at the drawn size.
constexpr float kWrapFill = 0.97f;
}  // namespace

void Text::layout() {
    // Makes linesAt() ask for the glyph sizes again, since those it holds belong to the old lines.
    glyphsAt_ = 0;
    lines_.clear();
    lineWidths_.clear();
    size_t start = 0;
    std::vector<std::string> paragraphs;
    while (true) {
        size_t nl = text_.find('\n', start);
        // Empty pieces are kept: "a\n" gives two lines, and an empty text gives one, so the block
        // is still one line high.
        paragraphs.push_back(text_.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    const float fill = wrapWidth_ * kWrapFill;
    for (auto& p : paragraphs) {
        if (wrapWidth_ <= 0 || lineWidth(p) <= fill) {
            lines_.push_back(p);
            continue;
        }
        std::string cur;
        size_t i = 0;
        // i may equal the length after a trailing space; substr() then yields an empty last word
        // and the loop ends.
        while (i <= p.size()) {
            size_t sp = p.find(' ', i);
            std::string word = p.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
            std::string trial = cur.empty() ? word : cur + " " + word;
            // A word too wide by itself is not broken: with cur empty it is taken whole and
            // overhangs the box. The space at which a line wraps is dropped.
            if (!cur.empty() && lineWidth(trial) > fill) {
                lines_.push_back(cur);
                cur = word;
            } else {
                cur = trial;
            }
            if (sp == std::string::npos) break;
            i = sp + 1;
        }
        lines_.push_back(cur);
    }
    float maxW = 0;
    for (auto& l : lines_) {
        lineWidths_.push_back(lineWidth(l));
        maxW = std::max(maxW, lineWidths_.back());
    }
    lineHeight_ = lineSpacing_ > 0 ? ownLineSkip(font_, size_) * lineSpacing_ : fontLineHeight(font_, size_);
    // A wrapped block is as wide as its wrap width even if its lines are shorter, which gives
    // lineLeft() room to align them.
    width_ = wrapWidth_ > 0 ? wrapWidth_ : maxW;
    height_ = lineHeight_ * float(lines_.size());
}

// In a block 200 wide, a line of 150 starts at 0, 25 or 50 for left, centre or right.
float Text::lineLeft(size_t i) const {
    float w = lineWidths_[i];
    switch (align_) {
        case TextAlign::Left: return 0;
        case TextAlign::Center: return (width_ - w) / 2;
        case TextAlign::Right: return width_ - w;
    }
    return 0;
}

float Text::charX(size_t line, size_t index) const {
    if (line >= lines_.size()) return 0;
    const std::string& s = lines_[line];
    // Measures the text before the index as one string; an index past the end gives the line's
    // right edge.
    return lineLeft(line) + lineWidth(s.substr(0, std::min(index, s.size())));
}

// The entries point into lines_, so a new layout() invalidates them as well.
const std::vector<Text::LineAt>& Text::linesAt(RenderContext& ctx) const {
    linesAt_.clear();
    const int pixelSize = int(std::lround(size_ * ctx.pixelScale));
    // Turns drawn pixels back into content units: size 24 at a pixel scale of 1.25 is drawn at 30,
    // so scale is 0.8 and 100 pixels of glyphs take 80 units.
    const float scale = size_ / float(std::max(1, pixelSize)), widen = widthScaleOf(font_);
    if (glyphsAt_ != pixelSize) {
        glyphs_.clear();
        for (const std::string& l : lines_) glyphs_.push_back(l.empty() ? SDL_Point{0, 0} : ctx.textPixels(font_, pixelSize, l));
        glyphsAt_ = pixelSize;
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        const SDL_Point glyphs = glyphs_[i];
        // A line without glyphs is skipped, but i still counts it, so blank lines keep their
        // height.
        if (glyphs.x <= 0 || glyphs.y <= 0) continue;
        // Glyphs sit in the middle of their (possibly widened) line.
        const float top = lineHeight_ * float(i) + (lineHeight_ - float(glyphs.y) * scale) / 2;
        const float left = lineLeft(i);
        linesAt_.push_back({&lines_[i], pixelSize,
                            {left, top, left + float(glyphs.x) * scale * widen, top + float(glyphs.y) * scale}});
    }
    return linesAt_;
}

void Text::draw(RenderContext& ctx, const Affine& world, float alpha) {
    // The colour is in the line's texture; only its alpha is applied as it is copied.
    const Color shade{1, 1, 1, fillColor.a * alpha};
    for (const LineAt& l : linesAt(ctx))
        if (SDL_Texture* tex =
                ctx.textTexture(font_, l.pixelSize, *l.line, lineColour(), ctx.drawnPixels(world, l.box)))
            ctx.drawTexture(tex, world, l.box, {0, 0, 1, 1}, shade);
}

}  // namespace eng
