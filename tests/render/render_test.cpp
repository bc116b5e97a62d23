// Drawing from textures: what a shape's and a text line's textures are made of and when they
// are made again, a picture made once at the size it is drawn, when a picture's texture goes
// and comes back, quarter turns, filtering, the area laid out on a screen, and texts set to
// fit: smaller for a width, wrapped inside their box at a window's pixel size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/app/App.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Run.h"
#include "engine/core/Paths.h"

namespace {

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::App::reset();
        dir_ = std::filesystem::temp_directory_path() / ("tav-render-" + std::to_string(::getpid()));
        eng::initHeadlessPlatform(TAVRELLO_ASSET_DIR, dir_.string());
        backend_ = std::make_unique<eng::HeadlessBackend>();
    }
    void TearDown() override {
        backend_.reset();
        eng::App::reset();
        std::filesystem::remove_all(dir_);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            eng::app().step();
            backend_->render();
        }
    }
    // The colour drawn at a content point (1:1 with pixels headless), as 0xRRGGBB.
    Uint32 pixel(int x, int y) const {
        const SDL_Surface* s = backend_->surface();
        const Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        return v & 0xffffff;
    }
    eng::RenderContext& ctx() { return backend_->context(); }
    std::unique_ptr<eng::HeadlessBackend> backend_;
    std::filesystem::path dir_;
};

TEST_F(RenderTest, AShapeIsDrawnFromItsTextureUntilItsLookChanges) {
    auto r = eng::newRoundedRect(nullptr, 320, 480, 200, 100, 20);
    r->setFill(1, 0, 0);
    r->strokeWidth = 6;
    r->setStroke(0, 0, 1);
    frames(1);
    EXPECT_EQ(pixel(320, 480), 0xff0000u);
    EXPECT_EQ(pixel(320, 480 - 50), 0x0000ffu);  // on the stroke
    const int made = ctx().counts().shapesMade;
    frames(10);
    r->x = 300;  // moving it keeps its look
    r->alpha = 0.5f;
    frames(1);
    EXPECT_EQ(ctx().counts().shapesMade, made);

    const struct {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"fill", [&] { r->setFill(0, 1, 0); }},         {"size", [&] { r->setSize(300, 200); }},
        {"stroke width", [&] { r->strokeWidth = 12; }}, {"stroke colour", [&] { r->setStroke(1, 1, 0); }},
        {"corner", [&] { r->cornerRadius = 40; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const int before = ctx().counts().shapesMade;
        c.apply();
        frames(1);
        EXPECT_EQ(ctx().counts().shapesMade, before + 1);
    }
    // Drawn in its new look: green inside, the yellow stroke on the taller edge.
    r->alpha = 1;
    frames(1);
    EXPECT_EQ(pixel(300, 480), 0x00ff00u);
    EXPECT_EQ(pixel(300, 480 - 100), 0xffff00u);
}

TEST_F(RenderTest, AShapeNoFrameDrawsIsLetGoAndMadeAgainWhenItComesBack) {
    auto c = eng::newCircle(nullptr, 100, 100, 40);
    c->setFill(0, 0, 1);
    frames(1);
    EXPECT_EQ(ctx().counts().shapes, 1);
    c->isVisible = false;
    frames(200);
    EXPECT_EQ(ctx().counts().shapes, 0);
    const int made = ctx().counts().shapesMade;
    c->isVisible = true;
    frames(1);
    EXPECT_EQ(ctx().counts().shapesMade, made + 1);
    EXPECT_EQ(pixel(100, 100), 0x0000ffu);
}

TEST_F(RenderTest, APictureIsKeptWhileOnStageAndMadeAgainAfterItWasReleased) {
    ctx().sparePictureBytes = 0;  // no cache across scenes: a picture left goes at once
    auto img = eng::newImage(nullptr, "graphics/home.png", 100, 100, 90, 95);
    frames(1);
    const Uint32 drawn = pixel(100, 100);
    EXPECT_GT(ctx().textureBytes(), 0u);
    // Hidden but on stage (a pressed twin, say): kept.
    img->alpha = 0;
    frames(100);
    EXPECT_EQ(ctx().counts().images, 1);
    // Gone from the stage: released within a sweep.
    img->removeSelf();
    img.reset();
    frames(61);
    EXPECT_EQ(ctx().counts().images, 0);
    EXPECT_EQ(ctx().textureBytes(), 0u);
    const int made = ctx().counts().imagesMade;
    auto again = eng::newImage(nullptr, "graphics/home.png", 100, 100, 90, 95);
    frames(1);
    EXPECT_EQ(ctx().counts().imagesMade, made + 1);
    EXPECT_EQ(pixel(100, 100), drawn);
}

TEST_F(RenderTest, PicturesLeftBehindStayWhileTheyFitTheSpareCache) {
    ctx().sparePictureBytes = size_t(1) << 20;
    std::vector<std::shared_ptr<eng::Image>> shown;
    for (const char* p : {"graphics/home.png", "graphics/settings.png"})
        shown.push_back(eng::newImage(nullptr, p, 320, 480));
    frames(1);
    const int made = ctx().counts().imagesMade;
    for (auto& i : shown) i->removeSelf();
    frames(61);
    EXPECT_EQ(ctx().counts().images, 2);
    for (const char* p : {"graphics/home.png", "graphics/settings.png"}) eng::newImage(nullptr, p, 320, 480);
    frames(1);
    EXPECT_EQ(ctx().counts().imagesMade, made);  // came back from the cache
}

// A picture drawn at other pixels than its own, on either side and either way (a pixel
// shorter, larger, wider but shorter), is made at the drawn size once and copied 1:1 after;
// at its own pixels it is the picture itself.
TEST_F(RenderTest, APictureDrawnAtAnotherSizeIsMadeAtThatSizeOnce) {
    const char* path = "graphics/home.png";
    const eng::ImageSize own = eng::imageFileSize(path);
    ASSERT_GT(own.w, 2);
    const struct {
        const char* what;
        int w, h;
    } cases[] = {{"smaller", own.w / 2, own.h / 2},
                 {"a pixel shorter", own.w, own.h - 1},
                 {"larger", own.w + own.w / 4, own.h + own.h / 4},
                 {"narrower but taller", own.w / 2, own.h + 7},
                 {"its own size", own.w, own.h}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto img = eng::newImage(nullptr, path, 320, 480, float(c.w), float(c.h));
        frames(1);
        const int made = ctx().counts().imagesMade;
        frames(5);
        EXPECT_EQ(ctx().counts().imagesMade, made);
        SDL_Texture* tex = ctx().imageTextureAt(path, c.w, c.h);
        int tw = 0, th = 0;
        ASSERT_EQ(SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th), 0);
        EXPECT_EQ(tw, c.w);
        EXPECT_EQ(th, c.h);
        if (c.w == own.w && c.h == own.h) {
            EXPECT_EQ(tex, ctx().imageTexture(path));
        }
        img->removeSelf();
    }
}

TEST_F(RenderTest, TexturesAreFilteredWhenScaled) {
    SDL_Texture* tex = ctx().imageTexture("graphics/home.png");
    ASSERT_TRUE(tex);
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    ASSERT_EQ(SDL_GetTextureScaleMode(tex, &mode), 0);
    EXPECT_EQ(mode, SDL_ScaleModeLinear);
    SDL_Texture* line = ctx().textTexture("fonts/grTessivarWriteBook-nGPM", 40, "Πίστα", {0, 0, 1, 1}, {90, 45});
    ASSERT_TRUE(line);
    ASSERT_EQ(SDL_GetTextureScaleMode(line, &mode), 0);
    EXPECT_EQ(mode, SDL_ScaleModeLinear);
}

// A line of text is made once, in its colour and at the pixels it covers, and copied as it is
// each frame; its text, colour, size or drawn width makes it anew, a move or a fade does not.
TEST_F(RenderTest, ATextLineIsMadeOnceAndAnewWhenItsStringColourOrSizeChanges) {
    auto t = eng::newText(nullptr, "Level: 21", 320, 480, "fonts/grTessivarWriteBook-nGPM", 50);
    t->setFill(1, 0, 0);
    frames(1);
    // Whole glyph pixels are the fill itself, and the glyphs fill the width laid out for them
    // (the game font is drawn narrower than its own glyphs).
    auto inks = [&](Uint32 colour) {
        const eng::Rect2 b = t->contentBounds();
        int n = 0, x0 = 640, x1 = -1;
        for (int y = int(b.yMin) - 2; y < int(b.yMax) + 2; ++y)
            for (int x = int(b.xMin) - 2; x < int(b.xMax) + 2; ++x)
                if (pixel(x, y) == colour) {
                    ++n;
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                }
        return std::make_tuple(n, x0, x1);
    };
    const auto [red, left, right] = inks(0xff0000u);
    EXPECT_GT(red, 100);
    const eng::Rect2 box = t->contentBounds();
    EXPECT_GE(left, box.xMin - 1);
    EXPECT_LE(right, box.xMax + 1);
    EXPECT_GT(right - left, 0.9f * box.width());

    const int made = ctx().counts().textsMade;
    frames(10);
    t->x += 10;  // moving by whole pixels and fading keep its look
    t->alpha = 0.5f;
    frames(1);
    t->alpha = 1;
    frames(1);
    EXPECT_EQ(ctx().counts().textsMade, made);
    EXPECT_EQ(inks(0xff0000u), std::make_tuple(red, left + 10, right + 10));

    const struct {
        const char* what;
        std::function<void()> apply;
        Uint32 colour;
    } changes[] = {
        {"text", [&] { t->setText("Level: 22"); }, 0xff0000u},
        {"colour", [&] { t->setFill(0, 0, 1); }, 0x0000ffu},
        {"size", [&] { t->setFontSize(60); }, 0x0000ffu},
        {"drawn width", [&] { t->xScale = 1.5f; }, 0x0000ffu},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const auto before = inks(c.colour);
        const int was = ctx().counts().textsMade;
        c.apply();
        frames(1);
        EXPECT_EQ(ctx().counts().textsMade, was + 1);
        EXPECT_NE(inks(c.colour), before);
        frames(5);
        EXPECT_EQ(ctx().counts().textsMade, was + 1);
    }
    EXPECT_EQ(std::get<0>(inks(0xff0000u)), 0);  // no red left over
}

// A picture that does not land 1:1 on its texture (tinted, mirrored, turned, drawn larger
// than it was made) is drawn from a copy made as it lands, once that landing has held for a
// frame. The copy lands on the pixels the generic drawing gave, a move by whole pixels or a
// fade keeps it, a new tint, turn or size makes it anew, a spin makes none, and it goes when
// no frame draws it.
TEST_F(RenderTest, APictureIsDrawnFromACopyMadeAsItLandsAndMadeAnewWhenItsLandingChanges) {
    auto region = [&] {
        std::vector<Uint32> px;
        for (int y = 20; y < 300; ++y)
            for (int x = 20; x < 300; ++x) px.push_back(pixel(x, y));
        return px;
    };
    // The largest difference in a channel between two regions.
    auto farthest = [](const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int worst = 0;
        for (size_t i = 0; i < a.size(); ++i)
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(int((a[i] >> shift) & 0xff) - int((b[i] >> shift) & 0xff)));
        return worst;
    };
    using Set = std::function<void(eng::Image&)>;
    const struct {
        const char* what;
        Set set, change;
        int tolerance;  // a tint is blended by another routine than a plain copy: a level off
    } cases[] = {
        {"tinted", [](eng::Image& i) { i.fillColor = {1, 0.5f, 0.25f, 1}; },
         [](eng::Image& i) { i.fillColor = {0.2f, 0.4f, 1, 1}; }, 2},
        {"mirrored and tinted", [](eng::Image& i) { i.xScale = -1, i.fillColor = {0, 1, 0, 1}; },
         [](eng::Image& i) { i.fillColor = {1, 0, 0, 1}; }, 2},
        {"turned by 45", [](eng::Image& i) { i.rotation = -45; }, [](eng::Image& i) { i.rotation = 20; }, 0},
        {"turned by 30, half faded", [](eng::Image& i) { i.rotation = 30, i.alpha = 0.5f; },
         [](eng::Image& i) { i.xScale = i.yScale = 1.2f; }, 0},
        {"drawn larger than made", [](eng::Image& i) { i.xScale = i.yScale = 1.5f; },
         [](eng::Image& i) { i.xScale = i.yScale = 1.25f; }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int made = ctx().counts().looksMade;
        auto img = eng::newImage(nullptr, "graphics/home.png", 150.3f, 150.6f, 90, 94);
        c.set(*img);
        frames(1);  // the generic drawing
        const std::vector<Uint32> generic = region();
        EXPECT_EQ(ctx().counts().looksMade, made);
        frames(1);
        EXPECT_EQ(ctx().counts().looksMade, made + 1);
        EXPECT_LE(farthest(region(), generic), c.tolerance);
        img->x += 10;
        img->alpha *= 0.8f;
        frames(5);
        EXPECT_EQ(ctx().counts().looksMade, made + 1);
        c.change(*img);
        frames(2);
        EXPECT_EQ(ctx().counts().looksMade, made + 2);
        img->removeSelf();
    }
    const int made = ctx().counts().looksMade;
    auto spinning = eng::newImage(nullptr, "graphics/home.png", 150, 150, 90, 94);
    for (int i = 0; i < 20; ++i) {
        spinning->rotation += 7;
        frames(1);
    }
    EXPECT_EQ(ctx().counts().looksMade, made);
    spinning->removeSelf();
    auto quarter = eng::newImage(nullptr, "graphics/home.png", 150, 150, 90, 94);
    quarter->rotation = 90;
    frames(3);
    EXPECT_EQ(ctx().counts().looksMade, made) << "an untinted quarter turn is the renderer's exact copy already";
    quarter->removeSelf();
    frames(121);
    EXPECT_EQ(ctx().counts().looks, 0);
}

// Copies of pictures no frame draws any more give way to the copy of one on screen now (a
// level entered while the last one's copies are kept a while).
TEST_F(RenderTest, APictureGetsItsCopyWhileCopiesOfPicturesGoneFromTheScreenFillTheirRoom) {
    std::vector<eng::ObjectPtr> gone;
    for (float tint : {0.2f, 0.4f, 0.6f}) {  // a screen each: 7.4 MB of copies
        auto img = eng::newImage(nullptr, "graphics/home.png", 320, 480, 640, 960);
        img->fillColor = {1, tint, tint, 1};
        gone.push_back(img);
    }
    frames(2);
    const auto held = ctx().counts();
    ASSERT_EQ(held.looks, 3);
    for (auto& g : gone) g->removeSelf();
    auto shown = eng::newImage(nullptr, "graphics/home.png", 320, 480, 640, 960);
    shown->fillColor = {0.3f, 1, 0.3f, 1};
    frames(2);
    EXPECT_EQ(ctx().counts().looksMade, held.looksMade + 1);
    EXPECT_LE(ctx().counts().looks, 3) << "the room they share is kept";
}

// A quarter turn reaches the renderer a hair off (its sine and cosine are floats); drawn as
// the exact quarter turn, a picture's pixels land where the upright ones turn to.
TEST_F(RenderTest, AQuarterTurnedPictureLandsOnItsUprightPixelsTurned) {
    // 90 x 94 about (100, 100): whole pixels upright and turned.
    auto img = eng::newImage(nullptr, "graphics/home.png", 100, 100, 90, 94);
    frames(1);
    std::vector<Uint32> upright;
    for (int j = 0; j < 94; ++j)
        for (int i = 0; i < 90; ++i) upright.push_back(pixel(55 + i, 53 + j));
    img->removeSelf();

    const struct {
        const char* what;
        float own, group;
        bool clockwise;
    } cases[] = {
        {"90", 90, 0, true},    {"270", 270, 0, false},   {"-90", -90, 0, false},
        {"450", 450, 0, true},  {"45 in a group turned 45", 45, 45, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = eng::newGroup(nullptr);
        g->x = 100;
        g->y = 100;
        g->rotation = c.group;
        auto turned = eng::newImage(g.get(), "graphics/home.png", 0, 0, 90, 94);
        turned->rotation = c.own;
        frames(1);
        int off = 0;
        for (int j = 0; j < 94; ++j)
            for (int i = 0; i < 90; ++i) {
                // Clockwise, the top row becomes the right column; the other way, the left one.
                const int x = c.clockwise ? 146 - j : 53 + j, y = c.clockwise ? 55 + i : 144 - i;
                if (pixel(x, y) != upright[size_t(j * 90 + i)]) ++off;
            }
        EXPECT_EQ(off, 0);
        g->removeSelf();
    }
}

TEST_F(RenderTest, AnOpaqueBoxIsWrittenAsItsColourAndATranslucentOneBlends) {
    auto under = eng::newRect(nullptr, 320, 480, 640, 960);
    under->setFill(1, 1, 1);
    auto half = eng::newRect(nullptr, 100, 100, 50, 50);
    half->setFill(0, 0, 0, 0.5f);
    frames(1);
    EXPECT_EQ(pixel(320, 480), 0xffffffu);
    const Uint32 grey = pixel(100, 100);
    EXPECT_NEAR(int(grey & 0xff), 128, 2);

    // Boxes of every width, wholly inside their edges and nothing past them, clipped by a
    // container like any drawing; one that changes size every frame stays right.
    auto clip = eng::newContainer(nullptr, 400, 300);
    clip->x = 320;
    clip->y = 600;
    auto box = eng::newRect(clip.get(), 0, 0, 1, 1);
    box->setFill(0, 0.5f, 1);
    const Uint32 blue = 0x0080ffu;
    std::vector<int> widths{4, 16, 43, 100, 256, 257, 380, 500};
    for (int w = 60; w < 250; w += 2) widths.push_back(w);  // past what is kept of such boxes
    for (int w : widths) {
        SCOPED_TRACE(w);
        box->setSize(float(w), 40);
        frames(1);
        const int left = int(std::lround(320 - w / 2.0)), right = int(std::lround(320 + w / 2.0));
        const int x0 = std::max(left, 120), x1 = std::min(right, 520);
        EXPECT_EQ(pixel(x0, 600), blue);
        EXPECT_EQ(pixel(x1 - 1, 600), blue);
        EXPECT_EQ(pixel(x1, 600), 0xffffffu);
        EXPECT_EQ(pixel(x0 - 1, 600), 0xffffffu);
    }
}

TEST(StageArea, ALaidOutAreaKeepsItsShapeWhenTheScreenChanges) {
    eng::Stage s;
    // A window of the content's shape: the area is the content itself.
    s.setScreenSize(640, 960);
    EXPECT_FLOAT_EQ(s.actualContentWidth(), 640);
    // Wider than a phone: the area stops at three by four, bars beside it.
    s.setScreenSize(1920, 1080);
    EXPECT_FLOAT_EQ(s.actualContentWidth(), 720);
    EXPECT_FLOAT_EQ(s.actualContentHeight(), 960);
    // A full-screen switch fits the area laid out before it, as it was.
    s.setScreenSize(480, 720);
    s.fitScreen(1920, 1080);
    EXPECT_FLOAT_EQ(s.actualContentWidth(), 640);
    EXPECT_FLOAT_EQ(s.scale(), 1080.f / 960.f);
    const auto centre = s.pixelsToContent(960, 540);
    EXPECT_NEAR(centre.x, 320, 0.01);
    EXPECT_NEAR(centre.y, 480, 0.01);
    const SDL_Rect area = s.areaPixels();
    EXPECT_EQ(area.x, 600);
    EXPECT_EQ(area.w, 720);
    EXPECT_EQ(area.h, 1080);
}

// A real window on SDL's display-less driver, where a switch to full screen is only SDL's word:
// the backend is told what the window shows, as X tells it where the game runs.
TEST_F(RenderTest, AWindowIsLaidOutForWhatItReallyShowsAfterAFullScreenSwitch) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        eng::WindowBackend window("test");
        ASSERT_TRUE(window.ok());
        SDL_Window* sdl = SDL_GetWindowFromID(1);
        ASSERT_NE(sdl, nullptr);
        eng::Stage& s = eng::stage();
        const int w = s.screenPixelWidth(), h = s.screenPixelHeight();
        const float scale = s.scale(), areaW = s.actualContentWidth(), areaH = s.actualContentHeight();
        const SDL_Rect area = s.areaPixels();
        auto expectAsBefore = [&] {
            EXPECT_EQ(s.screenPixelWidth(), w);
            EXPECT_EQ(s.screenPixelHeight(), h);
            EXPECT_FLOAT_EQ(s.scale(), scale);
            const SDL_Rect now = s.areaPixels();
            EXPECT_TRUE(now.x == area.x && now.y == area.y && now.w == area.w && now.h == area.h);
            int rw = 0, rh = 0;
            SDL_GetWindowSize(sdl, &rw, &rh);
            EXPECT_EQ(rw, w) << "SDL draws for the window's real size";
            EXPECT_EQ(rh, h);
        };

        // The switch that no window manager carried out: SDL takes the desktop's size, the
        // window still shows its own. The screen stays as it was, and so does the next switch.
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(attempt);
            SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
            window.fitAfterSwitch({w, h});
            EXPECT_FALSE(window.fullscreen());
            EXPECT_FALSE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN);
            expectAsBefore();
        }

        // The switch that happened (here the window shows what SDL says): the desktop's size,
        // the same area scaled to fit.
        SDL_DisplayMode desktop;
        ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
        window.toggleFullscreen();
        EXPECT_TRUE(window.fullscreen());
        EXPECT_EQ(s.screenPixelWidth(), desktop.w);
        EXPECT_EQ(s.screenPixelHeight(), desktop.h);
        EXPECT_FLOAT_EQ(s.actualContentWidth(), areaW);
        EXPECT_FLOAT_EQ(s.actualContentHeight(), areaH);
        EXPECT_FLOAT_EQ(s.scale(), std::min(desktop.w / areaW, desktop.h / areaH));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A text set smaller to fit a width: whole sizes, never larger, its widest line within the
// width; a text that already fits keeps its size.
TEST_F(RenderTest, ATextShrinksInWholeSizesUntilItsWidestLineFits) {
    struct Case {
        const char* text;
        float maxWidth;
    };
    const Case cases[] = {{"12345678", 78}, {"Βοήθεια\nΔεν έχετε αρκετές καρδούλες!", 300}, {"3", 78}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto t = eng::newText(nullptr, c.text, 320, 480, "fonts/grTessivarWriteBook-nGPM", 50);
        const float before = t->width();
        t->shrinkToWidth(c.maxWidth);
        EXPECT_LE(t->width(), c.maxWidth);
        EXPECT_EQ(t->size(), std::floor(t->size()));
        if (before <= c.maxWidth)
            EXPECT_EQ(t->size(), 50);
        else
            EXPECT_LT(t->size(), 50);
        t->removeSelf();
    }
}

// A wrapped text drawn in a window: the font is rasterised at the window's pixel size, where
// hinting makes a line wider or narrower than it was measured. At the sizes the window opens
// at (85 % of a desktop's height) and at full screen, no ink lies outside the text's box.
TEST_F(RenderTest, AWrappedTextStaysInsideItsBoxAtTheWindowsPixelSizes) {
    const char* paragraphs[] = {
        "Tavrello personalizes your advertising experience using Appodeal. Appodeal and its partners may collect "
        "and process personal data such as device identifiers, location data, and other demographic and interest "
        "data to provide advertising experience tailored to you.",
        "Η Appodeal και οι συνεργάτες της ενδέχεται να συγκεντρώνουν και να επεξεργάζονται προσωπικά δεδομένα "
        "όπως το αναγνωριστικό συσκευής, δεδομένα τοποθεσίας, και άλλα δημογραφικά και γενικού ενδιαφέροντος "
        "δεδομένα ώστε να παρέχει μια διαφημιστική εμπειρία στα μέτρα σας.",
    };
    const int screenHeights[] = {653, 765, 918, 1020, 1224, 1836, 768, 900, 1080, 1200, 1440, 2160};
    auto paper = eng::newRect(nullptr, 320, 480, 640, 960);
    paper->setFill(1, 1, 1);
    for (const char* p : paragraphs) {
        auto t = eng::newText(nullptr, p, 320, 480, eng::Paths::systemFont, 24, 620, eng::TextAlign::Left);
        t->fillColor = {0, 0, 0, 1};
        const eng::Rect2 box = t->contentBounds();
        for (int h : screenHeights) {
            SCOPED_TRACE(std::string(p).substr(0, 20) + " at " + std::to_string(h) + " px");
            const int w = h * 2 / 3;
            eng::stage().setScreenSize(w, h);
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
            ASSERT_TRUE(renderer);
            {
                eng::RenderContext window(renderer);
                eng::renderStage(window);
            }
            const float s = eng::stage().scale();
            // Ink is anything darker than the paper; a pixel of slack for the edges' rounding.
            const int left = int(std::floor(box.xMin * s)) - 1, right = int(std::ceil(box.xMax * s)) + 1;
            int inkLeft = w, inkRight = -1;
            for (int y = int(box.yMin * s); y < int(box.yMax * s) && y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const Uint32 v = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
                    if ((v & 0xff) < 0xf0) inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
                }
            EXPECT_GE(inkLeft, left);
            EXPECT_LE(inkRight, right) << (inkRight - right) / s << " units past the box";
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
        }
        t->removeSelf();
    }
}

}  // namespace
