/*
 * Holds the level texts in one map, filled by static TextRegistration objects and read by level
 * number. A level in range but absent from the map gets a placeholder record, and taskLine and
 * hint then pick one string of a record by language.
 */
#include "infohelp/LevelText.h"

#include <map>

namespace game::infohelp {

namespace {
const LevelText kEmpty = {"", "", "", "", "", ""};
const LevelText kPlaceholder = {"…", "…", "ROMANIAN INFO", "…", "…", "ROMANIAN HELP"};
// Level 44 has Romanian placeholders of its own.
const LevelText kPlaceholder44 = {"…", "…", "ROMANIAN PLIROFORIES", "…", "…", "ROMANIAN VOITHEIA"};

// A function-local static is built at first use, so registrations in other files may run in
// whatever order static initialisation takes.
std::map<int, LevelText>& records() {
    static std::map<int, LevelText> r;
    return r;
}
}  // namespace

// A second registration of the same number replaces the first without notice.
TextRegistration::TextRegistration(int n, const LevelText& t) { records()[n] = t; }

const LevelText& infohelplvl(int n) {
    if (n < 1 || n > 115) return kEmpty;
    auto it = records().find(n);
    if (it != records().end()) return it->second;
    return n == 44 ? kPlaceholder44 : kPlaceholder;
}

bool isWritten(int n) { return records().count(n) > 0; }

// A language other than 1 or 2 gives the Romanian string.
std::string taskLine(const LevelText& t, int language) {
    return language == 1 ? t.greekinfo : language == 2 ? t.englishinfo : t.romanianinfo;
}

std::string hint(const LevelText& t, int language) {
    return language == 1 ? t.greekhelp : language == 2 ? t.englishhelp : t.romanianhelp;
}

}  // namespace game::infohelp
