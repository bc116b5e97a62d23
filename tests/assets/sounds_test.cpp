// Every generated sound decodes through SDL_mixer and has the length of its kind.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Names held to the music length below; the others are held to the short one. The loop test reads
// the first entry.
const char* const kMusic[] = {"audio/brittlerille.mp3"};

// These must exist by name, and their number is also the least count of MP3 files the length test
// accepts.
const char* const kNamedSounds[] = {
    "audio/touch1.mp3",    "audio/twotone.mp3",       "audio/point.mp3",    "audio/loose.mp3",
    "audio/wowcroud.mp3",  "audio/crack.mp3",         "audio/punch.mp3",    "audio/brittlerille.mp3",
    "sounds/Button 5.mp3", "sounds/Event 2.mp3",      "sounds/Right 3.mp3", "sounds/Right 5.mp3",
    "sounds/click3.mp3",   "sounds/negativebeep.mp3",
};

class AssetSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must come before SDL_Init, which picks the audio driver. The dummy driver lets the tests
        // run on a machine without sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        int channels = 0;
        Uint16 format = 0;
        // The device may open with other settings than those asked for. decode reads the buffers
        // as 16-bit mono, so these two are asserted, while the rate is kept in freq_ for turning
        // sample counts into seconds.
        Mix_QuerySpec(&freq_, &format, &channels);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 1);
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    // Decoded mono samples, -1..1.
    static std::vector<float> decode(const std::string& name) {
        fs::path file = fs::path(TAVRELLO_ASSET_DIR) / name;
        // Mix_LoadWAV decodes the whole file and converts it to the format of the open device, so
        // the lengths and rates computed here all rest on freq_.
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        if (!chunk) return {};
        const Sint16* s = reinterpret_cast<const Sint16*>(chunk->abuf);
        // alen counts bytes and a sample takes two, so 88200 bytes are 44100 samples.
        std::vector<float> out(s, s + chunk->alen / 2);
        for (float& v : out) v /= 32768.0f;
        Mix_FreeChunk(chunk);
        return out;
    }

    // Zero crossings a second over [from, to) of the sound's length, a rough pitch.
    static double crossingRate(const std::vector<float>& s, double from, double to) {
        // A pure tone crosses zero twice a cycle, so 440 Hz gives about 880. The loop starts at a
        // + 1 because it looks back one sample, and the range must hold at least one sample for
        // the division.
        size_t a = static_cast<size_t>(s.size() * from), b = static_cast<size_t>(s.size() * to), n = 0;
        for (size_t i = a + 1; i < b; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
        return n * static_cast<double>(freq_) / static_cast<double>(b - a);
    }

    static int freq_;
};
int AssetSounds::freq_ = 0;

TEST_F(AssetSounds, EverySoundTheGameNamesIsThere) {
    for (const char* name : kNamedSounds) EXPECT_TRUE(fs::is_regular_file(fs::path(TAVRELLO_ASSET_DIR) / name)) << name;
}

TEST_F(AssetSounds, EachDecodesAndHasTheLengthOfItsKind) {
    std::set<std::string> music(std::begin(kMusic), std::end(kMusic));
    size_t seen = 0;
    for (const char* folder : {"audio", "sounds"}) {
        for (const auto& e : fs::directory_iterator(fs::path(TAVRELLO_ASSET_DIR) / folder)) {
            if (e.path().extension() != ".mp3") continue;
            std::string name = std::string(folder) + "/" + e.path().filename().string();
            std::vector<float> s = decode(name);
            double seconds = static_cast<double>(s.size()) / freq_;
            float peak = 0;
            for (float v : s) peak = std::max(peak, std::abs(v));
            EXPECT_GT(peak, 0.1f) << name << " is (nearly) silent";
            if (music.count(name)) {
                EXPECT_GE(seconds, 20.0) << name;
                EXPECT_LE(seconds, 40.0) << name;
            } else {
                EXPECT_GT(seconds, 0.02) << name;
                EXPECT_LT(seconds, 1.0) << name;
            }
            ++seen;
        }
    }
    // Without this, empty folders would pass, since the loop would have nothing to check.
    EXPECT_GE(seen, std::size(kNamedSounds));
}

// The win sound climbs and the wrong-move sound sinks, so the two are never confused.
TEST_F(AssetSounds, WinRisesAndWrongMoveFalls) {
    std::vector<float> win = decode("audio/point.mp3"), lose = decode("audio/loose.mp3");
    ASSERT_FALSE(win.empty());
    ASSERT_FALSE(lose.empty());
    // The margins of 20 and 10 percent keep a nearly flat sound from passing on a chance
    // difference.
    EXPECT_GT(crossingRate(win, 0.3, 0.5), crossingRate(win, 0.0, 0.1) * 1.2);
    EXPECT_LT(crossingRate(lose, 0.55, 0.8), crossingRate(lose, 0.0, 0.3) * 0.9);
}

// The menu music loops: its last sample leads into its first without a jump.
TEST_F(AssetSounds, MenuMusicJoinsWithoutAClick) {
    std::vector<float> m = decode(kMusic[0]);
    ASSERT_GT(m.size(), 2u);
    // 0.05 of full scale is about 1638 steps of a 16-bit sample.
    EXPECT_LT(std::abs(m.front() - m.back()), 0.05f) << "first " << m.front() << ", last " << m.back();
}

}  // namespace
