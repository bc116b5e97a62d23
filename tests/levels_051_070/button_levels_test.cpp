// Levels whose answer lies outside the objects they show: 54 (the tiny button), 56 (the
// reset button nine times), 68 (the yellow button in the title menu), 70 (the title's "0").
#include "support/LevelFixture.h"

namespace levels051 {
namespace {

using eng::TouchPhase;
using testsupport::LevelFixture;

class ButtonLevels : public LevelFixture {
protected:
    std::vector<std::shared_ptr<eng::Image>> bigButtons() {
        std::vector<std::shared_ptr<eng::Image>> v;
        for (const char* p : {"graphics/redbutton01.png", "graphics/bluebutton01.png", "graphics/greenbutton01.png",
                              "graphics/yellowbutton01.png"})
            for (auto& i : images(p))
                if (i->width() == 200) v.push_back(i);
        return v;
    }
};

TEST_F(ButtonLevels, Level54TheTinyButtonStandsAfterTheTitleInBothLanguages) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        enter(54, language);
        auto title = text(language == 1 ? "Πίστα: 54" : "Level: 54");
        ASSERT_TRUE(title);
        std::shared_ptr<eng::Image> tiny;
        for (auto& i : images("graphics/redbutton01.png"))
            if (i->width() == 30) tiny = i;
        ASSERT_TRUE(tiny);
        EXPECT_NEAR(tiny->contentBounds().xMin, title->contentBounds().xMax + 10, 0.01);
        EXPECT_NEAR(tiny->y, title->contentBounds().yMax - 30, 0.01);
    }
}

TEST_F(ButtonLevels, Level54WinsWithinTheSquareAroundTheTinyButtonOnly) {
    struct Case {
        float dx, dy;
        bool wins;
    } cases[] = {{37, 0, true}, {0, -37, true}, {-37, 37, true}, {38, 0, false}, {0, 38, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        enter(54);
        std::shared_ptr<eng::Image> tiny;
        for (auto& i : images("graphics/redbutton01.png"))
            if (i->width() == 30) tiny = i;
        markSounds();
        tap(tiny->x + c.dx, tiny->y + c.dy);
        EXPECT_EQ(!active(), c.wins);
        EXPECT_EQ(sounds(), c.wins ? V{winS} : V{});
    }
}

TEST_F(ButtonLevels, Level54BigButtonsAndTheRestOfTheTitleAreWrongOrNothing) {
    enter(54);
    auto buttons = bigButtons();
    ASSERT_EQ(buttons.size(), 4u);
    markSounds();
    for (auto& b : buttons) tap(b);
    EXPECT_EQ(sounds(), (V{loseS, loseS, loseS, loseS}));
    tap(text("Level: 54"));
    EXPECT_EQ(sounds().size(), 4u);
    EXPECT_TRUE(active());
    // With a box open the tiny button does nothing.
    openBox();
    std::shared_ptr<eng::Image> tiny;
    for (auto& i : images("graphics/redbutton01.png"))
        if (i->width() == 30) tiny = i;
    tap(tiny);
    EXPECT_FALSE(game::boxes::levelWon());
}

TEST_F(ButtonLevels, Level56TheNinthResetPressWinsAndBoxesDoNotCount) {
    enter(56);
    auto reset = image("graphics/reset.png");
    ASSERT_TRUE(reset);
    markSounds();
    for (int i = 0; i < 4; ++i) tap(reset);
    EXPECT_EQ(sounds(), (V{tapS, tapS, tapS, tapS}));
    EXPECT_EQ(game::boxes::openCount(), 0u) << "the reset box never opens";
    // Presses with the settings box open are not counted; the other buttons count nothing.
    openBox();
    tap(reset);
    closeBox();
    tap(image("graphics/home.png"));
    closeBox();
    for (auto& b : bigButtons()) tap(b);
    stepMs(1000);  // the wrong-move sounds die away, leaving channels for the win
    markSounds();
    for (int i = 0; i < 4; ++i) tap(reset);
    EXPECT_TRUE(active());
    tap(reset);
    EXPECT_EQ(sounds(), (V{tapS, tapS, tapS, tapS, tapS, winS}));
    expectWinBoxAfterASecond(eng::app().now());
}

TEST_F(ButtonLevels, Level56CountsFromNothingOnEveryVisit) {
    enter(56);
    for (int i = 0; i < 8; ++i) tap(image("graphics/reset.png"));
    reenter();
    for (int i = 0; i < 8; ++i) tap(image("graphics/reset.png"));
    EXPECT_TRUE(active());
    tap(image("graphics/reset.png"));
    EXPECT_FALSE(active());
}

TEST_F(ButtonLevels, Level70TheTitlesZeroWinsTheBucketsAreWrong) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        enter(70, language);
        auto title = text(language == 1 ? "Πίστα: 70" : "Level: 70");
        ASSERT_TRUE(title);
        auto buckets = images("graphics/bucket.png");
        ASSERT_EQ(buckets.size(), 5u);
        markSounds();
        for (auto& b : buckets) tap(b);
        tap(buckets[0]);
        tap(title->x - 100, title->y);  // the title's "Level" takes nothing
        EXPECT_EQ(sounds(), V(6, loseS));
        // The square reaches 70 to 170 right of the title's centre and 35 above to 65 below.
        tap(title->x + 69, title->y);
        EXPECT_TRUE(active());
        tap(title->x + 169, title->y + 64);
        EXPECT_FALSE(active());
    }
}

class Level68 : public ButtonLevels {
protected:
    void SetUp() override {
        ButtonLevels::SetUp();
        registerScenes();
    }
    // The level select's road into level 68.
    void openLevel() {
        for (const auto& v : game::values::kAll) writeValue(v.name, v.defaultValue);
        writeValue(game::values::languagechosen, 2);
        writeValue(game::values::playinglevel, 68);
        level = 68;
        goTo(game::LevelScene::sceneName(68));
        ASSERT_EQ(scene(), game::LevelScene::sceneName(68));
    }
    // Home, then yes: the title menu stays on screen, since no level is in progress.
    void homeToMenu() {
        tap(image("graphics/home.png"));
        auto yes = image("graphics/apply.png");
        ASSERT_TRUE(yes);
        tap(yes);
        settle();
        ASSERT_EQ(scene(), "menu");
    }
    void tapBlue() { tap(image("graphics/bluebutton01.png")); }
    static int hidden() { return game::G().hiddenbutton; }
};

TEST_F(Level68, TheYellowButtonIsTakenInTheMenuThenTheBlueOneWins) {
    openLevel();
    EXPECT_EQ(hidden(), 1);
    markSounds();
    tapBlue();
    EXPECT_EQ(sounds(), V{loseS});
    // Dragged too: still wrong.
    auto blue = image("graphics/bluebutton01.png");
    drag(blue->x, blue->y, blue->x + 100, blue->y + 100);
    EXPECT_EQ(sounds(), (V{loseS, loseS}));

    homeToMenu();
    auto yellow = image("graphics/yellowbutton01.png");
    ASSERT_TRUE(yellow);
    EXPECT_TRUE(visible(yellow));
    markSounds();
    tap(yellow);
    EXPECT_EQ(sounds(), V{refusalS});
    EXPECT_EQ(hidden(), 2);
    EXPECT_FALSE(visible(yellow));

    openLevel();
    EXPECT_EQ(hidden(), 2);
    blue = image("graphics/bluebutton01.png");
    markSounds();
    drag(blue->x, blue->y, 100, 800);  // a drag decides as well as a tap
    EXPECT_EQ(sounds(), V{winS});
    EXPECT_EQ(hidden(), 3);
    expectWinBoxAfterASecond(eng::app().now());
}

TEST_F(Level68, WonOrRestartedTheButtonMustBeTakenAgain) {
    game::G().hiddenbutton = 3;  // won before
    openLevel();
    EXPECT_EQ(hidden(), 1);
    markSounds();
    tapBlue();
    EXPECT_EQ(sounds(), V{loseS});

    // The app started again before the win: nothing in the menu until the level is seen.
    game::resetGameState();
    writeValue(game::values::playinglevel, 0);
    goTo("menu");
    auto yellow = image("graphics/yellowbutton01.png");
    ASSERT_TRUE(yellow);
    EXPECT_FALSE(visible(yellow));
    tap(yellow);
    EXPECT_EQ(hidden(), 0) << "the empty place takes no touches";
}

TEST_F(Level68, ABoxOpenHoldsTheBlueButtonStill) {
    game::G().hiddenbutton = 2;
    openLevel();
    openBox();
    tapBlue();
    EXPECT_EQ(hidden(), 2);
    closeBox();
    tapBlue();
    EXPECT_EQ(hidden(), 3);
}

}  // namespace
}  // namespace levels051
