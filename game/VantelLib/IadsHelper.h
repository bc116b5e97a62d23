#pragma once
// A banner advertisement along the bottom of the screen.
#include <string>

namespace VantelLib::IadsHelper {

void showAds(const std::string& appId);
void hideAds();

}  // namespace VantelLib::IadsHelper
