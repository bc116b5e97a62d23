#pragma once
#include <functional>
#include <string>

namespace eng::easing {

// t from 0 to 1 -> progress (may overshoot for back/elastic).
using Fn = std::function<float(float)>;

float linear(float t);
float inQuad(float t);
float outQuad(float t);
float inOutQuad(float t);
float inCubic(float t);
float outCubic(float t);
float inOutCubic(float t);
float inSine(float t);
float outSine(float t);
float inOutSine(float t);
float inExpo(float t);
float outExpo(float t);
float inOutExpo(float t);
float outBack(float t);
float outBounce(float t);
float continuousLoop(float t);

// By name ("linear", "inOutQuad", …); unknown names give linear.
Fn byName(const std::string& name);

}  // namespace eng::easing

// Usage:
//     eng::easing::Fn e = eng::easing::byName("outQuad");
//     float halfway = e(0.5f);
