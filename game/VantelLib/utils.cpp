/*
 * Turns JSON values and plain strings into text for addresses, messages and debug output. toText
 * decides which values count as text, and strReplace and strZip build on it, one returning nothing
 * and the other throwing when it refuses a value. Pattern substitution, rounding and number
 * formatting are passed on to Pattern, mathlib and DebugUtils.
 */
#include "VantelLib/utils.h"

#include <stdexcept>

#include "VantelLib/DebugUtils.h"
#include "VantelLib/Pattern.h"
#include "VantelLib/mathlib.h"

namespace VantelLib::utils {

// Booleans, null, lists and objects give nothing, so callers that accept null must test for it
// themselves.
std::optional<std::string> toText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return DebugUtils::numberText(value.get<double>());
    return std::nullopt;
}

// A missing text stays missing, which keeps it apart from an empty one. "a b" followed by a line
// feed becomes "a%20b%0D%0A".
std::optional<std::string> urlencode(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text->size() * 3);
    // The byte is taken as unsigned because its upper four bits index kHex; a negative char would
    // index outside the table.
    auto put = [&](unsigned char c) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    };
    for (char c : *text) {
        if (c == '\n') put('\r');
        put(static_cast<unsigned char>(c));
    }
    return out;
}

std::optional<std::string> strReplace(std::string_view templ, const std::vector<json>& args) {
    std::vector<std::string> texts;
    texts.reserve(args.size());
    // All arguments are converted before the template is read, so an unsuitable one fails the call
    // even if no marker uses it. Null takes an empty slot so that later arguments keep their
    // numbers.
    for (const auto& arg : args) {
        if (arg.is_null()) {
            texts.emplace_back();
        } else if (auto t = toText(arg)) {
            texts.push_back(std::move(*t));
        } else {
            return std::nullopt;
        }
    }
    std::string out;
    std::size_t i = 0;
    while (i < templ.size()) {
        if (templ[i] == '{') {
            std::size_t close = templ.find('}', i + 1);
            if (close != std::string_view::npos) {
                std::string_view digits = templ.substr(i + 1, close - i - 1);
                // Only plain numbers count as markers, so "{0}" and "{01}" stay as written. The
                // limit of nine digits keeps stoul within its range.
                bool canonical = !digits.empty() && digits.size() <= 9 && digits[0] != '0' &&
                                 digits.find_first_not_of("0123456789") == std::string_view::npos;
                if (canonical) {
                    std::size_t n = std::stoul(std::string(digits));
                    if (n >= 1 && n <= texts.size()) {
                        out += texts[n - 1];
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        // Copies one character, not the whole brace pair, so a marker inside can still be found:
        // "{{1}}" with "a" becomes "{a}".
        out += templ[i++];
    }
    return out;
}

std::vector<std::string> strSplit(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at start each time without moving it forward, and the loop
    // would not end. The text is returned as a single piece instead.
    if (separator.empty()) {
        if (!text.empty()) pieces.emplace_back(text);
        return pieces;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t at = text.find(separator, start);
        std::size_t end = at == std::string_view::npos ? text.size() : at;
        // Skips the empty pieces left by leading, doubled or trailing separators: "/a//b/" split
        // at "/" gives "a" and "b".
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        if (at == std::string_view::npos) break;
        start = at + separator.size();
    }
    return pieces;
}

std::string strZip(const json& first, const json& second) {
    if (!first.is_array()) throw std::invalid_argument("strZip needs a list");
    std::string out;
    // The first list sets the length, and further entries of the second are ignored: ["a", "b"]
    // with ["1"] gives "a1b". A null is skipped in the second list but throws in the first.
    for (std::size_t i = 0; i < first.size(); ++i) {
        auto a = toText(first[i]);
        if (!a) throw std::invalid_argument("strZip: entry is not a text or number");
        out += *a;
        if (second.is_array() && i < second.size() && !second[i].is_null()) {
            auto b = toText(second[i]);
            if (!b) throw std::invalid_argument("strZip: entry is not a text or number");
            out += *b;
        }
    }
    return out;
}

std::optional<std::pair<std::string, std::size_t>> gsub(std::string_view text, std::string_view pattern,
                                                        std::string_view replacement,
                                                        std::optional<std::size_t> maxCount) {
    return Pattern::substitute(text, pattern, replacement, maxCount);
}

std::string gsub(std::string_view text, const std::vector<std::pair<std::string, std::string>>& replacements) {
    std::string out(text);
    // Later pairs work on the result of earlier ones, so their order matters: "a" to "b" and then
    // "b" to "c" turns "a" into "c".
    for (const auto& [pattern, replacement] : replacements) {
        if (auto done = gsub(out, pattern, replacement)) out = std::move(done->first);
    }
    return out;
}

double nearest(double value, double step) { return mathlib::nearest(value, step); }

void dump(const json& record) {
    DebugUtils::print("--------");
    if (record.is_null()) {
        DebugUtils::print("nil");
    } else if (record.is_structured()) {
        // For a list, items() supplies the index as key, counted from 0. The replace handler
        // substitutes invalid UTF-8, which dump would otherwise answer with an exception.
        for (const auto& [k, v] : record.items())
            DebugUtils::print(k + " = " + v.dump(-1, ' ', false, json::error_handler_t::replace));
    } else {
        DebugUtils::print(record.dump(-1, ' ', false, json::error_handler_t::replace));
    }
    DebugUtils::print("--------");
}

}  // namespace VantelLib::utils
