#include "levels/widgets/ResetNotice.h"

#include <string>

#include "services/Fonts.h"
#include "services/Palette.h"

namespace game::widgets {

std::shared_ptr<eng::Text> showResetNotice(eng::Group* view, int language, const ResetNoticeLine& first, float x,
                                           float y) {
    std::string text;
    if (language == 1)
        text = std::string(first.greek) + "\nΠάτησε το κουμπάκι\n<< επανεκκίνησης >>\nστην κορυφή της οθόνης!";
    else if (language == 2)
        text = std::string(first.english) + "\nTouch the << reset >> button\nat the top of the screen!";
    else
        return nullptr;
    auto t = eng::newText(view, text, x, y, fonts::game, 40, 0, eng::TextAlign::Center);
    t->fillColor = palette::red;
    return t;
}

}  // namespace game::widgets
