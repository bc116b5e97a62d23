#pragma once
#include <memory>

#include "engine/scene/Scene.h"

namespace game {

// The screens around the levels, each made afresh on every visit, so that every visit reads
// the value files again.
std::unique_ptr<eng::Scene> languagez();
std::unique_ptr<eng::Scene> mainOriginal();
std::unique_ptr<eng::Scene> menu();
std::unique_ptr<eng::Scene> levels();
std::unique_ptr<eng::Scene> helpreload();
std::unique_ptr<eng::Scene> settingz();
std::unique_ptr<eng::Scene> thegamez();
std::unique_ptr<eng::Scene> word();
// The consent screens register under their own names: gdpr::registerScenes (screens/gdpr.h).

// Every scene of the game: the shell's, the levels built so far and the sliding-tile game's.
void registerScenes();

}  // namespace game
