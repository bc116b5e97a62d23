#pragma once
// Touch listeners for placing objects by hand on the running screen. Both leave the touch
// unhandled so it also reaches what lies beneath.
#include "engine/core/Events.h"

namespace VantelLib::EditorHelper {

// Plain objects: focus on began, the object's reference point follows the finger, focus
// released at the end.
bool onTouchEditor(eng::TouchEvent& ev);
// Buttons, which keep their own focus: only follows on moved.
bool onTouchEditorWidget(eng::TouchEvent& ev);

}  // namespace VantelLib::EditorHelper
