#include "firstgame/scripts/Global.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "VantelLib/Data.h"
#include "engine/app/App.h"
#include "services/Values.h"

namespace game::firstgame::scripts {

const Configure Global::configure{};

const TileColor& Configure::tileColor(int level) const {
    return tileColors[static_cast<size_t>(std::clamp(level, 1, static_cast<int>(tileColors.size())) - 1)];
}

namespace {

double number(const char* key, double fallback) {
    const auto v = VantelLib::Data::loadAttribute(key, fallback);
    if (!v.is_number()) return fallback;
    const double d = v.get<double>();
    return std::isfinite(d) ? d : fallback;
}

// Scores are whole numbers; a hand-edited file must not overflow the int.
int wholeNumber(const char* key) {
    const double d = number(key, 0);
    if (d < 0 || d > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(d);
}

}  // namespace

void Global::load() {
    volume = number(kVolumeKey, 1);
    score = wholeNumber(kScoreKey);
    bestScore = wholeNumber(kBestScoreKey);
}

void Global::save() {
    // The record stays in memory either way; a refusal goes the way of every other save.
    if (!VantelLib::Data::saveAttributes({{kVolumeKey, volume}, {kScoreKey, score}, {kBestScoreKey, bestScore}}))
        values::saveRefused(std::string(VantelLib::Data::kAttributeFile));
}

void Global::setVolume(double value) {
    volume = value;
    soundOn_ = value != 0;
}

Global& global() { return eng::app().service<Global>(); }

}  // namespace game::firstgame::scripts
