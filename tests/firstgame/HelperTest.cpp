/*
 * Checks the text helpers and the shared button maker, first as plain functions and then as
 * objects on a stage. The first two tests run tables of cases with no app behind them. The
 * HelperOnStage tests borrow the scene fixture, so each of them starts on a fresh headless app
 * with a "menu" scene registered.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "firstgame/common.h"
#include "firstgame/lib/Helper.h"

namespace H = game::firstgame::lib::Helper;

TEST(FirstGameHelper, TextNudgeByPlatformAndAnchor) {
    struct Case {
        const char* platform;
        H::Anchor anchor;
        float nudge;
    } cases[] = {
        {"Win", H::topLeft, 5},    {"Win", H::topRight, 5},        {"Win", H::center, 2},
        {"Win", H::bottomLeft, 4}, {"Win", H::centerLeft, 4},      {"Android", H::topCenter, 6},
        {"Android", H::center, 1}, {"Android", H::bottomRight, 6}, {"linux", H::topLeft, 0},
        {"linux", H::center, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform));
        EXPECT_EQ(H::textNudge(c.platform, c.anchor), c.nudge);
    }
}

// The separator works as a pattern: " +" takes a whole run of spaces, so "a  b c" gives three
// pieces. The empty piece inside "a,,b," stays, while nothing is added after its last comma, and
// empty text gives no pieces at all.
TEST(FirstGameHelper, SplitDropsOnlyAnEmptyFirstPieceAndKeepsANonEmptyTail) {
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}},   {",a,b", ",", {"a", "b"}}, {"a,,b,", ",", {"a", "", "b"}},
        {"a  b c", " +", {"a", "b", "c"}}, {"abc", ",", {"abc"}},     {"", ",", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.separator);
        EXPECT_EQ(H::split(c.text, c.separator), c.pieces);
    }
}

// The same set-up as SceneTest under a suite name of its own.
class HelperOnStage : public fgtest::SceneTest {};

TEST_F(HelperOnStage, BoldTextIsThreeCopiesThatChangeTogether) {
    auto group = eng::newGroup(nullptr);
    auto bold = H::newTextBold(group.get(), "8", 100, 50, 48, H::center);
    // Two copies stand 0.75 to either side of x = 100; the third keeps the exact place.
    EXPECT_FLOAT_EQ(bold.parts[0]->x, 99.25f);
    EXPECT_FLOAT_EQ(bold.parts[1]->x, 100.75f);
    EXPECT_FLOAT_EQ(bold.parts[2]->x, 100);
    EXPECT_EQ(group->child(2), bold.parts[2]) << "the centred copy on top";
    bold.text("16");
    bold.fill(H::hblack);
    for (const auto& p : bold.parts) {
        EXPECT_EQ(p->text(), "16");
        EXPECT_EQ(p->fillColor, H::hblack);
        EXPECT_EQ(p->font(), H::defaultFont);
    }
}

TEST_F(HelperOnStage, ButtonCarriesItsLabelAsActionAndCallsTheListener) {
    eng::app().scenes.gotoScene("menu");
    wait(20);
    auto* menu = eng::app().scenes.current();
    ASSERT_NE(menu, nullptr);
    std::vector<nlohmann::json> actions;
    auto b = game::firstgame::common::createButton(
        *menu, "PLAY", 200, 300, 160, 60, 12, 24,
        [&](const VantelLib::ButtonEvent& e) { actions.push_back(e.action); });
    EXPECT_EQ(b.button->parent(), menu->viewGroup());
    EXPECT_EQ(b.stopX, 200);
    EXPECT_EQ(b.stopY, 300);
    EXPECT_EQ(b.button->getLabel(), "PLAY");
    EXPECT_EQ(b.button->shape()->fillColor, eng::Color::rgb255(233, 127, 89));
    // The press and the release each run a frame, so the action has arrived before the count is
    // checked.
    tapObject(b.button);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0], "PLAY");
}
