/*
 * Drives the settings, games list and promotion screens of a headless game and compares what they
 * show, store and trace with tables of cases, mostly one per language. A case starts from a fresh
 * game, walks from the title menu to its screen by taps, and then reads the display tree, the
 * value files and the trace. Marks into the trace or the sounds are taken after the walk, so that
 * the records of start-up are not counted with those of the taps under test.
 */
#include "ShellTest.h"
#include "engine/sdk/Sdk.h"

namespace shelltest {
namespace {

class SettingsTest : public ShellTest {
protected:
    // Returns void because the ASSERT macros need it. A fatal failure in here ends only this
    // helper, not the test that called it.
    void toSettings(int language) {
        toMenu(language);
        ASSERT_TRUE(tapId("gotosettings"));
        settle();
        ASSERT_EQ(scene(), "settingz");
    }
};

TEST_F(SettingsTest, ShowsItsTitleAndButtonsInTheLanguage) {
    struct Case {
        int language;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {1, {"ΡΥΘΜΙΣΕΙΣ", "Αλλαγή Γλώσσας", "Διαφημίσεις", "Privacy Policy"}},
        {2, {"SETTINGS", "Change Language", "Ads Experience", "Privacy Policy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Before the first case nothing has been driven, so this keeps the game that SetUp made.
        // From the second case on it rebuilds the game, and the language stored by the case before
        // is gone.
        afresh();
        toSettings(c.language);
        for (auto& t : c.texts) EXPECT_TRUE(shows(t)) << t;
        // Stacked under the title: the first centre 130 below its bottom edge, then each
        // centre 80 below the bottom edge of the 131-high button above.
        auto title = findByText(c.texts[0]);
        auto first = findById("languages"), second = findById("ads"), third = findById("ppolicy");
        ASSERT_TRUE(title && first && second && third);
        EXPECT_NEAR(centre(first).y - (title->y + title->height() / 2), 130, 0.5);
        // Half of the button above plus the gap: 65.5 + 80 = 145.5 between two centres. The 2.0
        // keeps the half that an integer division would drop.
        EXPECT_NEAR(centre(second).y - centre(first).y, 131 / 2.0 + 80, 0.5);
        EXPECT_NEAR(centre(third).y - centre(second).y, 131 / 2.0 + 80, 0.5);
        for (auto& b : {first, second, third}) EXPECT_NEAR(centre(b).x, 320, 0.5);
    }
}

// After a change of language the consent is asked again only when it was never answered.
TEST_F(SettingsTest, ChangeOfLanguageSkipsTheConsentOnceAnswered) {
    // The answer is the stored number (1 yes, 2 no, 0 never asked) and the preference is its
    // counterpart on the device. An empty optional means that the preference is never written,
    // which is not the same as a stored false.
    struct Case {
        const char* name;
        std::optional<bool> preference;
        int answer;
        const char* expected;
    };
    const Case cases[] = {
        {"after yes", true, 1, "menu"},
        {"after no", false, 2, "menu"},
        {"no before yes stored", std::nullopt, 2, "menu"},
        {"never answered", std::nullopt, 0, "gdprcheckA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        afresh();
        // The defaults go first because the writes below replace some of them. With every file
        // present the launch has none to create.
        for (const auto& f : v::kAll) writeValue(f.name, f.defaultValue);
        writeValue(v::languagechosen, 1);
        // With 0 no level is in progress, so the launch stops at the menu. The file's default of 1
        // would lead into level 1 instead.
        writeValue(v::playinglevel, 0);
        writeValue(v::gdprchecks, c.answer);
        if (c.preference) eng::device().setPreference("app", "gdpr_result", *c.preference);
        launch();
        // This holds for the unanswered case too, so the consent screen it meets further down
        // comes from the change of language and not from the launch.
        ASSERT_EQ(scene(), "menu");
        ASSERT_TRUE(tapId("gotosettings"));
        settle();
        ASSERT_TRUE(tapId("languages"));
        // Read while the slide is still running: the stored choice is cleared by the tap itself,
        // not on arrival at the language screen.
        EXPECT_EQ(value(v::languagechosen), 0);
        // Has to follow the tap directly. expectEffect() needs the change still under way and
        // takes the present clock as its start.
        expectEffect("settingz", "languagez", eng::EffectKind::SlideLeft, 800);
        // The stored 0 makes the language screen ask.
        EXPECT_TRUE(shows("ENGLISH"));
        ASSERT_TRUE(tapText("ENGLISH"));
        settle();
        EXPECT_EQ(value(v::languagechosen), 2);
        EXPECT_EQ(scene(), c.expected);
        // The game was launched in Greek, so an English label proves that the menu was built again
        // in the new language. The unanswered case ends on the consent screen and has no menu to
        // look at.
        if (scene() == "menu") {
            EXPECT_TRUE(shows("LEVELS"));
        }
    }
}

// Both answers are given in turn and only the last may count. The player starts with yes stored;
// Greek goes yes then no and ends at false and 2, English goes no then yes and ends at true and 1.
// Each direction of the switch is covered that way.
TEST_F(SettingsTest, AdsButtonOpensTheConsentOfTheLanguageAndAnAnswerSwitchesBothStores) {
    struct Case {
        int language;
        const char* consent;
        const char* first;
        const char* second;
        const char* close;
    };
    const Case cases[] = {{1, "gdprcheckE", "ΝΑΙ, ΣΥΜΦΩΝΩ", "ΟΧΙ, ΕΥΧΑΡΙΣΤΩ", "ΚΛΕΙΣΙΜΟ"},
                          {2, "gdprcheckA", "NO, THANKS", "YES, I AGREE", "CLOSE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        afresh();
        toSettings(c.language);
        for (const char* answer : {c.first, c.second}) {
            // The first answer starts on the settings screen already. Closing the consent leads to
            // the menu, so the second has to walk back in.
            if (scene() != "settingz") {
                ASSERT_TRUE(tapId("gotosettings"));
                settle();
            }
            ASSERT_TRUE(tapId("ads"));
            expectEffect("settingz", c.consent, eng::EffectKind::SlideLeft, 800);
            ASSERT_TRUE(tapText(answer));
            settle();
            ASSERT_TRUE(tapText(c.close));
            settle();
            ASSERT_EQ(scene(), "menu");
        }
        // The expected state follows from the second answer alone, recognised by its English or
        // Greek word for yes.
        const bool yes = std::string(c.second).find("YES") != std::string::npos ||
                         std::string(c.second).find("ΝΑΙ") != std::string::npos;
        EXPECT_EQ(eng::device().preferenceBool("app", "gdpr_result"), std::optional<bool>(yes));
        EXPECT_EQ(value(v::gdprchecks), yes ? 1 : 2);
        // The advertising SDK was started again with the consent now stored.
        EXPECT_EQ(eng::sdk::ads().options().hasUserConsent, yes);
    }
}

// The mark comes after toSettings(), whose preparations save values themselves. Two taps must give
// two openings, so a button that works only once would fail here, and so would one that leaves the
// screen.
TEST_F(SettingsTest, PrivacyButtonOpensThePageEachTimeAndTheScreenStays) {
    toSettings(2);
    const auto mark = traceMark();
    tapId("ppolicy");
    tapId("ppolicy");
    int opened = 0;
    // rfind with position 0 can match only at the start of the line, which makes it a test for a
    // prefix.
    for (auto& l : traceSince(mark))
        if (l.rfind("url ", 0) == 0 && l.find("/privacy.html") != std::string::npos) ++opened;
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(scene(), "settingz");
    EXPECT_TRUE(savesIn(traceSince(mark)).empty());
}

class GamesTest : public ShellTest {};

TEST_F(GamesTest, GamesListInBothLanguages) {
    struct Case {
        int language;
        std::vector<std::string> texts;
        const char* start;
    };
    const Case cases[] = {
        {1,
         {"Παιχνίδια!", "1. 2048!",
          "Απλό, έξυπνο και\nδιασκεδαστικό! Σύρε το\nδάχτυλό σου πάνω στην\nοθόνη και ένωσε τους\nαριθμούς μέχρι να "
          "φτιάξεις\nτον 2048!",
          "2. Σύντομα νέα\nπαιχνίδια!"},
         "ΕΝΑΡΞΗ"},
        {2,
         {"Games", "1. 2048!",
          "Simple, smart and fun\nto play! Just drag your\nfinger across the\nscreen and connect the\nnumbers until you\n"
          "create 2048!",
          "New games coming\nsoon!"},
         "START"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        afresh();
        toMenu(c.language);
        tapId("gotogames");
        settle();
        ASSERT_EQ(scene(), "thegamez");
        for (auto& t : c.texts) EXPECT_TRUE(shows(t)) << t;
        // Top to bottom in the order of the list.
        float last = -1e9f;
        for (auto& t : c.texts) {
            auto o = findByText(t);
            // A missing text was already reported by the loop above, and that check does not end
            // the test, so the null has to be skipped here.
            if (!o) continue;
            EXPECT_GT(o->y, last) << t;
            last = o->y;
        }
        auto start = findById("twofeight");
        ASSERT_TRUE(start);
        EXPECT_EQ(std::static_pointer_cast<eng::Button>(start)->getLabel(), c.start);
        auto mark = soundMark();
        tapObject(start);
        EXPECT_EQ(sounds(mark).front(), "audio/touch1.mp3");
        // The slide is checked only when a scene of that name is registered. Without one, the tap
        // is judged by its sound alone.
        if (eng::app().scenes.has("firstgame")) {
            expectEffect("thegamez", "firstgame", eng::EffectKind::SlideLeft, 800);
        }
    }
}

TEST_F(GamesTest, PromotionScreenIsGreekButItsButtonAndOpensTheStoreWithoutPaying) {
    struct Case {
        int language;
        const char* button;
    };
    for (const auto& c : {Case{1, "ΚΑΤΕΒΑΣΜΑ"}, Case{2, "DOWNLOAD"}}) {
        SCOPED_TRACE(c.language);
        afresh();
        toMenu(1);
        // Written after the launch in Greek, so a DOWNLOAD label shows that the screen goes by the
        // value stored when it is entered and not by the language at start-up.
        writeValue(v::languagechosen, c.language);
        tapId("gotoword");
        settle();
        ASSERT_EQ(scene(), "word");
        for (const char* t :
             {"ΣΟΡΒΑΝΤΑ", "16 ΕΞΤΡΑ ΚΑΤΗΓΟΡΙΕΣ:ΣΤΙΧΟΙ - ΤΡΑΓΟΥΔΙΑ,\nΖΟΡΙΚΕΣ, ΕΥΚΟΛΕΣ, VIDEO GAMES, CINEMA...",
              "ΠΑΝΩ ΑΠΟ 3.000 ΠΙΣΤΕΣ!", c.button})
            EXPECT_TRUE(shows(t)) << t;
        for (const char* img : {"graphics/sorv.png", "graphics/sorv1.png", "graphics/sorv2.png", "graphics/sorv3.png",
                                "graphics/sorv4.png"})
            EXPECT_TRUE(visible(findByImage(img))) << img;
        // The red line stands apart from the two blue ones above it; the button stays whole.
        const auto blue = findByText(
            "16 ΕΞΤΡΑ ΚΑΤΗΓΟΡΙΕΣ:ΣΤΙΧΟΙ - ΤΡΑΓΟΥΔΙΑ,\nΖΟΡΙΚΕΣ, ΕΥΚΟΛΕΣ, VIDEO GAMES, CINEMA...");
        const auto red = findByText("ΠΑΝΩ ΑΠΟ 3.000 ΠΙΣΤΕΣ!");
        ASSERT_TRUE(blue && red);
        // y grows downwards, so the top of the red line minus the bottom of the blue text is the
        // free space between them.
        EXPECT_GE(red->contentBounds().yMin - blue->contentBounds().yMax, 10);
        // Looked up as a Button because the bounds of the whole button are measured below.
        // findByText() returns only Text objects.
        const auto download = find([&](eng::DisplayObject& d) {
            auto* b = dynamic_cast<eng::Button*>(&d);
            return b && b->getLabel() == c.button;
        });
        ASSERT_TRUE(download);
        EXPECT_GE(download->contentBounds().yMin, red->contentBounds().yMax);
        EXPECT_LE(download->contentBounds().yMax, eng::contentHeight);
        const auto mark = traceMark();
        for (int i = 0; i < 3; ++i) tapText(c.button);
        int opened = 0;
        for (auto& l : traceSince(mark))
            if (l.rfind("url ", 0) == 0 && l.find("/store/apps/details?id=") != std::string::npos) ++opened;
        EXPECT_EQ(opened, 3);
        EXPECT_TRUE(savesIn(traceSince(mark)).empty());
        // Three taps leave the count at 3, so opening the store neither costs nor earns coins.
        EXPECT_EQ(value(v::coinsstored), 3);
        EXPECT_EQ(scene(), "word");
    }
}

}  // namespace
}  // namespace shelltest
