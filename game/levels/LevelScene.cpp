/*
 * Carries a level through its life on screen. Static registrations fill a table of factories,
 * registerLevelScenes() hands them to the scene manager, and a level so made reads its stored
 * values, builds its parts in create() and goes live in show(). From then on a poll on each frame
 * turns flags in the shared game state into scene changes. hide() raises leaving_ first and then
 * undoes what show() set going; the win step, the timers and the top bar check that flag.
 */
#include "levels/LevelScene.h"

#include <SDL_log.h>

#include <map>

#include "HeartsCounter.h"
#include "ShellParts.h"
#include "boxes/Box.h"
#include "engine/physics/Physics.h"
#include "levels/widgets/Places.h"
#include "levels/widgets/TapHandler.h"
#include "services/Fonts.h"
#include "services/Palette.h"
#include "services/Values.h"

namespace game {

namespace {
struct TopBarEntry {
    TopButton which;
    const char* image;
    const char* pressed;
    float width, x;
};
// create() takes row 4 as the Help button, so the rows have to stay in this order.
const TopBarEntry kTopBar[] = {
    {TopButton::Home, "graphics/home.png", "graphics/homef.png", shell::homeWidth, shell::homeX},
    {TopButton::Settings, "graphics/settings.png", "graphics/settingsf.png", 90, 170},
    {TopButton::Reset, "graphics/reset.png", "graphics/resetf.png", 90, 270},
    {TopButton::Levels, "graphics/levels.png", "graphics/levelsf.png", 90, 370},
    {TopButton::Help, "graphics/help.png", "graphics/helpf.png", 188, 530},
};
constexpr float kTopBarHeight = shell::topBarHeight;
constexpr float kTopBarY = shell::topBarY;

// A static inside the function is built on its first use, so LevelRegistration objects in other
// source files can add to the map whatever order those files are initialised in.
std::map<int, std::function<std::unique_ptr<LevelScene>()>>& registry() {
    static std::map<int, std::function<std::unique_ptr<LevelScene>()>> r;
    return r;
}
}  // namespace

LevelScene::LevelScene() {
    musicSetting = values::read(values::musiconoff);
    N = values::read(values::playinglevel);
    hearts = values::read(values::coinsstored);
    language = values::read(values::languagechosen);
    text_ = &infohelp::infohelplvl(N);
}

LevelScene::~LevelScene() = default;

float LevelScene::taskBottom() const { return taskLine_->contentBounds().yMax; }

float LevelScene::halfLineBelowTask() const { return widgets::halfLineBelow(*taskLine_); }

float LevelScene::belowTaskBottom(float h, float gap) const { return widgets::placeBelow(taskBottom(), h, gap); }

float LevelScene::belowHalfLineBelowTask(float h, float gap) const {
    return widgets::placeBelow(halfLineBelowTask(), h, gap);
}

float LevelScene::screenLeft() const { return eng::stage().screenOriginX(); }
float LevelScene::screenTop() const { return eng::stage().screenOriginY(); }
// The origin is taken as the same margin on both sides: with an origin of -40 the left edge is -40
// and the right edge is 640 + 40 = 680.
float LevelScene::screenRight() const { return contentWidth() - eng::stage().screenOriginX(); }
float LevelScene::screenBottom() const { return contentHeight() - eng::stage().screenOriginY(); }

void LevelScene::create() {
    auto& G = game::G();
    G.gameActive = true;
    // Cleared before the level shows, because navigationPoll() would act on a leftover flag in its
    // first frame.
    G.cangoNext = false;
    G.resetthelevel = false;
    boxes::setLevelWon(false);
    auto& st = eng::stage();
    const float safeTop = st.safeScreenOriginY();

    shell::whiteBackground(view());

    const std::string titleText = byLanguage("Πίστα: ", "Level: ", "Level: ") + std::to_string(N);
    title_ = eng::newText(view(), titleText, midX(), 0, fonts::game, 60);
    title_->fillColor = palette::blue;
    title_->y = safeTop + 114 + title_->height() / 2;

    taskLine_ = eng::newText(view(), infohelp::taskLine(*text_, language), midX(), 0, fonts::game, 40);
    // Has to come before y is worked out, as the spacing changes the height used there.
    if (taskWordsTouched) taskLine_->setLineSpacing(fonts::wordTargetSpacing);
    taskLine_->fillColor = palette::blue;
    taskLine_->y = title_->y + title_->height() / 2 + 12 + taskLine_->height() / 2;

    buildTopBar();
    const auto& help = kTopBar[4];
    buildHeartsCounter(help.x, safeTop + kTopBarY, help.width, kTopBarHeight, hearts);

    for (const char* s : {sounds::tap, sounds::refusal, sounds::win, sounds::lose, sounds::cheer}) sounds_.load(s);
    // A level calls useSound() in its constructor; a path added from buildPuzzle() on misses this
    // loop.
    for (auto& s : extraSounds_) sounds_.load(s);

    buildPuzzle();
    memory_ = std::make_unique<MemoryLine>(view());
}

void LevelScene::buildTopBar() {
    const float y = eng::stage().safeScreenOriginY() + kTopBarY;
    for (const auto& entry : kTopBar) {
        const TopButton which = entry.which;
        auto b = eng::newImageButton(view(), {.defaultFile = entry.image,
                                              .overFile = entry.pressed,
                                              .width = entry.width,
                                              .height = kTopBarHeight,
                                              .handlers = eng::whenReleased([this, which] {
                                                  // Presses are dropped while play is held or the
                                                  // level is leaving. topBarPressed() is asked before
                                                  // gameActive goes false, so a press the puzzle takes
                                                  // leaves play running.
                                                  if (!G().gameActive || leaving_) return;
                                                  playTap();
                                                  if (topBarPressed(which)) return;
                                                  G().gameActive = false;
                                                  openBox(which);
                                              })});
        b->x = entry.x;
        b->y = y;
        topBar_[size_t(which)] = b;
    }
}

void LevelScene::openBox(TopButton b) {
    switch (b) {
        case TopButton::Home: tomenubox(); break;
        case TopButton::Settings: setbox(); break;
        case TopButton::Reset: toresetbox(); break;
        case TopButton::Levels: tolevelsbox(); break;
        case TopButton::Help: helpbox(); break;
    }
}

void LevelScene::show(eng::ScenePhase phase) {
    if (phase != eng::ScenePhase::Did) return;
    shown_ = true;
    listening_.clear();
    for (auto& subscribe : subscribers_) listening_.push_back(subscribe());
    // shown_ is already true here, so a whileShown() call made inside puzzleShown() subscribes at
    // once.
    puzzleShown();
    poll_ = eng::app().enterFrame.subscribe([this](eng::FrameEvent&) { navigationPoll(); });
    shell::applyMusicSetting(musicSetting);
    showHeartsCounter();
    memory_->shown();
}

void LevelScene::navigationPoll() {
    auto& G = game::G();
    auto& scenes = eng::app().scenes;
    // A false from gotoScene() is taken as a scene that isn't there. The flag that led here stays
    // set and the poll comes back next frame, so navFailed_ lets the fallback run just once.
    auto go = [&](const std::string& name, double ms) {
        if (scenes.gotoScene(name, eng::Effect::fade(ms))) return;
        // A level that is not built yet: say so and rest on the title menu.
        if (navFailed_) return;
        navFailed_ = true;
        SDL_Log("scene %s is not available; going to the menu", name.c_str());
        values::write(values::playinglevel, 0);
        scenes.gotoScene("menu", eng::Effect::fade(400));
    };
    // The flags are tested in order, so going on to the next level wins over the others. With
    // maxLevels at 100, level 99 leads to levels.level100 and level 100 to the menu.
    if (G.cangoNext) {
        if (N < G.maxLevels) {
            // N + 1 only forms the scene's name. The next level reads its own number from
            // values::playinglevel, which is not written here.
            go(sceneName(N + 1), 400);
        } else {
            values::write(values::playinglevel, 0);
            go("menu", 400);
        }
    } else if (G.backtoMenu) {
        values::write(values::playinglevel, 0);
        go("menu", 400);
    } else if (G.backtoLevels) {
        values::write(values::playinglevel, 0);
        go("levels", 400);
    } else if (G.resetthelevel) {
        go("helpreload", 50);
    }
}

void LevelScene::hide(eng::ScenePhase phase) {
    // Registered to be made afresh on every visit: the scene manager destroys it after this.
    if (phase == eng::ScenePhase::Will) {
        // Set before anything else, so that code run by the steps below can't start a new timer or
        // win step.
        leaving_ = true;
        puzzleLeaving();
        listening_.clear();
        poll_.reset();
        // A box still open goes with its level.
        boxes::closeAll();
        memory_->hidden();
        eng::Timers::cancel(winTimer_);
        // No timer or tween of the level outlives its leaving.
        eng::app().timers.cancelOwned(this);
        eng::app().transitions.cancelOwned(this);
        // Physics belongs to the engine and not to the level, so only a level that started it
        // stops it.
        if (physics_) eng::physics().stop();
        removeHeartsCounter();
        shown_ = false;
    }
}

void LevelScene::destroy() {
    // Listeners from fromCreate() last until here unless endListeners() dropped them; hide()
    // leaves them on.
    created_.clear();
    sounds_.releaseAll();
}

void LevelScene::winStep(WinSound sound) {
    // One win per visit: a second winning event (a puzzle that answers with a box open or
    // between the win and its box) would store the progress of the next level as well.
    if (leaving_ || won_) return;
    won_ = true;
    boxes::setLevelWon(true);
    if (sound == WinSound::Play) playSound(sounds::win);
    G().gameActive = false;
    eng::Timers::cancel(winTimer_);
    winTimer_ = eng::app().timers.performWithDelay(
        winBoxDelayMs,
        [this] {
            if (!leaving_) nlbox();
        },
        1, this);
}

void LevelScene::loseStep() { playSound(sounds::lose); }

int LevelScene::playSound(const std::string& path) { return sounds_.play(path); }

// Called in create(), the function waits in the list until show() runs it; called on screen, it
// also runs now. Once leaving_ is set it is stored but not run.
void LevelScene::whileShown(std::function<eng::Subscription()> subscribe) {
    subscribers_.push_back(std::move(subscribe));
    if (shown_ && !leaving_) listening_.push_back(subscribers_.back()());
}

void LevelScene::fromCreate(eng::Subscription s, int group) { created_.emplace_back(group, std::move(s)); }

void LevelScene::endListeners(int group) {
    std::erase_if(created_, [group](const auto& entry) { return entry.first == group; });
}

void LevelScene::listen(const eng::ObjectPtr& obj, eng::TouchFn fn) {
    // A weak pointer keeps the stored closure from holding the object alive. An object gone by the
    // time of subscribing gives an empty Subscription.
    std::weak_ptr<eng::DisplayObject> weak = obj;
    whileShown([weak, fn] {
        auto o = weak.lock();
        return o ? o->subscribeTouch(fn) : eng::Subscription{};
    });
}

void LevelScene::onTap(const eng::ObjectPtr& obj, std::function<void()> act) {
    listen(obj, widgets::tapHandler(std::move(act)));
}

eng::TimerHandle LevelScene::timer(double ms, std::function<void()> fn, int iterations) {
    // A timer made after hide() has cancelled the level's own would outlive it, so callers get a
    // null handle instead.
    if (leaving_) return nullptr;
    return eng::app().timers.performWithDelay(ms, std::move(fn), iterations, this);
}

eng::TimerHandle LevelScene::timer(double ms, std::function<void(eng::TimerEvent&)> fn, int iterations) {
    if (leaving_) return nullptr;
    return eng::app().timers.performWithDelay(ms, std::move(fn), iterations, this);
}

eng::TweenHandle LevelScene::tween(const eng::ObjectPtr& obj, eng::TweenProps to, eng::TweenOptions opts) {
    // Replaces whatever owner the caller gave, as hide() finds the level's tweens by this one.
    opts.owner = this;
    return eng::app().transitions.to(obj, to, std::move(opts));
}

// The hooks hold a bare pointer to the level, so a widget must not call them after the level is
// gone. The point hook plays the win sound without counting as a win; the win hook runs the full
// step.
widgets::LevelHooks LevelScene::widgetHooks() {
    return {.listen = [this](const eng::ObjectPtr& o, eng::TouchFn f) { listen(o, std::move(f)); },
            .whileShown = [this](std::function<eng::Subscription()> s) { whileShown(std::move(s)); },
            .tap = [this] { playTap(); },
            .refusal = [this] { playRefusal(); },
            .point = [this] { playSound(sounds::win); },
            .win = [this] { winStep(); },
            .lose = [this] { loseStep(); },
            .timer = [this](double ms, std::function<void()> fn,
                            int iterations) { return timer(ms, std::move(fn), iterations); },
            .active = [this] { return active(); }};
}

void LevelScene::startPhysics() {
    physics_ = true;
    eng::physics().start();
}

LevelRegistration::LevelRegistration(int n, std::function<std::unique_ptr<LevelScene>()> make) {
    registry()[n] = std::move(make);
}

void registerLevelScenes() {
    for (auto& [n, make] : registry()) {
        // Copied so that each scene's factory stands apart from the map. Levels registered after
        // this call are not added by it.
        auto f = make;
        eng::app().scenes.registerScene(
            LevelScene::sceneName(n), [f]() -> std::unique_ptr<eng::Scene> { return f(); },
            eng::SceneManager::Revisit::Afresh);
    }
}

bool levelExists(int n) { return registry().count(n) > 0; }

}  // namespace game
