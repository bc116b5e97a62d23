/*
 * Connects the display tree, the network and the geometry code with small helpers. Screen
 * measurements and the download timeout live in services of the app, so calls share one copy of
 * each. A download switches the activity indicator on, and both its completion callback and
 * failStart switch it off again. The polygon helpers read a group's children as corner points and
 * hand them to mathlib.
 */
#include "VantelLib/utilsDisplay.h"

#include "VantelLib/HttpClient.h"
#include "VantelLib/LocalServices.h"
#include "engine/app/App.h"

namespace VantelLib::utils {
namespace {

struct Screen {
    bool taken = false;
    ScreenValues values;
};

struct DownloadSettings {
    double timeoutMs = 30000;
};

// Reports a download that did not get going. The listener is given to a zero-delay timer instead
// of being called from inside download, and it and the address are captured by value because they
// must outlast this call.
void failStart(DownloadListener listener, const std::string& url) {
    LocalServices::activityIndicator().on = false;
    if (!listener) return;
    eng::app().timers.performWithDelay(0,
                                       [listener, url] { listener({.phase = "ended", .isError = true, .url = url}); });
}

}  // namespace

// Measures on the first call and returns the same values from then on, so a later change of the
// stage size does not show here. The centre is half of the actual content size, not of the fixed
// sWidth and sHeight.
const ScreenValues& screen() {
    auto& s = eng::app().service<Screen>();
    if (!s.taken) {
        auto& st = eng::app().stage;
        s.taken = true;
        s.values.stage = &st;
        s.values.sWidth = eng::Stage::contentWidth;
        s.values.sHeight = eng::Stage::contentHeight;
        s.values.pWidth = st.actualContentWidth();
        s.values.pHeight = st.actualContentHeight();
        s.values.centerX = s.values.pWidth / 2;
        s.values.centerY = s.values.pHeight / 2;
    }
    return s.values;
}

// The groups are inserted in order, and a coordinate left out keeps the group's default. A count
// of 0 or less gives an empty list.
std::vector<eng::GroupPtr> newGroups(eng::Group& parent, int count, std::optional<float> x, std::optional<float> y) {
    std::vector<eng::GroupPtr> groups;
    for (int i = 0; i < count; ++i) {
        auto g = std::make_shared<eng::Group>();
        parent.insert(g);
        if (x) g->x = *x;
        if (y) g->y = *y;
        groups.push_back(std::move(g));
    }
    return groups;
}

// Meant for a whole address, unlike urlencode: separators such as / ? & = stay, and so does %,
// which keeps parts already encoded from being encoded twice. "a b/c%20d" becomes "a%20b/c%20d".
// The loop reads unsigned bytes so that those from 0x80 up meet the upper test.
std::string requestAddress(const std::string& url) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : url) {
        if (c == '\n') {
            out += "%0D%0A";
        } else if (c <= 0x20 || c >= 0x7f ||
                   std::string_view("\"<>\\^`{|}").find(static_cast<char>(c)) != std::string_view::npos) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void setDownloadTimeoutMs(double ms) {
    // Zero, negative values and NaN fail this test and leave the earlier timeout in force.
    // download reads the setting when it starts a request.
    if (ms > 0) eng::app().service<DownloadSettings>().timeoutMs = ms;
}

void download(const std::string& url, const std::string& method, DownloadListener listener, const nlohmann::json&,
              const std::string& fileName, Paths::Folder folder) {
    auto& indicator = LocalServices::activityIndicator();
    indicator.on = true;
    auto target = Paths::resolve(folder, fileName);
    // Without a listener, a resolvable target or the method GET no request is made. The indicator
    // is already on by now, so this exit has to go through failStart to clear it.
    if (!listener || !target || method != "GET") return failStart(std::move(listener), url);
    const std::string address = requestAddress(url);
    // Copies the listener, since failStart below still needs it if the request is refused. isError
    // comes from networkError alone, so listeners must look at status for the server's answer. On
    // success response carries the path of the file, not its contents.
    auto done = [listener, address, file = target->string()](const HttpClient::Response& r) {
        LocalServices::activityIndicator().on = false;
        listener({.phase = "ended",
                  .isError = r.networkError,
                  .status = r.status,
                  .url = address,
                  .response = r.networkError ? std::string() : file});
    };
    if (!HttpClient::get(address, eng::app().service<DownloadSettings>().timeoutMs, done, *target))
        failStart(listener, url);
}

// Empty handles are skipped. The list holds copies, so the caller's own handles are not cleared.
void cancelTimers(std::initializer_list<eng::TimerHandle> handles) {
    for (const auto& h : handles)
        if (h) eng::Timers::cancel(h);
}

// Compares by identity and counts from 1; nothing when the object is not a direct child.
std::optional<std::size_t> indexOf(const eng::Group& group, const eng::DisplayObject* child) {
    const auto& kids = group.children();
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (kids[i].get() == child) return i + 1;
    return std::nullopt;
}

// The corners follow the order of the children, in the group's own coordinates; the group's
// position and scale are not applied.
mathlib::Polygon polygonOf(const eng::Group& group) {
    mathlib::Polygon p;
    for (const auto& c : group.children()) p.push_back({c->x, c->y, 0});
    return p;
}

double polygonArea(const eng::Group& group) { return mathlib::polygonArea(polygonOf(group)); }
std::optional<bool> isPolygonConcave(const eng::Group& group) { return mathlib::isPolygonConcave(polygonOf(group)); }

// With outside set, the caller's polygon gains points, so pass a copy if it is needed again. When
// there is nothing to fill, the result is an empty group, not null.
eng::GroupPtr polygonFillGroup(mathlib::Polygon& polygon, bool outside, bool tiled, double tileWidth, double rowHeight,
                               std::optional<mathlib::Color> color) {
    auto group = std::make_shared<eng::Group>();
    for (const auto& r : mathlib::polygonFill(polygon, outside, tiled, tileWidth, rowHeight, color)) {
        auto rect = std::make_shared<eng::RectShape>(static_cast<float>(r.width), static_cast<float>(r.height));
        rect->x = static_cast<float>(r.x);
        rect->y = static_cast<float>(r.y);
        rect->setFill(static_cast<float>(r.color.r), static_cast<float>(r.color.g), static_cast<float>(r.color.b));
        group->insert(rect);
    }
    return group;
}

}  // namespace VantelLib::utils
