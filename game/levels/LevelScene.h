#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "MemoryLine.h"
#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "engine/widget/Button.h"
#include "infohelp/LevelText.h"
#include "levels/widgets/ByLanguage.h"
#include "levels/widgets/LevelHooks.h"
#include "levels/widgets/Places.h"
#include "services/GameState.h"
#include "services/SoundBank.h"

namespace game {

enum class TopButton { Home, Settings, Reset, Levels, Help };

// Everything every level repeats around its puzzle: the values read at module load, the
// background, title, task line, top bar and hearts counter, the shared sounds, the win and
// lose steps, the navigation poll and the clean-up. A level derives from it, builds its
// puzzle in buildPuzzle() and switches on its departures in its constructor. It names the
// places a puzzle is laid out from and picks the level's Greek or English texts.
//
// Listeners and timers made through this class belong to the level: listeners go on in the
// after-phase of show and come off in the before-phase of hide, where every timer of the
// level is cancelled too. Nothing of a level fires once it has begun to leave. Widgets take
// widgetHooks() and so follow the same rules. The few games that run from the build hand
// their listeners to fromCreate instead.
class LevelScene : public eng::Scene {
public:
    LevelScene();  // module load
    ~LevelScene() override;

    void create() final;
    void show(eng::ScenePhase phase) final;
    void hide(eng::ScenePhase phase) final;
    void destroy() final;

    int number() const { return N; }
    static std::string sceneName(int n) { return "levels.level" + std::to_string(n); }

protected:
    // ---- what a level supplies ----
    virtual void buildPuzzle() = 0;  // in create, after the scaffold, before the memory line
    virtual void puzzleShown() {}    // after-phase of show, after the listeners went on
    virtual void puzzleLeaving() {}  // before-phase of hide, before the scaffold's clean-up
    // A top-bar press the level takes for its puzzle (ended phase, `gameActive` true, after
    // the tap sound). Return true when taken: the button's box then does not open.
    virtual bool topBarPressed(TopButton) { return false; }

    // ---- departures, set in the level's constructor ----
    double winBoxDelayMs = 1000;
    // Set where touch areas (hotspots, drag handles) lie over the task line's words: its lines
    // then stand 4/3 of the font's own line skip apart (60 units at size 40), the spacing
    // those areas are placed for. Every other task line keeps the font's own spacing.
    bool taskWordsTouched = false;
    // Extra sounds loaded in create and released in destroy.
    void useSound(const std::string& path) { extraSounds_.push_back(path); }

    // ---- what the scaffold offers the puzzle ----
    int N = 0;             // the level in progress as read at module load
    int language = 1;      // 1 Greek, 2 English, 3 Romanian
    int musicSetting = 1;  // 0 on, 1 off
    int hearts = 0;
    // The level's own texts in Greek or English (widgets::byLanguage says which).
    bool inEnglish() const { return widgets::inEnglish(language); }
    template <class Gr, class En>
    std::common_type_t<Gr, En> byLanguage(Gr greek, En english) const {
        return widgets::byLanguage(language, greek, english);
    }
    template <class Gr, class En, class Ro>
    std::common_type_t<Gr, En, Ro> byLanguage(Gr greek, En english, Ro romanian) const {
        return widgets::byLanguage(language, greek, english, romanian);
    }
    const infohelp::LevelText& text() const { return *text_; }
    eng::Group* view() { return viewGroup(); }
    // The task line, the anchor of most puzzles.
    std::shared_ptr<eng::Text> taskLine() const { return taskLine_; }

    // ---- places, in content units ----
    // The content area (640 x 960) and its centre.
    float contentWidth() const { return widgets::contentWidth(); }
    float contentHeight() const { return widgets::contentHeight(); }
    float midX() const { return widgets::contentMidX(); }
    float midY() const { return widgets::contentMidY(); }
    // The screen's visible edges: beyond the content area where the letterbox shows more of
    // the screen (the stage's layout), the content area's own edges otherwise.
    float screenLeft() const;
    float screenTop() const;
    float screenRight() const;
    float screenBottom() const;
    // The task line's two anchors. Its bottom edge:
    float taskBottom() const;
    // Half a task line below that edge (the line's centre plus its full height), where most
    // puzzles begin:
    float halfLineBelowTask() const;
    // The centre y of an object of height h whose top edge stands `gap` below each anchor.
    float belowTaskBottom(float h, float gap) const;
    float belowHalfLineBelowTask(float h, float gap = 20) const;
    std::shared_ptr<eng::Text> title() const { return title_; }
    std::shared_ptr<eng::ImageButton> topBarButton(TopButton b) const { return topBar_[size_t(b)]; }
    bool active() const { return G().gameActive; }
    bool leaving() const { return leaving_; }
    bool won() const { return won_; }

    enum class WinSound { Play, Silent };
    // Win sound, `gameActive` false, the win box after winBoxDelayMs. Ignored once the
    // level has begun to leave, and after its first win.
    void winStep(WinSound sound = WinSound::Play);
    void loseStep();
    int playSound(const std::string& path);
    void playTap() { playSound(sounds::tap); }
    void playRefusal() { playSound(sounds::refusal); }

    // ---- puzzle listeners: on from the after-phase of show to the before-phase of hide ----
    // A tap on obj does act: at the end of a touch over obj (wherever it began) while play is
    // active. The touch is not answered as handled, so it goes on to whatever listens beneath.
    void onTap(const eng::ObjectPtr& obj, std::function<void()> act);
    // Every phase of every touch on obj, for drags and holds.
    void listen(const eng::ObjectPtr& obj, eng::TouchFn fn);
    // Any other listener: `subscribe` runs as the level comes on screen (at once if it is on
    // screen already), and what it returns is ended as the level leaves:
    //     whileShown([this] { return eng::app().enterFrame.subscribe([this](eng::FrameEvent&) { tick(); }); });
    void whileShown(std::function<eng::Subscription()> subscribe);

    // ---- listeners started in create: for a game that already runs while the level fades in ----
    // Held from the call until the level is destroyed, or until endListeners(group) ends its
    // group sooner (at the game's own end, or in puzzleLeaving for those that must not outlive
    // the level's leaving):
    //     fromCreate(eng::app().input.screenTouch.subscribe([this](eng::TouchEvent& e) { return aim(e); }), kGame);
    void fromCreate(eng::Subscription s, int group = 0);
    void endListeners(int group);

    // The level's timers and transitions: cancelled when it begins to leave.
    eng::TimerHandle timer(double ms, std::function<void()> fn, int iterations = 1);
    eng::TimerHandle timer(double ms, std::function<void(eng::TimerEvent&)> fn, int iterations);
    eng::TweenHandle tween(const eng::ObjectPtr& obj, eng::TweenProps to, eng::TweenOptions opts);

    // The level's own rules for listeners, sounds, winning and play, for the widgets it holds.
    widgets::LevelHooks widgetHooks();

    // Physics: started now, stopped when the level begins to leave.
    void startPhysics();

private:
    void buildTopBar();
    void navigationPoll();
    void openBox(TopButton b);
    const infohelp::LevelText* text_ = nullptr;
    std::shared_ptr<eng::Text> title_, taskLine_;
    std::shared_ptr<eng::ImageButton> topBar_[5];
    std::unique_ptr<MemoryLine> memory_;
    SoundBank sounds_;
    std::vector<std::string> extraSounds_;
    eng::TimerHandle winTimer_;
    bool shown_ = false, leaving_ = false, physics_ = false, won_ = false, navFailed_ = false;
    std::vector<std::function<eng::Subscription()>> subscribers_;
    std::vector<eng::Subscription> listening_;                // while on screen
    std::vector<std::pair<int, eng::Subscription>> created_;  // from create, by group
    eng::Subscription poll_;
};

// Levels register themselves by number: static LevelRegistration reg(7, [] { ... });
struct LevelRegistration {
    LevelRegistration(int n, std::function<std::unique_ptr<LevelScene>()> make);
};
// Adds every registered level to the scene manager.
void registerLevelScenes();
bool levelExists(int n);

}  // namespace game
