// Where the top bar and the in-level boxes stand, measured from the top of the safe area (a
// notch of 40 units here, so a box placed from the content's top edge shows).
#include "FrameFixture.h"

namespace frame {
namespace {

constexpr float kInset = 40;

class LayoutTest : public FrameTest {
protected:
    // The inset is set after the base SetUp and before safeTop is read, so safeTop already
    // includes it. The tests call enter later still, so the level is laid out under the same
    // inset.
    void SetUp() override {
        FrameTest::SetUp();
        eng::stage().setSafeAreaInsetTop(kInset);
        safeTop = eng::stage().safeScreenOriginY();
        ASSERT_EQ(eng::stage().safeAreaInsetTop(), kInset);
    }
    // The frame of the open box: the first rounded rectangle on the overlay.
    static std::shared_ptr<eng::RoundedRect> boxFrame() {
        // The cast passes over pictures and texts and the first match in the overlay's order is
        // returned. Null means that no box stands there, which the confirm test uses to see that a
        // box has closed.
        for (auto& o : all(overlay()))
            if (auto r = std::dynamic_pointer_cast<eng::RoundedRect>(o)) return r;
        return nullptr;
    }
    // x and y are the wanted centre, with half a unit of room for rounding. The null check stands
    // first because centre needs an object, and its return leaves this helper only, not the
    // calling test.
    static void expectAt(const eng::ObjectPtr& o, float x, float y, const char* what) {
        ASSERT_TRUE(o) << what;
        EXPECT_NEAR(centre(o).x, x, 0.5) << what;
        EXPECT_NEAR(centre(o).y, y, 0.5) << what;
    }
    // cy is the height of the frame's centre, not of its top edge; across, the frame is held to
    // 320. The stroke's width, red, green and blue must match exactly, while its alpha is not
    // compared.
    static void expectFrame(float w, float h, float cy, eng::Color stroke, float strokeWidth) {
        auto f = boxFrame();
        ASSERT_TRUE(f);
        EXPECT_NEAR(f->width(), w, 0.5);
        EXPECT_NEAR(f->height(), h, 0.5);
        expectAt(f, 320, cy, "frame");
        EXPECT_EQ(f->strokeWidth, strokeWidth);
        EXPECT_EQ(f->strokeColor.r, stroke.r);
        EXPECT_EQ(f->strokeColor.g, stroke.g);
        EXPECT_EQ(f->strokeColor.b, stroke.b);
    }
    float safeTop = 0;
};

TEST_F(LayoutTest, TopBarAndHeartsCounterStandUnderTheSafeTop) {
    enter(3);
    // x is the button's centre and w its full width. The help button, 188 wide around 530, runs
    // from 436 to 624, well clear of the levels button that ends at 415.
    const struct {
        const char* picture;
        float x, w;
    } bar[] = {{"graphics/home.png", 70, 90},
               {"graphics/settings.png", 170, 90},
               {"graphics/reset.png", 270, 90},
               {"graphics/levels.png", 370, 90},
               {"graphics/help.png", 530, 188}};
    for (const auto& b : bar) {
        auto button = topBar(b.picture);
        expectAt(button, b.x, safeTop + 60, b.picture);
        EXPECT_NEAR(button->contentBounds().xMax - button->contentBounds().xMin, b.w, 0.5) << b.picture;
        EXPECT_NEAR(button->contentBounds().yMax - button->contentBounds().yMin, 95, 0.5) << b.picture;
    }
    // The anchor shares the help button's centre. The count is held only to the row here; its
    // place across is checked in the next test.
    expectAt(game::G().positioncoins, 530, safeTop + 60, "anchor");
    EXPECT_NEAR(centre(game::G().screencoins).y, safeTop + 60, 0.5);
    ASSERT_TRUE(text("Level: 3"));
    EXPECT_NEAR(text("Level: 3")->contentBounds().yMin, safeTop + 114, 0.5);
}

// The count stands in the help button's well beside the heart: up to three digits at its size
// of 50, longer counts smaller, as it is first drawn and as the help box redraws it.
TEST_F(LayoutTest, TheHeartsCountStaysInTheWellBesideTheHeart) {
    constexpr float kWell = 78;
    int level = 2;
    // The values step through one to four digits and end at the largest 32-bit int. 1235 is the
    // first here that may be drawn smaller than 50.
    for (int hearts : {3, 99, 889, 1235, 2147483647}) {
        SCOPED_TRACE(hearts);
        // The hearts are stored before the level is entered, because the count is drawn from the
        // stored value. Each value gets a level of its own, 3 to 7.
        write(game::values::coinsstored, hearts);
        enter(++level);
        // The first pass checks the count as the level drew it, then pays for a hint; the second
        // checks the redrawn count. With 889 the passes expect 889 and 888.
        for (int shown : {hearts, hearts - 1}) {
            // The pointer is fetched again in each pass, since the redraw in between may have put
            // a new object there.
            auto count = game::G().screencoins;
            ASSERT_TRUE(count);
            EXPECT_EQ(count->text(), std::to_string(shown));
            // 495 is 35 to the left of the help button's centre at 530, whatever the number of
            // digits.
            expectAt(count, 495, safeTop + 60, "count");
            EXPECT_LE(count->width(), kWell + 1);
            if (shown <= 999) {
                EXPECT_EQ(count->size(), 50);
            }
            // Only the first pass taps. A second tap would spend another heart with nothing left
            // to compare it with.
            if (shown == hearts) {
                tap(topBar("graphics/help.png"));  // a heart for the hint: the count is drawn anew
                ASSERT_EQ(read(game::values::coinsstored), hearts - 1);
            }
        }
    }
}

TEST_F(LayoutTest, ConfirmAndSettingsBoxesHangTwoHundredBelowTheSafeTop) {
    enter(3);
    for (const char* opener : {"graphics/home.png", "graphics/levels.png", "graphics/reset.png"}) {
        SCOPED_TRACE(opener);
        tap(topBar(opener));
        // The centre is 200 below the safe top and the height 150, so the box runs from 125 to 275
        // below it. The two buttons sit 25 under the centre, 65 to either side of 320.
        expectFrame(400, 150, safeTop + 200, {1, 0, 0, 1}, 6);
        expectAt(buttonOf(image("graphics/close.png")), 255, safeTop + 225, "no");
        expectAt(buttonOf(image("graphics/apply.png")), 385, safeTop + 225, "yes");
        // The box must be closed before the next opener is tapped, because the top bar does
        // nothing while a box holds the level.
        tap(buttonOf(image("graphics/close.png")));
        EXPECT_FALSE(boxFrame());
    }
    tap(topBar("graphics/settings.png"));
    expectFrame(300, 150, safeTop + 200, {1, 0, 0, 1}, 6);
    auto title = text("Settings");
    ASSERT_TRUE(title);
    // 200 - 75 is the top edge of the 150 high box, and the title starts 10 under it.
    EXPECT_NEAR(title->contentBounds().yMin, safeTop + 200 - 75 + 10, 0.5);
    expectAt(buttonOf(image("graphics/close.png")), 235, safeTop + 225, "close");
    expectAt(buttonOf(image("graphics/music.png")), 320, safeTop + 225, "music");
    expectAt(buttonOf(image("graphics/sounds.png")), 405, safeTop + 225, "sounds");
}

TEST_F(LayoutTest, HelpBoxStandsOnTheContentAndItsButtonsOnItsBottom) {
    enter(3);
    tap(topBar("graphics/help.png"));
    // The help box is placed on the content area itself, not from the safe top.
    expectFrame(eng::stage().actualContentWidth() - 100, 810, 530, {1, 0, 0, 1}, 6);
    // The frame is 810 high around 530, so its lower edge is at 530 + 405 = 935. The survey
    // button's centre is then at 855 and the video button's at 722.5.
    const float bottom = 530 + 405;
    auto survey = buttonOf(text("Answer a few\nquestions and get two\nhearts! So simple!"));
    auto video = buttonOf(text("Watch a video ad and\nget one heart!"));
    expectAt(survey, 320, bottom - 80, "survey");
    expectAt(video, 320, bottom - 80 - 132.5f, "video");
    auto heading = text("Get hearts!");
    ASSERT_TRUE(heading);
    // The heading is placed from the video button's top edge and its own height, so it moves with
    // both if either changes.
    EXPECT_NEAR(centre(heading).y, video->contentBounds().yMin - heading->height() + 10, 0.5);
    auto title = text("Help:");
    ASSERT_TRUE(title);
    // 530 - 405 = 125 is the frame's top edge; the title's centre stands one title height below
    // it.
    EXPECT_NEAR(centre(title).y, 530 - 405 + title->height(), 0.5);
    expectAt(buttonOf(image("graphics/close.png")), title->contentBounds().xMin - 37.5f, centre(title).y, "close");
}

TEST_F(LayoutTest, WinBoxHangsThirtyBelowTheSafeTop) {
    enter(3);
    tap(image("graphics/alien.png"));
    // The win box opens a second after the winning tap, so looking for it sooner would find
    // nothing.
    waitMs(1000);
    std::shared_ptr<eng::RoundedRect> box;
    // boxFrame would take whichever rounded rectangle comes first, so the win box is picked by its
    // width of 450. The loop has no break and keeps the last match.
    for (auto& o : all(overlay()))
        if (auto r = std::dynamic_pointer_cast<eng::RoundedRect>(o); r && r->width() == 450) box = r;
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->contentBounds().yMin, safeTop + 30, 0.5);
    // The win box has a blue edge where the other boxes have a red one.
    EXPECT_EQ(box->strokeColor.b, 1);
    EXPECT_EQ(box->strokeColor.r, 0);
    auto next = byId("gonextlevel");
    ASSERT_TRUE(next);
    EXPECT_NEAR(next->contentBounds().yMin, box->contentBounds().yMax + 72, 0.5);
    EXPECT_NEAR(centre(text("Good job!\nYou got it!")).y, centre(box).y, 0.5);
}

}  // namespace
}  // namespace frame
