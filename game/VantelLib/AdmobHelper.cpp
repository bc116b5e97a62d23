/*
 * Shows banners and interstitials through the ad network of LocalServices, with ids and timing
 * kept in one app-wide Record. init() fills the record and loads an interstitial; show() places a
 * banner at once, but lets an interstitial through only when isLoaded() agrees.
 */
#include "VantelLib/AdmobHelper.h"

#include "VantelLib/DebugUtils.h"
#include "VantelLib/Helper.h"
#include "VantelLib/LocalServices.h"
#include "engine/app/App.h"

namespace VantelLib::AdmobHelper {
namespace {
Record& rec() { return eng::app().service<Record>(); }
}  // namespace

const Record& record() { return rec(); }

void init(const std::string& appId, const InitOptions& options) {
    auto& r = rec();
    r.appId = appId;
    r.appId2 = options.interstitialId;
    r.interval = options.interval.value_or(60000);
    r.testMode = options.testMode.value_or(false);
    LocalServices::ads().init("admob", appId, [](const LocalServices::AdEvent& ev) {
        if (ev.isError) DebugUtils::print("admob error: " + ev.response);
    });
    load();
}

void load() { LocalServices::ads().load(rec().appId2, rec().testMode); }

float height() {
    auto& net = LocalServices::ads();
    net.showBanner(0, 0, rec().appId, rec().testMode);
    return net.bannerHeight().value_or(0);
}

bool isLoaded() {
    auto& r = rec();
    const double now = eng::app().now();
    // The first check dates the last showing one interval back, so the first interstitial need not
    // wait: at 5000 ms with an interval of 60000, lastTime becomes -55000 and the difference is
    // exactly 60000.
    if (!r.lastTime) r.lastTime = now - r.interval;
    return LocalServices::ads().isInterstitialLoaded() && now - *r.lastTime >= r.interval;
}

void show(const std::string& kind, const ShowOptions& options) {
    auto& r = rec();
    auto& net = LocalServices::ads();
    if (kind == "banner") {
        const std::string position = options.position.value_or("top");
        // Measuring shows the banner at (0, 0) first; the call below then puts it in place.
        const float h = height();
        const auto& g = Helper::geometry();
        net.showBanner(g.left, position == "bottom" ? g.bottom - h : g.top, r.appId, r.testMode);
        return;
    }
    if (!isLoaded()) return;
    // A refused showing leaves lastTime alone, so it does not start a new interval.
    if (net.showInterstitial(r.appId2, r.testMode)) {
        r.lastTime = eng::app().now();
        load();
    }
}

void hide() { LocalServices::ads().hide(); }

}  // namespace VantelLib::AdmobHelper
