// The Greek result after NO.
#include "ShellScenes.h"
#include "gdpr.h"

namespace game {
std::unique_ptr<eng::Scene> gdprnoE() { return gdpr::resultScreen(gdpr::Variant::Greek, false); }
}  // namespace game
