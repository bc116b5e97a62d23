#pragma once
// List helpers over JSON arrays. Positions are counted from 1, as the callers count
// them (position 1 is the first entry). Null entries stand for empty positions.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace VantelLib::tablelib {

using json = nlohmann::json;

// Entries from..to (to defaults to the last), renumbered from 1, empty positions skipped.
json copy(const json& list, std::size_t from = 1, std::optional<std::size_t> to = std::nullopt);

// One record with every key of each argument in turn; later ones win.
json clone(const std::vector<json>& records);
// A copy sharing nothing with the original.
json deepclone(const json& record);

json find(const json& list, const std::function<bool(const json&)>& test);

// With a second list (and no range): the two lists interleaved into one text, as utils::strZip.
// Otherwise the entries i..j joined with the separator. Entries must be texts or numbers;
// anything else throws std::invalid_argument.
std::string concat(const json& list, const json& secondOrSeparator = "", std::optional<std::size_t> i = std::nullopt,
                   std::optional<std::size_t> j = std::nullopt);

std::optional<std::size_t> indexOf(const json& list, const json& value);

// Nothing for a start below 1. Entries keep their own positions.
std::optional<std::map<std::size_t, json>> range(const json& list, std::optional<long long> start,
                                                 std::optional<long long> count = std::nullopt);

// A number is a position; anything else is looked up and removed where found.
// Nothing (and no change) for a position out of range or a value not in the list.
std::optional<json> remove(json& list, const json& valueOrPosition);
// Removes the last entry.
std::optional<json> remove(json& list);

// Sets every entry equal to oldValue to newValue; the number of entries set.
std::size_t replace(json& list, const json& oldValue, const json& newValue);

// Appends.
void insert(json& list, json value);
// Inserts at a position from 1 to length + 1; false (and no change) otherwise.
bool insert(json& list, std::size_t position, json value);

}  // namespace VantelLib::tablelib
