#pragma once
#include <memory>

#include "engine/scene/Scene.h"

// The consent screens for personalised advertising and their result screens, in a Greek
// ("E") and an English ("A") variant.
namespace game::gdpr {

enum class Variant { Greek, English };

std::unique_ptr<eng::Scene> consentScreen(Variant v);
// yes: the result after YES (stores consent answer 1), else after NO (2).
std::unique_ptr<eng::Scene> resultScreen(Variant v, bool yes);

// The six scenes, under the names the screens go to: "gdprcheckE" / "gdprcheckA" ask,
// "gdpryesE" / "gdpryesA" and "gdprnoE" / "gdprnoA" answer. Each is made afresh on every visit.
void registerScenes();

}  // namespace game::gdpr
