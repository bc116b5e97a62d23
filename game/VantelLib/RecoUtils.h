#pragma once
// Everyday helpers: texts, numbers, lists, dates, colours, Base64, a min-heap and
// one-value files in the documents folder.
// Lists are std::vector or JSON arrays; "zero-based lists" are plain arrays.
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "VantelLib/Random.h"

namespace VantelLib::RecoUtils {

// Uniform in-place shuffle; works on anything with size() and operator[] (vector, JSON array).
template <typename List>
void shuffle(List& list) {
    for (std::size_t n = list.size(); n >= 2; --n) {
        std::size_t j = static_cast<std::size_t>(Random::between(1, static_cast<int>(n)));
        using std::swap;
        swap(list[n - 1], list[j - 1]);
    }
}

std::string trim(std::string_view text);
bool startswith(std::string_view text, std::string_view prefix);
bool endswith(std::string_view text, std::string_view suffix);

// The pieces between occurrences of the separator (plain text), empty pieces kept:
// "a,,b" -> {"a", "", "b"}, "a," -> {"a", ""}, "" -> {""}. Each occurrence is consumed whole.
// An empty separator gives the text as the only piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);

double clamp(double value, double minimum, std::optional<double> maximum = std::nullopt);
bool inBounds(double value, double low, double high);

// Halves go up: round(2.5) == 3, round(-2.5) == -2.
double round(double x, int decimals = 0);

// "1,000,000"; only the digits before a point or exponent are grouped.
std::string commaThousands(double number);
// A numeric text is read as a number first; a text that is not a number comes back unchanged.
std::string commaThousands(std::string_view numericText);

// One-value files in the documents folder. A name that is not a bare file name is refused.
// Saving replaces the file atomically (never through a link planted at its name); loading
// gives nothing for a file larger than the storage's file cap.
bool saveValue(std::string_view fileName, std::string_view text);
std::optional<std::string> loadValue(std::string_view fileName);

// With one argument that is a JSON array or object: true when any of its values equals value.
// Otherwise: true when one of the arguments up to the first null equals value.
bool checkInArgs(const nlohmann::json& value, const std::vector<nlohmann::json>& args);
template <typename... Args>
bool checkIn(const nlohmann::json& value, const Args&... args) {
    return checkInArgs(value, std::vector<nlohmann::json>{nlohmann::json(args)...});
}

// Min-heap of JSON records ordered by one numeric field.
class Heap {
public:
    explicit Heap(std::string priorityField = "priority");

    // Throws std::invalid_argument for an item without a numeric priority field.
    void push(nlohmann::json item);
    // Takes the item at position i (0 by default); nothing when there is none.
    std::optional<nlohmann::json> pop(std::size_t i = 0);
    const nlohmann::json* root() const;

    void heapifyUp(std::size_t i);
    void heapifyDown(std::size_t i);

    std::size_t len() const { return items_.size(); }
    const std::vector<nlohmann::json>& heap() const { return items_; }
    const std::string& priorityField() const { return field_; }

private:
    double priority(std::size_t i) const;
    std::string field_;
    std::vector<nlohmann::json> items_;
};

Heap newHeap(std::string priorityField = "priority");

std::size_t table_len(const nlohmann::json& zeroBasedList);
nlohmann::json table_reverse(const nlohmann::json& zeroBasedList);

// Beyond these the date and time helpers refuse a number rather than overflow.
inline constexpr double kMaxTimeMs = 1e15;  // about 31,000 years
inline constexpr long long kMaxYear = 1'000'000;
inline constexpr long long kMaxRollMonths = 12'000'000;
inline constexpr long long kMaxRollDays = 400'000'000;

// "mm:ss", or "hh:mm:ss" from one hour on; nothing for a time that is not finite or is
// beyond kMaxTimeMs either way.
std::optional<std::string> format_time(double milliseconds);

struct DateRecord {
    long long year = 0, month = 0, day = 0;
    std::string hour, min, sec;  // as written, leading zeros kept
    std::string short_month, full_month, suffix, wday;
};

// Read the first "Y-M-D h:m:s" in the text; nothing when there is none or the month is not 1-12.
std::optional<DateRecord> parse_datetime(std::string_view text);
// "21st Mar 2024".
std::optional<std::string> format_datetime(std::string_view text);
// "st", "nd", "rd" or "th" as English writes it (1st, 11th, 21st, 22nd, 112th).
std::string daySuffix(long long day);
// "SUN" ... "SAT" on the Gregorian calendar; days and months past their ends roll over.
// Nothing for a year beyond kMaxYear, or a day or month beyond the roll-over limits.
std::optional<std::string> get_day_of_week(long long day, long long month, long long year);

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
// Hue 0-360, saturation and lightness 0-1 (HSL); anything out of range gives black.
Rgb HSVtoRGB(double hue, double saturation, double lightness);

std::string b64Encode(std::string_view text);
// Nothing for text that is not Base64 in the standard alphabet.
std::optional<std::string> b64Decode(std::string_view text);

int boolToInt(std::optional<bool> value);
std::optional<bool> intToBool(std::optional<double> value);

// Debug output only.
void print2d(const nlohmann::json& grid);
void pprint(const nlohmann::json& value, std::string_view name = "", std::string_view indent = "");

}  // namespace VantelLib::RecoUtils
