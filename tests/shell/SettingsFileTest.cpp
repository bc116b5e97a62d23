/*
 * Checks how the settings shipped as an asset combine with an optional file of the same name in
 * the data folder. Tests write that file, call loadSettings() and compare settings() with the
 * shipped JSON key by key, while a log capture shows what was reported. The last test plays
 * through a first launch and an ad and searches trace, log and screen texts for the keys.
 */
#include <fstream>

#include "ShellTest.h"
#include "boxes/modulehelp.h"
#include "boxes/modulenextlevel.h"
#include "engine/core/Paths.h"
#include "engine/sdk/Sdk.h"
#include "services/config.h"
#include "support/LogCapture.h"

namespace shelltest {
namespace {

class SettingsFileTest : public ShellTest {
protected:
    void writeLocal(const std::string& text) { std::ofstream(dataDir() / game::config::settingsFile) << text; }
    // Parsed anew from the asset, apart from the game's own loader, so expected values do not
    // depend on the code under test. Malformed JSON throws and fails the test.
    static nlohmann::json shipped() {
        std::ifstream in(eng::Paths::asset(game::config::settingsFile));
        return nlohmann::json::parse(in);
    }
    testsupport::LogCapture capture_;
    // Members are initialised in the order they are declared, so capture_ has to stand above this
    // line.
    const std::vector<std::string>& log_ = capture_.lines();
};

TEST_F(SettingsFileTest, ShippedSettingsAreWellFormed) {
    auto j = shipped();
    // at() throws for a missing key, so a setting left out of the shipped file fails here too.
    EXPECT_TRUE(game::config::validSurveyKey(j.at("surveyApiKey")));
    EXPECT_TRUE(game::config::validAdKey(j.at("adAppKey")));
    EXPECT_NE(j.at("privacyPage").get<std::string>().find("/privacy.html"), std::string::npos);
    EXPECT_NE(j.at("storePage").get<std::string>().find("/store/apps/details?id="), std::string::npos);
    for (const char* k : {"privacyPage", "storePage", "facebookPage", "twitterPage"})
        EXPECT_TRUE(game::config::validAddress(j.at(k))) << k;
    EXPECT_TRUE(game::config::validHost(j.at("probeHost")));
    game::config::loadSettings();
    EXPECT_EQ(game::otherGameStoreAddress(), j.at("storePage").get<std::string>());
    EXPECT_EQ(game::reachabilityProbeHost(), j.at("probeHost").get<std::string>());
}

TEST_F(SettingsFileTest, DataFolderFileReplacesWhatIsUsableAndNamesWhatIsNot) {
    // Two values are usable and replace the shipped ones. The other three have a wrong scheme, a
    // wrong form and a wrong type; each falls back to its shipped value without spoiling its
    // neighbours.
    writeLocal(R"json({"privacyPage": "https://example.org/privacy.html",
                   "twitterPage": "javascript:alert(1)",
                   "adAppKey": "not-a-key-at-all",
                   "probeHost": "probe.example.org",
                   "surveyApiKey": 42})json");
    game::config::loadSettings();
    const auto& s = game::config::settings();
    auto j = shipped();
    EXPECT_EQ(s.privacyPage, "https://example.org/privacy.html");
    EXPECT_EQ(s.probeHost, "probe.example.org");
    EXPECT_EQ(s.twitterPage, j.at("twitterPage").get<std::string>());
    EXPECT_EQ(s.adAppKey, j.at("adAppKey").get<std::string>());
    EXPECT_EQ(s.surveyApiKey, j.at("surveyApiKey").get<std::string>());
    std::string all;
    for (auto& l : log_) all += l + "\n";
    for (const char* k : {"twitterPage", "adAppKey", "surveyApiKey"}) EXPECT_NE(all.find(k), std::string::npos) << k;
    // The log names the rejected key but must not quote its value, which could be a real key with
    // a typing error.
    EXPECT_EQ(all.find("not-a-key-at-all"), std::string::npos);
    EXPECT_EQ(all.find("javascript"), std::string::npos);
}

TEST_F(SettingsFileTest, AnUnreadableDataFolderFileLeavesTheShippedSettingsAndIsLoggedOnce) {
    // An unfinished fragment that the cases complete. It carries a usable address, so if the deep
    // or the large file were accepted after all, storePage would change and the test would notice.
    const std::string store = R"("storePage": "https://example.org/)";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "{ this is not json"},
        {"not an object", "[1, 2]"},
        {"nested too deep", "{" + store + "a\", \"x\": " + std::string(100, '[') + std::string(100, ']') + "}"},
        {"larger than 1 MiB", "{" + store + std::string(1 << 20, 'a') + "\"}"},
    };
    const std::string line = "settings: the data folder settings file cannot be read as a JSON object; it is ignored";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same line is expected once per load, so lines from the previous case must go first.
        capture_.clear();
        writeLocal(c.text);
        game::config::loadSettings();
        EXPECT_EQ(game::config::settings().storePage, shipped().at("storePage").get<std::string>());
        EXPECT_EQ(capture_.count(line), 1);
    }
    std::filesystem::remove(dataDir() / game::config::settingsFile);
    capture_.clear();
    game::config::loadSettings();
    EXPECT_EQ(capture_.count(line), 0) << "no file is nothing to tell";
}

TEST_F(SettingsFileTest, KeysNeverAppearInTheTraceOrTheLog) {
    launch();
    tapObject(findByText("ENGLISH"));
    settle();
    tapObject(findByText("YES, I AGREE"));
    settle();
    tapObject(findByText("CLOSE"));
    settle();
    eng::sdk::harnessAd("rewarded", true);
    eng::sdk::ads().show(eng::sdk::AdKind::RewardedVideo);
    step(5);
    // A first launch stores 3 hearts and the rewarded video adds 1. This shows the ad really ran,
    // so the search below covers its trace lines as well.
    EXPECT_EQ(value(v::coinsstored), 4);
    const auto& s = game::config::settings();
    // An empty key would be found in every line, so the search makes sense only with a real one.
    ASSERT_FALSE(s.adAppKey.empty());
    for (auto& l : eng::trace().lines()) {
        EXPECT_EQ(l.find(s.adAppKey), std::string::npos) << l;
        EXPECT_EQ(l.find(s.surveyApiKey), std::string::npos) << l;
    }
    for (auto& l : log_) {
        EXPECT_EQ(l.find(s.adAppKey), std::string::npos) << l;
        EXPECT_EQ(l.find(s.surveyApiKey), std::string::npos) << l;
    }
    // The filter lets through Text objects only, which is what makes the static_cast below valid.
    for (auto& o : findAll([](eng::DisplayObject& d) { return dynamic_cast<eng::Text*>(&d) != nullptr; })) {
        auto& t = static_cast<eng::Text&>(*o).text();
        EXPECT_EQ(t.find(s.adAppKey), std::string::npos);
    }
}

}  // namespace
}  // namespace shelltest
