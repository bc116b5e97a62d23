/*
 * Plays out advertisements and surveys inside the app. In both services a successful show either
 * opens a panel or goes straight to closePanel, which takes down a panel if there is one and
 * queues the closing events. Events pass through post, which hands them to the listener from a
 * zero-delay timer. A non-null panel_ doubles as the record that something is showing and blocks a
 * second show.
 */
#include "engine/sdk/Sdk.h"

#include <memory>
#include <set>

#include "engine/core/Paths.h"

namespace eng::sdk {

namespace {

const float cx = Stage::contentWidth / 2, cy = Stage::contentHeight / 2;

// A full-screen panel on the system layer that swallows every touch and tap beneath it.
GroupPtr newPanel(const Color& fill) {
    auto g = newGroup(app().stage.systemLayer().get());
    // Four times the content size in each direction, so the veil also covers what lies around the
    // content area.
    auto veil = newRect(g.get(), cx, cy, Stage::contentWidth * 4, Stage::contentHeight * 4);
    veil->fillColor = fill;
    veil->addTouch([](TouchEvent&) { return true; });
    veil->addTap([](TapEvent&) { return true; });
    return g;
}

std::shared_ptr<Text> label(Group* g, const std::string& text, float x, float y, float size, float width = 0) {
    auto t = newText(g, text, x, y, Paths::systemFont, size, width, TextAlign::Center);
    t->setFill(1, 1, 1);
    return t;
}

// A button that acts on the end of a touch that began on it. fn runs after the handler has
// let go of the touch, so it may remove the button.
ObjectPtr button(Group* g, const std::string& text, float x, float y, float w, const std::string& id,
                 std::function<void()> fn) {
    const Color normal{0.2f, 0.45f, 0.9f, 1}, pressed{0.12f, 0.3f, 0.65f, 1};
    auto b = newRoundedRect(g, x, y, w, 70, 12);
    b->fillColor = normal;
    b->id = id;
    label(g, text, x, y, 28);
    // The handler is stored on the button itself; a strong pointer here would form a cycle and
    // keep the button alive.
    std::weak_ptr<DisplayObject> weak = b;
    // Ids of the touches that began on this button. A finger that slides in from elsewhere is not
    // in the set and cannot trigger it.
    auto armed = std::make_shared<std::set<int>>();
    b->addTouch([weak, armed, fn = std::move(fn), normal, pressed](TouchEvent& ev) {
        auto self = weak.lock();
        if (!self) return true;
        bool inside = self->contentBounds().contains(ev.x, ev.y);
        if (ev.phase == TouchPhase::Began) {
            armed->insert(ev.id);
            // Focus keeps the rest of this touch coming here after the finger has left the button,
            // which the inside test relies on.
            app().input.setFocus(self, ev.id);
            self->fillColor = pressed;
        } else if (ev.phase == TouchPhase::Moved) {
            if (armed->count(ev.id)) self->fillColor = inside ? pressed : normal;
        } else {
            bool was = armed->erase(ev.id) > 0;
            app().input.setFocus(nullptr, ev.id);
            self->fillColor = normal;
            // Phases other than Began and Moved end the touch, but only Ended inside the button
            // runs fn. Press, slide off and release restores the colour and does nothing more.
            if (was && inside && ev.phase == TouchPhase::Ended) fn();
        }
        return true;
    });
    return b;
}

}  // namespace

const char* adKindName(AdKind k) { return k == AdKind::Interstitial ? "interstitial" : "rewarded"; }

const char* adPhaseName(AdPhase p) {
    switch (p) {
        case AdPhase::Init: return "init";
        case AdPhase::Failed: return "failed";
        case AdPhase::Displayed: return "displayed";
        case AdPhase::PlaybackBegan: return "playbackBegan";
        case AdPhase::PlaybackEnded: return "playbackEnded";
        case AdPhase::Closed: return "closed";
    }
    // Reached only by a value outside the enum, since each phase returns above.
    return "";
}

const char* surveyPhaseName(SurveyPhase p) {
    switch (p) {
        case SurveyPhase::Started: return "started";
        case SurveyPhase::Loaded: return "loaded";
        case SurveyPhase::Closed: return "closed";
        case SurveyPhase::Completed: return "completed";
        case SurveyPhase::Failed: return "failed";
    }
    return "";
}

// --- Advertising --------------------------------------------------------------------------

void Ads::post(AdEvent ev) {
    // The listener of the moment: a second start replaces it for events still on their way.
    app().timers.performWithDelay(
        0,
        [this, ev] {
            if (listener_) listener_(ev);
        },
        1, this);
}

void Ads::init(const std::string& appKey, const AdOptions& options, std::function<void(const AdEvent&)> listener) {
    appKey_ = appKey;
    options_ = options;
    listener_ = std::move(listener);
    initialised_ = true;
    post({AdPhase::Init, AdKind::Interstitial, false, ""});
}

bool Ads::isLoaded(AdKind kind) const {
    // An open panel makes both kinds unavailable, whichever kind it shows.
    if (!initialised_ || panel_) return false;
    return kind == AdKind::Interstitial ? interstitial_ : rewarded_;
}

bool Ads::show(AdKind kind) {
    // A show does not use up the availability: the flag stays as setAvailable left it, so another
    // advertisement is ready once the panel has gone.
    if (!isLoaded(kind)) return false;
    trace().emit(std::string("ad ") + adKindName(kind) + " shown");
    post({AdPhase::Displayed, kind, false, ""});
    if (kind == AdKind::RewardedVideo) post({AdPhase::PlaybackBegan, kind, false, ""});
    if (interactive_) {
        openPanel(kind);
    } else {
        // No panel is open here, so closePanel only posts events. A rewarded video then gives
        // Displayed, PlaybackBegan, PlaybackEnded and Closed, all queued by this one call.
        closePanel(kind);
    }
    return true;
}

void Ads::openPanel(AdKind kind) {
    auto g = newPanel({0.08f, 0.08f, 0.1f, 1});
    panel_ = g;
    label(g.get(), "Advertisement", cx, cy - 160, 48);
    label(g.get(), kind == AdKind::RewardedVideo ? "Rewarded video" : "Interstitial", cx, cy - 90, 30);
    label(g.get(), "Watch to the end to earn your reward.", cx, cy - 20, 24, 520)->isVisible = kind ==
                                                                                               AdKind::RewardedVideo;
    shownAt_ = app().now();
    // The button gets no text of its own because its caption changes; closeLabel_ is laid over it
    // instead. A press before closableAfterMs has passed is ignored.
    button(g.get(), "", cx, cy + 200, 260, "ad.close", [this, kind] {
        if (app().now() - shownAt_ >= closableAfterMs) closePanel(kind);
    });
    closeLabel_ = label(g.get(), "", cx, cy + 200, 28);
    // Fills in the caption at once rather than leaving it blank until the timer's first run. The
    // timer then repeats until closePanel cancels it.
    tick();
    countdown_ = app().timers.performWithDelay(
        100, [this] { tick(); }, 0, this);
}

void Ads::tick() {
    if (!closeLabel_) return;
    double left = closableAfterMs - (app().now() - shownAt_);
    // Part seconds round up: 2100 ms left reads "Close in 3" and 900 ms left reads "Close in 1".
    closeLabel_->setText(left > 0 ? "Close in " + std::to_string(int((left + 999) / 1000)) : "Close");
}

void Ads::closePanel(AdKind kind) {
    if (panel_) {
        Timers::cancel(countdown_);
        countdown_.reset();
        closeLabel_.reset();
        // The local pointer keeps the panel alive through removeSelf, while the member is already
        // null and showing() is false. The countdown is cancelled first so that tick does not run
        // for a panel that is gone.
        auto p = std::move(panel_);
        panel_.reset();
        p->removeSelf();
    }
    if (kind == AdKind::RewardedVideo) post({AdPhase::PlaybackEnded, kind, false, ""});
    post({AdPhase::Closed, kind, false, ""});
}

// --- Survey -------------------------------------------------------------------------------

void Survey::post(SurveyEvent ev, std::function<void()> before) {
    // before runs in the same timer callback, just ahead of the listener, so the listener sees the
    // state that the event announces. On Loaded, for instance, it can call show straight away.
    app().timers.performWithDelay(
        0,
        [this, ev, before = std::move(before)] {
            if (before) before();
            if (listener_) listener_(ev);
        },
        1, this);
}

void Survey::init(const std::string& apiKey, bool developerMode, std::function<void(const SurveyEvent&)> listener) {
    apiKey_ = apiKey;
    developerMode_ = developerMode;
    listener_ = std::move(listener);
    initialised_ = true;
    post({SurveyPhase::Started, false, ""});
}

void Survey::load() {
    if (!initialised_) return;
    // The request is remembered even when nothing is on offer; setOffer calls tryLoad again when
    // an offer comes.
    wantLoad_ = true;
    tryLoad();
}

void Survey::tryLoad() {
    // loading_ covers the gap between posting Loaded and its delivery, so repeated calls in that
    // time queue a single event. A NotEligible offer loads like an available one; the difference
    // shows only after the show.
    if (!wantLoad_ || loading_ || loaded_ || panel_ || offer_ == SurveyOffer::None) return;
    loading_ = true;
    post({SurveyPhase::Loaded, false, ""}, [this] {
        loading_ = false;
        loaded_ = true;
        // The request is now met. setOffer raises it again if the loaded survey is withdrawn.
        wantLoad_ = false;
        hidden_ = false;
    });
}

void Survey::setOffer(SurveyOffer offer) {
    offer_ = offer;
    if (offer == SurveyOffer::None) {
        // The survey on offer is gone; the app's request stands until another comes.
        if (loaded_) wantLoad_ = true;
        loaded_ = false;
        return;
    }
    tryLoad();
}

bool Survey::show() {
    if (!loaded_ || panel_) return false;
    trace().emit("survey shown");
    // A show uses up the loaded survey, so the next one needs another load().
    loaded_ = false;
    // Eligibility is settled here and carried along, so a change of offer while the panel is open
    // does not alter its outcome.
    bool eligible = offer_ != SurveyOffer::NotEligible;
    if (interactive_) {
        openPanel(eligible);
    } else {
        closePanel(true, eligible);
    }
    return true;
}

namespace {
struct Question {
    const char* text;
    std::vector<const char*> answers;
};
// Asked in this order, one page each. An index equal to the size stands for the closing page, so
// questions can be added without touching showQuestion.
const std::vector<Question> kQuestions = {
    {"How often do you play puzzle games?", {"Every day", "Sometimes", "Rarely"}},
    {"Which levels do you like more?", {"Tricky ones", "Quick ones"}},
    {"Would you tell a friend about this game?", {"Yes", "Maybe", "No"}},
};
}  // namespace

void Survey::openPanel(bool eligible) {
    eligible_ = eligible;
    auto g = newPanel({0.96f, 0.96f, 0.98f, 1});
    panel_ = g;
    auto t = newText(g.get(), "Survey", cx, 140, Paths::systemFontBold, 44, 0, TextAlign::Center);
    t->setFill(0.1f, 0.1f, 0.2f);
    // Leaving early closes the survey unanswered.
    button(g.get(), "Close", cx, 860, 200, "survey.close", [this] { closePanel(false, eligible_); });
    showQuestion(0);
}

void Survey::showQuestion(size_t index) {
    // The page turn is queued on a timer, and the panel may have been closed before it fires.
    if (!panel_) return;
    if (page_) page_->removeSelf();
    // The cast holds because panel_ is set only from newPanel, which returns a group.
    auto group = std::static_pointer_cast<Group>(panel_);
    auto page = newGroup(group.get());
    page_ = page;
    auto say = [&](const std::string& s) {
        auto t = newText(page.get(), s, cx, 330, Paths::systemFont, 32, 520, TextAlign::Center);
        t->setFill(0.1f, 0.1f, 0.2f);
    };
    // A player who does not qualify is turned away after the first answer.
    if (index == kQuestions.size() || (index == 1 && !eligible_)) {
        say(eligible_ ? "Thank you!" : "Sorry, you do not qualify for this survey.");
        button(page.get(), "Done", cx, 560, 260, "survey.done", [this] { closePanel(true, eligible_); });
        return;
    }
    const Question& q = kQuestions[index];
    say(q.text);
    // The choice is not recorded: each answer leads to the same next page. Buttons stand 95 units
    // apart, at y 470, 565 and 660, and their ids count from 1.
    for (size_t i = 0; i < q.answers.size(); ++i)
        button(page.get(), q.answers[i], cx, 470 + float(i) * 95, 360, "survey.answer" + std::to_string(i + 1),
               [this, index] {
                   // Turning the page removes the page this button sits on, so it waits for a
                   // timer instead of happening inside the button's own touch handler.
                   app().timers.performWithDelay(
                       0, [this, index] { showQuestion(index + 1); }, 1, this);
               });
}

void Survey::closePanel(bool answered, bool eligible) {
    if (panel_) {
        auto p = std::move(panel_);
        panel_.reset();
        page_.reset();
        p->removeSelf();
    }
    // Answered and eligible gives Completed, answered but not eligible gives Failed, and leaving
    // early gives neither. Closed follows in each case, posted last.
    if (answered && eligible) post({SurveyPhase::Completed, false, ""});
    if (answered && !eligible) post({SurveyPhase::Failed, true, SurveyEvent::notEligible});
    post({SurveyPhase::Closed, false, ""});
}

// --- Wiring -------------------------------------------------------------------------------

void setInteractive(bool on) {
    ads().setInteractive(on);
    survey().setInteractive(on);
    // Switching off changes only how a show behaves; availability and offer stay as they were.
    if (on) {
        ads().setAvailable(AdKind::Interstitial, true);
        ads().setAvailable(AdKind::RewardedVideo, true);
        survey().setOffer(SurveyOffer::Available);
    }
}

bool harnessAd(const std::string& kind, bool on) {
    if (kind == "interstitial") {
        ads().setAvailable(AdKind::Interstitial, on);
    } else if (kind == "rewarded") {
        ads().setAvailable(AdKind::RewardedVideo, on);
    } else {
        return false;
    }
    return true;
}

bool harnessSurvey(const std::string& state) {
    if (state == "none") {
        survey().setOffer(SurveyOffer::None);
    } else if (state == "available") {
        // An offer can set off loading at once if the app's request is still waiting.
        survey().setOffer(SurveyOffer::Available);
    } else if (state == "noteligible") {
        survey().setOffer(SurveyOffer::NotEligible);
    } else {
        return false;
    }
    return true;
}

}  // namespace eng::sdk
