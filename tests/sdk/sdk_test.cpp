/*
 * Drives the advertising and survey services one frame at a time and compares the events they
 * report with exact logs. A test sets what is on offer, through a harness call or the service
 * itself, starts the service with a listener that appends to a log, then steps the app, since
 * events arrive in a later step and not inside the call that causes them. In interactive mode a
 * shown ad or survey puts a panel on the stage's system layer, and the test answers it by tapping
 * objects found there by id. The order matters throughout: a service has to be started, and its ad
 * or survey ready, before a show is accepted.
 */
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/core/Paths.h"
#include "engine/sdk/Sdk.h"

using namespace eng;
using namespace eng::sdk;

namespace {

class SdkTest : public ::testing::Test {
protected:
    // The app is reached through a global accessor, so it is reset here to keep one test's state
    // out of the next.
    void SetUp() override {
        App::reset();
        Paths::setAssetDir(TAVRELLO_ASSET_DIR);
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) app().step();
    }
    // Looks the id up at the moment of the tap, so the panel has to be on the system layer
    // already. A missing id fails the test but ends only this helper; the calling test runs on.
    void tapObject(const std::string& id) {
        ObjectPtr o = find(*app().stage.systemLayer(), id);
        ASSERT_TRUE(o) << id;
        auto b = o->contentBounds();
        float x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
        // Press and release each get a frame of their own, so one tap moves the clock on by two
        // frames.
        app().queueTouch(1, TouchPhase::Began, x, y);
        frames();
        app().queueTouch(1, TouchPhase::Ended, x, y);
        frames();
    }
    // Searches depth first and gives the first match in child order; a group's own id is tried
    // before its children. The group passed in is not itself compared, and null means no match.
    static ObjectPtr find(Group& g, const std::string& id) {
        for (auto& c : g.children()) {
            if (c->id == id) return c;
            if (auto sub = std::dynamic_pointer_cast<Group>(c))
                if (auto hit = find(*sub, id)) return hit;
        }
        return nullptr;
    }
    void startAds() {
        AdOptions o;
        o.disabledNetworks = {"mintegral", "my_target", "amazon_ads"};
        ads().init("0123456789abcdef0123456789abcdef0123456789abcdef", o, [this](const AdEvent& e) {
            adLog.push_back(std::string(adKindName(e.kind)) + " " + adPhaseName(e.phase));
        });
        // The frame lets the "init" event arrive and the clear removes it, so a test's log holds
        // just what its own shows cause.
        frames();
        adLog.clear();
    }
    // Unlike startAds, this steps no frame: "started" is still to come when it returns, and the
    // caller either expects it in the log or clears it.
    void startSurvey() {
        survey().init("00000000-1111-2222-3333-444444444444", false, [this](const SurveyEvent& e) {
            surveyLog.push_back(std::string(surveyPhaseName(e.phase)) + (e.isNotEligible() ? " notEligible" : ""));
        });
    }
    // The listeners above write here through the captured fixture, so they must not be called once
    // the test object is gone.
    std::vector<std::string> adLog, surveyLog;
};

using Log = std::vector<std::string>;

// --- Advertising ----------------------------------------------------------------------------

TEST_F(SdkTest, AdStartReportsOnTheNextFrameAndKeepsKeysOutOfTheTrace) {
    const std::string key = "0123456789abcdef0123456789abcdef0123456789abcdef";
    Log log;
    AdOptions o;
    o.hasUserConsent = true;
    o.disabledNetworks = {"mintegral"};
    ads().init(key, o, [&](const AdEvent& e) { log.push_back(adPhaseName(e.phase)); });
    EXPECT_TRUE(log.empty());  // never from inside the call
    frames();
    EXPECT_EQ(log, Log{"init"});
    EXPECT_TRUE(ads().options().hasUserConsent);
    EXPECT_EQ(ads().options().disabledNetworks, std::vector<std::string>{"mintegral"});

    // A second start replaces the listener and the options.
    Log second;
    // Only the consent changes between the two starts, so the last check on the options can tell
    // which set is in force.
    o.hasUserConsent = false;
    ads().init(key, o, [&](const AdEvent& e) { second.push_back(adPhaseName(e.phase)); });
    frames();
    // The first log still holds its single entry, which shows that the earlier listener was
    // dropped and not called alongside the new one.
    EXPECT_EQ(log, Log{"init"});
    EXPECT_EQ(second, Log{"init"});
    EXPECT_FALSE(ads().options().hasUserConsent);
    // Looks for the key anywhere in a line, after both starts, so a key inside a longer message is
    // found too.
    for (auto& line : trace().lines()) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

TEST_F(SdkTest, AdAvailabilityFollowsTheHarness) {
    // The offer is accepted before the start and kept: after startAds the video is ready without
    // being offered again.
    EXPECT_TRUE(harnessAd("rewarded", true));
    EXPECT_FALSE(ads().isRewardedVideoReady());  // not before the start
    startAds();
    EXPECT_TRUE(ads().isRewardedVideoReady());
    EXPECT_FALSE(ads().isInterstitialReady());
    EXPECT_TRUE(harnessAd("interstitial", true));
    EXPECT_TRUE(harnessAd("rewarded", false));
    EXPECT_TRUE(ads().isInterstitialReady());
    EXPECT_FALSE(ads().isRewardedVideoReady());
    // An unknown kind of ad is refused with false.
    EXPECT_FALSE(harnessAd("banner", true));
}

TEST_F(SdkTest, ShowingAnAdSendsItsEventsAndOnlyWhenReady) {
    startAds();
    // With nothing on offer the show returns false and leaves neither events nor a trace line,
    // even some frames later.
    EXPECT_FALSE(ads().show(AdKind::RewardedVideo));
    frames(3);
    EXPECT_TRUE(adLog.empty());
    EXPECT_FALSE(trace().contains("ad rewarded shown"));

    harnessAd("rewarded", true);
    harnessAd("interstitial", true);
    ASSERT_TRUE(ads().show(AdKind::RewardedVideo));
    EXPECT_TRUE(trace().contains("ad rewarded shown"));
    // The trace line is written inside show, while the events wait for the next frame and then all
    // come in it.
    EXPECT_TRUE(adLog.empty());
    frames();
    EXPECT_EQ(adLog,
              (Log{"rewarded displayed", "rewarded playbackBegan", "rewarded playbackEnded", "rewarded closed"}));

    adLog.clear();
    ASSERT_TRUE(ads().show(AdKind::Interstitial));
    EXPECT_TRUE(trace().contains("ad interstitial shown"));
    frames();
    // An interstitial has no playback events, only its opening and closing.
    EXPECT_EQ(adLog, (Log{"interstitial displayed", "interstitial closed"}));
    EXPECT_TRUE(ads().isRewardedVideoReady());  // the next one stays ready while the harness says so
}

TEST_F(SdkTest, InteractiveAdPanelClosesOnlyAfterThreeSeconds) {
    setInteractive(true);
    startAds();
    // No harness call was made: in interactive mode a rewarded video is ready as soon as the
    // service has started.
    ASSERT_TRUE(ads().isRewardedVideoReady());
    ASSERT_TRUE(ads().show(AdKind::RewardedVideo));
    frames();
    // The panel holds back the last two events until it is closed, and no second video is ready
    // meanwhile.
    EXPECT_EQ(adLog, (Log{"rewarded displayed", "rewarded playbackBegan"}));
    EXPECT_TRUE(ads().showing());
    EXPECT_FALSE(ads().isRewardedVideoReady());

    tapObject("ad.close");  // too early
    EXPECT_TRUE(ads().showing());
    // The cast drops any fraction, so a frame is added to get past the limit: a quotient of 187.5
    // becomes 187, and the 188th frame is the first beyond it.
    frames(int(Ads::closableAfterMs / App::frameMs) + 1);
    tapObject("ad.close");
    EXPECT_FALSE(ads().showing());
    frames();
    EXPECT_EQ(adLog,
              (Log{"rewarded displayed", "rewarded playbackBegan", "rewarded playbackEnded", "rewarded closed"}));
    // An empty system layer shows that the panel was taken down and not merely hidden.
    EXPECT_EQ(app().stage.systemLayer()->numChildren(), 0u);
}

TEST_F(SdkTest, InteractivePanelTakesEveryTouch) {
    int below = 0;
    auto under = newRect(nullptr, 320, 480, 640, 960);
    // Counts a touch in any phase, so either the press or the release getting past the panel would
    // show.
    under->addTouch([&](TouchEvent&) {
        ++below;
        return true;
    });
    setInteractive(true);
    startAds();
    ads().show(AdKind::Interstitial);
    app().queueTouch(1, TouchPhase::Began, 100, 100);
    app().queueTouch(1, TouchPhase::Ended, 100, 100);
    frames();
    EXPECT_EQ(below, 0);
}

// --- Survey ---------------------------------------------------------------------------------

TEST_F(SdkTest, SurveyLoadsOnlyWhileOneIsOnOffer) {
    startSurvey();
    frames();
    EXPECT_EQ(surveyLog, Log{"started"});
    // The load finds nothing on offer but is not lost: it stands as a request and is met further
    // down, with no second call.
    survey().load();
    frames(3);
    EXPECT_FALSE(survey().isLoaded());  // harness says none
    EXPECT_FALSE(survey().show());
    EXPECT_FALSE(trace().contains("survey shown"));

    // The standing request is met when a survey comes on offer.
    EXPECT_TRUE(harnessSurvey("available"));
    frames();
    EXPECT_TRUE(survey().isLoaded());
    EXPECT_EQ(surveyLog, (Log{"started", "loaded"}));

    // Withdrawn again, then back: it loads once more without a new request.
    harnessSurvey("none");
    // Withdrawing an offer takes effect at once, whereas loading needs a frame.
    EXPECT_FALSE(survey().isLoaded());
    harnessSurvey("available");
    frames();
    EXPECT_TRUE(survey().isLoaded());
    EXPECT_EQ(surveyLog, (Log{"started", "loaded", "loaded"}));
    EXPECT_FALSE(harnessSurvey("maybe"));
}

TEST_F(SdkTest, SurveyShowEndsWithTheEventsOfItsOffer) {
    struct Case {
        const char* offer;
        Log events;
    } cases[] = {
        {"available", {"completed", "closed"}},
        {"noteligible", {"failed notEligible", "closed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        // SetUp runs once for the whole test, so each case resets the app itself, and sets its
        // offer only after that.
        App::reset();
        surveyLog.clear();
        harnessSurvey(c.offer);
        startSurvey();
        survey().load();
        frames();
        ASSERT_TRUE(survey().isLoaded());
        // Drops "started" and "loaded", leaving the log to the events of the show.
        surveyLog.clear();
        ASSERT_TRUE(survey().show());
        EXPECT_TRUE(trace().contains("survey shown"));
        // The show uses up the loaded survey at once, before any of its events has been sent.
        EXPECT_FALSE(survey().isLoaded());
        EXPECT_FALSE(survey().show());  // one show per loaded survey
        frames();
        EXPECT_EQ(surveyLog, c.events);
    }
}

TEST_F(SdkTest, ListenerThatLoadsTheNextSurveyGetsIt) {
    // What the game's handler does: load again after a completion, hide the view when loaded.
    harnessSurvey("available");
    Log log;
    survey().init("k", false, [&](const SurveyEvent& e) {
        log.push_back(surveyPhaseName(e.phase));
        // The listener calls back into the service from inside an event, so load and hide have to
        // work while events are being delivered.
        if (e.phase == SurveyPhase::Started || e.phase == SurveyPhase::Completed) survey().load();
        if (e.phase == SurveyPhase::Loaded || e.phase == SurveyPhase::Closed) survey().hide();
    });
    frames(3);
    ASSERT_TRUE(survey().isLoaded());
    survey().show();
    frames(3);
    // The load asked for during "completed" is answered after "closed", so the events of two
    // surveys never mix. Hiding on "loaded" does not keep the show from running to its end.
    EXPECT_EQ(log, (Log{"started", "loaded", "completed", "closed", "loaded"}));
    EXPECT_TRUE(survey().isLoaded());
    EXPECT_TRUE(survey().hidden());
}

TEST_F(SdkTest, InteractiveSurveyPanel) {
    struct Case {
        SurveyOffer offer;
        std::vector<std::string> taps;
        Log events;
    } cases[] = {
        {SurveyOffer::Available,
         {"survey.answer1", "survey.answer2", "survey.answer3", "survey.done"},
         {"completed", "closed"}},
        {SurveyOffer::NotEligible, {"survey.answer1", "survey.done"}, {"failed notEligible", "closed"}},
        {SurveyOffer::Available, {"survey.answer1", "survey.close"}, {"closed"}},  // left early: nothing earned
    };
    for (const auto& c : cases) {
        App::reset();
        surveyLog.clear();
        setInteractive(true);
        survey().setOffer(c.offer);
        startSurvey();
        survey().load();
        frames();
        ASSERT_TRUE(survey().show());
        surveyLog.clear();
        for (auto& id : c.taps) {
            // Checked before each tap, so the events can come only from the last one: answers
            // given on the way report nothing.
            EXPECT_TRUE(surveyLog.empty()) << "before " << id;
            tapObject(id);
        }
        frames();
        EXPECT_FALSE(survey().showing());
        EXPECT_EQ(surveyLog, c.events);
        EXPECT_EQ(app().stage.systemLayer()->numChildren(), 0u);
    }
}

}  // namespace
