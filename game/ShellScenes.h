#pragma once
#include <memory>

#include "engine/scene/Scene.h"

namespace game {

// The screens around the levels, each made afresh on every visit, so that every visit reads
// the value files again.
std::unique_ptr<eng::Scene> languagez();
std::unique_ptr<eng::Scene> gdprcheckE();  // Greek consent screen
std::unique_ptr<eng::Scene> gdprcheckA();  // English
std::unique_ptr<eng::Scene> gdpryesE();
std::unique_ptr<eng::Scene> gdpryesA();
std::unique_ptr<eng::Scene> gdprnoE();
std::unique_ptr<eng::Scene> gdprnoA();
std::unique_ptr<eng::Scene> mainOriginal();
std::unique_ptr<eng::Scene> menu();
std::unique_ptr<eng::Scene> levels();
std::unique_ptr<eng::Scene> helpreload();
std::unique_ptr<eng::Scene> settingz();
std::unique_ptr<eng::Scene> thegamez();
std::unique_ptr<eng::Scene> word();

// Every scene of the game: the shell's, the levels built so far and the sliding-tile game's.
void registerScenes();

}  // namespace game
