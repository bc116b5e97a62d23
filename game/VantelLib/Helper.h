#pragma once
// The library's entry: loading it once per run sets up the app-wide behaviour the
// sliding-tile game relies on, and publishes that game's settings record as `global`.
#include <string>

#include <nlohmann/json.hpp>

#include "VantelLib/AudioUtils.h"
#include "engine/core/Types.h"

namespace VantelLib {

// What the entry needs of the mini-game's record.
struct SettingsRecord {
    virtual ~SettingsRecord() = default;
    virtual eng::Color defaultColor() const = 0;  // 0..1 components
    virtual void load() = 0;                      // fills volume, score, bestScore from the attribute table
    virtual void save() = 0;
    virtual bool soundOn() const = 0;
};

namespace Helper {

// Loads the entry once per run (later calls change nothing) and publishes `global`.
// The state belongs to the app, so eng::App::reset() starts a fresh run.
void load(SettingsRecord& global);
bool loaded();
SettingsRecord* global();

// Screen geometry worked out at load.
struct Geometry {
    float left, top, right, bottom, centerX, centerY, screenWidth, screenHeight;
};
const Geometry& geometry();
// The same numbers taken from the stage as it is now (used before the entry is loaded).
Geometry currentGeometry();

}  // namespace Helper

// Over the attribute table (see Data).
bool saveAttribute(const std::string& key, const nlohmann::json& value);
nlohmann::json loadAttribute(const std::string& key, const nlohmann::json& fallback);

}  // namespace VantelLib
