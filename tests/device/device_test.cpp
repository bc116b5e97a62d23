/*
 * Runs the device layer through the app's own frame loop: modal alerts answered by queued touches,
 * preferences kept in a data folder, URLs and platform facts. Device, stage and trace belong to
 * one global app, so the fixture resets it and gives each test an empty data folder. A touch is
 * queued and then delivered by a step, after which the test looks at what the callbacks recorded.
 * A reset in the middle of a test plays the part of a new run, which knows no more than the data
 * folder holds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/App.h"
#include "engine/core/Paths.h"
#include "engine/device/Device.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        App::reset();
        Paths::setAssetDir(TAVRELLO_ASSET_DIR);
        // Named after the running test, so tests do not share stored preferences. A folder left by
        // a run that broke off is removed first.
        dir = fs::temp_directory_path() /
              ("tav-device-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Paths::setDataDir(dir.string());
    }
    void TearDown() override { fs::remove_all(dir); }

    // Steps once for each phase, so the handlers have run when this returns and the caller can
    // check their effect at once.
    void touch(TouchPhase phase, float x, float y) {
        app().queueTouch(1, phase, x, y);
        app().step();
    }
    void tap(float x, float y) {
        touch(TouchPhase::Began, x, y);
        touch(TouchPhase::Ended, x, y);
    }
    // Takes the middle from the content bounds, which are in the same coordinates as queued
    // touches, so the tests do not depend on the dialog's layout.
    static Vec2 centre(const ObjectPtr& o) {
        auto b = o->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    fs::path dir;
};

// --- Alert dialog ---------------------------------------------------------------------------

TEST_F(DeviceTest, AlertButtonsReportTheirIndexWhenTapped) {
    // Button numbers start at 1. The second round also shows that a new alert can open after one
    // has closed.
    for (int pick : {1, 2}) {
        SCOPED_TRACE(pick);
        // A list and not a single number, so that a callback that ran twice would show.
        std::vector<int> got;
        device().showAlert("Έξοδος", "Σίγουρα;", {"Ναι", "Όχι"}, [&](int i) { got.push_back(i); });
        EXPECT_TRUE(trace().contains("alert Έξοδος"));
        auto button = device().alertButton(pick);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->id, "alert.button" + std::to_string(pick));
        Vec2 c = centre(button);
        tap(c.x, c.y);
        EXPECT_EQ(got, std::vector<int>{pick});
        EXPECT_FALSE(device().alertShowing());
        // The shared pointer keeps the button alive after the dialog has gone, so it can still be
        // asked whether it was removed.
        EXPECT_TRUE(button->removed());
        EXPECT_EQ(app().stage.systemLayer()->numChildren(), 0u);
    }
}

TEST_F(DeviceTest, AlertIsModalAndTheFrameLoopGoesOn) {
    int below = 0, taps = 0, fired = 0;
    // Lies under the dialog, and its listeners return false, so they count touches without taking
    // them from others.
    auto under = newRect(nullptr, 320, 480, 640, 960);
    under->addTouch([&](TouchEvent&) {
        ++below;
        return false;
    });
    under->addTap([&](TapEvent&) {
        ++taps;
        return false;
    });
    app().input.screenTouch.add([&](TouchEvent&) {
        ++below;
        return false;
    });
    app().timers.performWithDelay(100, [&] { ++fired; });

    int chosen = 0;
    device().showAlert("Title", "Message", {"OK"}, [&](int i) { chosen = i; });
    tap(20, 20);    // outside the dialog's box
    tap(320, 480);  // on its message
    // With the four steps of the two taps this makes 14 frames, over 230 ms, so the 100 ms timer
    // must have fired if time goes on behind the dialog.
    for (int i = 0; i < 10; ++i) app().step();
    EXPECT_EQ(below, 0);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(device().alertShowing());

    Vec2 c = centre(device().alertButton(1));
    tap(c.x, c.y);
    EXPECT_EQ(chosen, 1);
    tap(320, 480);  // the dialog has gone: the touch reaches the screen again
    EXPECT_GT(below, 0);
}

// One dialog stays open through the four sequences, so a press wrongly accepted in any of them
// would raise the count.
TEST_F(DeviceTest, OnlyAPressThatStartsAndEndsOnAButtonCounts) {
    int calls = 0;
    device().showAlert("T", "M", {"A", "B"}, [&](int) { ++calls; });
    Vec2 a = centre(device().alertButton(1));
    Vec2 b = centre(device().alertButton(2));
    // Slides off the button before it ends.
    touch(TouchPhase::Began, a.x, a.y);
    touch(TouchPhase::Moved, a.x, a.y - 300);
    touch(TouchPhase::Ended, a.x, a.y - 300);
    // Begins off the buttons and ends on one.
    touch(TouchPhase::Began, a.x, a.y - 300);
    touch(TouchPhase::Ended, a.x, a.y);
    // Begins on one button and ends on the other.
    touch(TouchPhase::Began, a.x, a.y);
    touch(TouchPhase::Ended, b.x, b.y);
    // Cancelled.
    touch(TouchPhase::Began, b.x, b.y);
    touch(TouchPhase::Cancelled, b.x, b.y);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(device().alertShowing());
}

TEST_F(DeviceTest, CancelledAlertClosesSilentlyAndStackedAlertsAnswerTopFirst) {
    std::vector<std::string> got;
    AlertHandle first = device().showAlert("first", "", {"x"},
                                           [&](int i) { got.push_back("first" + std::to_string(i)); });
    AlertHandle second = device().showAlert("second", "", {"y", "z"},
                                            [&](int i) { got.push_back("second" + std::to_string(i)); });
    ASSERT_NE(first, second);
    Vec2 c = centre(device().alertButton(2));
    // alertButton answers for the topmost dialog, so this closes the second alert while the first
    // stays open beneath it.
    tap(c.x, c.y);
    EXPECT_EQ(got, std::vector<std::string>{"second2"});
    ASSERT_TRUE(device().alertShowing());
    EXPECT_EQ(device().alertButton(2), nullptr);  // the first has one button

    device().cancelAlert(first);
    device().cancelAlert(first);   // harmless again
    device().cancelAlert(second);  // already closed
    EXPECT_FALSE(device().alertShowing());
    EXPECT_EQ(app().stage.systemLayer()->numChildren(), 0u);
    // Gives a late callback from a cancelled alert the chance to arrive before the list is checked
    // again.
    for (int i = 0; i < 3; ++i) app().step();
    EXPECT_EQ(got, std::vector<std::string>{"second2"});
}

// --- Preferences ----------------------------------------------------------------------------

TEST_F(DeviceTest, PreferencesRoundTripAcrossRunsAndAbsenceGivesNone) {
    EXPECT_FALSE(device().preference("app", "gdpr_result").has_value());
    EXPECT_FALSE(device().preferenceBool("app", "gdpr_result").has_value());

    ASSERT_TRUE(device().setPreference("app", "gdpr_result", true));
    ASSERT_TRUE(device().setPreference("app", "count", 3.0));
    ASSERT_TRUE(device().setPreference("app", "ratio", 0.25));
    ASSERT_TRUE(device().setPreference("other", "name", std::string("Ταβρέλλο")));
    EXPECT_TRUE(trace().contains("pref app gdpr_result true"));
    EXPECT_TRUE(trace().contains("pref app count 3"));
    EXPECT_TRUE(trace().contains("pref app ratio 0.25"));
    ASSERT_TRUE(device().setPreference("app", "gdpr_result", false));
    EXPECT_TRUE(trace().contains("pref app gdpr_result false"));

    // Drops what is held in memory, so the values below can come only from the file. The flag was
    // written as true and then as false, and the last write counts.
    App::reset();  // a new run reads them from the data folder
    EXPECT_EQ(device().preferenceBool("app", "gdpr_result"), std::optional<bool>(false));
    EXPECT_EQ(device().preference("app", "count"), std::optional<PrefValue>(3.0));
    EXPECT_EQ(device().preference("app", "ratio"), std::optional<PrefValue>(0.25));
    EXPECT_EQ(device().preference("other", "name"), std::optional<PrefValue>(std::string("Ταβρέλλο")));
    EXPECT_FALSE(device().preference("other", "gdpr_result").has_value());  // sets are apart
    EXPECT_FALSE(device().preferenceBool("app", "count").has_value());      // not a bool
}

TEST_F(DeviceTest, CorruptPreferencesCountAsNoneAndAreReplaced) {
    // The stream is a temporary that closes at the end of this statement, so the broken text is on
    // disk before the first read.
    std::ofstream(dir / Device::preferencesFile) << "{\"app\": {\"gdpr_res";
    EXPECT_FALSE(device().preference("app", "gdpr_result").has_value());
    ASSERT_TRUE(device().setPreference("app", "gdpr_result", true));
    App::reset();
    EXPECT_EQ(device().preferenceBool("app", "gdpr_result"), std::optional<bool>(true));
}

TEST_F(DeviceTest, UnstorablePreferenceIsRefused) {
    // Infinity is refused and leaves no value behind in memory either.
    EXPECT_FALSE(device().setPreference("app", "n", std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(device().preference("app", "n").has_value());
    // A data folder that cannot be written: the failure is reported, not hidden.
    fs::create_directories(dir / Device::preferencesFile / "x");
    // A folder with an entry in it stands where the file belongs, so it can be neither opened for
    // writing nor replaced by a rename.
    EXPECT_FALSE(device().setPreference("app", "gdpr_result", true));
    // The trace records preferences that were stored, and neither call above stored one.
    EXPECT_TRUE(trace().lines().empty());
}

// --- Browser, platform --------------------------------------------------------------------

TEST_F(DeviceTest, OpenURLTracesHeadlessAndRefusesWhatCannotBePassedOn) {
    EXPECT_TRUE(device().openURL("https://example.org/privacy.html"));
    EXPECT_TRUE(trace().contains("url https://example.org/privacy.html"));
    // Refused are an empty address, one with a leading dash, which a command would read as an
    // option, and those with a line break or a tab. None of them leaves a line in the trace.
    for (const char* bad : {"", "--help", "https://a\nb", "x\ty"}) {
        SCOPED_TRACE(bad);
        size_t m = trace().mark();
        EXPECT_FALSE(device().openURL(bad));
        EXPECT_TRUE(trace().since(m).empty());
    }
}

TEST_F(DeviceTest, PlatformFacts) {
    EXPECT_EQ(device().platformName(), "linux");
    EXPECT_FALSE(device().platformVersion().empty());
    // There is no API level away from Android, and that is told by an empty value and not by 0.
    EXPECT_FALSE(device().androidApiLevel().has_value());
    // The real figure changes from run to run, so one mebibyte serves as a low bound.
    EXPECT_GT(device().memoryInUse(), 1024u * 1024u);
}

}  // namespace
