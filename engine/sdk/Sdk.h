#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/app/App.h"

namespace eng::sdk {

// Local stand-ins for the advertising-mediation SDK and the paid-survey SDK. Events reach
// the listener from the frame loop (the timer phase), never from inside the call that caused
// them, as a real SDK's callbacks would. Keys are kept and handed to nothing: they are never
// traced, logged or drawn.
//
// Headless, the harness decides what is available (harnessAd, harnessSurvey) and a show ends
// at once with the events of a watched advertisement or an answered survey. In a window
// (setInteractive), a show opens a full-screen panel on the system layer and the events go
// out as it closes.

// --- Advertising --------------------------------------------------------------------------

enum class AdKind { Interstitial, RewardedVideo };
// "interstitial", "rewarded" (the words of the trace and the harness).
const char* adKindName(AdKind k);

enum class AdPhase { Init, Failed, Displayed, PlaybackBegan, PlaybackEnded, Closed };
const char* adPhaseName(AdPhase p);

struct AdEvent {
    AdPhase phase = AdPhase::Init;
    AdKind kind = AdKind::Interstitial;  // not meaningful for Init
    bool isError = false;
    std::string response;  // why, on Failed
};

struct AdOptions {
    bool hasUserConsent = false;
    bool testMode = false;
    bool childDirectedTreatment = false;
    std::vector<std::string> disabledNetworks;  // as the SDK names them: "mintegral", …
};

class Ads {
public:
    // Starts (again) with the key, the flags and the listener; a later start replaces the
    // earlier one's options and listener. The listener gets Init on the next frame.
    void init(const std::string& appKey, const AdOptions& options, std::function<void(const AdEvent&)> listener);
    bool initialised() const { return initialised_; }
    const AdOptions& options() const { return options_; }
    bool hasAppKey() const { return !appKey_.empty(); }

    // Asked as often as needed; false before the start.
    bool isLoaded(AdKind kind) const;
    bool isInterstitialReady() const { return isLoaded(AdKind::Interstitial); }
    bool isRewardedVideoReady() const { return isLoaded(AdKind::RewardedVideo); }
    // Shows an advertisement when one is ready (false otherwise: nothing happens). Traces
    // "ad KIND shown". Events: Displayed, for a rewarded video PlaybackBegan and, when it was
    // watched to its end, PlaybackEnded; then Closed.
    bool show(AdKind kind);
    bool showing() const { return panel_ != nullptr; }

    // What the harness says is ready.
    void setAvailable(AdKind kind, bool on) { (kind == AdKind::Interstitial ? interstitial_ : rewarded_) = on; }
    void setInteractive(bool on) { interactive_ = on; }

    // The panel's close button takes a press from this long after the show.
    static constexpr double closableAfterMs = 3000;

private:
    void post(AdEvent ev);
    void openPanel(AdKind kind);
    void closePanel(AdKind kind);
    void tick();

    bool initialised_ = false, interactive_ = false;
    bool interstitial_ = false, rewarded_ = false;
    std::string appKey_;
    AdOptions options_;
    std::function<void(const AdEvent&)> listener_;
    ObjectPtr panel_;
    std::shared_ptr<Text> closeLabel_;
    TimerHandle countdown_;
    double shownAt_ = 0;
};

// --- Survey -------------------------------------------------------------------------------

enum class SurveyPhase { Started, Loaded, Closed, Completed, Failed };
const char* surveyPhaseName(SurveyPhase p);

struct SurveyEvent {
    SurveyPhase phase = SurveyPhase::Started;
    bool isError = false;
    std::string response;  // on Failed: notEligible, or another reason
    static constexpr const char* notEligible = "userNotEligible";
    bool isNotEligible() const { return phase == SurveyPhase::Failed && response == notEligible; }
};

// What the harness offers: no survey, one to answer, or one that turns the player away.
enum class SurveyOffer { None, Available, NotEligible };

class Survey {
public:
    // The listener gets Started on the next frame.
    void init(const std::string& apiKey, bool developerMode, std::function<void(const SurveyEvent&)> listener);
    bool initialised() const { return initialised_; }
    bool developerMode() const { return developerMode_; }
    bool hasApiKey() const { return !apiKey_.empty(); }

    // Loads a survey in custom mode: the app itself decides when to show it. Loaded follows
    // as soon as a survey is on offer (at once, or when the offer comes).
    void load();
    // Hides the SDK's own view (its indicator); a loaded survey stays loaded.
    void hide() { hidden_ = true; }
    bool hidden() const { return hidden_; }
    bool isLoaded() const { return loaded_; }
    // Shows the loaded survey (false when none is: nothing happens). Traces "survey shown".
    // Events: Completed then Closed for an answered survey; Failed with the not-eligible
    // response then Closed for a player turned away; Closed alone when the panel is left.
    bool show();
    bool showing() const { return panel_ != nullptr; }

    void setOffer(SurveyOffer offer);
    SurveyOffer offer() const { return offer_; }
    void setInteractive(bool on) { interactive_ = on; }

private:
    void post(SurveyEvent ev, std::function<void()> before = {});
    void tryLoad();
    void openPanel(bool eligible);
    void closePanel(bool answered, bool eligible);
    void showQuestion(size_t index);

    bool initialised_ = false, developerMode_ = false, interactive_ = false;
    bool wantLoad_ = false, loading_ = false, loaded_ = false, hidden_ = false;
    SurveyOffer offer_ = SurveyOffer::None;
    std::string apiKey_;
    std::function<void(const SurveyEvent&)> listener_;
    ObjectPtr panel_;
    ObjectPtr page_;
    bool eligible_ = true;
};

inline Ads& ads() { return app().service<Ads>(); }
inline Survey& survey() { return app().service<Survey>(); }

// The window backend calls this: panels instead of instant results, and since nobody drives
// a harness there, both advertisements ready and a survey on offer.
void setInteractive(bool on);

// Harness commands. harnessAd("interstitial" | "rewarded", on) and
// harnessSurvey("none" | "available" | "noteligible"); false for a word they do not know.
bool harnessAd(const std::string& kind, bool on);
bool harnessSurvey(const std::string& state);

}  // namespace eng::sdk

// Usage:
//     eng::sdk::ads().init(key, {}, [](const eng::sdk::AdEvent& ev) { ... });
//     if (eng::sdk::ads().isRewardedVideoReady()) eng::sdk::ads().show(eng::sdk::AdKind::RewardedVideo);
