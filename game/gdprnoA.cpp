// The English result after NO.
#include "ShellScenes.h"
#include "gdpr.h"

namespace game {
std::unique_ptr<eng::Scene> gdprnoA() { return gdpr::resultScreen(gdpr::Variant::English, false); }
}  // namespace game
