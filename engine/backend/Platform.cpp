#include "engine/backend/Harness.h"
#include "engine/backend/Run.h"

namespace eng {

void platformSetup(bool) {}

void addPlatformCommands(ScriptRunner&) {}

}  // namespace eng
