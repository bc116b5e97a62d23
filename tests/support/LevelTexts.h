#pragma once
// Checks on the level text records for every level test folder: a text within the room its
// screen gives it, and texts that must stand exactly as written.
//
// Usage:
//     const auto& r = game::infohelp::infohelplvl(17);
//     testsupport::expectWithin(r.englishinfo, testsupport::taskLineRoom);
//     testsupport::expectWithin(r.englishhelp, testsupport::hintRoom);
//     testsupport::expectAsWritten({{.level = 17, .englishinfo = "1 + 1 + 1 - 1 + 2 + 2 + 2 = ?"}});
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

// The letters a UTF-8 text shows: a Greek letter counts once.
size_t letters(const std::string& s);

// The text's lines, split at every "\n" (a text ending in one has an empty last line).
std::vector<std::string> linesOf(const std::string& s);

struct TextRoom {
    size_t lines, letters;  // at most, and at most on each line
};
inline constexpr TextRoom taskLineRoom{4, 33};  // the task line under the top bar
inline constexpr TextRoom hintRoom{8, 30};      // the help box

// Not empty, and within the room.
void expectWithin(const std::string& text, TextRoom room);

// The texts of one level record that must stand as written; a field left null is not checked.
struct AsWritten {
    int level;
    const char* greekinfo = nullptr;
    const char* englishinfo = nullptr;
    const char* greekhelp = nullptr;
    const char* englishhelp = nullptr;
};
void expectAsWritten(std::initializer_list<AsWritten> cases);

}  // namespace testsupport
