/*
 * Lays out ten image keys in rows of four under an anchor object and judges each press on its own
 * by comparing the key's id with the winning id. Places are worked out once, from the anchor's
 * bottom edge during construction, so moving the anchor later leaves the keys where they are.
 */
#include "levels/widgets/DigitPad.h"

#include "ButtonPresets.h"
#include "levels/widgets/KeyGrid.h"
#include "services/GameState.h"

namespace game::widgets {

namespace {
constexpr int kKeyCount = 10;
constexpr float kFirstRowBelow = 70;  // anchor's bottom to the first row's centre
constexpr float kRowStep = 85;
}  // namespace

DigitPad::DigitPad(LevelHooks hooks, eng::Group* view, Settings settings)
    : settings_(std::move(settings)), hooks_(std::move(hooks)) {
    const float anchorBottom = settings_.anchor->contentBounds().yMax;
    for (int i = 0; i < kKeyCount; ++i) {
        const int n = i + 1;  // the key 0 comes last and carries the id "10"
        const std::string id = std::to_string(n);
        auto b = eng::newImageButton(view, {.id = id,
                                            .defaultFile = "graphics/square01.png",
                                            .width = keyWidth(),
                                            .height = keyHeight,
                                            .label = presets::whiteLabel(std::to_string(n % 10), keyLabelSize),
                                            .handlers = eng::whenReleased([this, id] { pressed(id); })});
        b->x = keyColumnX(i);
        // For the key 0, index 9 gives row 2, so its centre lies 70 + 2 * 85 = 240 below the
        // anchor.
        b->y = anchorBottom + kFirstRowBelow + float(keyRow(i)) * kRowStep;
        keys_.push_back(b);
    }
}

void DigitPad::pressed(const std::string& id) {
    if (!hooks_.active()) return;
    hooks_.tap();
    // Ids are compared, not labels: a winning id of "0" would match no key.
    if (id == settings_.winningId)
        hooks_.win();
    else
        hooks_.lose();
}

}  // namespace game::widgets
