// A sound file is decoded once a run: screens that load it again, a level after a level
// among them, share what was decoded.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "levels/LevelScene.h"
#include "services/Values.h"
#include "support/GameFixture.h"

namespace {

class SoundDecodeTest : public testsupport::GameFixture {};

TEST_F(SoundDecodeTest, ALoadedFileIsDecodedOnceAndOutlivesItsHandles) {
    auto& a = eng::audio();
    const size_t before = a.decodeCount();
    auto first = a.loadSound("audio/touch1.mp3");
    EXPECT_EQ(a.decodeCount(), before + 1);
    a.release(first);
    auto again = a.loadSound("audio/touch1.mp3");
    EXPECT_EQ(a.decodeCount(), before + 1);
    EXPECT_GT(a.play(again), 0);  // the released handle let go; the data is still there
    a.loadStream("audio/touch1.mp3");
    EXPECT_EQ(a.decodeCount(), before + 2);  // a stream is a load of its own kind
}

TEST_F(SoundDecodeTest, ALevelChangeDecodesNothingAfterTheFirstLevel) {
    writeValue(game::values::languagechosen, 2);
    writeValue(game::values::gdprchecks, 1);
    writeValue(game::values::playinglevel, 7);
    launch();
    ASSERT_EQ(scene(), game::LevelScene::sceneName(7));
    for (int n : {8, 9, 7}) {
        SCOPED_TRACE(n);
        const size_t before = eng::audio().decodeCount();
        writeValue(game::values::playinglevel, n);
        ASSERT_TRUE(eng::app().scenes.gotoScene(game::LevelScene::sceneName(n), eng::Effect::fade(400)));
        settle();
        ASSERT_EQ(scene(), game::LevelScene::sceneName(n));
        EXPECT_EQ(eng::audio().decodeCount(), before);
    }
}

}  // namespace
