#include "services/Values.h"

#include <algorithm>
#include <climits>
#include <map>

#include <SDL.h>

#include "engine/core/Paths.h"
#include "engine/device/Device.h"
#include "engine/storage/Storage.h"

namespace game::values {
namespace {

const ValueFile* find(const std::string& file) {
    for (auto& v : kAll)
        if (file == v.name) return &v;
    return nullptr;
}

// Values whose last write failed, kept for the rest of the run so that reads agree with
// what the game stored.
struct Kept {
    std::map<std::string, int> values;
    bool failed = false;
    bool noticeShown = false;
};
Kept& kept() {
    static Kept k;
    return k;
}

struct Notice {
    const char* title;
    const char* message;
};
constexpr Notice kGreekNotice = {"Η πρόοδος δεν αποθηκεύεται", "Ο φάκελος του παιχνιδιού δεν δέχεται εγγραφή."};
constexpr Notice kEnglishNotice = {"Progress is not being saved", "The game's data folder cannot be written."};

// Once per run, as soon as the player's language is known.
void showNoticeOnce() {
    auto& k = kept();
    if (!k.failed || k.noticeShown) return;
    const int language = read(languagechosen);
    if (language != 1 && language != 2) return;
    k.noticeShown = true;
    const Notice& n = language == 1 ? kGreekNotice : kEnglishNotice;
    eng::device().showAlert(n.title, n.message, {"OK"});
}

}  // namespace

void saveRefused(const std::string& file) {
    auto& k = kept();
    if (!k.failed)
        SDL_Log("saves: %s cannot be written in %s; progress is kept only until the game closes", file.c_str(),
                eng::Paths::dataDir().c_str());
    k.failed = true;
    showNoticeOnce();
}

int defaultOf(const std::string& file) {
    const ValueFile* v = find(file);
    return v ? v->defaultValue : 0;
}

int read(const std::string& file) {
    auto& k = kept().values;
    auto it = k.find(file);
    const int v = it != k.end() ? it->second : eng::storage::parseNumber(eng::storage::load(file), defaultOf(file));
    // A hand-edited file must not reach a language with no texts, a level below 1 or a
    // negative count of hearts.
    const ValueFile* range = find(file);
    return range && (v < range->lowest || v > range->highest) ? 0 : v;
}

void write(const std::string& file, int value) {
    if (eng::storage::save(file, value)) {
        kept().values.erase(file);
        showNoticeOnce();  // for a refusal that came before the language was known
    } else {
        kept().values[file] = value;
        saveRefused(file);
    }
}

int add(const std::string& file, int amount) {
    const long long sum = static_cast<long long>(read(file)) + amount;
    write(file, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
    return read(file);
}

void createMissing() {
    for (auto& v : kAll)
        if (eng::storage::load(v.name) == "empty") write(v.name, v.defaultValue);
}

void forgetKept() { kept() = {}; }

}  // namespace game::values
