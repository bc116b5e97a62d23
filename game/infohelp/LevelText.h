#pragma once
#include <string>

namespace game::infohelp {

// The six strings of one level: the task line and the hint in Greek, English and Romanian.
struct LevelText {
    const char* greekinfo;
    const char* englishinfo;
    const char* romanianinfo;
    const char* greekhelp;
    const char* englishhelp;
    const char* romanianhelp;
};

// The record of level n. A level whose texts are not written yet gives the placeholder
// record; a number outside 1..115 gives an empty one.
const LevelText& infohelplvl(int n);

// True once a level's own record is registered (not the placeholder).
bool isWritten(int n);

// Each range of levels registers its records from its own file:
//   static const TextRegistration r7(7, {"…", "…", "ROMANIAN INFO", "…", "…", "ROMANIAN HELP"});
struct TextRegistration {
    TextRegistration(int n, const LevelText& t);
};

// The task line or the hint of a record in a language (1 Greek, 2 English, 3 Romanian).
std::string taskLine(const LevelText& t, int language);
std::string hint(const LevelText& t, int language);

}  // namespace game::infohelp
