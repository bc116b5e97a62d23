#pragma once
// Sharing a message on a social network through the platform's share dialog.
#include <string>

namespace VantelLib::SocialHelper {

// Asks which network, then posts to it.
void share(const std::string& message);
// Attaches "screenshot.jpg" from the temporary folder, which the caller writes first.
void postMessage(const std::string& service, const std::string& message);

}  // namespace VantelLib::SocialHelper
