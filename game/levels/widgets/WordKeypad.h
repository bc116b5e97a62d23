#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Display.h"
#include "engine/widget/Button.h"
#include "levels/widgets/LevelHooks.h"
#include "levels/widgets/TypedAnswer.h"

namespace game::widgets {

// The nine-letter keypad on which a level's answer is spelt: an answer field showing the
// letters typed so far, letter keys "1" to "9", CHECK (`eisago`) and CANCEL (`akyro`).
//
// Every key acts on the end of a press on it (the button press rule: it takes the focus of
// the touch that began on it and answers it as handled). A letter key plays the refusal
// sound and CANCEL the lose sound whether play is active or not; CHECK acts only while it is,
// with the level's win or lose step. Keys only append, so after a wrong CHECK the player
// must CANCEL before a new attempt. The keys carry their handlers from the moment they are
// built and go away with the level's view; show and hide add nothing.
class WordKeypad {
public:
    // One key's letter in each alphabet: a Greek capital (every language but English) and a
    // Latin capital (English), never the Latin look-alike in the Greek column.
    struct Letters {
        const char* greek;
        const char* english;
    };
    using LetterTable = std::array<Letters, 9>;  // keys "1" to "9"

    struct Settings {
        float fieldY = 0;  // the answer field's centre
        LetterTable letters{};
        std::vector<std::string> greekWords;    // accepted under every language but English
        std::vector<std::string> englishWords;  // accepted under English
        std::function<void()> winChange{};      // what a right word shows besides the win step
    };
    WordKeypad(LevelHooks hooks, eng::Group* view, int language, Settings settings);

    const std::string& typed() const { return typed_.text(); }
    bool accepts(const std::string& word) const;

    const std::shared_ptr<eng::RoundedRect>& field() const { return field_; }
    const std::shared_ptr<eng::Text>& display() const { return display_; }
    const std::shared_ptr<eng::RoundedRectButton>& key(int n) const { return keys_[size_t(n - 1)]; }
    const std::shared_ptr<eng::RoundedRectButton>& check() const { return check_; }
    const std::shared_ptr<eng::RoundedRectButton>& cancel() const { return cancel_; }

    // The layout, from the actual content width and the field's centre.
    struct Layout {
        float keyWidth, checkWidth;
        std::array<eng::Vec2, 9> keys;
        eng::Vec2 check, cancel;
    };
    static Layout layout(float actualContentWidth, float fieldY);

    static constexpr float fieldHeight = 80, keyHeight = 80;

private:
    void letter(int n);
    void checkPressed();
    void cancelPressed();
    void showTyped();

    LevelHooks hooks_;
    int language_;
    Settings s_;
    TypedAnswer typed_{[this](const std::string&) { showTyped(); }};
    std::shared_ptr<eng::RoundedRect> field_;
    std::shared_ptr<eng::Text> display_;
    std::array<std::shared_ptr<eng::RoundedRectButton>, 9> keys_;
    std::shared_ptr<eng::RoundedRectButton> check_, cancel_;
};

}  // namespace game::widgets

// Usage, in a level's buildPuzzle:
//     keypad = std::make_unique<widgets::WordKeypad>(widgetHooks(), view(), language,
//         widgets::WordKeypad::Settings{.fieldY = y, .letters = kLetters, .greekWords = {"ΚΛΕΙΔΙ"},
//                                       .englishWords = {"KEY"}, .winChange = [this] { open(); }});
