#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/display/Object.h"

namespace eng {

enum class ScenePhase { Will, Did };

// A screen. Constructing it is the "module load": read what the screen needs then.
// create builds the view; show and hide come in two phases around the effect.
class Scene {
public:
    virtual ~Scene() = default;
    virtual void create() {}
    virtual void show(ScenePhase) {}
    virtual void hide(ScenePhase) {}
    virtual void destroy() {}

    Group& view() { return *view_; }
    const GroupPtr& viewPtr() { return view_; }
    Group* viewGroup() { return view_.get(); }
    const std::string& name() const { return name_; }
    // Records that libraries attach to every scene they make (see SceneManager::setMaker).
    std::map<std::string, std::any> extras;

private:
    friend class SceneManager;
    GroupPtr view_ = std::make_shared<Group>();
    std::string name_;
    bool created_ = false;
};

enum class EffectKind { None, Fade, CrossFade, SlideLeft, SlideUp };

struct Effect {
    EffectKind kind = EffectKind::None;
    double time = 0;  // ms
    static Effect none() { return {}; }
    static Effect fade(double ms) { return {EffectKind::Fade, ms}; }
    static Effect crossFade(double ms) { return {EffectKind::CrossFade, ms}; }
    static Effect slideLeft(double ms) { return {EffectKind::SlideLeft, ms}; }
    static Effect slideUp(double ms) { return {EffectKind::SlideUp, ms}; }
};

// Named scenes made by factories. A change of scene runs: hide(Will) of the old scene inside
// gotoScene itself, create of the new one (if it has no view yet), show(Will) of the new,
// the effect over the following frames, hide(Did) of the old, show(Did) of the new.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    // How a scene object is made from its factory; a library may wrap it.
    using Maker = std::function<std::unique_ptr<Scene>(const std::string& name, const Factory&)>;

    // The layer that holds the current scene's view; the app hands in its stage's.
    void setLayer(GroupPtr layer) { layer_ = std::move(layer); }

    // Kept: a scene left stays made and shows again as it was. Afresh: it is destroyed once it
    // has left (after its hide(Did)), so every visit makes it anew and reads afresh.
    enum class Revisit { Kept, Afresh };
    void registerScene(const std::string& name, Factory f, Revisit revisit = Revisit::Kept);
    bool has(const std::string& name) const { return factories_.count(name) > 0; }
    void setMaker(Maker m) { maker_ = std::move(m); }
    const Maker& maker() const { return maker_; }
    static std::unique_ptr<Scene> defaultMaker(const std::string&, const Factory& f) { return f(); }

    // false when no scene of that name is registered, or when it is the scene already on
    // screen (nothing changes then; both are logged).
    bool gotoScene(const std::string& name, Effect effect = {});
    // Destroys the scene so the next visit makes it afresh; idempotent, and safe while its
    // effect runs (it then goes when the effect ends).
    void removeScene(const std::string& name);
    void removeAll();

    Scene* current() const { return current_; }
    std::string currentName() const { return current_ ? current_->name() : std::string(); }
    Scene* find(const std::string& name) const;
    bool changing() const { return change_.active; }
    // The view of the scene that is leaving while a change runs, else null.
    const Group* leavingView() const { return change_.active && change_.from ? change_.from->view_.get() : nullptr; }

    // Runs the effect; called once per frame in the transitions step.
    void update(double now);
    // Frees destroyed scenes; called by the app at the end of each frame.
    void collectGarbage();
    // Trace hook: called with the scene name as each scene is entered.
    std::function<void(const std::string&)> onEnter;

private:
    void finishChange();
    void destroyScene(const std::string& name);
    void applyEffect(float progress);
    std::map<std::string, Factory> factories_;
    std::map<std::string, Revisit> revisits_;
    std::map<std::string, std::unique_ptr<Scene>> scenes_;
    Maker maker_ = defaultMaker;
    GroupPtr layer_;
    Scene* current_ = nullptr;
    struct Change {
        bool active = false;
        Scene* from = nullptr;
        Scene* to = nullptr;
        Effect effect;
        double started = -1;
    } change_;
    std::vector<std::string> pendingRemovals_;
    std::vector<std::unique_ptr<Scene>> graveyard_;
};

}  // namespace eng

// Usage:
//     class Title : public eng::Scene { void create() override { eng::newImage(viewGroup(), "graphics/logo.png", 320, 400); } };
//     eng::app().scenes.registerScene("title", [] { return std::make_unique<Title>(); },
//                                     eng::SceneManager::Revisit::Afresh);
//     eng::app().scenes.gotoScene("title", eng::Effect::fade(400));
