/*
 * Tests the scripted, windowless way of running the game, from outside and from inside. Some tests
 * start the real binary through a shell and judge its exit status and printed text; others drive
 * ScriptRunner, runMain, dumpTree or a HeadlessBackend in this process, where app state can be
 * read directly. Script files, screenshots and data go under the fixture's folder, which is
 * removed after each test. The last tests use the same setup to check rendered pixels and text
 * measurements.
 */
#include <SDL_image.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "EngineFixture.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Dump.h"
#include "engine/backend/Harness.h"
#include "engine/backend/Run.h"
#include "engine/core/Paths.h"
#include "engine/display/Text.h"

namespace {
struct ScriptRun {
    // The raw value from pclose, not the exit code: zero means success, and WEXITSTATUS is needed
    // to get the code itself.
    int status;
    std::string out;
};

// Runs a command line; its exit status and what it printed (standard error included).
ScriptRun runCommand(const std::string& cmd) {
    ScriptRun r{0, ""};
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
    // Called only after the output is read to its end, so the child is never left blocked on a
    // full pipe or writing to a closed one.
    r.status = pclose(p);
    return r;
}

// Runs the real game binary headless on a script given as text.
ScriptRun runScript(const std::string& script, const std::string& dataDir, const std::string& extra = "") {
    std::string file = dataDir + "/script.txt";
    // Has to come before the write: ofstream doesn't create missing folders, and the script would
    // silently not be written.
    std::filesystem::create_directories(dataDir);
    // The unnamed stream closes at the end of this statement, so the whole script is on disk
    // before the binary starts.
    std::ofstream(file) << script;
    return runCommand(std::string(TAVRELLO_BINARY) + " --headless --data-dir " + dataDir + " --script " + file + " " +
                      extra);
}
}  // namespace

class HarnessTest : public EngineTest {};

TEST_F(HarnessTest, ScriptThatCannotBeReadNamesItsLineAndFails) {
    const struct {
        const char* script;
        const char* mentions;
    } cases[] = {
        {"wait 100\ntap 10\n", ":2:"}, {"# comment\n\nwait abc\n", ":3:"}, {"touch 1 pressed 10 10\n", ":1:"},
        {"key escape\n", ":1:"},       {"wait 10\nfly away\n", ":2:"},
    };
    for (const auto& c : cases) {
        ScriptRun r = runScript(c.script, (dataDir_ / "bad").string());
        EXPECT_NE(r.status, 0) << c.script;
        EXPECT_NE(r.out.find(c.mentions), std::string::npos) << r.out;
    }
}

TEST_F(HarnessTest, TimesCoordinatesAndTouchIdsAreBoundedAlikeByEveryCommand) {
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"wait 1e30", "time 1e30"},
        {"wait -5", "time -5"},
        {"wait nan", "time nan"},
        {"press 10 10 -1", "time -1"},
        {"press 10 10 1e12", "time 1e12"},
        {"drag 10 10 50 50 -300", "time -300"},
        {"drag 10 10 50 50 1e12", "time 1e12"},
        {"tap 1e30 10", "coordinate 1e30"},
        {"drag 10 10 inf 50", "coordinate inf"},
        {"touch 1 began 10 -1e9", "coordinate -1e9"},
        {"touch 900 began 10 10", "touch id 900"},
        {"touch -1 began 10 10", "touch id -1"},
        {"touch 1 pressed 10 10", "touch phase pressed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptRun r = runScript(std::string("wait 10\n") + c.line + "\nquit\n", (dataDir_ / "bounds").string());
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.out.find(":2: "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    // At the bounds themselves, and a wait through a suspend that still ends.
    ScriptRun ok = runScript(
        "touch 899 began -100000 100000\ntouch 899 ended 0 0\npress 10 10 0\n"
        "suspend\nwait 600000\nresume\ndrag 0 0 10 10 0\nquit\n",
        (dataDir_ / "edges").string());
    // While suspended the app's clock stands still, so a wait that watched only that clock would
    // never end. Id 899, coordinates of 100000 either way and durations of 0 are all accepted.
    EXPECT_EQ(ok.status, 0) << ok.out;
}

// Script numbers are plain decimals; a number refused says whether it is not one or out of range.
TEST_F(HarnessTest, ScriptNumbersArePlainDecimals) {
    // Runs in this process, without the binary, so the touch positions and the clock can be
    // compared as numbers.
    eng::HeadlessBackend backend;
    std::ostringstream out;
    eng::ScriptRunner runner(backend, out);
    std::vector<std::array<float, 2>> began;
    // Centred on 0,0, the pad reaches from -200 to 200 both ways, so the taps at negative
    // coordinates land on it too.
    auto pad = eng::newRect(nullptr, 0, 0, 400, 400);
    pad->addTouch([&](eng::TouchEvent& e) {
        // A tap also sends an Ended, so recording only Began leaves exactly one entry for each
        // tap.
        if (e.phase == eng::TouchPhase::Began) began.push_back({e.x, e.y});
        return true;
    });
    // Underflow is no error: 1e-400 is too small even for a double and reads as 0, while 1e-45
    // survives as a subnormal float.
    const struct {
        const char* line;
        float x, y;
    } taps[] = {
        {"tap 1e-45 1e-45", 1e-45f, 1e-45f}, {"tap 1e-400 -0", 0, 0},
        {"tap +12 -0.5", 12, -0.5f},         {"tap .5 5.", 0.5f, 5},
        {"tap 1.5E1 -2e+1", 15, -20},
    };
    for (const auto& c : taps) {
        SCOPED_TRACE(c.line);
        began.clear();
        EXPECT_EQ(runner.execute(c.line), "");
        ASSERT_EQ(began.size(), 1u);
        EXPECT_FLOAT_EQ(began[0][0], c.x);
        EXPECT_FLOAT_EQ(began[0][1], c.y);
    }
    const double before = app().now();
    EXPECT_EQ(runner.execute("wait 1e2"), "");
    // A wait is spent in whole frames, so it may miss the 100 ms asked for by up to one of them.
    EXPECT_NEAR(app().now() - before, 100, eng::App::frameMs);

    // The two messages split on form first, then range. 1e400 is a well-formed decimal that
    // overflows, so it is called out of range, while inf and nan are not decimals at all. 600000.5
    // and -100000.01 sit just past their bounds.
    const struct {
        const char* line;
        const char* says;
    } refused[] = {
        {"wait 0x10", "time 0x10 is not a plain decimal number"},
        {"wait 16ms", "time 16ms is not a plain decimal number"},
        {"wait 1_000", "time 1_000 is not a plain decimal number"},
        {"wait +-5", "time +-5 is not a plain decimal number"},
        {"wait inf", "time inf is not a plain decimal number"},
        {"wait nan", "time nan is not a plain decimal number"},
        {"tap 1e 10", "coordinate 1e is not a plain decimal number"},
        {"tap . 10", "coordinate . is not a plain decimal number"},
        {"tap 10 1.2.3", "coordinate 1.2.3 is not a plain decimal number"},
        {"drag 0 0 10 10 0x1p4", "time 0x1p4 is not a plain decimal number"},
        {"wait -5", "time -5 is out of 0 to 600000"},
        {"wait 600000.5", "time 600000.5 is out of 0 to 600000"},
        {"tap 1e400 10", "coordinate 1e400 is out of ±100000"},
        {"touch 1 began 10 -100000.01", "coordinate -100000.01 is out of ±100000"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.line);
        began.clear();
        // Compared exactly further down: a refused line must not step even one frame.
        const double at = app().now();
        EXPECT_EQ(runner.execute(c.line), c.says);
        EXPECT_TRUE(began.empty()) << "a refused line does nothing";
        EXPECT_EQ(app().now(), at);
    }
}

TEST_F(HarnessTest, CommandLineValuesThatCannotWorkAreRefusedAndSaySo) {
    // A folder exists and can even be opened for reading on some systems, so checking that the
    // path exists is not enough to accept it as a script.
    const std::string folder = (dataDir_ / "a-folder").string();
    std::filesystem::create_directories(folder);
    const struct {
        std::string args;
        const char* says;
    } cases[] = {
        {"--headless --data-dir " + (dataDir_ / "d").string() + " --script " + folder, "not a script file"},
        {"--headless --data-dir '' --script -", "--data-dir needs a folder"},
        {"--headless --data-dir " + (dataDir_ / "d").string() + " --seed abc --script -",
         "--seed needs a whole number"},
        {"--headless --data-dir " + (dataDir_ / "d").string() + " --seed 12x --script -",
         "--seed needs a whole number"},
        {"--headless --data-dir " + (dataDir_ / "d").string() + " --seed -1 --script -", "--seed needs a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // With standard input at its end, a run that wrongly accepted its arguments would find no
        // script to read and would not sit waiting on the terminal.
        ScriptRun r = runCommand(std::string(TAVRELLO_BINARY) + " " + c.args + " </dev/null");
        // The exact code is checked, which a crash or a general failure with status 1 would not
        // satisfy.
        EXPECT_EQ(WEXITSTATUS(r.status), 2);
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}

// A long run without --trace keeps no record that nobody reads.
TEST_F(HarnessTest, TheCommandLineRunKeepsNoTraceLines) {
    // Static, so the lambdas below can use it without capturing anything.
    static size_t kept = 0;
    const std::string script = (dataDir_ / "taps.txt").string();
    {
        // The inner block closes the stream, which flushes all 2000 lines before runMain reads the
        // file.
        std::ofstream out(script);
        for (int i = 0; i < 2000; ++i) out << "tap 320 480\n";
    }
    const std::string data = (dataDir_ / "run").string();
    const char* argv[] = {"tavrello", "--headless", "--data-dir", data.c_str(), "--script", script.c_str()};
    const eng::GameEntry game{"test", [] {
                                  eng::app().enterFrame.add([](eng::FrameEvent&) {
                                      // Emits a line in every frame, so if lines were being kept
                                      // the count would be at least 1 as soon as it is read.
                                      eng::trace().emit("sound audio/tap.mp3 2");
                                      kept = eng::trace().lines().size();
                                  });
                              }};
    // Called directly and not through the binary, because kept can only be read from the same
    // process. The 6 must match the number of entries in argv.
    ASSERT_EQ(eng::runMain(6, const_cast<char**>(argv), game), 0);
    EXPECT_EQ(kept, 0u);
}

TEST_F(HarnessTest, GoodScriptRunsTracesDumpsAndScreenshots) {
    std::string shot = (dataDir_ / "shot.png").string();
    ScriptRun r = runScript("wait 200\ntap 320 480\nkey back\ndump\nscreenshot " + shot + "\nquit\n",
                            (dataDir_ / "good").string(), "--trace");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("dump begin"), std::string::npos);
    EXPECT_NE(r.out.find("dump end"), std::string::npos);
    EXPECT_NE(r.out.find(" exit"), std::string::npos) << "quit runs the exit";
    // Loading the file back proves that it is a complete picture; its size must be that of the 640
    // by 960 stage.
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 960);
    SDL_FreeSurface(s);
}

TEST_F(HarnessTest, HelpIsPrinted) {
    // Standard error is not redirected here, unlike in runCommand, so the help has to arrive on
    // standard output.
    FILE* p = popen((std::string(TAVRELLO_BINARY) + " --help").c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    EXPECT_EQ(pclose(p), 0);
    EXPECT_NE(out.find("--data-dir"), std::string::npos);
    EXPECT_NE(out.find("--script"), std::string::npos);
}

TEST_F(HarnessTest, DumpLinesFollowTheFormat) {
    auto g = eng::newGroup(nullptr);
    g->id = "box";
    auto r = eng::newRect(g.get(), 100, 200, 40, 20);
    r->alpha = 0.5f;
    // The handler declines every touch, yet the dump must show touch=1: the field tells whether a
    // listener is there, not what it answers.
    r->addTouch([](eng::TouchEvent&) { return false; });
    auto t = eng::newText(g.get(), "a \"b\"\nc", 300, 300, eng::Paths::systemFont, 20);
    auto img = eng::newImage(g.get(), "graphics/home.png", 50, 50, 90, 95);
    std::string d = eng::dumpTree();
    // The leading number is the depth: 0 for the group, 1 for what it holds.
    EXPECT_NE(d.find("0 group x="), std::string::npos);
    EXPECT_NE(d.find("id=box"), std::string::npos);
    EXPECT_NE(d.find("1 rect x=100 y=200 w=40 h=20 alpha=0.50 touch=1"), std::string::npos) << d;
    // Quotes and line breaks come out as backslash escapes, which keeps each object on a single
    // line of the dump.
    EXPECT_NE(d.find("text=\"a \\\"b\\\"\\nc\""), std::string::npos) << d;
    EXPECT_NE(d.find("1 image x=50 y=50 w=90 h=95 alpha=1.00 touch=0 image=graphics/home.png"), std::string::npos) << d;
}

TEST_F(HarnessTest, DumpGivesShapesAndTextsTheirFill) {
    eng::newRect(nullptr, 10, 10, 4, 4)->setFill(1, 0, 0);
    eng::newCircle(nullptr, 20, 20, 2)->setFill(0, 0.5f, 1, 0.3f);  // alpha is the dump's own field
    eng::newText(nullptr, "hue", 30, 30, eng::Paths::systemFont, 20)->setFill(0, 0, 1);
    eng::newRoundedRect(nullptr, 40, 40, 4, 4, 1)->setFill(2, -1, 0);  // out of range: clamped
    eng::newImage(nullptr, "graphics/home.png", 50, 50, 90, 95);
    std::string d = eng::dumpTree();
    EXPECT_NE(d.find("0 rect x=10 y=10 w=4 h=4 alpha=1.00 touch=0 fill=#ff0000"), std::string::npos) << d;
    // Half of 255 is 127.5, which rounds up to 128, hex 80. The 0.3 passed as the fill's alpha
    // must leave no mark here.
    EXPECT_NE(d.find("touch=0 fill=#0080ff"), std::string::npos) << d;
    EXPECT_NE(d.find("fill=#0000ff text=\"hue\""), std::string::npos) << d;
    // The line break and the image that follows tie this to the rounded rectangle, created just
    // before the picture; the first rectangle has the same colour and would match a shorter
    // search. From 2, -1, 0 the channels become ff, 00, 00.
    EXPECT_NE(d.find("fill=#ff0000\n0 image"), std::string::npos) << d;
    EXPECT_EQ(d.find("image=graphics/home.png fill="), std::string::npos) << "pictures have no fill";
}

TEST_F(HarnessTest, RendererSurvivesHugeTextsAndDrawsShapes) {
    eng::HeadlessBackend backend;
    std::string huge(200000, '7');
    auto t = eng::newText(nullptr, huge, 320, 480, "fonts/grTessivarWriteBook-nGPM", 40);
    EXPECT_GT(t->width(), 10000);
    auto c = eng::newContainer(nullptr, 100, 100);
    c->x = 320;
    c->y = 480;
    // Placed at the container's own origin, its centre, so without clipping the square would cover
    // 170 to 470 across and 330 to 630 down.
    auto inside = eng::newRoundedRect(c.get(), 0, 0, 300, 300, 20);
    inside->setFill(1, 0, 0);
    inside->strokeWidth = 4;
    eng::newCircle(nullptr, 100, 100, 50)->setFill(0, 1, 0);
    eng::newPolygon(nullptr, 500, 100, {{0, -40}, {40, 40}, {-40, 40}});
    eng::newLine(nullptr, 0, 0, 640, 960)->strokeWidth = 3;
    std::string shot = (dataDir_ / "render.png").string();
    ASSERT_TRUE(backend.screenshot(shot));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    // The loaded picture may have another pixel layout; after this each pixel is 4 bytes, which
    // the arithmetic in pixel() relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    // The container clips its red square to 100 x 100 around the centre.
    auto pixel = [&](int x, int y) {
        // The pitch is a row's length in bytes, so it is divided by 4 to count pixels. With a
        // pitch of 2560, row 440 starts at 440 * 2560 / 4 = 281600.
        Uint32 v = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
        Uint8 r, g, b;
        SDL_GetRGB(v, s->format, &r, &g, &b);
        return std::array<int, 3>{r, g, b};
    };
    // Both points lie on the unclipped square. The container shows only 430 to 530 down, so 440 is
    // red and 380 is not.
    EXPECT_GT(pixel(320, 440)[0], 200);
    EXPECT_LT(pixel(320, 380)[0], 50) << "outside the container's box";
    SDL_FreeSurface(s);
}

TEST_F(HarnessTest, TextBlocksMeasureLinesAndCharacterPositions) {
    auto t = eng::newText(nullptr, "ab\nabcd", 0, 0, "fonts/grTessivarWriteBook-nGPM", 40);
    ASSERT_EQ(t->lines().size(), 2u);
    EXPECT_NEAR(t->height(), 2 * t->lineHeight(), 0.01);
    EXPECT_FLOAT_EQ(t->charX(1, 0), 0);
    // Both lines start with "ab", so the offset after two characters agrees only if neither line
    // is shifted to centre it.
    EXPECT_NEAR(t->charX(1, 2), t->charX(0, 2), 0.01) << "lines are left-aligned in the block";
    EXPECT_GT(t->charX(1, 4), t->charX(1, 2));
    float w = t->width();
    // With the anchor at the left edge, x is where the text begins, so the longer text may grow
    // only to the right and its left bound stays at 10.
    t->anchorX = 0;
    t->x = 10;
    t->setText("abcdabcdabcd");
    EXPECT_GT(t->width(), w);
    EXPECT_FLOAT_EQ(t->contentBounds().xMin, 10) << "a text change keeps the anchor point";
    // The final 80 limits the line width, so the text breaks into lines without containing any
    // line break itself.
    auto wrapped = eng::newText(nullptr, "one two three four five six", 0, 0, eng::Paths::systemFont, 20, 80);
    EXPECT_GT(wrapped->lines().size(), 2u);
}
