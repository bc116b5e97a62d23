/*
 * Calls the service helpers and then reads the records that LocalServices keeps, so ads, scores
 * and shares can be checked without a real provider. Those records are also writable: a test
 * scripts the next outcome by changing a field, such as the ad fill or the reported banner height,
 * before it calls the helper. Intervals, timers and animations advance through waitMs() and
 * frames(), and queued system events need a frame before their effect shows. The file tests use
 * real files below the fixture's folder.
 */
#include <nlohmann/json.hpp>

#include "Fixture.h"
#include "VantelLib/AdmobHelper.h"
#include "VantelLib/GameCenterHelper.h"
#include "VantelLib/GameSaladHelper.h"
#include "VantelLib/IadsHelper.h"
#include "VantelLib/IoHelper.h"
#include "VantelLib/LocalServices.h"
#include "VantelLib/MyClass.h"
#include "VantelLib/Random.h"
#include "VantelLib/SocialHelper.h"
#include "VantelLib/SpineHelper.h"
#include "VantelLib/StoryboardHelper.h"
#include "engine/device/Device.h"

using nlohmann::json;
namespace LS = VantelLib::LocalServices;
using VantelLib::Paths::Folder;

namespace {

class Services : public vantelservices::LibTest {};

TEST_F(Services, InterstitialsComeAtMostOncePerInterval) {
    VantelLib::AdmobHelper::init("banner-id", {std::string("inter-id"), std::nullopt, std::nullopt});
    EXPECT_EQ(LS::ads().network, "admob");
    EXPECT_TRUE(VantelLib::AdmobHelper::isLoaded());  // the first test passes at once
    VantelLib::AdmobHelper::show("interstitial");
    EXPECT_EQ(LS::ads().interstitialsShown, 1);
    // Only 30 seconds after the first interstitial, so the second request is dropped.
    waitMs(30000);
    VantelLib::AdmobHelper::show("interstitial");
    EXPECT_EQ(LS::ads().interstitialsShown, 1);
    // The next one fails to load: nothing is shown, however long it has been.
    LS::ads().fill = false;
    // Now 60 seconds have passed since the first one. This show still succeeds because its ad was
    // loaded while fill was true; turning fill off affects the load that follows it.
    waitMs(30000);
    VantelLib::AdmobHelper::show("interstitial");
    EXPECT_EQ(LS::ads().interstitialsShown, 2);
    // The interval is over again, so the missing ad alone keeps the count at 2.
    waitMs(61000);
    EXPECT_FALSE(VantelLib::AdmobHelper::isLoaded());
    VantelLib::AdmobHelper::show("interstitial");
    EXPECT_EQ(LS::ads().interstitialsShown, 2);
}

TEST_F(Services, BannersSitAtTheTopOrAboveTheBottomEdge) {
    vantelservices::FakeRecord record;
    VantelLib::Helper::load(record);
    VantelLib::AdmobHelper::init("banner-id");
    LS::ads().reportedBannerHeight = 90;
    VantelLib::AdmobHelper::show("banner");
    EXPECT_FLOAT_EQ(LS::ads().bannerY, 0);
    VantelLib::AdmobHelper::show("banner", {std::string("bottom")});
    // The position is the banner's top edge: the content height of 960 less the reported 90 gives
    // 870.
    EXPECT_FLOAT_EQ(LS::ads().bannerY, 960 - 90);
    VantelLib::AdmobHelper::hide();
    EXPECT_FALSE(LS::ads().bannerShown);

    // An empty optional means that no height was reported, which height() turns into 0.
    LS::ads().reportedBannerHeight.reset();
    EXPECT_FLOAT_EQ(VantelLib::AdmobHelper::height(), 0);
    VantelLib::AdmobHelper::hide();
    VantelLib::IadsHelper::showAds("iads-id");
    EXPECT_FALSE(LS::ads().bannerShown);  // no height reported: no banner
    LS::ads().reportedBannerHeight = 100;
    VantelLib::IadsHelper::showAds("iads-id");
    EXPECT_EQ(LS::ads().network, "iads");
    // This helper places its banner at the bottom without being told: 960 - 100 = 860.
    EXPECT_FLOAT_EQ(LS::ads().bannerY, 860);
}

TEST_F(Services, GameServicesSignInOnStartAndNeverStopTheSaveOnSuspend) {
    VantelLib::GameCenterHelper::init();
    vantelservices::FakeRecord record;
    VantelLib::Helper::load(record);

    // Nobody is signed in yet, so the request raises an alert instead of opening the leaderboards.
    VantelLib::GameCenterHelper::showLeaderboards();
    EXPECT_TRUE(eng::device().alertShowing());
    eng::device().alertButton(1);
    // Sign-in hangs on this event, not on init(). The event is queued, so frames have to run
    // before the provider and the player name are there.
    app().queueSystem("applicationStart");
    frames(4);
    EXPECT_EQ(LS::gameServices().provider, "gamecenter");
    EXPECT_EQ(VantelLib::GameCenterHelper::playerName(), std::optional<std::string>("Player"));

    app().queueSystem("applicationSuspend");
    frames(1);
    // The game services listen to system events too, and the record must still get its own suspend
    // event and save exactly once.
    EXPECT_EQ(record.saves, 1);

    VantelLib::GameCenterHelper::showLeaderboards();
    // The same call that raised the alert before sign-in now opens the screen, and the list shows
    // that the earlier attempt left no entry.
    EXPECT_EQ(LS::gameServices().shown, std::vector<std::string>{"leaderboards"});
    VantelLib::GameCenterHelper::setHighScore("best", 2048);
    EXPECT_EQ(LS::gameServices().scores.back(), (json{{"category", "best"}, {"value", 2048}}));
}

TEST_F(Services, SharingAsksForTheNetworkAndExplainsAnAccountThatIsNotSetUp) {
    // Only this service is set up, which is what makes the Twitter post further down fail.
    LS::share().services = {"facebook"};
    VantelLib::SocialHelper::share("I scored 2048");
    ASSERT_TRUE(eng::device().alertShowing());
    auto facebook = eng::device().alertButton(1);
    ASSERT_NE(facebook, nullptr);
    // The tap goes through the normal touch path, so it needs the middle of the button in content
    // coordinates.
    auto b = facebook->contentBounds();
    tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    ASSERT_EQ(LS::share().shown.size(), 1u);
    EXPECT_EQ(LS::share().shown[0].service, "facebook");
    EXPECT_EQ(LS::share().shown[0].message, "I scored 2048");
    EXPECT_EQ(LS::share().shown[0].imagePath, (dir_ / "screenshot.jpg").string());

    // Twitter is not set up: the alert names it as passed.
    VantelLib::SocialHelper::postMessage("twitter", "hi");
    EXPECT_TRUE(eng::device().alertShowing());
    // The count is unchanged: a service that is not set up gets an alert and no share sheet.
    EXPECT_EQ(LS::share().shown.size(), 1u);
}

TEST_F(Services, FileReadersStayInsideTheirFolder) {
    write("a.json", R"({"k": 1})");
    write("null.json", "null");
    write("false.json", "false");
    write("bad.json", "{oops");
    std::filesystem::create_directories(dir_ / "sub");
    write("sub/b.txt", "inner");
    // The resource folder is now one level below the documents, so ../a.json names a file that
    // really exists. An empty result for it therefore shows a refusal and not merely a missing
    // file.
    VantelLib::Paths::setResource(dir_ / "sub");
    std::filesystem::create_directories(dir_ / "sub" / "deeper");
    std::ofstream(dir_ / "sub" / "deeper" / "c.txt") << "deep";

    EXPECT_EQ(VantelLib::IoHelper::readJsonFile("a.json", Folder::Documents), json({{"k", 1}}));
    // null and false are valid JSON but give the same empty result as broken or missing files, so
    // a caller cannot tell these cases apart.
    for (const char* name : {"null.json", "false.json", "bad.json", "missing.json"})
        EXPECT_EQ(VantelLib::IoHelper::readJsonFile(name, Folder::Documents), std::nullopt) << name;
    EXPECT_EQ(VantelLib::IoHelper::readFile("b.txt"), std::optional<std::string>("inner"));
    EXPECT_EQ(VantelLib::IoHelper::readFile("deeper/c.txt"), std::optional<std::string>("deep"));
    for (const char* name : {"../a.json", "deeper/../../a.json", "/etc/passwd", "deeper\\c.txt", "", "./b.txt"})
        EXPECT_EQ(VantelLib::IoHelper::readFile(name), std::nullopt) << name;
    // Documents take plain file names only. sub/b.txt exists and is still refused, whereas the
    // resource folder allows subfolders.
    for (const char* name : {"sub/b.txt", "../x", ".."})
        EXPECT_EQ(VantelLib::IoHelper::readFile(name, Folder::Documents), std::nullopt) << name;
}

TEST_F(Services, HalfScaleDesignsMapOntoTheContent) {
    using VantelLib::GameSaladHelper::positionG2C;
    using VantelLib::GameSaladHelper::positionG2CLower;
    // Both axes double and y flips, giving (2x, 960 - 2y): (320, 480) becomes (640, 0).
    EXPECT_EQ(positionG2CLower(0, 0), std::make_pair(0.f, 960.f));
    EXPECT_EQ(positionG2CLower(320, 480), std::make_pair(640.f, 0.f));
    // This form starts 480 design units higher, so y becomes 1920 - 2y: 720 gives 480, and 480
    // gives 960.
    EXPECT_EQ(positionG2C(160, 720), std::make_pair(320.f, 480.f));
    EXPECT_EQ(positionG2C(0, 480), std::make_pair(0.f, 960.f));

    auto group = eng::newGroup();
    int taps = 0;
    VantelLib::GameSaladHelper::ActorOptions opts{"jump", [&](eng::TapEvent&) { return ++taps > 0; }};
    // The arguments are in half-scale design units: 50 by 25 becomes 100 by 50, and the position
    // (100, 100) becomes (200, 760) through the lower mapping.
    auto rect = VantelLib::GameSaladHelper::createRectActor(*group, 50, 25, 100, 100, opts);
    EXPECT_EQ(rect->parent(), group.get());
    EXPECT_FLOAT_EQ(rect->width(), 100);
    EXPECT_FLOAT_EQ(rect->height(), 50);
    EXPECT_FLOAT_EQ(rect->x, 200);
    EXPECT_FLOAT_EQ(rect->y, 760);
    EXPECT_EQ(rect->action, json("jump"));
    tap(200, 760);
    EXPECT_EQ(taps, 1);
    auto img = VantelLib::GameSaladHelper::createImageActor(*group, "graphics/crate.png", 10, 10, 0, 0);
    EXPECT_TRUE(img->action.is_null());
    EXPECT_FLOAT_EQ(img->width(), 20);
}

TEST_F(Services, ClassInstancesHaveTheirOwnRandomIds) {
    // A fixed seed makes the two draws repeatable, so the comparison of the ids cannot fail by
    // chance in some runs.
    VantelLib::Random::seed(3);
    auto a = VantelLib::MyClass::create(1, "ignored");
    auto b = VantelLib::MyClass::create();
    EXPECT_NE(a->id, b->id);
    for (auto* m : {a.get(), b.get()}) {
        EXPECT_GE(m->id, 1);
        EXPECT_LE(m->id, 1000000);
    }
    EXPECT_EQ(VantelLib::MyClass::classId, 0);
    EXPECT_EQ(a->toString(), "MyClass Instance: " + std::to_string(a->id));
}

TEST_F(Services, OlderSceneManagerScenesCarryTheRecordOnlyAfterInit) {
    namespace SB = VantelLib::StoryboardHelper;
    auto before = SB::storyboard().newScene("a");
    int fired = 0;
    // A scene made before init() has nothing to hold the timer. markRes() reports false and leaves
    // the timer running, so it will add 1.
    EXPECT_FALSE(SB::markRes(*before, "timer", app().timers.performWithDelay(50, [&] { ++fired; })));
    SB::init();
    SB::init();  // once only: not wrapped twice
    auto after = SB::storyboard().newScene("b");
    EXPECT_EQ(after->name, "b");
    EXPECT_TRUE(SB::markRes(*after, "timer", app().timers.performWithDelay(50, [&] { fired += 10; })));
    // Releasing the scene cancels the timer it holds, so the 10 is never added.
    SB::releaseRes(*after);
    EXPECT_EQ(after->carrier.res, nullptr);
    // Far beyond both 50 ms delays. A final value of 1 means that the unmarked timer fired and the
    // released one did not.
    waitMs(200);
    EXPECT_EQ(fired, 1);
}

TEST_F(Services, SkeletonAnimatesOnlyWhileVisible) {
    VantelLib::Paths::setResource(dir_);
    std::filesystem::create_directories(dir_ / "hero");
    // One slot turns from 0 to 90 degrees within one second, so each of the 60 frames in a second
    // adds 1.5 degrees.
    std::ofstream(dir_ / "hero" / "hero.json") << R"({"slots": [{"name": "arm", "attachment": "arm", "x": 5}],
        "animations": {"animation": {"duration": 1,
            "slots": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}}}}})";
    auto parent = eng::newGroup();
    // A missing skeleton file gives null, which callers have to check before they use the handle.
    EXPECT_EQ(VantelLib::SpineHelper::load(*parent, "hero/", "missing.json"), nullptr);
    auto h = VantelLib::SpineHelper::load(*parent, "hero/", "hero.json", 100, 200);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->group->parent(), parent.get());
    EXPECT_FLOAT_EQ(h->group->x, 100);
    auto arm = h->skeleton->slots.at(0).image;
    EXPECT_EQ(arm->path(), "hero/arm.png");
    EXPECT_FLOAT_EQ(arm->x, 5);

    frames(1);  // the first frame has no step
    EXPECT_FLOAT_EQ(arm->rotation, 0);
    frames(30);  // half a second
    EXPECT_NEAR(arm->rotation, 45, 0.5);
    h->group->isVisible = false;
    frames(30);
    // The 30 hidden frames add nothing. Had they counted, the animation would have reached its end
    // at one second.
    EXPECT_NEAR(arm->rotation, 45, 0.5);
    h->group->isVisible = true;
    // Six frames are a tenth of a second, or 9 degrees on top of 45.
    frames(6);
    EXPECT_NEAR(arm->rotation, 54, 0.5);  // goes on from the same pose

    VantelLib::SpineHelper::cleanUp(*h);
    EXPECT_EQ(parent->numChildren(), 0u);
    // Five more frames would add 7.5 degrees if the animation were still running after cleanUp().
    frames(5);
    EXPECT_NEAR(arm->rotation, 54, 0.5);
}

}  // namespace
