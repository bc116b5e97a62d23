/*
 * Joins a level's own first line to a fixed instruction in the chosen language and draws both as
 * one red, centred text.
 */
#include "levels/widgets/ResetNotice.h"

#include <string>

#include "levels/widgets/ByLanguage.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game::widgets {

// Both texts are built before one is picked, so neither pointer in `first` may be null.
std::shared_ptr<eng::Text> showResetNotice(eng::Group* view, int language, const ResetNoticeLine& first, float x,
                                           float y) {
    // Language 3 has no notice of its own.
    const std::string text = byLanguage(
        language, std::string(first.greek) + "\nΠάτησε το κουμπάκι\n<< επανεκκίνησης >>\nστην κορυφή της οθόνης!",
        std::string(first.english) + "\nTouch the << reset >> button\nat the top of the screen!", std::string());
    // Returns before newText, so nothing is added to the view.
    if (text.empty()) return nullptr;
    auto t = eng::newText(view, text, x, y, fonts::game, 40, 0, eng::TextAlign::Center);
    t->fillColor = palette::red;
    return t;
}

}  // namespace game::widgets
