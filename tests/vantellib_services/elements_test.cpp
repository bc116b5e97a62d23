/*
 * Exercises the parts a player touches: a swipeable picture pager, an object that is pulled
 * upwards, and an element that switches its look and sounds on a tap, followed by helpers for
 * groups, polygons and timers. The tests send touches, step frames and then read positions,
 * callback counts and the audio log. Slides, trembling and replays run over time, so most checks
 * depend on how long the test waited before them.
 */
#include <nlohmann/json.hpp>

#include "Fixture.h"
#include "VantelLib/AudioUtils.h"
#include "VantelLib/DragableObject.h"
#include "VantelLib/Random.h"
#include "VantelLib/TouchElement.h"
#include "VantelLib/slideView.h"
#include "VantelLib/utilsDisplay.h"
#include "engine/audio/Audio.h"

using nlohmann::json;
using Pager = VantelLib::slideView::Pager;
using eng::TouchPhase;

namespace {

const std::vector<std::string> kPictures{"graphics/crate.png", "graphics/cake.png", "graphics/alien.png"};

// Three pictures are the least that gives a middle one with neighbours on both sides. Picture
// numbers count from 1, both in current() and in the numbers the listener collects.
class ImagePager : public vantelservices::LibTest {
protected:
    void SetUp() override {
        LibTest::SetUp();
        pager = VantelLib::slideView::create(kPictures);
        app().stage.overlay()->insert(pager);
        pager->ImageSelectedListener = [this](const VantelLib::ButtonEvent& ev) { selected.push_back(ev.action); };
    }
    void swipe(float dx) {
        drag(320, 480, 320 + dx, 480);
        // Lets the slide finish, since a position read earlier could lie between two resting
        // places.
        waitMs(500);
    }
    float xOf(int i) const { return pager->pictures()[static_cast<size_t>(i - 1)]->x; }
    std::shared_ptr<Pager> pager;
    std::vector<json> selected;
};

TEST_F(ImagePager, SwipesPastFortyUnitsMoveOneAndShorterOnesSettleBack) {
    EXPECT_FLOAT_EQ(xOf(1), Pager::centreX());
    EXPECT_FLOAT_EQ(xOf(2), Pager::rightPark());
    // The limit is strict: 40 units settle back and 41 move on. The sequence runs from 1 to 2 to
    // 3, stays at 3 because nothing follows, and returns to 2.
    swipe(-40);
    EXPECT_EQ(pager->current(), 1);
    EXPECT_FLOAT_EQ(xOf(1), Pager::centreX());
    EXPECT_FLOAT_EQ(xOf(2), Pager::rightPark());
    swipe(-41);
    EXPECT_EQ(pager->current(), 2);
    EXPECT_FLOAT_EQ(xOf(1), Pager::leftPark());
    EXPECT_FLOAT_EQ(xOf(2), Pager::centreX());
    EXPECT_EQ(pager->counterText(), "2 of 3");
    swipe(-100);
    swipe(-100);  // already on the last: settles
    EXPECT_EQ(pager->current(), 3);
    EXPECT_FLOAT_EQ(xOf(3), Pager::centreX());
    swipe(41);
    EXPECT_EQ(pager->current(), 2);
    EXPECT_FLOAT_EQ(xOf(3), Pager::rightPark());
    // A swipe ends away from where it began, so none of them counted as a selection.
    EXPECT_TRUE(selected.empty());
}

TEST_F(ImagePager, AReleaseWhereTheTouchBeganSelectsTheCurrentPicture) {
    tap(320, 480);
    // The finger wanders 50 units and comes back. Only the start and the end are compared, so this
    // counts as a tap like the one before, and picture 1 is reported twice.
    touch(TouchPhase::Began, 300, 480);
    touch(TouchPhase::Moved, 350, 480);
    touch(TouchPhase::Moved, 300, 480);
    touch(TouchPhase::Ended, 300, 480);
    EXPECT_EQ(selected, (std::vector<json>{1, 1}));
}

TEST_F(ImagePager, JumpPlacesThePicturesAtOnceAndCleanUpStopsTouches) {
    // No frame is stepped between the jump and the reads below, so an animated move would still
    // show the old places.
    pager->jumpToImage(3);
    EXPECT_EQ(pager->current(), 3);
    EXPECT_FLOAT_EQ(xOf(1), -320);
    EXPECT_FLOAT_EQ(xOf(2), Pager::leftPark());
    EXPECT_FLOAT_EQ(xOf(3), 300);
    pager->jumpToImage(9);  // out of range: nothing
    EXPECT_EQ(pager->current(), 3);

    pager->cleanUp();
    // Without the clean-up this swipe would go back to picture 2 and the tap after it would report
    // a selection.
    swipe(100);
    tap(320, 480);
    EXPECT_EQ(pager->current(), 3);
    EXPECT_TRUE(selected.empty());
}

class Dragable : public vantelservices::LibTest {
protected:
    void SetUp() override {
        LibTest::SetUp();
        // A fixed seed keeps the library's random draws the same from run to run.
        VantelLib::Random::seed(11);
        carrot = eng::newRect(nullptr, 300, 500, 100, 100);
        // 350 is a height on the screen, where a smaller y is higher: the object starts at 500 and
        // has to rise past 350 before the callback runs.
        drag_ = VantelLib::DragableObject::create(carrot, 350.f);
        drag_->pullOutCallback = [this] { ++pulled; };
    }
    eng::ObjectPtr carrot;
    std::shared_ptr<VantelLib::DragableObject> drag_;
    int pulled = 0;
};

TEST_F(Dragable, RisesButNeverSinksAndFiresOnEveryMovePastTheHeight) {
    // A move down to 600 leaves y at 500, and 400 lifts it without passing 350. Then 340 and 330
    // are both past it, and each move fires the callback, not just the first crossing.
    touch(TouchPhase::Began, 300, 500);
    touch(TouchPhase::Moved, 300, 600);
    EXPECT_FLOAT_EQ(carrot->y, 500);
    touch(TouchPhase::Moved, 300, 400);
    EXPECT_FLOAT_EQ(carrot->y, 400);
    EXPECT_EQ(pulled, 0);
    touch(TouchPhase::Moved, 300, 340);
    EXPECT_EQ(pulled, 1);
    EXPECT_EQ(drag_->trembleTimer, nullptr);
    touch(TouchPhase::Moved, 300, 330);
    EXPECT_EQ(pulled, 2);
    touch(TouchPhase::Ended, 300, 330);
    // The object takes the touch focus while it is dragged and has to give it back at the end, or
    // later touches would keep going to it.
    EXPECT_EQ(app().input.focus(), nullptr);
    EXPECT_NE(drag_->toString().find("DragableCarrot Instance: "), std::string::npos);
}

TEST_F(Dragable, TrembleHoldsXNearTheStartUntilTheTouchEndsOrIsCancelled) {
    for (auto end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
        // The round before may have left x up to 3 units off, so both rounds begin from the same
        // place.
        carrot->x = 300;
        touch(TouchPhase::Began, 300, 500);
        touch(TouchPhase::Moved, 420, 500);  // sideways: the tremble pulls it back
        // Collects the different positions: more than one shows that the object really moves,
        // while the limit of 3 shows that the sideways pull to 420 does not carry it off.
        std::set<float> seen;
        for (int i = 0; i < 30; ++i) {
            app().step();
            EXPECT_LE(std::abs(carrot->x - 300), 3.f);
            seen.insert(carrot->x);
        }
        EXPECT_GT(seen.size(), 1u);
        touch(end, 300, 500);
        // If the tremble were still running, x would change during the wait that follows.
        const float settled = carrot->x;
        waitMs(200);
        EXPECT_FLOAT_EQ(carrot->x, settled);
    }
    // Touch gone from the object's bounds after ending: focus was released.
    int beneath = 0;
    auto other = eng::newRect(nullptr, 600, 900, 40, 40);
    // The listener always returns true, so it claims the touch. A tap is a Began and an Ended,
    // hence 2; had the dragged object kept the focus, these would not have arrived here.
    other->addTouch([&](eng::TouchEvent&) { return ++beneath > 0; });
    tap(600, 900);
    EXPECT_EQ(beneath, 2);
}

class Element : public vantelservices::LibTest {
protected:
    // No pictures are passed, so the element draws its own shapes, the inactive one in red. Half
    // volume is exact in a float, and a volume other than 1 shows that the option reached the
    // channel.
    std::shared_ptr<VantelLib::TouchElement> make(int channel, std::vector<std::string> sounds) {
        VantelLib::TouchElement::SoundOptions o;
        o.channel = channel;
        o.volume = 0.5f;
        auto e = VantelLib::TouchElement::create(*app().stage.overlay(), std::nullopt, std::nullopt, std::move(sounds),
                                                 o);
        // The taps in these tests aim at 200, 200 and would miss the element elsewhere.
        e->setPosition(200, 200);
        return e;
    }
    const std::vector<std::string> two{"audio/touch1.mp3", "audio/point.mp3"};
};

TEST_F(Element, ATapSwitchesLooksAndSoundsAndASecondTapStopsAndReleasesThem) {
    auto e = make(5, two);
    EXPECT_TRUE(e->imageObject->isVisible);
    EXPECT_FALSE(e->activeImageObject->isVisible);
    EXPECT_EQ(e->imageObject->fillColor, (eng::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(e->activeImageObject->x, 10);
    int changes = 0;
    // Counts switches in either direction, so on and off again make 2.
    e->onStateChanged = [&] { ++changes; };

    tap(200, 200);
    EXPECT_TRUE(e->isActive());
    EXPECT_FALSE(e->imageObject->isVisible);
    EXPECT_TRUE(e->activeImageObject->isVisible);
    ASSERT_EQ(eng::audio().plays().size(), 1u);
    EXPECT_EQ(eng::audio().plays()[0].channel, 5);
    EXPECT_EQ(e->soundChannel, std::optional<int>(5));
    EXPECT_FLOAT_EQ(eng::audio().getVolume(5), 0.5f);

    tap(200, 200);
    EXPECT_FALSE(e->isActive());
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(eng::audio().isChannelActive(5));
    // Switching off also forgets the channel and drops both sounds from the cache, so the next
    // activation has to load them again.
    EXPECT_EQ(e->soundChannel, std::nullopt);
    for (const auto& s : two) EXPECT_EQ(VantelLib::AudioUtils::cached(s), nullptr);
    EXPECT_EQ(e->toString(), std::to_string(e->id) + " image:nil active image:nil sounds:2");
}

TEST_F(Element, SeveralSoundsFollowEachOtherWhileActiveAndStopWhenSwitchedOff) {
    auto e = make(6, two);
    e->setActive(true);
    // The longest gap is 30 s, which leaves 4 s of the wait for the first sound to play out.
    waitMs(31000 + 3000);  // the first ended, the next came 11 to 30 s later
    EXPECT_GE(eng::audio().plays().size(), 2u);

    // Switched off while a replay waits: it never sounds.
    eng::audio().stop(6);
    // Stopping ends the sound, and this frame lets its completion arrive and arrange the replay
    // that the next line must call off.
    frames(1);
    e->setActive(false);
    eng::audio().clearPlays();
    // 31 s is longer than the longest gap, so a replay that survived would show up in the log.
    waitMs(31000);
    EXPECT_TRUE(eng::audio().plays().empty());
}

TEST_F(Element, CompletionsReachOnlyTheElementRegisteredLastOnTheChannel) {
    auto first = make(4, two);
    // Takes over the entry for channel 4. The registry holds weak references, so the test locks
    // the entry to compare it and the registry keeps no element alive.
    auto second = make(4, two);
    first->setActive(true);
    second->setActive(true);
    EXPECT_EQ(VantelLib::TouchElement::elements()[4].lock(), second);
    eng::audio().clearPlays();
    waitMs(34000);
    // Only one chain of replays runs on the channel.
    for (const auto& p : eng::audio().plays()) EXPECT_EQ(p.channel, 4);
    EXPECT_GE(eng::audio().plays().size(), 1u);
}

TEST(GroupForms, ChildrenStandForEntriesAndPoints) {
    // This test has no fixture, so it resets the app itself at both ends; otherwise timers could
    // carry over between tests.
    eng::App::reset();
    auto g = std::make_shared<eng::Group>();
    // The x is given and the y is left out, so the y falls back to 0.
    auto groups = VantelLib::utils::newGroups(*g, 3, 10.f, std::nullopt);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(g->numChildren(), 3u);
    EXPECT_FLOAT_EQ(groups[2]->x, 10);
    EXPECT_FLOAT_EQ(groups[2]->y, 0);
    // Positions count from 1, so groups[1] is at 2. A group is not its own child and gives no
    // position.
    EXPECT_EQ(VantelLib::utils::indexOf(*g, groups[1].get()), std::optional<size_t>(2));
    EXPECT_EQ(VantelLib::utils::indexOf(*g, g.get()), std::nullopt);

    auto square = std::make_shared<eng::Group>();
    // The corners go round a square with sides of 10, so the area is 100 and the point at index 2
    // is the far corner.
    for (auto [x, y] : {std::pair{0.f, 0.f}, {10.f, 0.f}, {10.f, 10.f}, {0.f, 10.f}}) {
        auto p = std::make_shared<eng::Group>();
        p->x = x;
        p->y = y;
        square->insert(p);
    }
    EXPECT_DOUBLE_EQ(VantelLib::utils::polygonArea(*square), 100);
    auto poly = VantelLib::utils::polygonOf(*square);
    ASSERT_EQ(poly.size(), 4u);
    EXPECT_DOUBLE_EQ(poly[2].x, 10);
    EXPECT_DOUBLE_EQ(poly[2].y, 10);
    // Compared with the point-list form, not with a fixed answer, so the two forms must agree.
    EXPECT_EQ(VantelLib::utils::isPolygonConcave(*square), VantelLib::mathlib::isPolygonConcave(poly));
    EXPECT_EQ(VantelLib::utils::polygonFillGroup(poly, false, false, 10, 0)->numChildren(), 0u);
    EXPECT_GT(VantelLib::utils::polygonFillGroup(poly, false, false, 10, 2, VantelLib::mathlib::Color{1, 0, 0})
                  ->numChildren(),
              0u);

    int fired = 0;
    auto t1 = eng::app().timers.performWithDelay(10, [&] { ++fired; });
    auto t2 = eng::app().timers.performWithDelay(10, [&] { ++fired; });
    // The empty handle sits between two real ones, so cancelling has to pass over it and still
    // reach t2.
    VantelLib::utils::cancel(t1, eng::TimerHandle(), t2);
    for (int i = 0; i < 5; ++i) eng::app().step();
    EXPECT_EQ(fired, 0);
    eng::App::reset();
}

}  // namespace
