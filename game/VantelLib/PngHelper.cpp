/*
 * Stores an image file's size in the app's PictureSize service and returns a reference, so a later
 * call changes it too.
 */
#include "VantelLib/PngHelper.h"

#include "engine/app/App.h"
#include "engine/display/Image.h"

namespace VantelLib::PngHelper {

PictureSize& getPngInfo(const std::string& path) {
    auto& record = eng::app().service<PictureSize>();
    auto size = eng::imageFileSize(path);
    record.width = size.w;
    record.height = size.h;
    return record;
}

}  // namespace VantelLib::PngHelper
