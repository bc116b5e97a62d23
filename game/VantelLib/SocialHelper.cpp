/*
 * Offers a choice of network in an alert and opens the share dialog for the chosen one. share
 * passes the pick to postMessage, which can also be called directly and shows an error alert when
 * the service has no popup available.
 */
#include "VantelLib/SocialHelper.h"

#include "VantelLib/DebugUtils.h"
#include "VantelLib/LocalServices.h"
#include "VantelLib/Paths.h"
#include "engine/device/Device.h"

namespace VantelLib::SocialHelper {

void share(const std::string& message) {
    eng::device().showAlert("Social Sharing", "Choose Facebook or Twitter", {"FACEBOOK", "TWITTER", "OK"},
                            [message](int index) {
                                // Button indexes start at 1; "OK" and any other index post
                                // nothing.
                                if (index == 1)
                                    postMessage("facebook", message);
                                else if (index == 2)
                                    postMessage("twitter", message);
                            });
}

void postMessage(const std::string& service, const std::string& message) {
    auto& dialog = LocalServices::share();
    if (dialog.canShowPopup(service)) {
        auto picture = Paths::resolve(Paths::Folder::Temporary, "screenshot.jpg");
        // If the screenshot path cannot be resolved, the dialog gets an empty path instead.
        dialog.showPopup(service, message, picture ? picture->string() : std::string(),
                         [](const nlohmann::json&) { DebugUtils::print("share dialog closed"); });
        return;
    }
    eng::device().showAlert("Cannot send " + service + " message.",
                            "Please setup your " + service + " account or check your network connection.", {"OK"});
}

}  // namespace VantelLib::SocialHelper
