/*
 * Maps linear progress to eased progress with stateless functions, and finds one by name for
 * callers that hold the name as text. All but continuousLoop run from 0 at t = 0 to 1 at t = 1;
 * continuousLoop is back at 0 by then, so a tween using it finishes on its start value. Callers
 * keep t within 0 to 1, as only the expo curves test for the ends.
 */
#include "engine/transition/Easing.h"

#include <cmath>
#include <map>

namespace eng::easing {

float linear(float t) { return t; }
float inQuad(float t) { return t * t; }
float outQuad(float t) { return t * (2 - t); }
float inOutQuad(float t) { return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t; }
float inCubic(float t) { return t * t * t; }
float outCubic(float t) {
    float u = t - 1;
    return u * u * u + 1;
}
float inOutCubic(float t) { return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1; }
float inSine(float t) { return 1 - std::cos(t * float(M_PI) / 2); }
float outSine(float t) { return std::sin(t * float(M_PI) / 2); }
float inOutSine(float t) { return -(std::cos(float(M_PI) * t) - 1) / 2; }
// The power alone gives 2^-10, about 0.001, at t = 0, so the start is pinned to exactly 0.
float inExpo(float t) { return t <= 0 ? 0 : std::pow(2.f, 10 * (t - 1)); }
float outExpo(float t) { return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t); }
float inOutExpo(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
}
// Passes the target and comes back: t = 0.5 already gives about 1.09.
float outBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
}
// Four parabolas that meet at 1, each shifted to its own lowest point; the lows are 0, 0.75,
// 0.9375 and 0.984375.
float outBounce(float t) {
    const float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}
// Goes to the target and back within one run.
float continuousLoop(float t) { return t < 0.5f ? 2 * t : 2 - 2 * t; }

Fn byName(const std::string& name) {
    static const std::map<std::string, float (*)(float)> table = {
        {"linear", linear},         {"inQuad", inQuad},
        {"outQuad", outQuad},       {"inOutQuad", inOutQuad},
        {"inCubic", inCubic},       {"outCubic", outCubic},
        {"inOutCubic", inOutCubic}, {"inSine", inSine},
        {"outSine", outSine},       {"inOutSine", inOutSine},
        {"inExpo", inExpo},         {"outExpo", outExpo},
        {"inOutExpo", inOutExpo},   {"outBack", outBack},
        {"outBounce", outBounce},   {"continuousLoop", continuousLoop}};
    auto it = table.find(name);
    // The match is exact and case-sensitive, so "inquad" gives linear.
    return it == table.end() ? Fn(linear) : Fn(it->second);
}

}  // namespace eng::easing
