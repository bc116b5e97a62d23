/*
 * Moves a touched object to the touch position; the listener for plain objects also manages focus
 * and prints the coordinates through DebugUtils.
 */
#include "VantelLib/EditorHelper.h"

#include <string>

#include "VantelLib/DebugUtils.h"
#include "engine/app/App.h"

namespace VantelLib::EditorHelper {
namespace {
void report(const eng::TouchEvent& ev) {
    DebugUtils::print("x: " + DebugUtils::numberText(ev.x) + " y: " + DebugUtils::numberText(ev.y));
}
}  // namespace

bool onTouchEditor(eng::TouchEvent& ev) {
    auto* obj = ev.target;
    if (!obj) return false;
    switch (ev.phase) {
        case eng::TouchPhase::Began:
            // The event carries a raw pointer and setFocus wants a shared one, so the target must
            // already be owned by a shared_ptr.
            eng::app().input.setFocus(obj->shared_from_this(), ev.id);
            report(ev);
            break;
        case eng::TouchPhase::Moved:
            // No grab offset is kept: the object jumps to the finger on the first move.
            obj->x = ev.x;
            obj->y = ev.y;
            report(ev);
            break;
        default: eng::app().input.setFocus(nullptr, ev.id); break;
    }
    return false;
}

bool onTouchEditorWidget(eng::TouchEvent& ev) {
    if (ev.phase == eng::TouchPhase::Moved && ev.target) {
        ev.target->x = ev.x;
        ev.target->y = ev.y;
    }
    return false;
}

}  // namespace VantelLib::EditorHelper
