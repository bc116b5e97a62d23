// Level 45: the smallest blue circle is the tiny one standing in for a missing letter of the
// task line; the six big circles below are decoys.
#include "levels/LevelScene.h"
#include "levels/widgets/DiamondLayout.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Palette.h"

namespace game {
namespace {

struct Ring {
    float radius;
    eng::Color stroke;
};
// Top, left, right, bottom (a diamond 180 out), then lower left and lower right.
constexpr Ring kRings[6] = {
    {100, palette::blue},   {90, palette::brightGreen}, {80, palette::red},
    {70, palette::magenta}, {60, palette::blue},        {50, palette::blue},
};
constexpr float kRingStroke = 10;
constexpr float kLowerOut = 160, kLowerDown = 60;

// The blank that stands for the missing letter: the space after the "T" of "Touch" on the
// English first line, the one before the "!" on the Greek second line (Greek stands for
// every language but English).
struct Blank {
    size_t line;
    const char* around;    // the text about the blank, which starts one byte in
    eng::Vec2 fromCentre;  // its place from the task line's centre, for a line that lacks it
};
constexpr Blank kBlankGreek{1, " !", {-43, 27}};
constexpr Blank kBlankEnglish{0, "T ", {-140, -17}};

// The blank's centre, measured on the task line as the font sets it. A line without the
// blank (a placeholder text) keeps the circle where the blank would stand.
eng::Vec2 blankCentre(const eng::Text& task, Blank blank) {
    const eng::Vec2 unmeasured{task.x + blank.fromCentre.x, task.y + blank.fromCentre.y};
    const auto& lines = task.lines();
    if (blank.line >= lines.size()) return unmeasured;
    const std::string& s = lines[blank.line];
    const size_t found = blank.around[0] == ' ' ? s.rfind(blank.around) : s.find(blank.around);
    if (found == std::string::npos) return unmeasured;
    const size_t space = blank.around[0] == ' ' ? found : found + 1;
    const auto b = task.contentBounds();
    const float x = b.xMin + (task.charX(blank.line, space) + task.charX(blank.line, space + 1)) / 2;
    const float y = b.yMin + task.lineHeight() * (float(blank.line) + 0.5f);
    return {x, y};
}

class Level45 : public LevelScene {
    std::shared_ptr<eng::Circle> ring(size_t i, eng::Vec2 at) {
        auto c = eng::newCircle(view(), at.x, at.y, kRings[i].radius);
        c->fillColor = palette::white;
        c->strokeColor = kRings[i].stroke;
        c->strokeWidth = kRingStroke;
        return c;
    }

    void buildPuzzle() override {
        const auto blank = blankCentre(*taskLine(), byLanguage(kBlankGreek, kBlankEnglish));
        auto tiny = eng::newCircle(view(), blank.x, blank.y, 5);
        tiny->fillColor = palette::white;
        tiny->strokeColor = palette::blue;
        tiny->strokeWidth = 5;

        const auto p = widgets::diamondPlaces(*taskLine(), 2 * kRings[0].radius, 2 * kRings[1].radius);
        const eng::Vec2 lowerLeft{p.bottom.x - kLowerOut, p.bottom.y + kLowerDown};
        const eng::Vec2 lowerRight{p.bottom.x + kLowerOut, p.bottom.y + kLowerDown};
        const eng::Vec2 at[6] = {p.top, p.left, p.right, p.bottom, lowerLeft, lowerRight};
        for (size_t i = 0; i < 6; ++i) onTap(ring(i, at[i]), [this] { loseStep(); });

        auto answer = widgets::newHiddenHotspot(view(), *tiny, 80, 80);
        onTap(answer, [this] { winStep(); });
    }
};

static LevelRegistration reg(45, [] { return std::make_unique<Level45>(); });

}  // namespace
}  // namespace game
