#pragma once
// Text on screen: fonts opened by size (a set for each thread that sets lines), and a block
// of text, laid out in lines and drawn from textures of each line made at its drawn size.
#include <SDL_rect.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Shapes.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// Fonts by (file, pixel size), each opened once and kept until the set closes them; one that
// does not open falls back to the system font. A set is used by one thread (a font object
// keeps its own glyphs); opening and closing fonts, which the font library shares, take turns
// across all sets.
class FontSet {
public:
    FontSet() = default;
    ~FontSet() { closeAll(); }
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    // Null when neither opens, or the font library is not up; `reports` logs a missing file.
    TTF_Font* open(const std::string& fontName, int pixelSize, bool reports = true);
    void closeAll();

private:
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

// The drawing thread's fonts, kept for the run (the font library started on first use).
TTF_Font* openFont(const std::string& fontName, int pixelSize);
// Closes every font opened so far; the next openFont opens afresh. Before the font library quits.
void closeFonts();
// Height of one line of text at a size, in content units (the font's own line skip times
// the spacing set for it).
float fontLineHeight(const std::string& fontName, float size);
// Lines of this font stand `factor` times its own line skip apart (1 unless set).
void setLineSpacing(const std::string& fontName, float factor);
// Glyphs of this font are drawn `factor` times their own width (1 unless set), so a face
// can be fitted to the widths a layout was made for.
void setWidthScale(const std::string& fontName, float factor);

enum class TextAlign { Left, Center, Right };

// A block of text. "\n" breaks lines; with a wrap width, long lines wrap at spaces, filling
// the width but for a small share kept free for the difference of the drawn size (a window
// draws hinted glyphs a little wider or narrower). Lines are left-aligned inside the block
// unless an alignment is given. The fill colour colours it.
class Text : public DisplayObject, public Drawable {
public:
    Text(std::string text, std::string font, float size, float wrapWidth = 0, TextAlign align = TextAlign::Left);

    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    const std::string& font() const { return font_; }
    void setFont(const std::string& f);
    float size() const { return size_; }
    void setFontSize(float s);
    // Sets the text smaller, in whole sizes and never larger, until its widest line fits
    // `maxWidth` (a few steps: a font's widths do not scale exactly with its size).
    void shrinkToWidth(float maxWidth);
    TextAlign align() const { return align_; }
    void setAlign(TextAlign a) { align_ = a; }
    float wrapWidth() const { return wrapWidth_; }
    // This text's lines stand `factor` times the font's own line skip apart, whatever the
    // font's setting (0 goes back to the font's).
    void setLineSpacing(float factor);

    float width() const override { return width_; }
    float height() const override { return height_; }
    void setWidth(float) override {}
    void setHeight(float) override {}

    const std::vector<std::string>& lines() const { return lines_; }
    float lineHeight() const { return lineHeight_; }
    // x of the byte position `index` inside line `line`, from the block's left edge.
    float charX(size_t line, size_t index) const;

    void draw(RenderContext& ctx, const Affine& world, float alpha) override;
    // Each line with glyphs as the screen draws it: its glyphs' pixel size and its box in the
    // text's own frame. Valid until the next call.
    struct LineAt {
        const std::string* line;
        int pixelSize;
        Rect2 box;
    };
    const std::vector<LineAt>& linesAt(RenderContext& ctx) const;
    // The colour its lines are made in; the fill's alpha is applied as they are drawn.
    Color lineColour() const { return {fillColor.r, fillColor.g, fillColor.b, 1}; }

private:
    void layout();
    float lineWidth(const std::string& s) const;
    float lineLeft(size_t i) const;
    std::string text_, font_;
    float size_;
    float wrapWidth_;
    TextAlign align_;
    float lineSpacing_ = 0;
    std::vector<std::string> lines_;
    std::vector<float> lineWidths_;
    float lineHeight_ = 0;
    mutable std::vector<LineAt> linesAt_;
    // Its lines' glyph sizes at the pixel size last drawn (0: none yet), kept until the text is laid out anew.
    mutable std::vector<SDL_Point> glyphs_;
    mutable int glyphsAt_ = 0;
};

}  // namespace eng

// Usage:
//     auto line = eng::newText(view, "Level: 3", 320, 0, "fonts/grTessivarWriteBook-nGPM", 60);
//     line->y = 100 + line->height() / 2;  // its top edge at 100
//     line->setText("Level: 4");
//     line->shrinkToWidth(300);  // a long number still fits its box
//     eng::FontSet mine;  // a worker's own fonts, closed with it
//     TTF_Font* f = mine.open(eng::Paths::systemFont, 40, false);
