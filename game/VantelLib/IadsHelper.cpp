/*
 * Registers with the ad network on each showAds call, then places a banner whose bottom edge rests
 * on the screen's bottom edge.
 */
#include "VantelLib/IadsHelper.h"

#include "VantelLib/DebugUtils.h"
#include "VantelLib/Helper.h"
#include "VantelLib/LocalServices.h"

namespace VantelLib::IadsHelper {

void showAds(const std::string& appId) {
    auto& net = LocalServices::ads();
    net.init("iads", appId, [](const LocalServices::AdEvent& ev) {
        if (ev.isError) DebugUtils::print("iads error: " + ev.response);
    });
    auto h = net.bannerHeight();
    // No reported height means no position can be worked out, so no banner is shown.
    if (!h) return;
    const auto& g = Helper::geometry();
    net.showBanner(g.left, g.bottom - *h, appId, false);
}

void hideAds() { LocalServices::ads().hide(); }

}  // namespace VantelLib::IadsHelper
