// Level 48: touch the biggest word: the title's "Level" is drawn larger than any other word.
// The task line's words, scattered in capitals below it, are decoys: Greek in Greek, English
// in every other language.
#include "levels/LevelScene.h"
#include "levels/widgets/HiddenHotspot.h"
#include "levels/widgets/ScatteredLayout.h"
#include "services/Fonts.h"

namespace game {
namespace {

constexpr float kWordSize = 35;
constexpr float kBoxW = 250, kBoxH = 100;

struct Word {
    const char* greek;
    const char* english;
    eng::Color colour;
};
constexpr Word kWords[5] = {
    {"ΛΕΞΗ", "WORD", {0.9f, 0.3f, 0.1f}},       {"ΜΕΓΑΛΥΤΕΡΗ", "BIGGEST", {0.2f, 0.6f, 0.2f}},
    {"ΑΚΟΥΜΠΗΣΕ", "TOUCH", {0.6f, 0.2f, 0.8f}}, {"ΤΗ", "THE", {0.9f, 0.1f, 0.4f}},
    {"ΤΩΡΑ", "NOW", {0.1f, 0.5f, 0.8f}},
};

class Level48 : public LevelScene {
    void buildPuzzle() override {
        auto titleWord = widgets::newHiddenHotspot(view(), *title(), kBoxW, kBoxH, {.dx = -50, .dy = 20});
        onTap(titleWord, [this] { winStep(); });
        const auto at = widgets::scatteredPlaces(*taskLine());
        std::vector<std::shared_ptr<eng::Text>> words;
        for (size_t i = 0; i < 5; ++i) {
            const auto& w = kWords[i];
            auto t = eng::newText(view(), byLanguage(w.greek, w.english, w.english), at[i].x, at[i].y, fonts::game,
                                  kWordSize);
            t->fillColor = w.colour;
            words.push_back(t);
        }
        // The words take no touch themselves: each box around one does.
        for (auto& w : words) onTap(widgets::newHiddenHotspot(view(), *w, kBoxW, kBoxH), [this] { loseStep(); });
    }
};

static LevelRegistration reg(48, [] { return std::make_unique<Level48>(); });

}  // namespace
}  // namespace game
