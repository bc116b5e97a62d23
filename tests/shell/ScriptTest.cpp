/*
 * Runs the built game as a separate headless process with a script of input and judges it from
 * outside, by exit status, trace lines and the files it leaves. play() builds the command and
 * collects the output, event() takes the time off a trace line so that runs can be compared, and
 * readFile() looks into the data folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Run {
    // Stays -1 if the process cannot be started. Otherwise it is the wait status from pclose,
    // which is 0 only for a normal exit with code 0.
    int status = -1;
    std::vector<std::string> lines;
};

// Single quotes keep paths with spaces whole, so neither path may contain a single quote itself.
// Leak detection is off so that a leak report cannot change the exit status, and only standard
// output is collected.
Run play(const fs::path& dataDir, const std::string& script) {
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 '" + std::string(TAVRELLO_BINARY) +
                            "' --headless --trace --data-dir '" + dataDir.string() + "' --script '" + script +
                            "' 2>/dev/null";
    Run r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    std::string all;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) all.append(buf.data(), n);
    // Output is read to its end first: closing the pipe early could stop the child while it is
    // still writing.
    r.status = ::pclose(p);
    std::istringstream in(all);
    for (std::string l; std::getline(in, l);) r.lines.push_back(l);
    return r;
}

// "123 scene menu" -> "scene menu"; dump lines stay as they are.
std::string event(const std::string& line) {
    // "123 scene menu" starts with a digit and its rest starts with "s", so the rest is returned.
    // "12 34 x" has a second number and is kept whole as a dump line. The cast is needed because
    // isdigit is undefined for negative char values, which UTF-8 text can produce.
    auto sp = line.find(' ');
    if (sp == std::string::npos || line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) return line;
    auto rest = line.substr(sp + 1);
    return std::isdigit(static_cast<unsigned char>(rest.empty() ? 'x' : rest[0])) ? line : rest;
}

// A missing file gives an empty string, so comparing it with "1" fails as it should.
std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(FirstLaunchScript, FreshInstallGoesThroughLanguageAndConsentIntoLevelOne) {
    // The process id keeps runs at the same time apart, and removing the folder makes this a fresh
    // install.
    const fs::path dir = fs::temp_directory_path() / ("tav-script-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto r = play(dir, std::string(TAVRELLO_SOURCE_DIR) + "/tests/scripts/first_launch.txt");
    ASSERT_EQ(r.status, 0);

    std::vector<std::string> events;
    for (auto& l : r.lines) {
        auto e = event(l);
        if (e.rfind("scene ", 0) == 0 || e.rfind("save ", 0) == 0 || e.rfind("pref ", 0) == 0 ||
            e.rfind("url ", 0) == 0 || e.rfind("alert ", 0) == 0 || e == "exit")
            events.push_back(e);
    }
    // Every file made, then the road; the privacy address is the settings' own.
    ASSERT_GE(events.size(), 20u);
    const std::vector<std::string> expectedStart = {
        "save languagechosen.txt 0", "save playinglevel.txt 1", "save completedlevel.txt 0", "save coinsstored.txt 3",
        "save musiconoff.txt 1",     "save soundsonoff.txt 0",  "save gdprchecks.txt 0",     "save availad.txt 0",
        "save gamegot.txt 0",        "scene languagez",         "save languagechosen.txt 1", "scene gdprcheckE"};
    // The first 12 events are compared exactly, number 12 is the privacy address, checked only by
    // its ends, and the 8 from number 13 on must be all that is left: 21 in total. The size check
    // above keeps these iterators in range.
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 12), expectedStart);
    EXPECT_EQ(events[12].rfind("url http", 0), 0u);
    EXPECT_NE(events[12].find("/privacy.html"), std::string::npos);
    const std::vector<std::string> expectedRest = {"pref app gdpr_result true",
                                                   "save gdprchecks.txt 1",
                                                   "scene gdpryesE",
                                                   "scene mainOriginal",
                                                   "scene menu",
                                                   "scene levels.level1",
                                                   "alert Έξοδος",
                                                   "exit"};
    EXPECT_EQ(std::vector<std::string>(events.begin() + 13, events.end()), expectedRest);

    bool titleShown = false;
    // The level title is looked for in the raw lines, since the event filter drops dump lines.
    for (auto& l : r.lines) titleShown = titleShown || l.find("text=\"Πίστα: 1\"") != std::string::npos;
    EXPECT_TRUE(titleShown);
    EXPECT_EQ(readFile(dir / "languagechosen.txt"), "1");
    EXPECT_EQ(readFile(dir / "gdprchecks.txt"), "1");
    fs::remove_all(dir);
}

TEST(FirstLaunchScript, UnknownHarnessWordsFailTheRun) {
    const fs::path dir = fs::temp_directory_path() / ("tav-script-bad-" + std::to_string(::getpid()));
    const fs::path script = dir / "bad.txt";
    // Each line has a known command with a word it does not accept. The run must end with an
    // error, or a misspelt script would pass without testing anything.
    for (const char* line : {"ad banner on", "survey maybe", "ad rewarded sometimes"}) {
        SCOPED_TRACE(line);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(script) << line << "\n";
        EXPECT_NE(play(dir, script.string()).status, 0);
    }
    fs::remove_all(dir);
}

}  // namespace
