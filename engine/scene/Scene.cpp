/*
 * Switches between named screens. A change puts the incoming view on the layer beside the outgoing
 * one, lets the per-frame update move the effect along, and then takes the old view off and runs
 * the second phase of the callbacks. At most one change is in progress, held in change_, and
 * starting another completes it first. Destroyed scenes leave the map for a graveyard that
 * collectGarbage empties. setLayer has to come before the first gotoScene, which inserts into that
 * layer.
 */
#include "engine/scene/Scene.h"

#include <SDL_log.h>

#include <algorithm>

#include "engine/core/Content.h"
#include "engine/display/Display.h"

namespace eng {

void SceneManager::registerScene(const std::string& name, Factory f, Revisit revisit) {
    factories_[name] = std::move(f);
    revisits_[name] = revisit;
}

Scene* SceneManager::find(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second.get();
}

bool SceneManager::gotoScene(const std::string& name, Effect effect) {
    auto f = factories_.find(name);
    if (f == factories_.end()) {
        SDL_Log("no scene named %s", name.c_str());
        return false;
    }
    // Finishing comes before the same-name test because it may destroy the current scene through a
    // pending removal and clear current_; the scene can then be made anew.
    if (change_.active) finishChange();
    if (current_ && current_->name() == name) {
        SDL_Log("scene %s is already on screen", name.c_str());
        return false;
    }

    Scene* to = find(name);
    if (!to) {
        auto made = maker_(name, f->second);
        if (!made) return false;
        made->name_ = name;
        to = made.get();
        scenes_[name] = std::move(made);
    }
    Scene* from = current_;
    if (from) from->hide(ScenePhase::Will);

    layer_->insert(to->view_);
    to->view_->isVisible = true;
    to->view_->alpha = 1;
    to->view_->x = to->view_->y = 0;
    current_ = to;
    // The -1 marks the effect's clock as not started. The first update sets it, so time spent in
    // create does not shorten the effect.
    change_ = {true, from, to, effect, -1};
    applyEffect(0);
    if (!to->created_) {
        to->created_ = true;
        to->create();
    }
    if (current_ != to) return true;  // create went elsewhere
    to->show(ScenePhase::Will);
    if (onEnter) onEnter(name);
    return true;
}

void SceneManager::applyEffect(float p) {
    p = std::clamp(p, 0.f, 1.f);
    Group* from = change_.from ? change_.from->view_.get() : nullptr;
    Group* to = change_.to ? change_.to->view_.get() : nullptr;
    const float W = contentWidth, H = contentHeight;
    switch (change_.effect.kind) {
        case EffectKind::None: break;
        case EffectKind::Fade:
            // The two halves follow each other: at p = 0.25 the old view has alpha 0.5 and the new
            // one 0; at p = 0.75 they have 0 and 0.5.
            if (from) from->alpha = std::max(0.f, 1 - 2 * p);
            if (to) to->alpha = std::max(0.f, 2 * p - 1);
            break;
        case EffectKind::CrossFade:
            if (from) from->alpha = 1 - p;
            if (to) to->alpha = p;
            break;
        case EffectKind::SlideLeft:
            if (from) from->x = -W * p;
            if (to) to->x = W * (1 - p);
            break;
        case EffectKind::SlideUp:
            if (from) from->y = -H * p;
            if (to) to->y = H * (1 - p);
            break;
    }
}

void SceneManager::update(double now) {
    if (!change_.active) return;
    if (change_.started < 0) change_.started = now;
    double t = change_.effect.kind == EffectKind::None ? 0 : change_.effect.time;
    // A fade of 400 ms started at 1000 has p = 0.25 at 1100. Without a positive time, p is 1 and
    // the change ends on its first update.
    float p = t <= 0 ? 1.f : float((now - change_.started) / t);
    applyEffect(p);
    if (p >= 1) finishChange();
}

void SceneManager::finishChange() {
    applyEffect(1);
    // The state is copied and cleared before the callbacks, so hide(Did) may start another change.
    // That is why the checks below look the scenes up again.
    Change c = change_;
    change_ = {};
    if (c.from) {
        c.from->view_->isVisible = false;
        c.from->view_->alpha = 1;
        c.from->view_->x = c.from->view_->y = 0;
        layer_->remove(c.from->view_);  // kept, not removed: the scene may come back
    }
    if (c.to) {
        c.to->view_->alpha = 1;
        c.to->view_->x = c.to->view_->y = 0;
    }
    std::string fromName = c.from ? c.from->name() : "";
    std::string toName = c.to ? c.to->name() : "";
    if (c.from) c.from->hide(ScenePhase::Did);
    if (c.from && find(fromName) == c.from && revisits_[fromName] == Revisit::Afresh) destroyScene(fromName);
    auto pending = std::move(pendingRemovals_);
    pendingRemovals_.clear();
    for (auto& n : pending) destroyScene(n);
    if (!toName.empty() && find(toName) == c.to && current_ == c.to) c.to->show(ScenePhase::Did);
}

void SceneManager::removeScene(const std::string& name) {
    Scene* s = find(name);
    if (!s) return;
    if (change_.active && (change_.from == s || change_.to == s)) {
        if (std::find(pendingRemovals_.begin(), pendingRemovals_.end(), name) == pendingRemovals_.end())
            pendingRemovals_.push_back(name);
        return;
    }
    destroyScene(name);
}

void SceneManager::destroyScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return;
    // The scene leaves the map before destroy runs, so a nested removal of the same name finds
    // nothing.
    std::unique_ptr<Scene> s = std::move(it->second);
    scenes_.erase(it);
    if (current_ == s.get()) current_ = nullptr;
    s->destroy();
    s->view_->removeSelf();
    // The scene may be the caller (a scene removing itself); free it at the end of the frame.
    graveyard_.push_back(std::move(s));
}

void SceneManager::removeAll() {
    std::vector<std::string> names;
    // The names are copied first because destroyScene erases from the map being walked.
    for (auto& [n, s] : scenes_) names.push_back(n);
    change_ = {};
    for (auto& n : names) destroyScene(n);
}

void SceneManager::collectGarbage() { graveyard_.clear(); }

}  // namespace eng
