/*
 * Checks the sound helpers against the engine's own state: plays() logs what was started, while
 * cached() and cacheSize() show what stays loaded. The fixture loads the settings record first,
 * because the sound switch is read from it and loading it reserves the first two channels. Tests
 * flip record.sound between calls to switch sound on and off.
 */
#include <set>

#include "Fixture.h"
#include "VantelLib/AudioUtils.h"
#include "VantelLib/Random.h"
#include "engine/audio/Audio.h"

namespace Audio = VantelLib::AudioUtils;

namespace {

const std::string kClick = "sounds/click3.mp3";
const std::string kTap = "audio/touch1.mp3";
const std::string kMusic = "audio/wowcroud.mp3";

class SoundPlayer : public vantelservices::LibTest {
protected:
    void SetUp() override {
        LibTest::SetUp();
        // Must follow the base SetUp, whose app reset would undo the loading.
        VantelLib::Helper::load(record);
    }
    const std::vector<eng::PlayRecord>& plays() { return eng::audio().plays(); }
    // The library keeps this object's address. TearDown resets the app before the fixture's
    // members are destroyed, so the address does not outlive the record.
    vantelservices::FakeRecord record;
};

TEST_F(SoundPlayer, LoadsEachFileOnceAndPlaysPastTheReservedChannels) {
    int first = Audio::playSound(kClick);
    auto handle = Audio::cached(kClick);
    ASSERT_NE(handle, nullptr);
    int second = Audio::playSound(kClick);
    EXPECT_EQ(Audio::cached(kClick), handle);
    EXPECT_EQ(Audio::cacheSize(), 1u);
    ASSERT_EQ(plays().size(), 2u);
    // Channels 1 and 2 are reserved, so the first free one is 3; it is still busy at the second
    // call, which gets 4.
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 4);
    // A given channel and loop count are passed on as they come.
    eng::PlayOptions o;
    o.channel = 7;
    o.loops = 2;
    EXPECT_EQ(Audio::playSound(kTap, o), 7);
    EXPECT_EQ(plays().back().loops, 2);
}

TEST_F(SoundPlayer, SoundsOffPlaysAndLoadsNothingButMusicStillStopsAndLoadsItsStream) {
    // Loaded and started through the engine directly, so the library's cache stays empty while
    // channel 1 is busy.
    auto old = eng::audio().loadSound(kTap);
    eng::PlayOptions ch1;
    ch1.channel = 1;
    ch1.loops = -1;
    eng::audio().play(old, ch1);
    // Empties the log so that the final check sees only what the helpers start.
    eng::audio().clearPlays();
    record.sound = false;

    // 0 means that no channel was used.
    EXPECT_EQ(Audio::playSound(kClick), 0);
    Audio::playRandomSound({kClick, kTap});
    Audio::loadSound(kTap);
    EXPECT_EQ(Audio::cacheSize(), 0u);

    Audio::playMusic(kMusic);
    EXPECT_FALSE(eng::audio().isChannelActive(1));
    ASSERT_NE(Audio::cached(kMusic), nullptr);
    EXPECT_TRUE(Audio::cached(kMusic)->stream);
    EXPECT_TRUE(plays().empty());
}

TEST_F(SoundPlayer, MusicAlwaysGoesToChannelOneAsAStream) {
    eng::PlayOptions o;
    // The requested channel 5 is replaced by 1, while the loop count is kept.
    o.channel = 5;
    o.loops = -1;
    Audio::playMusic(kMusic, o);
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].channel, 1);
    EXPECT_EQ(plays()[0].loops, -1);
    EXPECT_TRUE(Audio::cached(kMusic)->stream);

    Audio::pauseMusic();
    EXPECT_TRUE(eng::audio().isChannelPaused(1));
    // With sound off, resuming leaves the music paused; the same call works once sound is back.
    record.sound = false;
    Audio::resumeMusic();
    EXPECT_TRUE(eng::audio().isChannelPaused(1));
    record.sound = true;
    Audio::resumeMusic();
    EXPECT_TRUE(eng::audio().isChannelPlaying(1));
}

TEST_F(SoundPlayer, ReleasingEmptiesTheCacheSoTheNextPlayLoadsAgain) {
    Audio::playSound(kClick);
    Audio::playSound(kTap);
    // Kept so that its released flag can be read later and the fresh load can be told from it.
    auto click = Audio::cached(kClick);

    Audio::releaseSounds({kTap, "never/loaded.mp3"});
    EXPECT_EQ(Audio::cached(kTap), nullptr);
    EXPECT_EQ(Audio::cached(kClick), click);

    Audio::releaseSounds();
    EXPECT_EQ(Audio::cacheSize(), 0u);
    // All channels are free, so releasing everything also ended the sounds that were playing.
    EXPECT_EQ(eng::audio().freeChannels(), eng::Audio::numChannels);
    EXPECT_TRUE(click->released);
    EXPECT_GT(Audio::playSound(kClick), 0);
    EXPECT_NE(Audio::cached(kClick), click);
}

TEST_F(SoundPlayer, RandomSoundDrawsFromTheListAndAnEmptyListPlaysNothing) {
    Audio::playRandomSound({});
    EXPECT_TRUE(plays().empty());

    // A fixed seed makes the 40 draws the same in each run, so the check that both files turn up
    // cannot pass or fail by luck.
    VantelLib::Random::seed(7);
    std::set<std::string> heard;
    for (int i = 0; i < 40; ++i) {
        Audio::playRandomSound({kClick, kTap});
        heard.insert(plays().back().path);
        // No frame runs in this loop, so a sound would not end by itself; stopping it frees its
        // channel for the next draw.
        eng::audio().stop();
    }
    EXPECT_EQ(heard, (std::set<std::string>{kClick, kTap}));
}

}  // namespace
