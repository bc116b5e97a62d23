// The alert dialog: drawn by the engine on the system layer, modal while it shows.
#include <memory>
#include <set>

#include "engine/core/Paths.h"
#include "engine/device/Device.h"

namespace eng {

namespace {
const Color kButtonFill{0.93f, 0.93f, 0.95f, 1};
const Color kButtonPressed{0.75f, 0.8f, 0.92f, 1};
}  // namespace

AlertHandle Device::showAlert(const std::string& title, const std::string& message,
                              const std::vector<std::string>& buttons, std::function<void(int)> onButton) {
    Stage& st = app().stage;
    AlertHandle handle = nextAlert_++;
    trace().emit("alert " + title);

    auto panel = newGroup(st.systemLayer().get());
    Group* g = panel.get();
    const float cx = Stage::contentWidth / 2, cy = Stage::contentHeight / 2;

    // The veil covers every screen shape and swallows touches and taps: the dialog is modal.
    auto veil = newRect(g, cx, cy, Stage::contentWidth * 4, Stage::contentHeight * 4);
    veil->setFill(0, 0, 0, 0.45f);
    veil->addTouch([](TouchEvent&) { return true; });
    veil->addTap([](TapEvent&) { return true; });

    const float boxW = 520, inner = 470, pad = 26, gap = 14, btnH = 64;
    // The height of 100 is provisional; setHeight replaces it once both texts have been measured.
    auto box = newRoundedRect(g, cx, cy, boxW, 100, 14);
    box->setFill(1, 1, 1);
    box->strokeWidth = 2;
    box->setStroke(0.6f, 0.6f, 0.65f);

    auto titleText = newText(g, title, cx, 0, Paths::systemFontBold, 30, inner, TextAlign::Center);
    titleText->setFill(0.1f, 0.1f, 0.1f);
    auto messageText = newText(g, message, cx, 0, Paths::systemFont, 24, inner, TextAlign::Center);
    messageText->setFill(0.2f, 0.2f, 0.2f);

    // Up to three buttons side by side, more in a column.
    const size_t n = buttons.size();
    const bool row = n <= 3;
    const size_t rows = n == 0 ? 0 : (row ? 1 : n);
    float height = pad + titleText->height() + gap + messageText->height() + pad;
    // Five buttons add 5 * 64 + 4 * 14 + 26 = 402. The test on rows matters because rows is
    // unsigned, and rows - 1 would wrap round at zero.
    if (rows) height += rows * btnH + (rows - 1) * gap + pad;
    box->setHeight(height);

    // From here top moves down the box as each part is placed. Positions are centres, so each text
    // sits half its height below top.
    float top = cy - height / 2 + pad;
    titleText->y = top + titleText->height() / 2;
    top += titleText->height() + gap;
    messageText->y = top + messageText->height() / 2;
    top += messageText->height() + pad;

    Alert alert{handle, panel, {}, std::move(onButton)};
    // Two buttons get (470 - 14) / 2 = 228 each, with centres 121 to the left and right of cx.
    // With no buttons the division is skipped.
    const float btnW = row && n ? (inner - gap * float(n - 1)) / float(n) : inner;
    for (size_t i = 0; i < n; ++i) {
        float bx = row ? cx - inner / 2 + btnW / 2 + float(i) * (btnW + gap) : cx;
        float by = top + btnH / 2 + (row ? 0 : float(i) * (btnH + gap));
        auto btn = newRoundedRect(g, bx, by, btnW, btnH, 10);
        btn->fillColor = kButtonFill;
        btn->id = "alert.button" + std::to_string(i + 1);
        auto label = newText(g, buttons[i], bx, by, Paths::systemFont, 26, 0, TextAlign::Center);
        label->setFill(0.1f, 0.35f, 0.85f);

        // A press counts only for a touch that began on the button and ends on it.
        std::weak_ptr<DisplayObject> weak = btn;
        // Ids of the touches that began on this button. It is shared so that copies of the handler
        // work on the same set.
        auto armed = std::make_shared<std::set<int>>();
        int index = int(i) + 1;
        // The button is captured weakly because it owns this handler; a strong pointer would make
        // it keep itself alive. The handle is captured rather than a position in alerts_, which
        // shifts as dialogs close.
        btn->addTouch([this, handle, index, weak, armed](TouchEvent& ev) {
            // Held until the handler returns, so the button survives the removal of its panel
            // during the press.
            auto b = weak.lock();
            if (!b) return true;
            bool inside = b->contentBounds().contains(ev.x, ev.y);
            switch (ev.phase) {
                case TouchPhase::Began:
                    armed->insert(ev.id);
                    app().input.setFocus(b, ev.id);
                    b->fillColor = kButtonPressed;
                    break;
                case TouchPhase::Moved:
                    if (armed->count(ev.id)) b->fillColor = inside ? kButtonPressed : kButtonFill;
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Cancelled: {
                    // False for a touch that began elsewhere and slid onto the button, which
                    // therefore presses nothing. Focus and colour are put back before the press,
                    // since that closes the dialog and runs the caller's code.
                    bool was = armed->erase(ev.id) > 0;
                    app().input.setFocus(nullptr, ev.id);
                    b->fillColor = kButtonFill;
                    if (was && inside && ev.phase == TouchPhase::Ended) pressAlertButton(handle, index);
                    break;
                }
            }
            return true;
        });
        alert.buttons.push_back(btn);
    }
    // The newest dialog is at the back, which is where alertButton looks.
    alerts_.push_back(std::move(alert));
    return handle;
}

// Closes the dialog, then calls its callback. Callback and panel are taken out first because erase
// destroys the entry. With the entry already gone, the callback can open another alert or find
// alertShowing() false, and the loop returns at once because alerts_ may have changed. A second
// press on the same handle finds no entry and does nothing.
void Device::pressAlertButton(AlertHandle handle, int index) {
    for (auto it = alerts_.begin(); it != alerts_.end(); ++it) {
        if (it->handle != handle) continue;
        auto fn = std::move(it->onButton);
        auto panel = it->panel;
        alerts_.erase(it);
        panel->removeSelf();
        if (fn) fn(index);
        return;
    }
}

void Device::cancelAlert(AlertHandle handle) {
    for (auto it = alerts_.begin(); it != alerts_.end(); ++it) {
        if (it->handle != handle) continue;
        // This copy keeps the panel alive after its entry is erased, so that it can still be
        // removed from the layer.
        auto panel = it->panel;
        alerts_.erase(it);
        panel->removeSelf();
        return;
    }
}

ObjectPtr Device::alertButton(int index) const {
    if (alerts_.empty() || index < 1 || size_t(index) > alerts_.back().buttons.size()) return nullptr;
    return alerts_.back().buttons[size_t(index - 1)];
}

}  // namespace eng
