// Picture sums: a green button is 10, a red square 5, a yellow triangle 2. The last line
// wants multiplication first: 5 + 2 x 10 = 25 (70 read from left to right loses).
#include "levels/LevelScene.h"
#include "levels/widgets/AnswerStepper.h"
#include "levels/widgets/GameText.h"
#include "services/Palette.h"

namespace game {
namespace {

enum class Sym { Green, Square, Triangle, Plus, Times, Equals, Text };
struct Item {
    Sym sym;
    const char* text = nullptr;  // the result, or "?"
};

class Level98 : public LevelScene {
    std::unique_ptr<widgets::AnswerStepper> stepper;

    eng::ObjectPtr make(const Item& it) {
        constexpr float symbol = 70;
        auto pic = [&](const char* path) { return eng::newImage(view(), path, 0, 0, symbol, symbol); };
        auto txt = [&](const char* s, float size) { return widgets::newGameText(view(), s, size, palette::red); };
        switch (it.sym) {
            case Sym::Green: return pic("graphics/greenbutton01.png");
            case Sym::Square: return pic("graphics/square01.png");
            case Sym::Triangle: return pic("graphics/triangle01.png");
            case Sym::Plus: return txt("+", 100);
            case Sym::Times: return txt("x", 100);
            case Sym::Equals: return txt("=", 80);
            case Sym::Text: return txt(it.text, 80);
        }
        return nullptr;
    }

    // Lays a row out from its first centre, each object 20 beyond the one before; `overlap`
    // puts the second object that far right of the first instead.
    std::vector<eng::ObjectPtr> row(std::initializer_list<Item> items, float x, float y, float overlap = 0) {
        std::vector<eng::ObjectPtr> out;
        for (const auto& it : items) {
            auto o = make(it);
            if (!out.empty()) {
                const auto& prev = *out.back();
                x = out.size() == 1 && overlap > 0 ? prev.x + overlap : prev.x + prev.width() / 2 + o->width() / 2 + 20;
            }
            o->x = x;
            o->y = y;
            out.push_back(o);
        }
        return out;
    }

    void buildPuzzle() override {
        const float firstX = midX() - 175;
        const float y1 = belowTaskBottom(70, 30);
        using S = Sym;
        row({{S::Green}, {S::Plus}, {S::Green}, {S::Equals}, {S::Text, "20"}}, firstX, y1);
        row({{S::Green}, {S::Plus}, {S::Square}, {S::Equals}, {S::Text, "15"}}, firstX, y1 + 120);
        // The two triangles overlap by half and read as a pair.
        auto third = row({{S::Triangle}, {S::Triangle}, {S::Plus}, {S::Square}, {S::Equals}, {S::Text, "9"}},
                         firstX - 40, y1 + 240, 35);
        const auto& nine = *third.back();
        auto fourth = row({{S::Square}, {S::Plus}, {S::Triangle}, {S::Times}, {S::Green}, {S::Equals}, {S::Text, "?"}},
                          firstX - 60, nine.y + nine.height() / 2 + 60);

        stepper = std::make_unique<widgets::AnswerStepper>(
            widgetHooks(), view(), language,
            widgets::AnswerStepper::Options{
                .answer = 25, .startValue = 0, .anchor = fourth.front().get(), .rowGap = 30});
    }
};

static LevelRegistration reg(98, [] { return std::make_unique<Level98>(); });

}  // namespace
}  // namespace game
