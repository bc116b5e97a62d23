#pragma once
// Missing pictures and fonts, logged once per name. Without the line a missing picture is
// silent: it draws as nothing while its object still takes touches.
#include <string>

namespace eng {

enum class AssetKind { Picture, Font };

// Logs "picture not found: NAME" (or font) the first time a name is reported in a run.
void reportMissingAsset(AssetKind kind, const std::string& name);

// True when the picture file exists; a missing one is reported. Checked once per path.
bool pictureExists(const std::string& assetPath);

// Forgets what was reported (a new run, in tests).
void resetAssetLog();

}  // namespace eng

// Usage:
//   if (!eng::pictureExists("graphics/cat1.png")) { /* logged already; draw nothing */ }
