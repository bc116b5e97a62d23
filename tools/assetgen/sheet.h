// The contact sheet: every picture of the asset folder with its path under it, on one PNG.
#pragma once

#include <string>

namespace assetgen {

void writeContactSheet(const std::string& assetDir, const std::string& labelFont, const std::string& outFile);

}  // namespace assetgen
