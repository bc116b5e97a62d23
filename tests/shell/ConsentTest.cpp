/*
 * Follows a player through the language, consent and result screens and checks what each one shows
 * and stores, and when advertising starts. An answer goes both to the "gdpr_result" preference and
 * to a stored value, and the advertising service starts only after the result screen is closed,
 * taking its consent from that answer. Further tests cover the privacy link, the layout of the
 * texts, a missing preference and music that is already playing.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "ShellTest.h"
#include "engine/sdk/Sdk.h"

namespace shelltest {
namespace {

// One path through a first launch: the buttons to tap, by their text, and what has to be seen and
// stored after each.
struct FirstLaunch {
    const char* name;
    const char* languageButton;
    int language;
    bool yes;
    const char* consentScene;
    const char* consentTitle;
    const char* answerLabel;
    const char* resultScene;
    const char* closeLabel;
};

// Both languages with both answers. Greek is stored as 1 and leads to the scenes ending in E,
// English as 2 and to those ending in A.
const FirstLaunch kFirstLaunches[] = {
    {"GreekYes", "ΕΛΛΗΝΙΚΑ", 1, true, "gdprcheckE", "Εξατομικεύστε Την Διαφημιστική Σας Εμπειρία", "ΝΑΙ, ΣΥΜΦΩΝΩ",
     "gdpryesE", "ΚΛΕΙΣΙΜΟ"},
    {"GreekNo", "ΕΛΛΗΝΙΚΑ", 1, false, "gdprcheckE", "Εξατομικεύστε Την Διαφημιστική Σας Εμπειρία", "ΟΧΙ, ΕΥΧΑΡΙΣΤΩ",
     "gdprnoE", "ΚΛΕΙΣΙΜΟ"},
    {"EnglishYes", "ENGLISH", 2, true, "gdprcheckA", "Personalize Your Ad Experience", "YES, I AGREE", "gdpryesA",
     "CLOSE"},
    {"EnglishNo", "ENGLISH", 2, false, "gdprcheckA", "Personalize Your Ad Experience", "NO, THANKS", "gdprnoA",
     "CLOSE"},
};

class FirstLaunchTest : public ShellTest, public ::testing::WithParamInterface<FirstLaunch> {};

TEST_P(FirstLaunchTest, LanguageConsentAndResultLeadIntoLevelOne) {
    const auto& c = GetParam();
    launch();
    ASSERT_TRUE(tapText(c.languageButton));
    settle();
    EXPECT_EQ(scene(), c.consentScene);
    EXPECT_EQ(value(v::languagechosen), c.language);
    EXPECT_TRUE(shows(c.consentTitle));
    // Nothing about the consent is stored before it is answered.
    EXPECT_FALSE(eng::device().preferenceBool("app", "gdpr_result").has_value());
    // 0 stands for not answered yet; further down a yes becomes 1 and a no becomes 2, so a refusal
    // can be told from no answer.
    EXPECT_EQ(value(v::gdprchecks), 0);

    ASSERT_TRUE(tapText(c.answerLabel));
    settle();
    EXPECT_EQ(scene(), c.resultScene);
    EXPECT_EQ(eng::device().preferenceBool("app", "gdpr_result"), std::optional<bool>(c.yes));
    EXPECT_EQ(value(v::gdprchecks), c.yes ? 1 : 2);
    EXPECT_TRUE(shows(c.consentTitle));
    // Advertising must not start before the result screen is closed; by then the answer it has to
    // pass on is stored.
    EXPECT_FALSE(eng::sdk::ads().initialised());

    ASSERT_TRUE(tapText(c.closeLabel));
    settle();
    EXPECT_EQ(scene(), "levels.level1");
    auto& ads = eng::sdk::ads();
    ASSERT_TRUE(ads.initialised());
    EXPECT_TRUE(ads.hasAppKey());
    // A refusal does not stop the start: the service runs either way and only the consent option
    // differs.
    EXPECT_EQ(ads.options().hasUserConsent, c.yes);
    EXPECT_FALSE(ads.options().testMode);
    EXPECT_FALSE(ads.options().childDirectedTreatment);
    EXPECT_EQ(ads.options().disabledNetworks, (std::vector<std::string>{"mintegral", "my_target", "amazon_ads"}));
    // The passing screens are gone, so the next visit reads the stores afresh.
    for (const char* s : {"languagez", c.consentScene, c.resultScene, "mainOriginal", "menu"})
        EXPECT_EQ(eng::app().scenes.find(s), nullptr) << s;
}

// The case name becomes part of the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shell, FirstLaunchTest, ::testing::ValuesIn(kFirstLaunches),
                         [](const auto& info) { return std::string(info.param.name); });

class ConsentTest : public ShellTest {};

TEST_F(ConsentTest, LearnMoreOpensThePrivacyPageEachTimeAndStoresNothing) {
    launch();
    ASSERT_TRUE(tapText("ENGLISH"));
    settle();
    const auto mark = traceMark();
    ASSERT_TRUE(tapText("Learn more"));
    ASSERT_TRUE(tapText("Learn more"));
    std::vector<std::string> urls;
    for (auto& l : traceSince(mark))
        if (l.rfind("url ", 0) == 0) urls.push_back(l);
    // Two taps must give two page openings: the link stays usable and is not switched off after
    // its first use.
    ASSERT_EQ(urls.size(), 2u);
    for (auto& u : urls) {
        // rfind with position 0 matches only at the very start of the line, so this is a test for
        // a prefix.
        EXPECT_EQ(u.rfind("url http", 0), 0u) << u;
        EXPECT_NE(u.find("/privacy.html"), std::string::npos) << u;
    }
    EXPECT_EQ(scene(), "gdprcheckA");
    EXPECT_FALSE(eng::device().preferenceBool("app", "gdpr_result").has_value());
}

TEST_F(ConsentTest, ConsentScreensBuildTheBodyAroundTheAppName) {
    launch();
    ASSERT_TRUE(tapText("ΕΛΛΗΝΙΚΑ"));
    settle();
    // Matches only the opening of the body, which is enough to show the name set into the
    // sentence.
    auto body = find([](eng::DisplayObject& d) {
        auto* t = dynamic_cast<eng::Text*>(&d);
        return t && t->text().rfind("Το Tavrello (Ταβρέλλο) εξατομικεύει", 0) == 0;
    });
    EXPECT_TRUE(visible(body));
}

// On all six screens the title keeps the consent screen's size and no two texts run into each
// other (the result screens' messages stand higher than the consent screen's body).
TEST_F(ConsentTest, TheTitleKeepsOneSizeAndTheTextsStandApart) {
    registerScenes();
    for (const char* variant : {"E", "A"}) {
        // Declared inside the language loop: the first screen of each language sets the size and
        // the other two have to match it, while the languages may differ from each other.
        std::optional<float> titleSize;
        for (const char* screen : {"gdprcheck", "gdpryes", "gdprno"}) {
            const std::string name = std::string(screen) + variant;
            SCOPED_TRACE(name);
            goTo(name);
            std::vector<std::shared_ptr<eng::Text>> texts;
            for (auto& o : findAll([](eng::DisplayObject& d) { return d.kind() == eng::Kind::Text; }))
                if (visible(o)) texts.push_back(std::static_pointer_cast<eng::Text>(o));
            ASSERT_GE(texts.size(), 3u);
            // Counts on the title being the first visible text found; a text placed ahead of it
            // would be measured in its stead.
            const auto& title = texts.front();
            if (!titleSize) titleSize = title->size();
            EXPECT_EQ(title->size(), *titleSize);
            EXPECT_GE(title->contentBounds().yMin, 10);
            constexpr float kSlack = 1;  // of the line boxes, whose ink lies well inside them
            for (size_t i = 0; i < texts.size(); ++i)
                for (size_t j = i + 1; j < texts.size(); ++j) {
                    const auto a = texts[i]->contentBounds(), b = texts[j]->contentBounds();
                    // Each figure is the overlap along one axis and is negative when there is a
                    // gap. Boxes meet only if both are positive, so the smaller one decides: 200
                    // across and -12 down gives -12 and passes, 200 across and 8 down gives 8 and
                    // fails.
                    const float across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
                    const float down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
                    EXPECT_LE(std::min(across, down), kSlack)
                        << "\"" << texts[i]->text() << "\" runs into \"" << texts[j]->text() << "\"";
                }
        }
    }
}

// The advertising start-up reads the preference each time it is entered.
TEST_F(ConsentTest, AbsentPreferenceGivesNoConsentToTheAdvertisingSdk) {
    // Fills in every stored value but leaves the "gdpr_result" preference unset, which the
    // advertising start then has to take as no consent.
    for (const auto& f : v::kAll) writeValue(f.name, f.defaultValue);
    writeValue(v::languagechosen, 2);
    writeValue(v::playinglevel, 0);
    launch();
    EXPECT_EQ(scene(), "menu");
    ASSERT_TRUE(eng::sdk::ads().initialised());
    EXPECT_FALSE(eng::sdk::ads().options().hasUserConsent);
}

// Only the screens that apply the music setting touch channel 1: with the music playing while
// the file says off, it plays on through the language, consent and result screens, and the
// menu at their end pauses it.
TEST_F(ConsentTest, LanguageAndConsentScreensLeaveTheMusicAsTheyFindIt) {
    returningPlayer(2);
    // 0 means music on and 1 means off. The value is turned to 1 only after the menu has started
    // the music, so file and channel disagree from there on.
    writeValue(v::musiconoff, 0);
    launch();
    ASSERT_EQ(scene(), "menu");
    ASSERT_TRUE(eng::audio().isChannelPlaying(1));
    writeValue(v::musiconoff, 1);
    // Back to 0, so that both questions are open again for the walk through the screens.
    writeValue(v::languagechosen, 0);
    writeValue(v::gdprchecks, 0);
    eng::device().setPreference("app", "gdpr_result", false);

    goTo("languagez");
    EXPECT_TRUE(eng::audio().isChannelPlaying(1)) << "language screen";
    ASSERT_TRUE(tapText("ENGLISH"));
    settle();
    ASSERT_EQ(scene(), "gdprcheckA");
    EXPECT_TRUE(eng::audio().isChannelPlaying(1)) << "consent screen";
    ASSERT_TRUE(tapText("YES, I AGREE"));
    settle();
    ASSERT_EQ(scene(), "gdpryesA");
    EXPECT_TRUE(eng::audio().isChannelPlaying(1)) << "result screen";
    ASSERT_TRUE(tapText("CLOSE"));
    settle();
    ASSERT_EQ(scene(), "menu");
    // Paused, not stopped: the channel keeps its sound and can be resumed.
    EXPECT_TRUE(eng::audio().isChannelPaused(1));
}

}  // namespace
}  // namespace shelltest
