/*
 * Reads and writes whole numbers kept one to a file, with kAll supplying the defaults.
 */
#include "Values.h"

#include "engine/storage/Storage.h"

namespace game::values {

int defaultOf(const std::string& file) {
    for (auto& v : kAll)
        if (file == v.name) return v.defaultValue;
    // A name outside kAll gets 0.
    return 0;
}

int read(const std::string& file) { return eng::storage::parseNumber(eng::storage::load(file), defaultOf(file)); }

void write(const std::string& file, int value) { eng::storage::save(file, value); }

void createMissing() {
    // load() answering "empty" is taken as the sign of a missing file.
    for (auto& v : kAll)
        if (eng::storage::load(v.name) == "empty") eng::storage::save(v.name, v.defaultValue);
}

}  // namespace game::values
