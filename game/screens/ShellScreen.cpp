/*
 * Builds the small widgets the shell screens have in common and the base class that gives them
 * their settings, music and memory line. A screen reads the stored values when it is constructed,
 * builds its contents in its own create(), and acts on the values once show() reaches Did. Layout
 * goes by measured edges: a text is placed by its top, and the edge helpers then tell where the
 * next piece may start.
 */
#include "screens/ShellScreen.h"

#include <SDL_log.h>

#include "ButtonPresets.h"
#include "engine/app/App.h"
#include "services/Fonts.h"
#include "services/GameState.h"
#include "services/Palette.h"
#include "services/Values.h"

namespace game::shell {

std::shared_ptr<eng::ImageButton> homeButton(eng::Group* view, std::function<void()> onRelease) {
    auto b = eng::newImageButton(view, {.defaultFile = "graphics/home.png",
                                        .overFile = "graphics/homef.png",
                                        .width = homeWidth,
                                        .height = topBarHeight,
                                        .handlers = eng::whenReleased(std::move(onRelease))});
    b->x = homeX;
    b->y = eng::stage().safeScreenOriginY() + topBarY;
    return b;
}

std::shared_ptr<eng::ImageButton> blueButton(eng::Group* view, const std::string& label, float w, float h,
                                             std::function<void()> onRelease, const std::string& id) {
    return eng::newImageButton(view, {.id = id,
                                      .defaultFile = "graphics/buttonblue.png",
                                      .width = w,
                                      .height = h,
                                      .label = presets::whiteLabel(label, 38, -8),
                                      .handlers = eng::whenReleased(std::move(onRelease))});
}

std::shared_ptr<eng::Text> textAt(eng::Group* view, const std::string& s, float x, float top, float size,
                                  eng::Color color, eng::TextAlign align) {
    auto t = eng::newText(view, s, x, 0, fonts::game, size, 0, align);
    t->fillColor = color;
    // The height is known only once the text is built, hence the y of 0 above. With top 100 and a
    // height of 40 the centre goes to 120.
    t->y = top + t->height() / 2;
    return t;
}

std::shared_ptr<eng::Text> titleAt(eng::Group* view, const std::string& s, float size) {
    constexpr float kBelowSafeTop = 64;
    return textAt(view, s, G().W / 2, eng::stage().safeScreenOriginY() + kBelowSafeTop, size, palette::blue);
}

// These helpers work from the anchor, so they hold wherever it lies: at y 120, height 40 and
// anchorY 0.5 the bottom is 140 and the top 100.
float bottomOf(const eng::DisplayObject& o) { return o.y + o.height() * (1 - o.anchorY); }
float topOf(const eng::DisplayObject& o) { return o.y - o.height() * o.anchorY; }
float leftOf(const eng::DisplayObject& o) { return o.x - o.width() * o.anchorX; }
float rightOf(const eng::DisplayObject& o) { return o.x + o.width() * (1 - o.anchorX); }

bool go(const std::string& scene, eng::Effect effect) {
    auto& scenes = eng::app().scenes;
    if (!scenes.has(scene)) {
        SDL_Log("scene %s is not built yet; staying on %s", scene.c_str(), scenes.currentName().c_str());
        return false;
    }
    return scenes.gotoScene(scene, effect);
}

Screen::Screen(Music music) : musicOnShow_(music) {
    language_ = values::read(values::languagechosen);
    // Under LeaveAlone music_ keeps its default of 1, whatever is stored.
    if (musicOnShow_ == Music::FollowSetting) music_ = values::read(values::musiconoff);
}

void Screen::show(eng::ScenePhase phase) {
    if (phase != eng::ScenePhase::Did) return;
    if (musicOnShow_ == Music::FollowSetting) applyMusicSetting(music_);
    if (memory_) memory_->shown();
}

void Screen::hide(eng::ScenePhase phase) {
    if (phase == eng::ScenePhase::Will && memory_) memory_->hidden();
}

void Screen::destroy() { bank_.letGo(); }

void Screen::addHomeButton(eng::Effect effect) {
    // The handler plays from bank_, so a screen using this button loads sounds::tap in its
    // create().
    homeButton(&view(), [this, effect] {
        bank_.play(sounds::tap);
        eng::app().scenes.gotoScene("menu", effect);
    });
}

}  // namespace game::shell
