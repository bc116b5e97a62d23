/*
 * Builds the main menu, runs the menu music and passes straight on to a level if one is in
 * progress. Stored settings are read on construction and create() lays out the view; the rest
 * waits for show() at Did, where the music is started, the switches are drawn, the effects volume
 * is set, the base applies the music setting, and forward() comes last. A press on either switch
 * returns the new setting, which the menu keeps in music_ or sounds_.
 */
#include <SDL_log.h>

#include <memory>

#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "infohelp/generaldata.h"
#include "levels/LevelScene.h"
#include "screens/ShellScenes.h"
#include "screens/ShellScreen.h"
#include "services/GameState.h"
#include "services/Palette.h"
#include "services/SoundBank.h"
#include "services/Values.h"
#include "services/config.h"
#include "services/switches.h"

namespace game {

namespace {

constexpr const char* kMusic = "audio/brittlerille.mp3";

// The menu music is loaded once per run and kept: it plays on across screens.
struct MenuMusic {
    eng::SoundHandle handle;
};
// Loads only while there is no handle yet and returns the same one after that. Comparing it with
// what channel 1 plays is how startMusic() knows its own music, so a second load must not replace
// it.
eng::SoundHandle menuMusic() {
    auto& m = eng::app().service<MenuMusic>();
    if (!m.handle) m.handle = eng::audio().loadStream(kMusic);
    return m.handle;
}

// Starts at channel 2, as channel 1 carries the menu music and has a switch of its own. Channels
// count from 1, so the last one is included.
void setEffectsVolume(float v) {
    for (int ch = 2; ch <= eng::Audio::numChannels; ++ch) eng::audio().setVolume(v, ch);
}

class Menu : public shell::Screen {
public:
    Menu() {
        sounds_ = values::read(values::soundsonoff);
        playing_ = values::read(values::playinglevel);
    }

    void create() override {
        G().backtoMenu = false;
        bank_.load(sounds::tap);
        bank_.load(sounds::refusal);
        // Loaded here so that startMusic() finds it ready at Did.
        menuMusic();
        build();
        addMemoryLine();
    }

    void show(eng::ScenePhase phase) override {
        const bool did = phase == eng::ScenePhase::Did;
        if (did) {
            // Taken at Did and given up at the Will of hide(), so the touch is heard only while
            // the menu is on show.
            yellowTouch_ = yellow_->subscribeTouch([this](eng::TouchEvent& ev) { return yellowTouched(ev); });
            // Started before the base applies the music setting, which pauses it when it is off.
            startMusic();
            switches::showMusic(*musicSwitch_, music_);
            switches::showSounds(*soundsSwitch_, sounds_);
            // A stored 1 means the effects are off.
            setEffectsVolume(sounds_ == 1 ? 0 : 1);
        }
        shell::Screen::show(phase);
        // Last, so that the music, its setting and the volume are in place before a level takes
        // over.
        if (did) forward();
    }

    void hide(eng::ScenePhase phase) override {
        if (phase == eng::ScenePhase::Will) yellowTouch_.reset();
        shell::Screen::hide(phase);
    }

private:
    void build() {
        auto* v = &view();
        const auto& gd = infohelp::generaldata();
        const float W = G().W, cx = W / 2;
        shell::whiteBackground(v);

        const float safeTop = eng::stage().safeScreenOriginY();
        // titleBlock is the lowest line of the title: a second one in Greek, the title itself in
        // English. What follows hangs from its bottom edge, so the layout below needs no separate
        // case for the language.
        std::shared_ptr<eng::Text> title, titleBlock;
        if (greek()) {
            title = shell::textAt(v, gd.thetitlegreek1, cx, safeTop + 30, 50, palette::red);
            titleBlock = shell::textAt(v, gd.thetitlegreek4, cx, shell::bottomOf(*title), 30, palette::blue);
        } else {
            title = titleBlock = shell::textAt(v, gd.thetitleenglish1, cx, safeTop + 30, 50, palette::blue);
        }
        const float titleBottom = shell::bottomOf(*titleBlock);

        auto start = shell::textAt(v, greek() ? gd.thetitlegreek2 : gd.thetitleenglish2, cx - 50, titleBottom + 40, 35,
                                   palette::red);
        auto games = shell::textAt(v, greek() ? gd.thetitlegreek3 : gd.thetitleenglish3, cx + 80,
                                   shell::bottomOf(*start), 35, palette::blue);
        auto arrow3 = eng::newImage(v, "graphics/arrow03.png", shell::leftOf(*start) + 50,
                                    shell::bottomOf(*start) + 53.5f, 80, 37);
        arrow3->rotation = 90;
        auto arrow1 = eng::newImage(v, "graphics/arrow01.png", shell::rightOf(*games) - 50,
                                    shell::bottomOf(*games) + 31.5f, 50, 23);
        arrow1->rotation = 90;

        // Centres of the two button rows; with buttons 112 high, the step of 136 leaves 24 between
        // them.
        const float row1 = shell::bottomOf(*games) + 120, row2 = row1 + 136;
        struct Entry {
            const char *greek, *english, *id, *scene;
            float x, y;
        };
        const Entry grid[] = {
            {"ΠΙΣΤΕΣ", "LEVELS", "gotolevels", "levels", cx - 155, row1},
            {"ΠΑΙΧΝΙΔΙΑ", "GAMES", "gotogames", "thegamez", cx + 155, row1},
            {"ΡΥΘΜΙΣΕΙΣ", "SETTINGS", "gotosettings", "settingz", cx - 155, row2},
            {"ΣΟΡΒΑΝΤΑ", "", "gotoword", "word", cx + 155, row2},
        };
        for (const auto& e : grid) {
            // The handler outlives grid, so it captures a string of its own rather than e, which
            // refers into this local array.
            std::string scene = e.scene;
            auto b = shell::blueButton(
                v, greek() ? e.greek : e.english, 300, 112,
                [this, scene] {
                    bank_.play(sounds::tap);
                    shell::go(scene, eng::Effect::slideLeft(800));
                },
                e.id);
            b->x = e.x;
            b->y = e.y;
            // The other game is promoted to Greek players only.
            if (std::string(e.id) == "gotoword" && !greek()) b->alpha = 0;
        }

        // 56 is half a button's height and 104 half the board's: with row2 at 500 the buttons end
        // at 556, the board starts at 606 and is centred at 710.
        const float boardTop = row2 + 56 + 50, boardY = boardTop + 104;
        auto board = eng::newImage(v, "graphics/whiteboard.png", cx, boardY, 300, 208);
        eng::newImage(v, "graphics/tavrello.png", cx - 60, boardY - 50, 150, 83);
        eng::newImage(v, "graphics/earth.png", cx + 50, boardY - 55, 70, 70);
        eng::newImage(v, "graphics/heart01.png", cx + 115, boardY - 50, 60, 55);
        eng::newImage(v, "graphics/energy.png", cx - 45, boardY + 45, 180, 105);
        eng::newImage(v, "graphics/alien.png", cx + 95, boardY + 50, 43, 83);

        // The handlers look up musicSwitch_ and soundsSwitch_ through this when pressed, by which
        // time the assignments have been made.
        musicSwitch_ = switchButton("graphics/music.png", "graphics/musicf.png", 80, boardY - 60, 100, 100,
                                    [this] { music_ = switches::pressMusic(*musicSwitch_, music_, bank_); });
        soundsSwitch_ = switchButton("graphics/sounds.png", "graphics/soundsf.png", 80, boardY + 60, 100, 100,
                                     [this] { sounds_ = switches::pressSounds(*soundsSwitch_, sounds_, bank_); });
        const float socialX = shell::rightOf(*board) + 85;
        switchButton("graphics/facebook2.png", "graphics/facebook2f.png", socialX, boardY - 57.5f, 90, 95, [this] {
            bank_.play(sounds::tap);
            eng::device().openURL(config::settings().facebookPage);
        })->id = "facebook";
        switchButton("graphics/twitter2.png", "graphics/twitter2f.png", socialX, boardY + 57.5f, 90, 95, [this] {
            bank_.play(sounds::tap);
            eng::device().openURL(config::settings().twitterPage);
        })->id = "twitter";

        shell::textAt(v, greek() ? "Βρείτε μας στο Facebook και στο Twitter!" : "Join us on Facebook and Twitter!", cx,
                      boardTop + 208 + 20, 32, palette::skyBlue);

        yellow_ = eng::newImage(v, "graphics/yellowbutton01.png", title->x + 210, titleBottom + 50, 100, 100);
        // Visible only while hiddenbutton is 1; a touch sets it to 2, so a menu built later leaves
        // it hidden too, unless the state is set back to 1.
        yellow_->alpha = G().hiddenbutton == 1 ? 1 : 0;
    }

    std::shared_ptr<eng::ImageButton> switchButton(const char* image, const char* pressed, float x, float y, float w,
                                                   float h, std::function<void()> fn) {
        auto b = eng::newImageButton(&view(), {.defaultFile = image,
                                               .overFile = pressed,
                                               .width = w,
                                               .height = h,
                                               .handlers = eng::whenReleased(std::move(fn))});
        b->x = x;
        b->y = y;
        return b;
    }

    // Acts when the touch ends and ignores the other phases.
    bool yellowTouched(eng::TouchEvent& ev) {
        if (ev.phase != eng::TouchPhase::Ended) return false;
        bank_.play(sounds::refusal);
        G().hiddenbutton = 2;
        yellow_->alpha = 0;
        return false;
    }

    void startMusic() {
        auto music = menuMusic();
        // Asked on every show; music already on channel 1 goes on where it is.
        if (eng::audio().soundOn(1) == music && eng::audio().isChannelActive(1)) return;
        eng::audio().play(music, {.channel = 1, .loops = -1});
    }

    // Goes back to the level in progress. A number of 0 or less means there is none, and one past
    // maxLevels is ignored. The scene is looked up before the change because a number in range may
    // still have none registered; the menu then simply stays.
    void forward() {
        if (playing_ <= 0 || playing_ > G().maxLevels) return;
        const std::string level = LevelScene::sceneName(playing_);
        if (!eng::app().scenes.has(level)) {
            SDL_Log("level %d is not built yet; the menu stays", playing_);
            return;
        }
        eng::app().scenes.gotoScene(level, eng::Effect::fade(50));
    }

    // Copies of the stored values from construction; sounds_ follows its switch, while playing_
    // keeps its first value.
    int sounds_ = 0, playing_ = 0;
    std::shared_ptr<eng::ImageButton> musicSwitch_, soundsSwitch_;
    std::shared_ptr<eng::Image> yellow_;
    eng::Subscription yellowTouch_;
};

}  // namespace

std::unique_ptr<eng::Scene> menu() { return std::make_unique<Menu>(); }

}  // namespace game
