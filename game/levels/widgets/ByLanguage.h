#pragma once
#include <type_traits>

// The rule for a level's texts (and the places that follow them), which come in Greek and
// English: English under language 2, Greek under every other. The three-way form is for the
// few that give language 3 something of its own.
namespace game::widgets {

inline bool inEnglish(int language) { return language == 2; }

template <class Gr, class En>
std::common_type_t<Gr, En> byLanguage(int language, Gr greek, En english) {
    if (inEnglish(language)) return english;
    return greek;
}

template <class Gr, class En, class Ro>
std::common_type_t<Gr, En, Ro> byLanguage(int language, Gr greek, En english, Ro third) {
    if (language == 1) return greek;
    if (inEnglish(language)) return english;
    return third;
}

}  // namespace game::widgets
