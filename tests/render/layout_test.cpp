// Every text of every screen, box and level fits where it stands, in Greek and in English:
// inside the picture or panel of its button, inside the frame of the box it is shown in, and
// inside the 640 x 960 content area. New levels are walked as soon as they are registered.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <optional>
#include <sstream>

#include "boxes/modulenextlevel.h"
#include "levels/LevelScene.h"
#include "services/GameState.h"
#include "services/Values.h"
#include "support/GameFixture.h"

namespace {

constexpr float kSlack = 1;  // content units a text's box may stand past its bound

bool inside(const eng::Rect2& in, const eng::Rect2& out) {
    return in.xMin >= out.xMin - kSlack && in.xMax <= out.xMax + kSlack && in.yMin >= out.yMin - kSlack &&
           in.yMax <= out.yMax + kSlack;
}

std::string show(const eng::Rect2& r) {
    std::ostringstream s;
    s << "[" << r.xMin << ", " << r.yMin << " .. " << r.xMax << ", " << r.yMax << "]";
    return s.str();
}

// The one character of a text, or none when it holds more (or no) characters.
std::optional<Uint32> loneCharacter(const std::string& s) {
    if (s.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(s[0]);
    const size_t n = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
    if (n == 0 || s.size() != n) return std::nullopt;
    Uint32 c = n == 1 ? lead : lead & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return c;
}

// A lone sign ("+", "-") is set far larger than its ink (the stepper's at size 100 in 80-high
// buttons), and so is a keypad's lone letter (size 80 in 80-high keys): for them, what is
// drawn counts, not their line. Lone digits keep their line.
std::optional<eng::Rect2> signBounds(const eng::Text& t) {
    const auto c = loneCharacter(t.text());
    if (!c || std::isdigit(static_cast<unsigned char>(t.text()[0]))) return std::nullopt;
    TTF_Font* f = eng::openFont(t.font(), int(std::lround(t.size())));
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (!f || TTF_GlyphMetrics32(f, *c, &minx, &maxx, &miny, &maxy, &advance) != 0) return std::nullopt;
    const eng::Rect2 line = t.contentBounds();
    const float baseline = line.yMin + (line.height() - float(TTF_FontHeight(f))) / 2 + float(TTF_FontAscent(f));
    const float cx = (line.xMin + line.xMax) / 2, half = float(maxx - minx) / 2;
    return eng::Rect2{cx - half, baseline - float(maxy), cx + half, baseline - float(miny)};
}

// What a text must stay inside, found on the way down the tree.
struct Walk {
    std::vector<std::string> faults;
    std::deque<eng::Rect2> frames;  // box frames drawn so far on the overlay and panels
    void visit(const eng::DisplayObject& o, float alpha, bool onOverlay, const eng::DisplayObject* button) {
        alpha *= o.isVisible ? o.alpha : 0;
        if (alpha <= 0) return;
        if (onOverlay && o.kind() == eng::Kind::RoundedRect && o.strokeWidth > 0) frames.push_back(o.contentBounds());
        if (std::string(o.typeName()) == "button") button = &o;
        if (auto* t = dynamic_cast<const eng::Text*>(&o)) check(*t, onOverlay, button);
        if (auto* g = dynamic_cast<const eng::Group*>(&o))
            for (auto& c : g->children()) visit(*c, alpha, onOverlay, button);
    }
    void check(const eng::Text& t, bool onOverlay, const eng::DisplayObject* button) {
        if (t.text().empty()) return;
        const eng::Rect2 b = signBounds(t).value_or(t.contentBounds());
        const std::string what = "\"" + t.text() + "\" " + show(b);
        if (!inside(b, {0, 0, eng::contentWidth, eng::contentHeight})) faults.push_back(what + " leaves the screen");
        if (button) {
            // The button's own picture or panel: its first child that is not its label.
            auto* g = dynamic_cast<const eng::Group*>(button);
            for (auto& c : g->children())
                if (c->kind() != eng::Kind::Text) {
                    if (!inside(b, c->contentBounds()))
                        faults.push_back(what + " overruns its button " + show(c->contentBounds()));
                    break;
                }
            return;
        }
        if (!onOverlay) return;
        // The innermost frame around the text's centre is the box it is shown in.
        const float cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
        const eng::Rect2* box = nullptr;
        for (const auto& f : frames)
            if (f.contains(cx, cy) && (!box || f.width() * f.height() < box->width() * box->height())) box = &f;
        if (box && !inside(b, *box)) faults.push_back(what + " overruns its box " + show(*box));
        // Texts of one box stand apart (the hint does not run into the heading under it).
        for (const auto& [other, otherBox] : boxTexts)
            if (otherBox == box && overlap(b, other->contentBounds()) > kSlack)
                faults.push_back(what + " runs into \"" + other->text() + "\"");
        boxTexts.push_back({&t, box});
    }
    static float overlap(const eng::Rect2& a, const eng::Rect2& b) {
        const float w = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
        const float h = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
        return std::min(w, h);
    }
    std::vector<std::pair<const eng::Text*, const eng::Rect2*>> boxTexts;
};

class LayoutTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        writeValue(game::values::gdprchecks, 1);
        writeValue(game::values::playinglevel, 0);
        writeValue(game::values::completedlevel, 25);
        writeValue(game::values::coinsstored, 99);
        registerScenes();
    }
    // Every text now on stage, checked; the faults name the screen.
    void expectFits(const std::string& where) {
        Walk w;
        auto& st = eng::stage();
        w.visit(*st.sceneLayer(), 1, false, nullptr);
        w.visit(*st.overlay(), 1, true, nullptr);
        w.visit(*st.systemLayer(), 1, true, nullptr);
        for (const auto& f : w.faults) ADD_FAILURE() << where << ": " << f;
    }
    void setLanguage(int language) { writeValue(game::values::languagechosen, language); }
    static std::string languageName(int language) { return language == 1 ? "Greek" : "English"; }
    void enterLevel(int n) {
        writeValue(game::values::playinglevel, n);
        // The level on screen again: afresh, through the blank re-entry scene.
        goTo(scene() == game::LevelScene::sceneName(n) ? "helpreload" : game::LevelScene::sceneName(n));
        ASSERT_EQ(scene(), game::LevelScene::sceneName(n));
    }
    void tapButtonOf(const std::string& picture) {
        auto img = findByImage(picture);
        ASSERT_TRUE(img) << picture;
        ASSERT_TRUE(tapObject(img)) << picture;
        wait(300);
    }
};

TEST_F(LayoutTest, StartScreensFit) {
    writeValue(game::values::languagechosen, 0);
    goTo("languagez");
    expectFits("language screen");
    for (const char* s : {"gdprcheckA", "gdprcheckE", "gdpryesA", "gdpryesE", "gdprnoA", "gdprnoE"}) {
        setLanguage(s[std::string(s).size() - 1] == 'A' ? 1 : 2);
        goTo(s);
        expectFits(s);
    }
}

TEST_F(LayoutTest, ShellScreensFitInBothLanguages) {
    for (int language : {1, 2}) {
        setLanguage(language);
        for (const char* s : {"menu", "levels", "settingz", "thegamez", "word", "firstgame"}) {
            goTo(s);
            wait(1000);
            ASSERT_EQ(scene(), s);
            expectFits(std::string(s) + " in " + languageName(language));
        }
    }
}

TEST_F(LayoutTest, LevelsAndTheirHintsFitInBothLanguages) {
    for (int language : {1, 2}) {
        setLanguage(language);
        for (int n = 1; n <= game::G().maxLevels; ++n) {
            if (!game::levelExists(n)) continue;
            const std::string where = "level " + std::to_string(n) + " in " + languageName(language);
            enterLevel(n);
            expectFits(where);
            tapButtonOf("graphics/help.png");
            expectFits(where + ", help box");
        }
    }
}

TEST_F(LayoutTest, BoxesFitInBothLanguages) {
    for (int language : {1, 2}) {
        setLanguage(language);
        const std::string in = " in " + languageName(language);
        writeValue(game::values::coinsstored, 0);
        enterLevel(3);
        tapButtonOf("graphics/help.png");
        expectFits("help box refusing" + in);
        tapButtonOf("graphics/close.png");
        for (const char* opener :
             {"graphics/home.png", "graphics/levels.png", "graphics/reset.png", "graphics/settings.png"}) {
            tapButtonOf(opener);
            expectFits(std::string(opener) + " box" + in);
            tapButtonOf("graphics/close.png");
        }
        for (int offerTaken : {0, 1}) {
            writeValue(game::values::gamegot, offerTaken);
            enterLevel(3);
            game::nlbox();  // as the win step does
            wait(500);
            ASSERT_TRUE(findById("gonextlevel"));
            expectFits("win box" + in + (offerTaken ? "" : ", offer open"));
        }
    }
}

}  // namespace
