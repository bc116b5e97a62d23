// The English result after YES.
#include "ShellScenes.h"
#include "gdpr.h"

namespace game {
std::unique_ptr<eng::Scene> gdpryesA() { return gdpr::resultScreen(gdpr::Variant::English, true); }
}  // namespace game
