// "A chicken laid 8 eggs. Whose are they?" The chicken's: its word in the task line wins;
// the four answers below are wrong.
#include "levels/LevelScene.h"
#include "levels/widgets/GameText.h"
#include "levels/widgets/HiddenHotspot.h"
#include "services/Palette.h"

namespace game {
namespace {

class Level94 : public LevelScene {
public:
    Level94() { taskWordsTouched = true; }

private:
    void buildPuzzle() override {
        // Over the second word of the first line, in both languages.
        auto word = widgets::newHiddenHotspot(view(), *taskLine(), 150, 70, {-80, -20});
        onTap(word, [this] { winStep(); });

        struct Answer {
            const char* greek;
            const char* english;
            float size;
            float gapAbove;  // from the centre and height of the answer above
        };
        const Answer answers[] = {
            {"Στην Ελένη!", "Helen", 80, 0},
            {"Στον Γιώργο!", "George", 80, 20},
            {"Είναι της Μαρίας!", "The rooster", 70, 20},
            {"Ανήκουν στον κόκορα\nφυσικά!", "Well, I have\nno idea", 60, 60},
        };
        // Placed by the Greek texts' heights; English takes the same centres.
        std::vector<std::shared_ptr<eng::Text>> shown;
        for (const auto& a : answers) {
            auto t = widgets::newGameText(view(), a.greek, a.size, palette::red, midX());
            t->y = shown.empty() ? taskBottom() + 85 : shown.back()->y + shown.back()->height() + a.gapAbove;
            shown.push_back(t);
            onTap(t, [this] { loseStep(); });
        }
        if (inEnglish())
            for (size_t i = 0; i < shown.size(); ++i) shown[i]->setText(answers[i].english);
    }
};

static LevelRegistration reg(94, [] { return std::make_unique<Level94>(); });

}  // namespace
}  // namespace game
