#pragma once
// The natural size of a picture file.
#include <string>

namespace VantelLib::PngHelper {

struct PictureSize {
    int width = 0, height = 0;
};

// One record for the whole run: every call overwrites it and returns it.
// An unreadable picture gives 0 x 0.
PictureSize& getPngInfo(const std::string& path);

}  // namespace VantelLib::PngHelper
