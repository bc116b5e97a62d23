// The channel model against the recording backend, and a smoke test of the SDL_mixer backend.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/core/Paths.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// A mono 16-bit WAV of the given length (a quiet tone) at 8000 Hz.
void writeWav(const fs::path& file, double ms, int rate = 8000) {
    // Writes the 44-byte header by hand, then the samples. 250 ms at 8000 Hz is 2000 samples or
    // 4000 data bytes, and the RIFF size is 36 more, 4036. The numbers go out in the machine's own
    // byte order, which matches WAV on a little-endian host.
    fs::create_directories(file.parent_path());
    uint32_t samples = uint32_t(rate * ms / 1000.0);
    uint32_t dataBytes = samples * 2;
    std::ofstream o(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    o.write("RIFF", 4);
    u32(36 + dataBytes);
    o.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    o.write("data", 4);
    u32(dataBytes);
    // The sign flips every 8 samples, so a cycle takes 16 samples and the tone is 500 Hz.
    for (uint32_t i = 0; i < samples; ++i) u16(uint16_t(int16_t((i / 8) % 2 ? 2000 : -2000)));
}

// Gives each test a fresh App and a folder of its own with three WAV files of known length, and
// points the asset paths there. The tests count on the reset: they expect the first free channel
// to be 1 and the list of plays to be empty.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        App::reset();
        dir_ = fs::temp_directory_path() / ("tavrello-audio-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        writeWav(dir_ / "audio/short.wav", 250);
        writeWav(dir_ / "audio/long.wav", 1000);
        writeWav(dir_ / "audio/tick.wav", 100);
        // Kept because the asset folder is set for the whole process and TearDown has to put it
        // back.
        oldAssets_ = Paths::assetDir();
        Paths::setAssetDir(dir_.string());
    }
    void TearDown() override {
        App::reset();
        Paths::setAssetDir(oldAssets_);
        fs::remove_all(dir_);
    }
    static void frames(int n) {
        // A step moves the clock by App::frameMs, about 16.7 ms, so 60 frames make a second. The
        // frame counts in the tests below are chosen from that.
        for (int i = 0; i < n; ++i) app().step();
    }
    fs::path dir_;
    std::string oldAssets_;
};

}  // namespace

TEST_F(AudioTest, DurationsComeFromTheFileHeader) {
    EXPECT_NEAR(Audio::fileDurationMs(Paths::asset("audio/short.wav")), 250, 1);
    EXPECT_NEAR(Audio::fileDurationMs(Paths::asset("audio/long.wav")), 1000, 1);
    // A file that cannot be found has length 0, not an error.
    EXPECT_EQ(Audio::fileDurationMs(Paths::asset("audio/missing.mp3")), 0);
    EXPECT_NEAR(audio().loadSound("audio/short.wav")->durationMs, 250, 1);
}

TEST_F(AudioTest, GeneratedMp3HasALength) {
    std::string file = std::string(TAVRELLO_ASSET_DIR) + "/audio/point.mp3";
    if (!fs::exists(file)) GTEST_SKIP() << "no generated assets yet";
    double ms = Audio::fileDurationMs(file);
    EXPECT_GT(ms, 20);
    EXPECT_LT(ms, 20000);
}

TEST_F(AudioTest, ReservedChannelsAreSkippedByPlaysWithoutAChannel) {
    auto& a = audio();
    EXPECT_EQ(a.reserveChannels(2), 2);
    auto s = a.loadSound("audio/long.wav");
    EXPECT_EQ(a.play(s), 3);
    EXPECT_EQ(a.play(s), 4);                  // 3 is busy: the next free unreserved one
    EXPECT_EQ(a.play(s, {.channel = 1}), 1);  // a reserved channel is played when named
    EXPECT_EQ(a.play(s), 5);
    a.stop(3);
    EXPECT_EQ(a.play(s), 3);  // free again
    // With one channel reserved instead of two, channel 2 is open to plays that name none. stop()
    // without a channel frees them all at once, so no frame is needed before the next play.
    a.reserveChannels(1);
    a.stop();
    EXPECT_EQ(a.play(s), 2);
}

TEST_F(AudioTest, WithEveryChannelBusyTheOldestSoundGivesWay) {
    auto& a = audio();
    a.reserveChannels(1);
    auto s = a.loadSound("audio/long.wav");
    std::vector<AudioCompleteEvent> ended;
    for (int ch = 2; ch <= 8; ++ch) {
        EXPECT_EQ(a.play(s, {.onComplete = [&](const AudioCompleteEvent& e) { ended.push_back(e); }}), ch);
        // The step gives each sound its own start time, which makes the oldest one clear. Seven
        // frames are about 117 ms, far short of the 1000 ms the sounds last, so none ends by
        // itself here.
        app().step();
    }
    // Channel 4's sound starts again, so 2 and then 3 are now the oldest.
    EXPECT_EQ(a.play(s, {.channel = 4}), 4);
    size_t mark = trace().mark();
    // By age the channels now stand 2, 3, 5, 6, 7, 8, 4. A channel that is taken becomes the
    // newest, so the next plays take 3 and then 5, passing over the restarted 4.
    EXPECT_EQ(a.play(s), 2);
    EXPECT_EQ(a.play(s), 3);
    EXPECT_EQ(a.play(s), 5);
    EXPECT_EQ(trace().since(mark),
              (std::vector<std::string>{"sound audio/long.wav 2", "sound audio/long.wav 3", "sound audio/long.wav 5"}));
    // Callbacks of replaced sounds wait for the next frame and come in the order of replacement,
    // with channel 4 first.
    app().step();
    ASSERT_GE(ended.size(), 3u);
    EXPECT_EQ(ended[0].channel, 4);
    EXPECT_FALSE(ended[1].completed) << "a sound that gave way did not complete";
    // The reserved channel is never taken by a play without a channel.
    EXPECT_FALSE(a.isChannelActive(1));
    EXPECT_EQ(a.play(s, {.channel = 1}), 1);
    a.reserveChannels(8);
    EXPECT_EQ(a.play(s), 0) << "nothing left to take";
}

TEST_F(AudioTest, SuspendPausesWhatPlaysAndResumeBringsBackOnlyThat) {
    auto& a = audio();
    auto s = a.loadSound("audio/long.wav");
    EXPECT_EQ(a.play(s), 1);
    EXPECT_EQ(a.play(s), 2);
    // Channel 2 is paused before the suspend, so that resume has something it must leave alone.
    a.pause(2);  // paused by the game itself
    app().queueSystem("applicationSuspend");
    app().step();
    EXPECT_TRUE(a.isChannelPaused(1));
    EXPECT_TRUE(a.isChannelPaused(2));
    // 600 frames are 10 seconds, ten times the length of the sound, so it would have ended if its
    // time had gone on.
    for (int i = 0; i < 600; ++i) app().step();
    EXPECT_TRUE(a.isChannelActive(1)) << "no time passes for a paused sound while suspended";
    app().queueSystem("applicationResume");
    app().step();
    EXPECT_TRUE(a.isChannelPlaying(1));
    EXPECT_TRUE(a.isChannelPaused(2)) << "what the game paused stays paused";
}

TEST_F(AudioTest, OneSoundPlaysOnSeveralChannelsAtOnce) {
    auto& a = audio();
    auto s = a.loadSound("audio/long.wav");
    int c1 = a.play(s), c2 = a.play(s), c3 = a.play(s);
    EXPECT_EQ(c1, 1);
    EXPECT_EQ(c2, 2);
    EXPECT_EQ(c3, 3);
    frames(3);
    for (int ch : {c1, c2, c3}) {
        EXPECT_TRUE(a.isChannelPlaying(ch));
        EXPECT_EQ(a.soundOn(ch), s);
    }
    // Releasing a sound stops it on each channel it plays on, and the handle cannot be played
    // afterwards.
    a.release(s);
    for (int ch : {c1, c2, c3}) EXPECT_FALSE(a.isChannelActive(ch));
    EXPECT_EQ(a.play(s), 0);  // released
}

TEST_F(AudioTest, EveryPlayIsTracedAndRecorded) {
    auto& a = audio();
    a.reserveChannels(2);
    auto s = a.loadSound("audio/short.wav");
    EXPECT_EQ(a.play(s), 3);
    EXPECT_TRUE(trace().contains("sound audio/short.wav 3"));
    ASSERT_EQ(a.plays().size(), 1u);
    EXPECT_EQ(a.plays()[0].path, "audio/short.wav");
    EXPECT_EQ(a.plays()[0].channel, 3);
    EXPECT_FLOAT_EQ(a.plays()[0].volume, 1);
}

TEST_F(AudioTest, ChannelVolumeAppliesAtOnceAndIsKept) {
    auto& a = audio();
    a.reserveChannels(1);
    auto music = a.loadStream("audio/long.wav");
    auto s = a.loadSound("audio/short.wav");
    EXPECT_EQ(a.play(music, {.channel = 1, .loops = -1}), 1);
    EXPECT_EQ(a.play(s), 2);
    // Sounds off: channels 2..8 to 0, while channel 2 plays.
    for (int ch = 2; ch <= 8; ++ch) a.setVolume(0, ch);
    EXPECT_FLOAT_EQ(a.getVolume(2), 0);
    EXPECT_FLOAT_EQ(a.effectiveVolume(2), 0);
    EXPECT_FLOAT_EQ(a.getVolume(1), 1);  // the music channel is untouched
    frames(30);                          // the short sound has ended
    EXPECT_FALSE(a.isChannelActive(2));
    // The volume belongs to the channel and not to the sound, so it outlasts the sound that was
    // playing when it was set.
    EXPECT_EQ(a.play(s), 2);
    EXPECT_FLOAT_EQ(a.plays().back().volume, 0);  // kept for later plays
    EXPECT_EQ(a.play(s), 3);
    EXPECT_FLOAT_EQ(a.plays().back().volume, 0);
    for (int ch = 2; ch <= 8; ++ch) a.setVolume(1, ch);
    // Channel 2 is still playing, so this shows the change reaching a sound in progress.
    EXPECT_FLOAT_EQ(a.effectiveVolume(2), 1);
    // channel 0 sets every channel
    a.setVolume(0.25f, 0);
    for (int ch = 1; ch <= 8; ++ch) EXPECT_FLOAT_EQ(a.getVolume(ch), 0.25f);
}

TEST_F(AudioTest, MasterVolumeMultipliesChannelVolume) {
    auto& a = audio();
    auto s = a.loadSound("audio/short.wav");
    // Without a channel this sets the master volume. That differs from channel 0, which writes the
    // volume of each channel and leaves none with its own.
    a.setVolume(0.5f);
    EXPECT_FLOAT_EQ(a.getVolume(), 0.5f);
    a.setVolume(0.5f, 4);
    EXPECT_EQ(a.play(s, {.channel = 4}), 4);
    // Master 0.5 times channel 0.5 gives 0.25. Channel 5 still has its own volume of 1, so the
    // play below is recorded at 0.5.
    EXPECT_FLOAT_EQ(a.plays().back().volume, 0.25f);
    EXPECT_EQ(a.play(s, {.channel = 5}), 5);
    EXPECT_FLOAT_EQ(a.plays().back().volume, 0.5f);
    a.setVolume(1);
    EXPECT_FLOAT_EQ(a.effectiveVolume(4), 0.5f);  // applied at once to what plays
    EXPECT_FLOAT_EQ(a.getVolume(4), 0.5f);
}

TEST_F(AudioTest, CompletionComesOnTheFrameClock) {
    auto& a = audio();
    auto s = a.loadSound("audio/short.wav");  // 250 ms
    frames(1);
    double started = app().now();
    // Stays negative until the callback runs. The loop below gives up at frame 100, so a
    // completion that does not come fails the first check instead of hanging the test.
    double doneAt = -1;
    AudioCompleteEvent got;
    int ch = a.play(s, {.onComplete = [&](const AudioCompleteEvent& e) {
                        doneAt = app().now();
                        got = e;
                    }});
    ASSERT_EQ(ch, 1);
    while (doneAt < 0 && app().frameCount() < 100) app().step();
    // 250 ms is 15 frames exactly, so the small tolerance absorbs rounding in the summed clock.
    // The callback may come up to one frame late but not early.
    EXPECT_GE(doneAt - started, 250 - 1e-6);
    EXPECT_LT(doneAt - started, 250 + App::frameMs + 1e-6);
    EXPECT_EQ(got.channel, 1);
    EXPECT_EQ(got.handle, s);
    EXPECT_TRUE(got.completed);
    EXPECT_FALSE(a.isChannelActive(1));
}

TEST_F(AudioTest, UnknownLengthPlaysHalfASecond) {
    auto& a = audio();
    auto s = a.loadSound("audio/nothere.mp3");
    bool done = false;
    EXPECT_EQ(a.play(s, {.onComplete = [&](const AudioCompleteEvent&) { done = true; }}), 1);
    // A file that is not there has no length, and 500 ms is used in its place, which is 30 frames.
    // The checks stand on both sides of it, at 29 and 31 frames.
    frames(29);  // 483 ms
    EXPECT_FALSE(done);
    frames(2);
    EXPECT_TRUE(done);
}

TEST_F(AudioTest, LoopsAddPassesAndEndlessLoopsNeverEnd) {
    auto& a = audio();
    auto tick = a.loadSound("audio/tick.wav");  // 100 ms
    double doneAt = -1;
    // loops counts the passes after the first, so 2 means three passes, or 300 ms.
    a.play(tick, {.loops = 2, .onComplete = [&](const AudioCompleteEvent&) { doneAt = app().now(); }});
    frames(17);  // 283 ms
    EXPECT_LT(doneAt, 0);
    EXPECT_TRUE(a.isChannelPlaying(1));
    frames(2);  // 316 ms
    EXPECT_NEAR(doneAt, 300, App::frameMs + 1e-6);

    // completedFlag starts as true so that the final check can hold only if the callback really
    // delivered false.
    bool endlessDone = false, completedFlag = true;
    int ch = a.play(tick, {.loops = -1, .onComplete = [&](const AudioCompleteEvent& e) {
                               endlessDone = true;
                               completedFlag = e.completed;
                           }});
    frames(600);  // 10 s
    EXPECT_TRUE(a.isChannelPlaying(ch));
    EXPECT_FALSE(endlessDone);
    a.stop(ch);
    EXPECT_FALSE(a.isChannelActive(ch));
    EXPECT_FALSE(endlessDone);  // delivered on the frame clock, not inside stop()
    frames(1);
    EXPECT_TRUE(endlessDone);
    EXPECT_FALSE(completedFlag);
}

TEST_F(AudioTest, PauseHoldsTheChannelAndResumeGoesOn) {
    auto& a = audio();
    a.reserveChannels(1);
    auto music = a.loadStream("audio/long.wav");  // 1000 ms
    bool done = false;
    a.play(music, {.channel = 1, .onComplete = [&](const AudioCompleteEvent&) { done = true; }});
    // The 500 ms played here count after the pause: 28 more frames make about 967 ms, still short
    // of 1000, and 3 more make about 1033 ms. The 120 frames spent paused add nothing.
    frames(30);  // 500 ms played
    a.pause(1);
    EXPECT_TRUE(a.isChannelPaused(1));
    EXPECT_FALSE(a.isChannelPlaying(1));
    EXPECT_TRUE(a.isChannelActive(1));
    frames(120);
    EXPECT_FALSE(done);
    EXPECT_TRUE(a.isChannelPaused(1));
    EXPECT_EQ(a.findFreeChannel(1), 2);  // a paused channel is not free
    a.resume(1);
    EXPECT_TRUE(a.isChannelPlaying(1));
    frames(28);  // 467 ms more
    EXPECT_FALSE(done);
    frames(3);
    EXPECT_TRUE(done);

    // channel 0 pauses and resumes every channel
    auto s = a.loadSound("audio/long.wav");
    // Channel 1 is reserved, so these two plays land on channels 2 and 3.
    a.play(s);
    a.play(s);
    a.pause(0);
    EXPECT_TRUE(a.isChannelPaused(2));
    EXPECT_TRUE(a.isChannelPaused(3));
    a.resume(0);
    EXPECT_TRUE(a.isChannelPlaying(2));
    EXPECT_TRUE(a.isChannelPlaying(3));
}

TEST_F(AudioTest, PlayOnABusyNamedChannelReplacesIt) {
    auto& a = audio();
    a.reserveChannels(1);
    auto music = a.loadStream("audio/long.wav");
    bool firstDone = false;
    a.play(music,
           {.channel = 1, .loops = -1, .onComplete = [&](const AudioCompleteEvent& e) { firstDone = !e.completed; }});
    // The old sound is paused first to show that its replacement starts playing and does not take
    // over the pause.
    a.pause(1);
    EXPECT_EQ(a.play(music, {.channel = 1, .loops = -1}), 1);
    EXPECT_TRUE(a.isChannelPlaying(1));  // one copy, playing
    frames(1);
    EXPECT_TRUE(firstDone);
    // Channels run from 1 to 8. A number beyond them plays nothing and gives 0.
    EXPECT_EQ(a.play(music, {.channel = 9}), 0);
}

TEST_F(AudioTest, CallbacksMayPlayAgain) {
    auto& a = audio();
    auto tick = a.loadSound("audio/tick.wav");
    int count = 0;
    // The function refers to itself by reference, so it has to live until the last callback. The
    // first two completions start another play and the third does not, which makes three plays of
    // 100 ms, well within the 60 frames.
    std::function<void(const AudioCompleteEvent&)> again = [&](const AudioCompleteEvent&) {
        if (++count < 3) a.play(tick, {.onComplete = again});
    };
    a.play(tick, {.onComplete = again});
    frames(60);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(a.plays().size(), 3u);
}

TEST_F(AudioTest, MixerBackendOpensOnTheDummyDriverAndPlays) {
    // Set before the mixer backend opens its device, since the driver is chosen at that time.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto& a = audio();
    if (!a.useMixerBackend()) GTEST_SKIP() << "SDL_mixer could not open the dummy driver";
    EXPECT_TRUE(a.usingMixer());
    auto s = a.loadSound("audio/tick.wav");
    bool done = false;
    int ch = a.play(s, {.onComplete = [&](const AudioCompleteEvent& e) { done = e.completed; }});
    EXPECT_EQ(ch, 1);
    EXPECT_TRUE(trace().contains("sound audio/tick.wav 1"));
    a.setVolume(0.5f, ch);
    a.pause(ch);
    EXPECT_TRUE(a.isChannelPaused(ch));
    a.resume(ch);
    // The dummy driver consumes audio in real time: a 100 ms sound ends soon.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Two clocks matter here: the driver uses up the sound in real time, which the sleep allows
    // for, and the callback is delivered from a frame, which needs the step. The ten-second limit
    // keeps a stuck device from hanging the test.
    while (!done && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        app().step();
    }
    EXPECT_TRUE(done);
    EXPECT_FALSE(a.isChannelActive(ch));

    std::string point = std::string(TAVRELLO_ASSET_DIR) + "/audio/point.mp3";
    if (fs::exists(point)) {
        Paths::setAssetDir(TAVRELLO_ASSET_DIR);
        auto p = a.loadSound("audio/point.mp3");
        EXPECT_EQ(a.play(p), 1) << "a generated MP3 plays through SDL_mixer";
        auto m = a.loadStream("audio/brittlerille.mp3");
        if (fs::exists(std::string(TAVRELLO_ASSET_DIR) + "/audio/brittlerille.mp3")) {
            EXPECT_EQ(a.play(m, {.channel = 2, .loops = -1}), 2);
            a.pause(2);
            EXPECT_TRUE(a.isChannelPaused(2));
        }
        a.stop();
        // Goes back to the test's own folder before the backend changes, because tick.wav is there
        // and s is loaded again for the play below.
        Paths::setAssetDir(dir_.string());
    }
    a.useRecordingBackend();
    EXPECT_FALSE(a.usingMixer());
    EXPECT_EQ(a.play(s), 1);  // handles are reloaded for the new backend
}
