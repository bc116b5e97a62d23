#pragma once
// Text helpers for building URLs and messages.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace VantelLib::utils {

using json = nlohmann::json;

// A text as it is, a number in its shortest form; nothing for any other value.
std::optional<std::string> toText(const json& value);

// Line feeds become CR LF, then every byte outside A-Z a-z 0-9 - . _ ~ is written as %XX.
// Meant for one query component, not for a whole URL.
std::optional<std::string> urlencode(const std::optional<std::string>& text);

// Each "{i}" of the template (i from 1 to the number of arguments) becomes the i-th argument,
// in one pass: an argument's text goes in as it is and is never searched for markers again.
// A null argument inserts nothing; other markers stay. Nothing when an argument is neither
// a text, a number nor null.
std::optional<std::string> strReplace(std::string_view templ, const std::vector<json>& args);

// The non-empty pieces between occurrences of the separator (plain text).
std::vector<std::string> strSplit(std::string_view text, std::string_view separator = "/");

// first[1] second[1] first[2] second[2] ... joined; entries of second may be missing or null.
// Entries must be texts or numbers; anything else throws std::invalid_argument.
std::string strZip(const json& first, const json& second);

// Pattern substitution (see Pattern.h): every match of pattern (at most maxCount when given)
// replaced by replacement, where %0 is the match, %1 .. %9 its captures and %% a percent
// sign; returns the text and the number of replacements, or nothing for a malformed pattern
// or replacement.
std::optional<std::pair<std::string, std::size_t>> gsub(std::string_view text, std::string_view pattern,
                                                        std::string_view replacement,
                                                        std::optional<std::size_t> maxCount = std::nullopt);
// Each pair applied in turn to the whole text; a malformed pair changes nothing.
std::string gsub(std::string_view text, const std::vector<std::pair<std::string, std::string>>& replacements);

// The value rounded to the nearest multiple of step.
double nearest(double value, double step);

// Debug output only.
void dump(const json& record);

}  // namespace VantelLib::utils
