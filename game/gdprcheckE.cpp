// The Greek consent screen.
#include "ShellScenes.h"
#include "gdpr.h"

namespace game {
std::unique_ptr<eng::Scene> gdprcheckE() { return gdpr::consentScreen(gdpr::Variant::Greek); }
}  // namespace game
