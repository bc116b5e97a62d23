/*
 * Brings the library up once per app run and then answers from state held by the app. load fixes
 * the folders first, then the device settings and geometry, then the helpers, and reads the
 * attribute table before the settings record fills itself from it. A system listener saves that
 * record on suspend and exit.
 */
#include "VantelLib/Helper.h"

#include "VantelLib/ComposerHelper.h"
#include "VantelLib/Data.h"
#include "VantelLib/Paths.h"
#include "VantelLib/Random.h"
#include "engine/app/App.h"
#include "engine/core/Paths.h"
#include "engine/device/Device.h"

namespace VantelLib {
namespace {

struct EntryState {
    bool loaded = false;
    // Not owned: the record must live as long as this state, since the suspend and exit handler
    // calls it.
    SettingsRecord* global = nullptr;
    Helper::Geometry geometry{};
};
EntryState& state() { return eng::app().service<EntryState>(); }

// Folders not set by start-up follow the engine's data and asset folders.
void defaultFolders() {
    // A folder still equal to "." counts as unset, even if it was set to that on purpose.
    const std::filesystem::path unset{"."};
    if (Paths::documents() == unset && !eng::Paths::dataDir().empty()) Paths::setDocuments(eng::Paths::dataDir());
    if (Paths::temporary() == unset && !eng::Paths::dataDir().empty()) Paths::setTemporary(eng::Paths::dataDir());
    if (Paths::resource() == unset && !eng::Paths::assetDir().empty()) Paths::setResource(eng::Paths::assetDir());
}

}  // namespace

namespace Helper {

Geometry currentGeometry() {
    const auto& st = eng::app().stage;
    const float w = eng::Stage::contentWidth, h = eng::Stage::contentHeight;
    const float ox = st.screenOriginX(), oy = st.screenOriginY();
    // Margins show up as a negative origin: width 640 with ox -40 gives left -40, right 680 and
    // screenWidth 720, while centerX stays 320.
    return {ox, oy, w - ox, h - oy, w * 0.5f, h * 0.5f, w - 2 * ox, h - 2 * oy};
}

void load(SettingsRecord& record) {
    auto& s = state();
    if (s.loaded) return;
    // Set before the work, so a nested call to load returns at once.
    s.loaded = true;
    defaultFolders();

    Random::seedFromClock();
    auto& dev = eng::device();
    dev.setStatusBarHidden(true);
    dev.setMotionRate(10);
    dev.setIdleTimer(false);
    // From here on geometry() returns this stored copy, so it must be filled before any later step
    // asks for it.
    s.geometry = currentGeometry();
    s.global = &record;

    ComposerHelper::init();
    AudioUtils::init();

    Data::openAttributes();
    record.load();
    dev.setDefaultBackground(record.defaultColor());

    // The system list never stops at a handler, so this save runs whatever others answer.
    eng::app().system.add([](eng::SystemEvent& ev) {
        if (ev.type != "applicationSuspend" && ev.type != "applicationExit") return;
        if (auto* g = state().global) g->save();
    });
}

bool loaded() { return state().loaded; }
SettingsRecord* global() { return state().global; }
const Geometry& geometry() {
    auto& s = state();
    // Before load the numbers are refreshed on each call; afterwards they stay as load found them.
    if (!s.loaded) s.geometry = currentGeometry();
    return s.geometry;
}

}  // namespace Helper

bool saveAttribute(const std::string& key, const nlohmann::json& value) { return Data::saveAttribute(key, value); }
nlohmann::json loadAttribute(const std::string& key, const nlohmann::json& fallback) {
    return Data::loadAttribute(key, fallback);
}

}  // namespace VantelLib
