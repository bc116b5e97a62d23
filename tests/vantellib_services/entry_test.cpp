/*
 * Follows what loading a settings record does to the whole app: it changes device, audio and stage
 * settings, publishes the record, hooks saving to system events and equips scenes made afterwards
 * with resource records. The first load in an app decides; later ones change nothing until the app
 * is reset. The last tests cover those resource records, which gather a scene's timers and
 * transitions so that one call can cancel them.
 */
#include <nlohmann/json.hpp>

#include "Fixture.h"
#include "VantelLib/ComposerHelper.h"
#include "VantelLib/Data.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"

using nlohmann::json;
namespace Helper = VantelLib::Helper;
namespace Composer = VantelLib::ComposerHelper;

namespace {

const std::string kFile(VantelLib::Data::kAttributeFile);

class Entry : public vantelservices::LibTest {
protected:
    eng::Scene* makeScene(const std::string& name) {
        app().scenes.registerScene(name, [] { return std::make_unique<eng::Scene>(); });
        app().scenes.gotoScene(name);
        // The scene change needs a frame before the scene can be looked up. The pointer returned
        // belongs to the app.
        frames(1);
        return app().scenes.find(name);
    }
    vantelservices::FakeRecord record;
};

TEST_F(Entry, NothingChangesUntilLoadedThenTheAppWideSettingsHold) {
    eng::Scene* before = makeScene("before");
    const eng::Color defaultBackground = app().stage.background;
    // With no record loaded there is nothing to save, so a suspend must not create the file.
    app().queueSystem("applicationSuspend");
    frames(1);
    EXPECT_FALSE(exists(kFile));
    EXPECT_TRUE(eng::device().idleTimer());
    EXPECT_DOUBLE_EQ(app().motionIntervalMs, 1000.0 / 60.0);
    EXPECT_EQ(eng::audio().reservedChannels(), 0);
    EXPECT_FALSE(Composer::hasResOps(*before));

    // Set away from full so that the later reading of 1 shows that loading resets it.
    eng::audio().setVolume(0.3f);
    Helper::load(record);
    EXPECT_TRUE(Helper::loaded());
    EXPECT_EQ(Helper::global(), &record);
    // Motion readings drop from 60 a second to 10.
    EXPECT_DOUBLE_EQ(app().motionIntervalMs, 100.0);
    EXPECT_FALSE(eng::device().idleTimer());
    EXPECT_TRUE(eng::device().statusBarHidden());
    EXPECT_NE(app().stage.background, defaultBackground);
    EXPECT_EQ(app().stage.background, eng::Color::rgb255(250, 248, 239));
    EXPECT_EQ(eng::audio().reservedChannels(), 2);
    EXPECT_FLOAT_EQ(eng::audio().getVolume(), 1.f);
    EXPECT_FLOAT_EQ(eng::audio().getVolume(1), 1.f);

    // Scenes made from now on carry the record's operations; earlier ones do not.
    EXPECT_TRUE(Composer::hasResOps(*makeScene("after")));
    EXPECT_FALSE(Composer::hasResOps(*before));
    // The maker in use before the load stays reachable, and scenes built through it get no
    // operations.
    EXPECT_FALSE(Composer::hasResOps(*Composer::originalMaker()("x", [] { return std::make_unique<eng::Scene>(); })));
}

TEST_F(Entry, SuspendAndExitSaveTheRecordFromAnyScreen) {
    Helper::load(record);
    makeScene("menu");  // the player has left the mini-game
    record.bestScore = 256;
    app().queueSystem("applicationResume");
    frames(1);
    EXPECT_EQ(record.saves, 0);

    app().queueSystem("applicationSuspend");
    frames(1);
    EXPECT_EQ(record.saves, 1);
    // There was no file at the start, so volume and score are the defaults from loading and only
    // the best score was changed.
    EXPECT_EQ(json::parse(read(kFile)), (json{{"M.volume", 1}, {"M.score", 0}, {"M.bestScore", 256}}));

    app().queueSystem("applicationExit");
    frames(1);
    // Exit saves again even though the suspend already did, because the app may end without one.
    EXPECT_EQ(record.saves, 2);
}

TEST_F(Entry, LoadsOnceAndReadsTheAttributeFile) {
    write(kFile, R"({"M.bestScore":128,"Other":true})");
    Helper::load(record);
    EXPECT_EQ(record.bestScore, 128);
    EXPECT_EQ(record.volume, 1);
    EXPECT_EQ(record.score, 0);

    // A later opening changes nothing app-wide and does not re-publish.
    vantelservices::FakeRecord second;
    // A second full load would set this back to 100.
    app().motionIntervalMs = 50;
    write(kFile, R"({"M.bestScore":4})");
    Helper::load(second);
    EXPECT_EQ(Helper::global(), &record);
    EXPECT_DOUBLE_EQ(app().motionIntervalMs, 50.0);
    // The file now says 4, but attributes are held in memory after the first read, so 128 remains.
    // The save below writes from that memory, which is how "Other" returns although the file on
    // disk had lost it.
    EXPECT_EQ(VantelLib::loadAttribute("M.bestScore", 0), json(128));
    app().queueSystem("applicationSuspend");
    frames(1);
    EXPECT_EQ(record.saves, 1);
    EXPECT_EQ(second.saves, 0);
    EXPECT_EQ(json::parse(read(kFile))["Other"], json(true));  // unknown keys survive
}

TEST_F(Entry, ANewAppIsANewRun) {
    Helper::load(record);
    eng::App::reset();
    // The reset drops the platform as well, so it has to be set up again before the device can be
    // asked.
    eng::initHeadlessPlatform(TAVRELLO_ASSET_DIR, dir_.string());
    EXPECT_FALSE(Helper::loaded());
    EXPECT_EQ(Helper::global(), nullptr);
    EXPECT_TRUE(eng::device().idleTimer());
    app().queueSystem("applicationSuspend");
    frames(1);
    EXPECT_EQ(record.saves, 0);
}

TEST_F(Entry, GeometryFollowsTheLetterbox) {
    Helper::load(record);
    const auto& g = Helper::geometry();
    EXPECT_EQ(
        std::vector<float>({g.left, g.top, g.right, g.bottom, g.centerX, g.centerY, g.screenWidth, g.screenHeight}),
        std::vector<float>({0, 0, 640, 960, 320, 480, 640, 960}));

    // A taller screen than 2:3 leaves bars above and below.
    app().stage.setScreenSize(640, 1136);
    // The width fits exactly, so 1136 - 960 = 176 units are spare. Split evenly, that makes the
    // origin -88, the top -88, the bottom 960 + 88 = 1048 and the height 1136, with the centre
    // still at 480.
    const float oy = app().stage.screenOriginY();
    ASSERT_LT(oy, 0);
    auto t = Helper::currentGeometry();
    EXPECT_FLOAT_EQ(t.top, oy);
    EXPECT_FLOAT_EQ(t.bottom, 960 - oy);
    EXPECT_FLOAT_EQ(t.screenHeight, 960 - 2 * oy);
    EXPECT_FLOAT_EQ(t.centerY, 480);
    EXPECT_FLOAT_EQ(t.screenWidth, 640);
    // The entry's numbers are those of its load.
    EXPECT_FLOAT_EQ(Helper::geometry().top, 0);
}

// Adds nothing but a suite name of its own for the resource tests.
class ResRecord : public Entry {};

TEST_F(ResRecord, ReleaseCancelsMarkedTimersAndTransitionsAndDropsTheRecord) {
    Helper::load(record);
    eng::Scene* s = makeScene("level");
    // A record appears with the first mark, not with the scene.
    EXPECT_EQ(Composer::res(*s), nullptr);
    Composer::releaseRes(*s);  // nothing to release: harmless

    int fired = 0;
    auto t1 = app().timers.performWithDelay(100, [&] { ++fired; });
    auto t2 = app().timers.performWithDelay(100, [&] { ++fired; });
    auto box = eng::newRect(&s->view(), 0, 0, 10, 10);
    eng::TweenProps p;
    p.x = 500;
    auto tw = app().transitions.to(box, p, {});
    EXPECT_TRUE(Composer::markRes(*s, "timer", t1));
    Composer::markRes(*s, "timer", t2);
    Composer::markRes(*s, "transition", tw);
    Composer::markRes(*s, "sound", t1);  // other kinds are ignored
    ASSERT_NE(Composer::res(*s), nullptr);
    EXPECT_EQ(Composer::res(*s)->timer.size(), 2u);
    EXPECT_EQ(Composer::res(*s)->transition.size(), 1u);

    frames(2);
    // The transition is halted on its way: a second later the box must still be here and not at
    // 500.
    const float xAtRelease = box->x;
    Composer::releaseRes(*s);
    EXPECT_EQ(Composer::res(*s), nullptr);
    waitMs(1000);
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(box->x, xAtRelease);

    // A new mark starts a new record.
    Composer::markRes(*s, "timer", app().timers.performWithDelay(10, [] {}));
    ASSERT_NE(Composer::res(*s), nullptr);
    EXPECT_EQ(Composer::res(*s)->timer.size(), 1u);
}

TEST_F(ResRecord, ScenesMadeBeforeTheEntryRefuseMarks) {
    eng::Scene* s = makeScene("old");
    Helper::load(record);
    // The scene was built by the plain maker, so the mark returns false and no record is started.
    EXPECT_FALSE(Composer::markRes(*s, "timer", app().timers.performWithDelay(10, [] {})));
    EXPECT_EQ(Composer::res(*s), nullptr);
}

}  // namespace
