/*
 * Implements list operations on JSON values, with positions from 1 turned into array indexes from
 * 0 at each access. Reading functions build a new value, while remove, replace and insert change
 * the caller's list in place. Most answer a value that is not a list with an empty or missing
 * result, but concat throws. concat relies on utils for turning entries into text, and remove uses
 * indexOf to find a value.
 */
#include "VantelLib/tablelib.h"

#include <stdexcept>

#include "VantelLib/utils.h"

namespace VantelLib::tablelib {

// The range is clipped, not refused: a from of 0 counts as 1 and a to past the end stops at the
// last entry. From position 2, ["a", null, "c"] gives ["c"].
json copy(const json& list, std::size_t from, std::optional<std::size_t> to) {
    json out = json::array();
    if (!list.is_array()) return out;
    std::size_t last = to.value_or(list.size());
    if (last > list.size()) last = list.size();
    for (std::size_t p = from < 1 ? 1 : from; p <= last; ++p) {
        if (!list[p - 1].is_null()) out.push_back(list[p - 1]);
    }
    return out;
}

// List entries go in under their positions as text keys, so {"1": "x"} followed by ["y"] gives
// {"1": "y"}. Arguments that are neither object nor list add nothing.
json clone(const std::vector<json>& records) {
    json out = json::object();
    for (const auto& record : records) {
        if (record.is_object()) {
            for (const auto& [k, v] : record.items()) out[k] = v;
        } else if (record.is_array()) {
            for (std::size_t i = 0; i < record.size(); ++i) out[std::to_string(i + 1)] = record[i];
        }
    }
    return out;
}

json deepclone(const json& record) { return record; }

json find(const json& list, const std::function<bool(const json&)>& test) {
    json out = json::array();
    if (!list.is_array()) return out;
    for (const auto& entry : list) {
        if (test(entry)) out.push_back(entry);
    }
    return out;
}

// Positions are not clipped as in copy: one outside the list throws. An empty list without a range
// gives an empty text, because last is then 0 and the loop does not run.
std::string concat(const json& list, const json& second, std::optional<std::size_t> i, std::optional<std::size_t> j) {
    if (second.is_array() && !i && !j) return utils::strZip(list, second);
    if (!list.is_array()) throw std::invalid_argument("concat needs a list");
    std::string sep = second.is_string() ? second.get<std::string>() : utils::toText(second).value_or("");
    std::size_t first = i.value_or(1), last = j.value_or(list.size());
    std::string out;
    for (std::size_t p = first; p <= last; ++p) {
        if (p < 1 || p > list.size()) throw std::invalid_argument("concat: position out of range");
        auto text = list[p - 1].is_null() ? std::nullopt : utils::toText(list[p - 1]);
        if (!text) throw std::invalid_argument("concat: entry is not a text or number");
        // Compares with first, not 1, so a range starting later gets no leading separator: "a",
        // "b", "c" from 2 with "-" gives "b-c".
        if (p > first) out += sep;
        out += *text;
    }
    return out;
}

// Gives the first match. JSON equality compares numbers by value, so 1 finds 1.0, but the text "1"
// does not.
std::optional<std::size_t> indexOf(const json& list, const json& value) {
    if (!list.is_array()) return std::nullopt;
    for (std::size_t p = 0; p < list.size(); ++p) {
        if (list[p] == value) return p + 1;
    }
    return std::nullopt;
}

std::optional<std::map<std::size_t, json>> range(const json& list, std::optional<long long> start,
                                                 std::optional<long long> count) {
    if (!start || *start < 1) return std::nullopt;
    std::map<std::size_t, json> out;
    long long len = list.is_array() ? static_cast<long long>(list.size()) : 0;
    // Without a count the range reaches the end. From ["a", null, "c", "d"], start 2 and count 2
    // visit positions 2 and 3 and keep only 3 with "c".
    long long n = count.value_or(len - *start + 1);
    for (long long p = *start; p < *start + n && p <= len; ++p) {
        const auto& entry = list[static_cast<std::size_t>(p - 1)];
        if (!entry.is_null()) out[static_cast<std::size_t>(p)] = entry;
    }
    return out;
}

std::optional<json> remove(json& list, const json& valueOrPosition) {
    if (!list.is_array()) return std::nullopt;
    std::optional<std::size_t> pos;
    if (valueOrPosition.is_number()) {
        double p = valueOrPosition.get<double>();
        // The bounds are tested before the cast, so only a number that fits is converted. The last
        // test refuses fractions: 2.5 becomes 2, which no longer equals it.
        if (p >= 1 && p <= static_cast<double>(list.size()) && p == static_cast<double>(static_cast<std::size_t>(p))) {
            pos = static_cast<std::size_t>(p);
        }
    } else {
        pos = indexOf(list, valueOrPosition);
    }
    if (!pos) return std::nullopt;
    // The entry is moved out before the erase, which destroys its slot and shifts later entries
    // down by one position.
    json taken = std::move(list[*pos - 1]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(*pos - 1));
    return taken;
}

std::optional<json> remove(json& list) {
    if (!list.is_array() || list.empty()) return std::nullopt;
    json taken = std::move(list.back());
    list.erase(list.end() - 1);
    return taken;
}

// A null oldValue matches the empty positions and fills them.
std::size_t replace(json& list, const json& oldValue, const json& newValue) {
    std::size_t n = 0;
    if (!list.is_array()) return 0;
    for (auto& entry : list) {
        if (entry == oldValue) {
            entry = newValue;
            ++n;
        }
    }
    return n;
}

// A null value becomes a list first, so callers can start from an unset field. Any other value
// that is not a list stays as it is.
void insert(json& list, json value) {
    if (list.is_null()) list = json::array();
    if (list.is_array()) list.push_back(std::move(value));
}

bool insert(json& list, std::size_t position, json value) {
    if (list.is_null()) list = json::array();
    // Length + 1 is allowed and appends: a list of 2 accepts positions 1 to 3, and a fresh one
    // only 1.
    if (!list.is_array() || position < 1 || position > list.size() + 1) return false;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(position - 1), std::move(value));
    return true;
}

}  // namespace VantelLib::tablelib
