// The Greek result after YES.
#include "ShellScenes.h"
#include "gdpr.h"

namespace game {
std::unique_ptr<eng::Scene> gdpryesE() { return gdpr::resultScreen(gdpr::Variant::Greek, true); }
}  // namespace game
