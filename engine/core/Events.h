#pragma once
#include <string>

namespace eng {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };
const char* phaseName(TouchPhase p);

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    float x = 0, y = 0;
    float xStart = 0, yStart = 0;
    int id = 0;                       // one per finger
    float pressure = 0;               // 0 where the device has none
    double time = 0;                  // frame clock, ms
    DisplayObject* target = nullptr;  // the object whose listener is being called
};

struct TapEvent {
    float x = 0, y = 0;
    int numTaps = 1;
    double time = 0;
    DisplayObject* target = nullptr;
};

// keyName: "back", "menu", "volumeUp", "volumeDown", or a letter/name; phase "down" or "up".
struct KeyEvent {
    std::string keyName;
    std::string phase;
};

// type: portrait, portraitUpsideDown, landscapeLeft, landscapeRight, faceUp, faceDown
struct OrientationEvent {
    std::string type;
};

struct MotionEvent {
    bool isShake = false;
    float xGravity = 0, yGravity = -1, zGravity = 0;
    float xInstant = 0, yInstant = 0, zInstant = 0;
    double time = 0;
};

// type: applicationStart, applicationSuspend, applicationResume, applicationExit
struct SystemEvent {
    std::string type;
};

struct FrameEvent {
    double time = 0;  // frame clock, ms
    int frame = 0;
};

}  // namespace eng

// Usage:
//     obj->addTouch([](eng::TouchEvent& ev) {
//         if (ev.phase == eng::TouchPhase::Ended) SDL_Log("lifted at %g, %g", ev.x, ev.y);
//         return false;  // not handled: objects beneath hear it too
//     });
