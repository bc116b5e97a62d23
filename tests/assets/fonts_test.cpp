// The fonts carry the glyphs of the game's texts.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Latin, Greek with its accents and diaeresis, and the root sign one level asks about.
const char* const kRequired =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789?!.,:;-+=()\"'"
    "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρσςτυφχψω"
    "άέήίόύώΆΈΉΊΌΎΏϊϋΐΰ√";

// Expects well-formed UTF-8. The lead byte gives the number of bytes that follow, and each of
// those adds six bits: CE 91 has one extra byte, so 0xCE & 0x1F = 0x0E, then (0x0E << 6) | 0x11 =
// 0x391, the Greek capital alpha. The inner loop also stops at the end of the string, so a
// sequence cut short reads nothing beyond it.
std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

class AssetFonts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    // Records a failure and returns null when the font does not load, so callers check the result.
    // They also own the font and close it.
    static TTF_Font* open(const std::string& name) {
        fs::path file = fs::path(TAVRELLO_ASSET_DIR) / name;
        TTF_Font* f = TTF_OpenFont(file.c_str(), 40);
        EXPECT_NE(f, nullptr) << file << ": " << TTF_GetError();
        return f;
    }

    // Returns the absent characters as text such as "U+0391 ", so an empty string means full
    // coverage and a failed comparison prints the list. Control characters below 0x20 have no
    // glyph to look for and are passed over.
    static std::string missingGlyphs(TTF_Font* f, const std::u32string& chars) {
        std::string missing;
        for (char32_t c : chars)
            if (c >= 0x20 && !TTF_GlyphIsProvided32(f, c)) {
                char buf[16];
                std::snprintf(buf, sizeof buf, "U+%04X ", static_cast<unsigned>(c));
                missing += buf;
            }
        return missing;
    }
};

TEST_F(AssetFonts, GameAndSystemFacesHaveLatinGreekAndRoot) {
    for (const char* name : {"fonts/grTessivarWriteBook-nGPM.ttf", "fonts/system.ttf", "fonts/system-bold.ttf"}) {
        TTF_Font* f = open(name);
        // open has already recorded the failure, and going on lets the other faces be checked in
        // the same run.
        if (!f) continue;
        EXPECT_EQ(missingGlyphs(f, decodeUtf8(kRequired)), "") << name;
        TTF_CloseFont(f);
    }
}

// Any character written in a string literal of the game must show in the game font.
TEST_F(AssetFonts, GameFontCoversEveryCharacterOfTheGamesTexts) {
    TTF_Font* f = open("fonts/grTessivarWriteBook-nGPM.ttf");
    ASSERT_NE(f, nullptr);
    // Matches literals of any content, include paths among them. Escapes are not translated: a
    // newline escape counts as a backslash and the letter n, so both of those need a glyph.
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    std::set<char32_t> used;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(TAVRELLO_SOURCE_DIR) / "game")) {
        std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string src = text.str();
        for (auto it = std::sregex_iterator(src.begin(), src.end(), literal); it != std::sregex_iterator(); ++it)
            for (char32_t c : decodeUtf8((*it)[1])) used.insert(c);
    }
    EXPECT_EQ(missingGlyphs(f, std::u32string(used.begin(), used.end())), "");
    TTF_CloseFont(f);
}

}  // namespace
