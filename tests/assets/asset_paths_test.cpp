// Every asset path the game's code names must exist in the built asset folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The game names fonts without an extension; the engine appends ".ttf".
std::string resolveAssetName(const std::string& name) {
    // rfind with a start position of 0 can match at the beginning and nowhere else, so this is a
    // prefix test. "fonts/grTessivarWriteBook-nGPM" has no dot and gains ".ttf", while
    // "fonts/system.ttf" comes back as it is.
    if (name.rfind("fonts/", 0) == 0 && fs::path(name).extension().empty()) return name + ".ttf";
    return name;
}

// Full asset names in string literals of one source text. Pieces of names that the code
// completes at run time (no extension, or a format placeholder) are left out.
std::vector<std::string> assetLiterals(const std::string& source) {
    // The opening quote must stand directly before the folder, which is why "mygraphics/x.png"
    // does not match. A backslash is taken together with the character after it, so an escaped
    // quote does not end the name early.
    static const std::regex literal(R"re("((?:graphics|audio|sounds|fonts)/(?:[^"\\\n]|\\.)*)")re");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), literal); it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[1];
        // A placeholder or an escape means the text is not the final file name, as in
        // "graphics/key%02d.png".
        if (name.find_first_of("%{\\") != std::string::npos) continue;
        bool font = name.rfind("fonts/", 0) == 0;
        // "graphics/dialpad0" is the front half of a name joined at run time and has no extension,
        // so it is dropped. Fonts are exempt, because resolveAssetName completes them.
        if (!font && fs::path(name).extension().empty()) continue;
        out.push_back(resolveAssetName(name));
    }
    return out;
}

TEST(AssetPaths, LiteralsAreFoundAndCompleted) {
    struct Case {
        const char* source;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {R"(img("graphics/home.png", 90, 95);)", {"graphics/home.png"}},
        {R"(a = "audio/point.mp3"; b = "sounds/Button 5.mp3";)", {"audio/point.mp3", "sounds/Button 5.mp3"}},
        {R"(font("fonts/grTessivarWriteBook-nGPM");)", {"fonts/grTessivarWriteBook-nGPM.ttf"}},
        {R"(font("fonts/system.ttf");)", {"fonts/system.ttf"}},
        {R"("graphics/dialpad0" + std::to_string(n) + ".png")", {}},
        {R"(fmt("graphics/key%02d.png", n))", {}},
        {R"(log("see mygraphics/x.png"); "notgraphics/y.png")", {}},
        {R"(// "graphics/a.png" in a comment still counts as named)", {"graphics/a.png"}},
    };
    for (const Case& c : cases) EXPECT_EQ(assetLiterals(c.source), c.expected) << c.source;
}

TEST(AssetPaths, EveryPathNamedByTheGameExists) {
    fs::path gameDir = fs::path(TAVRELLO_SOURCE_DIR) / "game", assets = TAVRELLO_ASSET_DIR;
    ASSERT_TRUE(fs::is_directory(assets)) << assets;
    // A set lists a name once for each source file that uses it, in sorted order, while the
    // counter below goes up at each mention.
    std::set<std::string> missing;
    size_t named = 0;
    for (const auto& e : fs::recursive_directory_iterator(gameDir)) {
        std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        for (const std::string& name : assetLiterals(text.str())) {
            ++named;
            if (!fs::is_regular_file(assets / name))
                missing.insert(name + "  (" + fs::relative(e.path(), gameDir).string() + ")");
        }
    }
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << named << " named asset paths are missing:" << list;
}

}  // namespace
