/*
 * Presses keys on the shell's screens and checks what the app does with them. The back key has to
 * bring up one closing question on every screen tried, and answering no must leave scene, stored
 * files and trace of saves as they were, while yes asks the app to exit. Other keys are followed
 * to the system handler, which gets only the volume keys.
 */
#include "ShellTest.h"

namespace shelltest {
namespace {

class BackKeyTest : public ShellTest {
protected:
    // Keeps the trace lines since the mark that begin with "alert ", so the count covers every
    // question asked from that point on.
    std::vector<std::string> alerts(size_t mark) {
        std::vector<std::string> out;
        for (auto& l : traceSince(mark))
            if (l.rfind("alert ", 0) == 0) out.push_back(l);
        return out;
    }
};

// Reaches each screen the way a player does.
struct Screen {
    const char* scene;
    std::function<void()> reach;
};

TEST_F(BackKeyTest, OffersToCloseTheAppOnEveryScreenAndChangesNothingElse) {
    auto viaMenu = [this](const char* id) {
        // The id is captured by value because the returned function runs long after viaMenu has
        // ended.
        return [this, id] {
            toMenu(2);
            tapObject(findById(id));
            settle();
        };
    };
    const Screen screens[] = {
        {"languagez", [this] { launch(); }},
        {"gdprcheckA",
         [this] {
             launch();
             tapObject(findByText("ENGLISH"));
             settle();
         }},
        {"menu", [this] { toMenu(1); }},
        {"levels", viaMenu("gotolevels")},
        {"settingz", viaMenu("gotosettings")},
        {"thegamez", viaMenu("gotogames")},
        {"levels.level1",
         [this] {
             returningPlayer(2, 1);
             launch();
         }},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.scene);
        // The case before ended with an exit request, which would fail the check for none below.
        afresh();
        s.reach();
        ASSERT_EQ(scene(), s.scene);
        const auto mark = traceMark();
        // Holds the raw text of each stored value, to be compared once the question has been
        // declined.
        std::map<std::string, std::string> files;
        for (const auto& f : v::kAll) files[f.name] = readText(f.name);

        key("back");
        EXPECT_EQ(alerts(mark), std::vector<std::string>{"alert Έξοδος"});
        EXPECT_TRUE(shows("Σίγουρα;"));
        // Alert buttons are numbered from 1: the first is "Ναι", the second "Όχι".
        auto yes = eng::device().alertButton(1), no = eng::device().alertButton(2);
        ASSERT_TRUE(yes && no);
        EXPECT_TRUE(findByText("Ναι") && findByText("Όχι"));
        // A second press while it shows asks nothing new.
        key("back");
        EXPECT_EQ(alerts(mark).size(), 1u);

        tapObject(no);
        settle();
        EXPECT_FALSE(eng::device().alertShowing());
        EXPECT_FALSE(eng::app().exitRequested());
        EXPECT_EQ(scene(), s.scene);
        // A file rewritten with the same value would pass the comparison below, so saves are
        // looked for in the trace as well.
        EXPECT_TRUE(savesIn(traceSince(mark)).empty());
        for (const auto& f : v::kAll) EXPECT_EQ(readText(f.name), files[f.name]) << f.name;

        // And again: "Ναι" closes the app.
        key("back");
        ASSERT_TRUE(eng::device().alertShowing());
        tapObject(eng::device().alertButton(1));
        EXPECT_TRUE(eng::app().exitRequested());
    }
}

TEST_F(BackKeyTest, OnlyTheVolumeKeysReachTheSystem) {
    toMenu(2);
    std::vector<std::string> reached;
    // The phase is logged too, so the exact comparison would also catch an "up" passed on or a key
    // handed over twice.
    eng::app().systemKeyAction = [&](const eng::KeyEvent& ev) { reached.push_back(ev.keyName + " " + ev.phase); };
    const auto mark = traceMark();
    for (const char* k : {"volumeUp", "volumeDown", "menu", "a"}) key(k);
    EXPECT_EQ(reached, (std::vector<std::string>{"volumeUp down", "volumeDown down"}));
    EXPECT_TRUE(alerts(mark).empty());
    EXPECT_EQ(scene(), "menu");
}

}  // namespace
}  // namespace shelltest
