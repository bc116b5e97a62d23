// The English consent screen.
#include "ShellScenes.h"
#include "gdpr.h"

namespace game {
std::unique_ptr<eng::Scene> gdprcheckA() { return gdpr::consentScreen(gdpr::Variant::English); }
}  // namespace game
