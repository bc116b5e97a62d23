#pragma once
// The display-dependent side of utils: screen values, groups, a download with the activity
// indicator, cancelling several timers, and display-group forms of the list and polygon helpers.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VantelLib/Paths.h"
#include "VantelLib/mathlib.h"
#include "engine/app/Stage.h"
#include "engine/display/Display.h"
#include "engine/timer/Timer.h"

namespace VantelLib::utils {

// Taken once per app, at first use.
struct ScreenValues {
    eng::Stage* stage = nullptr;
    float sWidth = 0, sHeight = 0;   // content size
    float pWidth = 0, pHeight = 0;   // the visible screen in content units
    float centerX = 0, centerY = 0;  // half of pWidth and pHeight
};
const ScreenValues& screen();

// count new groups inserted into the parent in order, each at (x, y) when given.
std::vector<eng::GroupPtr> newGroups(eng::Group& parent, int count, std::optional<float> x = std::nullopt,
                                     std::optional<float> y = std::nullopt);

struct DownloadEvent {
    std::string phase{};  // "ended"
    bool isError = false;
    long status = 0;
    std::string url{};
    std::string response{};  // the file written, on success
};
using DownloadListener = std::function<void(const DownloadEvent&)>;

// Spaces, line breaks, control and non-ASCII bytes and " < > \ ^ ` { | } percent-encoded;
// the address's own punctuation (: / ? & = # %) kept.
std::string requestAddress(const std::string& url);

// Downloads to fileName in the folder with the activity indicator on until it ends. A
// download that cannot start (no listener, a name that would leave the folder, a method
// other than "GET", a bad address) switches the indicator off and reports an error event.
void download(const std::string& url, const std::string& method, DownloadListener listener,
              const nlohmann::json& params, const std::string& fileName,
              Paths::Folder folder = Paths::Folder::Documents);
void setDownloadTimeoutMs(double ms);

// Cancels each handle given; null ones are skipped.
void cancelTimers(std::initializer_list<eng::TimerHandle> handles);
template <typename... H>
void cancel(const H&... handles) {
    cancelTimers({eng::TimerHandle(handles)...});
}

// Display-group forms: the children are the entries (1-based), or the points (their x, y).
std::optional<std::size_t> indexOf(const eng::Group& group, const eng::DisplayObject* child);
mathlib::Polygon polygonOf(const eng::Group& group);
double polygonArea(const eng::Group& group);
std::optional<bool> isPolygonConcave(const eng::Group& group);

// The fill rectangles of mathlib::polygonFill as display objects in a new group.
eng::GroupPtr polygonFillGroup(mathlib::Polygon& polygon, bool outside, bool tiled, double tileWidth, double rowHeight,
                               std::optional<mathlib::Color> color = std::nullopt);

}  // namespace VantelLib::utils
