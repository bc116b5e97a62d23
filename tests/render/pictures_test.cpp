// Shapes drawn from their textures look as they do drawn straight from their outlines, on the
// title menu, a level and the sliding-tile game with a full board.
//
// Tolerance: a texture is copied onto whole pixels, so a shape whose box starts between two
// pixels can land up to half a pixel off, and its edge pixels differ. Inside shapes nothing
// may differ: at most 1 % of the screen's pixels may differ at all, and no more than 0.5 % by
// more than a quarter of the channel's range.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/Backend.h"
#include "firstgame/FirstGame.h"
#include "levels/LevelScene.h"
#include "services/Values.h"
#include "support/GameFixture.h"

namespace {

class PicturesTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        backend_ = std::make_unique<eng::HeadlessBackend>();
        writeValue(game::values::languagechosen, 2);
        writeValue(game::values::gdprchecks, 1);
        writeValue(game::values::playinglevel, 0);
    }
    void TearDown() override {
        backend_.reset();
        GameFixture::TearDown();
    }
    std::vector<Uint32> shot(bool cached) {
        backend_->context().cacheShapes = cached;
        backend_->render();
        const SDL_Surface* s = backend_->surface();
        std::vector<Uint32> px(size_t(s->w) * size_t(s->h));
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                px[size_t(y * s->w + x)] = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        return px;
    }
    void expectSamePicture() {
        const auto direct = shot(false), cached = shot(true);
        ASSERT_EQ(direct.size(), cached.size());
        size_t differ = 0, far = 0;
        for (size_t i = 0; i < direct.size(); ++i) {
            int worst = 0;
            for (int sh : {0, 8, 16}) {
                worst = std::max(worst, std::abs(int((direct[i] >> sh) & 0xff) - int((cached[i] >> sh) & 0xff)));
            }
            differ += worst > 0;
            far += worst > 64;
        }
        EXPECT_LE(double(differ), 0.01 * double(direct.size()));
        EXPECT_LE(double(far), 0.005 * double(direct.size()));
    }
    std::unique_ptr<eng::HeadlessBackend> backend_;
};

TEST_F(PicturesTest, TheTitleMenuALevelAndTheTileGameLookTheSameFromTextures) {
    launch();
    ASSERT_EQ(scene(), "menu");
    {
        SCOPED_TRACE("title menu");
        expectSamePicture();
    }
    for (int n : {3, 7, 13}) {
        SCOPED_TRACE(n);
        writeValue(game::values::playinglevel, n);
        goTo(game::LevelScene::sceneName(n));
        expectSamePicture();
    }
    goTo("firstgame");
    auto* tiles = dynamic_cast<game::firstgame::FirstGameScene*>(eng::app().scenes.find("firstgame"));
    ASSERT_TRUE(tiles);
    tiles->placeTiles({{{2, 4, 8, 16}, {32, 64, 128, 256}, {512, 1024, 2048, 4}, {8, 16, 32, 64}}});
    settle();
    SCOPED_TRACE("tile game");
    expectSamePicture();
}

}  // namespace
