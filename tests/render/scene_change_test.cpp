// A scene change's drawing: the incoming scene's pictures and lines made ahead (off the drawing
// thread) land on the same pixels as ones made where they are drawn, a fade begun from the
// screen's own pixels shows what one drawn anew shows, a screen drawn aside a part
// at a time on the same pixels as one drawn whole, and a screen fading alone dims as one
// picture, under the overlay as before, while the screen coming in stays unseen.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Run.h"
#include "engine/core/Paths.h"
#include "engine/display/PictureLoader.h"

namespace {

// A screen of pictures, each drawn smaller than its own pixels (so made to size), and a
// coloured text of two lines below them.
class Pictures : public eng::Scene {
public:
    void create() override {
        const char* files[] = {"graphics/apple02.png", "graphics/alien.png", "graphics/8bit_frog.png"};
        float y = 150;
        for (const char* f : files) {
            eng::newImage(viewGroup(), f, 320, y, 120, 120);
            y += 200;
        }
        eng::newText(viewGroup(), "Pictures made\nahead, Ελληνικά", 320, 820, eng::Paths::systemFont, 36, 500)
            ->setFill(0.1f, 0.6f, 0.3f);
    }
};

// A box moving a pixel each frame, or standing still.
class Box : public eng::Scene {
public:
    explicit Box(bool moving) : moving_(moving) {}
    void create() override {
        eng::newRect(viewGroup(), 320, 480, 640, 960)->setFill(0.9f, 0.9f, 0.8f);
        box_ = eng::newRect(viewGroup(), 200, 300, 120, 120);
        box_->setFill(0.7f, 0.1f, 0.5f);
        if (moving_) frame_ = eng::app().enterFrame.subscribe([this](eng::FrameEvent&) { box_->x += 1; });
    }

private:
    bool moving_;
    eng::ObjectPtr box_;
    eng::Subscription frame_;
};

// A white screen with a red box on it.
class RedOnWhite : public eng::Scene {
public:
    void create() override {
        eng::newRect(viewGroup(), 320, 480, 640, 960)->setFill(1, 1, 1);
        eng::newRect(viewGroup(), 320, 480, 200, 200)->setFill(1, 0, 0);
    }
};

class SceneChangeDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        eng::App::reset();
        dir_ = std::filesystem::temp_directory_path() / ("tav-change-" + std::to_string(::getpid()));
        eng::initHeadlessPlatform(TAVRELLO_ASSET_DIR, dir_.string());
        backend_ = std::make_unique<eng::HeadlessBackend>();
        auto& scenes = eng::app().scenes;
        scenes.registerScene("empty", [] { return std::make_unique<eng::Scene>(); });
        scenes.registerScene("pictures", [] { return std::make_unique<Pictures>(); });
        scenes.registerScene("red", [] { return std::make_unique<RedOnWhite>(); });
        scenes.registerScene("still box", [] { return std::make_unique<Box>(false); });
        scenes.registerScene("moving box", [] { return std::make_unique<Box>(true); });
    }
    void TearDown() override {
        backend_.reset();
        eng::App::reset();
        std::filesystem::remove_all(dir_);
    }
    // A new app and screen within one test, as a fresh start would give.
    void afresh() {
        TearDown();
        SetUp();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            eng::app().step();
            backend_->render();
        }
    }
    std::vector<Uint32> screen() const {
        const SDL_Surface* s = backend_->surface();
        const auto* p = static_cast<const Uint32*>(s->pixels);
        return {p, p + s->h * (s->pitch / 4)};
    }
    Uint32 pixel(int x, int y) const { return screen()[size_t(y * (backend_->surface()->pitch / 4) + x)] & 0xffffff; }
    std::unique_ptr<eng::HeadlessBackend> backend_;
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(SceneChangeDrawing, PicturesMadeAheadDrawTheSamePixelsAsPicturesMadeWhenDrawn) {
    eng::app().scenes.gotoScene("pictures");
    frames(2);
    const auto madeWhenDrawn = screen();
    const auto madeBefore = backend_->context().counts();

    // Afresh: the same screen entered by a fade, its pictures and lines made ahead while the
    // old one fades.
    afresh();
    auto& scenes = eng::app().scenes;
    scenes.gotoScene("empty");
    frames(1);
    scenes.gotoScene("pictures", eng::Effect::fade(400));
    frames(40);
    EXPECT_FALSE(scenes.changing());
    EXPECT_EQ(screen(), madeWhenDrawn);
    const auto made = backend_->context().counts();
    EXPECT_EQ(made.imagesMade, madeBefore.imagesMade) << "each picture made once";
    EXPECT_EQ(made.textsMade, madeBefore.textsMade) << "each line made once";
    EXPECT_EQ(madeBefore.textsMadeAhead, 0);
    EXPECT_EQ(made.textsMadeAhead, 2) << "both lines set on the worker";
}

// The fade's first frame takes the leaving screen from what the frame before left on the
// screen, where it can: every frame of the fade shows what drawing it anew shows.
TEST_F(SceneChangeDrawing, AFadeShowsTheSameFramesWhetherItsFirstPictureIsReadFromTheScreenOrDrawn) {
    const struct {
        const char* what;
        const char* from;
        bool overlay;  // a see-through badge over the screen, which the screen's picture must not hold
    } cases[] = {
        {"a still screen", "still box", false},
        {"a screen that moves on the fade's first frame", "moving box", false},
        {"a screen under a see-through overlay", "still box", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto fade = [&](bool screenKept) {
            afresh();
            backend_->context().screenKept = screenKept;
            auto& scenes = eng::app().scenes;
            scenes.gotoScene(c.from);
            if (c.overlay) {
                auto badge = eng::newRect(nullptr, 200, 300, 80, 80);
                badge->setFill(0, 0, 1);
                badge->alpha = 0.5f;
            }
            frames(3);
            scenes.gotoScene("red", eng::Effect::fade(400));
            std::vector<std::vector<Uint32>> shown;
            for (int i = 0; i < 8; ++i) {
                frames(1);
                shown.push_back(screen());
            }
            return shown;
        };
        const auto drawn = fade(false), read = fade(true);
        ASSERT_EQ(read.size(), drawn.size());
        for (size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i], drawn[i]) << "frame " << i << " of the fade";
    }
}

TEST_F(SceneChangeDrawing, AScreenFadingAloneDimsAsOnePictureUnderTheOverlayAndHidesTheNextOne) {
    auto& scenes = eng::app().scenes;
    scenes.gotoScene("red");
    auto badge = eng::newRect(nullptr, 50, 50, 40, 40);  // on the overlay
    badge->setFill(0, 0, 1);
    frames(2);
    EXPECT_EQ(pixel(320, 480), 0xff0000u);
    EXPECT_EQ(pixel(100, 800), 0xffffffu);
    scenes.gotoScene("pictures", eng::Effect::fade(400));
    frames(7);  // 100 ms after the effect began: the red screen at half its alpha
    const float a = scenes.find("red")->viewGroup()->alpha;
    ASSERT_GT(a, 0.4f);
    ASSERT_LT(a, 0.6f);
    auto near = [](Uint32 got, Uint32 want) {
        for (int shift : {16, 8, 0}) {
            const int g = int((got >> shift) & 0xff), w = int((want >> shift) & 0xff);
            if (std::abs(g - w) > 2) return false;
        }
        return true;
    };
    const Uint32 k = Uint32(a * 255.f + 0.5f);
    // As one picture: the red box does not show the white beneath it through itself.
    EXPECT_PRED2(near, pixel(320, 480), k << 16) << std::hex << pixel(320, 480);
    EXPECT_PRED2(near, pixel(100, 800), (k << 16) | (k << 8) | k) << std::hex << pixel(100, 800);
    EXPECT_PRED2(near, pixel(320, 150), (k << 16) | (k << 8) | k) << "the screen coming in is not seen yet";
    EXPECT_EQ(pixel(50, 50), 0x0000ffu) << "the overlay is drawn as it is";
    frames(12);  // 300 ms: the pictures at half their alpha, from the picture drawn ahead
    const float b = scenes.find("pictures")->viewGroup()->alpha;
    ASSERT_GT(b, 0.4f);
    ASSERT_LT(b, 0.6f);
    const Uint32 halfway = pixel(320, 150);
    frames(20);
    EXPECT_FALSE(scenes.changing());
    EXPECT_EQ(pixel(320, 480), 0u) << "between the pictures, once the fade is over";
    const Uint32 full = pixel(320, 150);
    EXPECT_NE(full, 0u);
    Uint32 dimmed = 0;
    for (int shift : {16, 8, 0}) dimmed |= Uint32(float((full >> shift) & 0xff) * b + 0.5f) << shift;
    EXPECT_PRED2(near, halfway, dimmed) << std::hex << halfway << " " << full;
    EXPECT_EQ(pixel(50, 50), 0x0000ffu);
}

TEST_F(SceneChangeDrawing, AScreenDrawnAPartAtATimeLandsOnThePixelsOfTheScreenDrawnWhole) {
    // A screen's worth of objects, on the overlay; drawn by hand, after the frame that sets the scale.
    auto build = [] {
        auto g = eng::newGroup(nullptr);
        eng::newRect(g.get(), 320, 480, 640, 960)->setFill(1, 1, 1);
        eng::newRoundedRect(g.get(), 200, 200, 260, 120, 20)->setFill(0.2f, 0.5f, 0.9f);
        // Two lines, two textures: a part out of time after the first leaves the text to the next.
        auto text = eng::newText(g.get(), "Two lines\nof words", 320, 420, eng::Paths::systemFont, 40, 400);
        text->setFill(0.8f, 0.1f, 0.1f);
        auto clip = eng::newContainer(g.get(), 200, 200);
        clip->x = 420;
        clip->y = 700;
        eng::newImage(clip.get(), "graphics/apple02.png", 60, 60, 240, 240);
        eng::newImage(g.get(), "graphics/alien.png", 150, 750, 120, 160)->rotation = 90;
        return g;
    };
    auto clear = [](SDL_Renderer* r) {
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    };
    frames(1);
    {
        auto g = build();
        eng::RenderContext& ctx = backend_->context();
        clear(ctx.renderer);
        ctx.drawTree(*g);
        SDL_RenderFlush(ctx.renderer);
    }
    const auto whole = screen();

    // Afresh, so that every texture is made again, part by part, out of time from the start.
    afresh();
    frames(1);
    auto g = build();
    eng::RenderContext& ctx = backend_->context();
    clear(ctx.renderer);
    eng::TreePart part;
    int parts = 0;
    size_t before = 0;
    while (!part.done && parts < 50) {
        ctx.drawTreeUntil(*g, nullptr, 0, part);
        ++parts;
        EXPECT_LE(part.drawn, before + 1) << "one object a part when out of time";
        before = part.drawn;
    }
    SDL_RenderFlush(ctx.renderer);
    EXPECT_TRUE(part.done);
    EXPECT_EQ(part.drawn, 5u);
    EXPECT_GT(parts, 6) << "the text's second line made in a part of its own";
    EXPECT_EQ(screen(), whole);
}

TEST(PictureLoader, MakesWhatWasAskedOnceAndGivesItToTheFirstTaker) {
    int makes = 0;
    auto surface = [&makes](int w, int h) {
        return [&makes, w, h]() -> SDL_Surface* {
            ++makes;
            return w > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
        };
    };
    eng::PictureLoader loader;
    EXPECT_EQ(loader.take("never asked"), nullptr);
    loader.request("a", surface(4, 3));
    loader.request("a", surface(4, 3));
    loader.request("gone", surface(0, 0));
    loader.finish();
    SDL_Surface* a = loader.take("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->w, 4);
    EXPECT_EQ(a->h, 3);
    SDL_FreeSurface(a);
    EXPECT_EQ(loader.take("a"), nullptr) << "taken: the drawing made its texture of it";
    EXPECT_EQ(loader.take("gone"), nullptr) << "could not be made";
    EXPECT_FALSE(loader.asked("a"));
    EXPECT_EQ(makes, 2);
    loader.request("late", surface(2, 2));
    SDL_Surface* late = loader.take("late");  // made by the worker meanwhile, or withdrawn
    if (late) SDL_FreeSurface(late);
    EXPECT_FALSE(loader.asked("late"));
    // Asked and never taken: let go with the loader, whether made or still waiting.
    for (int i = 0; i < 20; ++i) loader.request("left" + std::to_string(i), surface(8, 8));
}
