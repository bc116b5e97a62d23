/*
 * Builds an app for each test in a temporary folder of its own and drives it frame by frame. Input
 * goes through touch(), on which drag(), swipe() and tapObject() rest, and wait() runs the frames
 * in between. The outcome is read from three sides: the object tree through visit(), the list of
 * plays the audio keeps, and the attribute file on disk. board() and place() need the game scene
 * to exist, so enter() comes before them.
 */
#pragma once
// Drives the mini-game headless: a fresh run on a temp data folder, touches as a mouse gives
// them (one finger, id 0), and readers of what is on screen and what was heard.
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "VantelLib/Paths.h"
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/backend/Run.h"
#include "engine/widget/Button.h"
#include "firstgame/Board.h"
#include "firstgame/FirstGame.h"
#include "firstgame/Scenes.h"
#include "services/GameState.h"
#include "services/Values.h"

namespace fgtest {

constexpr int kMouse = 0;
constexpr float kBoardTop = 277;  // on a 640 x 960 screen

// Stands in for the title menu: the mini-game only has to arrive there.
class MenuStub : public eng::Scene {};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for the tests of one process.
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("firstgame-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        newRun();
    }
    void TearDown() override {
        // The app goes before its folder does. With an error_code a failed removal does not throw.
        eng::App::reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // A fresh app on the same data folder: what a restart of the game sees.
    void newRun() {
        // State and values held in memory are dropped together with the app, so the next entry has
        // to read them from the files in dir_, which are left alone.
        eng::App::reset();
        game::resetGameState();
        game::values::forgetKept();
        eng::initHeadlessPlatform(TAVRELLO_ASSET_DIR, dir_.string());
        VantelLib::Paths::setDocuments(dir_);
        VantelLib::Paths::setTemporary(dir_);
        VantelLib::Paths::setResource(TAVRELLO_ASSET_DIR);
        // A fixed seed, so that numbers drawn from the app's generator repeat from one run to the
        // next.
        eng::app().seedRandom(1234);
        game::firstgame::registerScenes();
        eng::app().scenes.registerScene("menu", [] { return std::make_unique<MenuStub>(); });
    }

    void setLanguage(int language) { game::values::write(game::values::languagechosen, language); }

    // Steps at least once, even for a zero or negative time, and stops at the first frame at or
    // past the end, so it can overrun by part of a frame.
    void wait(double ms) {
        const double end = eng::app().now() + ms;
        do eng::app().step();
        while (eng::app().now() < end);
    }

    // As the games list's START does.
    void enter() {
        ASSERT_TRUE(eng::app().scenes.gotoScene("firstgame", eng::Effect::slideLeft(800)));
        // 900 ms outlasts the 800 ms slide. A failed ASSERT here returns from enter() only; the
        // calling test goes on.
        wait(900);
        ASSERT_NE(scene(), nullptr);
    }

    // Finds the scene by name whether or not it is the current one, and gives null once it is
    // removed. Ask again after a reset, which builds a new scene.
    game::firstgame::FirstGameScene* scene() {
        return dynamic_cast<game::firstgame::FirstGameScene*>(eng::app().scenes.find("firstgame"));
    }
    game::firstgame::Board& board() { return scene()->board(); }

    // Puts a position on the board with rows given top to bottom.
    void place(const game::firstgame::Cells& cells) {
        // The score made so far stays, and later merges add to it. Clearing the plays makes
        // heard() begin with the move under test.
        scene()->placeTiles(cells);
        eng::audio().clearPlays();
    }

    // Each touch gets a frame of its own, so a press, its moves and its release are not handled in
    // one step.
    void touch(eng::TouchPhase phase, float x, float y, int id = kMouse) {
        eng::app().queueTouch(id, phase, x, y);
        eng::app().step();
    }

    // A mouse drag: down, moved one frame at a time in `steps`, up; then the pictures settle.
    void drag(float x1, float y1, float x2, float y2, int steps = 4, double settleMs = 400) {
        touch(eng::TouchPhase::Began, x1, y1);
        // From x = 320 to 200 in 4 steps the moves land on 290, 260, 230 and 200, the last exactly
        // on the end point.
        for (int i = 1; i <= steps; ++i)
            touch(eng::TouchPhase::Moved, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
        touch(eng::TouchPhase::Ended, x2, y2);
        if (settleMs > 0) wait(settleMs);
    }
    // Sends touches and nothing else, so it can also be used while another scene is up.
    void swipe(game::firstgame::Direction d, double settleMs = 400) {
        const float x = 320, y = 600, len = 120;
        switch (d) {
            case game::firstgame::Direction::Left: drag(x, y, x - len, y, 4, settleMs); break;
            case game::firstgame::Direction::Right: drag(x, y, x + len, y, 4, settleMs); break;
            case game::firstgame::Direction::Up: drag(x, y, x, y - len, 4, settleMs); break;
            case game::firstgame::Direction::Down: drag(x, y, x, y + len, 4, settleMs); break;
        }
    }

    // A parent comes before its children, and children come in their group's order. findById() and
    // the tests that pair a tile with its number depend on this order.
    static void visit(const eng::ObjectPtr& o, const std::function<void(const eng::ObjectPtr&)>& fn) {
        fn(o);
        if (auto g = std::dynamic_pointer_cast<eng::Group>(o))
            for (const auto& c : g->children()) visit(c, fn);
    }
    void visitScene(const std::function<void(const eng::ObjectPtr&)>& fn) { visit(scene()->viewPtr(), fn); }

    // Searches the whole scene layer, not just the game scene. The first visible match wins, and a
    // hidden object with the same id is passed over.
    eng::ObjectPtr findById(const std::string& id) {
        eng::ObjectPtr found;
        visit(eng::stage().sceneLayer(), [&](const eng::ObjectPtr& o) {
            if (!found && o->id == id && o->effectivelyVisible()) found = o;
        });
        return found;
    }

    void tapObject(const eng::ObjectPtr& o) {
        ASSERT_NE(o, nullptr);
        const auto b = o->contentBounds();
        const float x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
        touch(eng::TouchPhase::Began, x, y);
        touch(eng::TouchPhase::Ended, x, y);
    }
    void pressButton(const std::string& id) { tapObject(findById(id)); }

    // Texts of the scene that show now.
    std::vector<std::shared_ptr<eng::Text>> texts() {
        std::vector<std::shared_ptr<eng::Text>> out;
        visitScene([&](const eng::ObjectPtr& o) {
            if (auto t = std::dynamic_pointer_cast<eng::Text>(o);
                t && t->effectivelyVisible() && t->effectiveAlpha() > 0.01f)
                out.push_back(t);
        });
        return out;
    }
    bool showsText(const std::string& text) {
        for (const auto& t : texts())
            if (t->text() == text) return true;
        return false;
    }

    // The numbers that stand, fully shown, on the cells; -1 where two pictures disagree.
    game::firstgame::Cells shownCells() {
        game::firstgame::Cells c{};
        for (const auto& t : texts()) {
            // Skips instructions and other wording, which also keeps std::stoi below to plain
            // digits.
            if (t->text().empty() || t->text().find_first_not_of("0123456789") != std::string::npos) continue;
            if (t->effectiveAlpha() < 0.99f) continue;
            const auto b = t->contentBounds();
            const float cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
            // Distance from the first cell, counted in steps of 148 between cell centres. A
            // picture halfway between two cells gives 0.5 and is skipped as still sliding; 0.05
            // allows for about 7 units.
            const float col = (cx - float(game::firstgame::cellCenterX(1))) / 148.f;
            const float row = (cy - float(game::firstgame::cellCenterY(1, kBoardTop))) / 148.f;
            if (std::abs(col - std::round(col)) > 0.05f || std::abs(row - std::round(row)) > 0.05f) continue;
            const int ci = int(std::round(col)), ri = int(std::round(row));
            if (ci < 0 || ci > 3 || ri < 0 || ri > 3) continue;
            const int n = std::stoi(t->text());
            int& cell = c[size_t(ri)][size_t(ci)];
            // Two pictures with the same number count as one. A cell that has become -1 stays so,
            // because no text read here gives a negative number.
            cell = (cell == 0 || cell == n) ? n : -1;
        }
        return c;
    }

    // What was heard since the last clear, by file name.
    std::vector<std::string> heard() const {
        std::vector<std::string> out;
        for (const auto& p : eng::audio().plays()) out.push_back(p.path);
        return out;
    }
    // The time of the first matching play, or -1 if there was none, so test for that before
    // subtracting.
    double heardAt(const std::string& path) const {
        for (const auto& p : eng::audio().plays())
            if (p.path == path) return p.time;
        return -1;
    }

    std::filesystem::path attributeFile() const { return dir_ / "lumo 2048-71.json"; }
    // A missing file gives null, and bad JSON gives a discarded value instead of an exception.
    // Neither passes is_object().
    nlohmann::json attributes() const {
        std::ifstream in(attributeFile());
        if (!in) return nullptr;
        std::stringstream s;
        s << in.rdbuf();
        return nlohmann::json::parse(s.str(), nullptr, false);
    }
    // The temporary stream closes at the end of the statement, so the text is in the file when
    // this returns.
    void writeAttributes(const std::string& text) const { std::ofstream(attributeFile()) << text; }

    std::filesystem::path dir_;
};

inline const std::string kNewTile = "sounds/Button 5.mp3";
inline const std::string kCantMove = "sounds/negativebeep.mp3";
inline const std::string kSuccess = "sounds/Event 2.mp3";
inline const std::string kClick = "sounds/click3.mp3";
// A merge may sound with either file, so tests ask this instead of comparing with one name.
inline bool isMergeSound(const std::string& p) { return p == "sounds/Right 3.mp3" || p == "sounds/Right 5.mp3"; }

// Counts whatever is not 0, so a -1 from shownCells() counts as a tile too.
inline int tileCount(const game::firstgame::Cells& c) {
    int n = 0;
    for (const auto& row : c)
        for (int v : row) n += v != 0;
    return n;
}

}  // namespace fgtest
