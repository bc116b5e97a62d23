#pragma once
#include <functional>
#include <memory>
#include <string>

#include "MemoryLine.h"
#include "ShellParts.h"
#include "engine/display/Display.h"
#include "engine/scene/Scene.h"
#include "engine/widget/Button.h"
#include "services/SoundBank.h"

// Pieces the shell screens share (and, in ShellParts.h, those they share with the levels).
namespace game::shell {

// The home button at the top bar's home place.
std::shared_ptr<eng::ImageButton> homeButton(eng::Group* view, std::function<void()> onRelease);
// "graphics/buttonblue.png" with a white label in the game font, size 38, raised 8 units.
std::shared_ptr<eng::ImageButton> blueButton(eng::Group* view, const std::string& label, float w, float h,
                                             std::function<void()> onRelease, const std::string& id = "");
// A text of the game font whose top edge lies at `top`, centred on x.
std::shared_ptr<eng::Text> textAt(eng::Group* view, const std::string& s, float x, float top, float size,
                                  eng::Color color, eng::TextAlign align = eng::TextAlign::Center);
// A screen's title: blue, centred, its top edge a little below the safe top.
std::shared_ptr<eng::Text> titleAt(eng::Group* view, const std::string& s, float size);
float bottomOf(const eng::DisplayObject& o);
float topOf(const eng::DisplayObject& o);
float leftOf(const eng::DisplayObject& o);
float rightOf(const eng::DisplayObject& o);
// Going to a scene that may not exist yet: false, with a line in the log, when it does not.
bool go(const std::string& scene, eng::Effect effect);

// What a screen does with channel 1, the menu music, when it comes on screen.
enum class Music {
    FollowSetting,  // resume or pause it by the stored setting
    LeaveAlone,     // the screens a player passes through on the way to the menu
};

// The base of every shell screen. It reads the language and the music setting when its module
// loads; on screen it applies the music setting (the menu music plays on across screens, and a
// screen never finds it in another state than the setting says) unless it leaves the music
// alone, and starts the memory line of the screens that have one. Its sounds are let go when it
// is destroyed, without cutting off a last tap. Shell screens are registered to be made afresh
// on every visit, so each visit reads anew.
class Screen : public eng::Scene {
public:
    explicit Screen(Music music = Music::FollowSetting);
    void show(eng::ScenePhase phase) override;
    void hide(eng::ScenePhase phase) override;
    void destroy() override;

protected:
    // The memory line goes last, over everything else of the screen.
    void addMemoryLine() { memory_ = std::make_unique<MemoryLine>(&view()); }
    // The home button at its top-bar place: a tap, then back to the menu by `effect`.
    void addHomeButton(eng::Effect effect);
    bool greek() const { return language_ == 1; }
    int language_ = 0, music_ = 1;
    SoundBank bank_;

private:
    Music musicOnShow_;
    std::unique_ptr<MemoryLine> memory_;
};

}  // namespace game::shell

// Usage:
//     class Games : public shell::Screen {
//         void create() override {
//             bank_.load(sounds::tap);
//             shell::whiteBackground(&view());
//             addHomeButton(eng::Effect::slideUp(800));
//             addMemoryLine();
//         }
//     };
