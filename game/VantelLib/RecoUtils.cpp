/*
 * Provides small helpers for text, numbers, JSON lists, dates, colours and Base64, together with a
 * binary min-heap. Dates go through one chain: format_datetime calls parse_datetime, which takes
 * its fields from a Pattern match and gets the suffix and weekday from daySuffix and
 * get_day_of_week. The heap keeps its records in one vector, and its two sift methods restore the
 * order after push and pop. File values and debug printing are handed on to Paths, the storage
 * engine and DebugUtils.
 */
#include "VantelLib/RecoUtils.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "VantelLib/DebugUtils.h"
#include "VantelLib/Paths.h"
#include "VantelLib/Pattern.h"
#include "engine/storage/Storage.h"

namespace VantelLib::RecoUtils {
namespace {

// Compares with fixed characters, so the result does not depend on the locale and bytes above 127
// are simply not space.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Pads to at least two characters without cutting longer numbers: 5 gives "05", 123 stays "123".
std::string pad2(long long n) {
    std::string s = std::to_string(n);
    return s.size() == 1 ? "0" + s : s;
}

constexpr std::array<const char*, 12> kShortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 12> kFullMonths = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// A character's position in this string is its six-bit value, which encoding indexes and decoding
// searches for.
constexpr std::string_view kB64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The whole string has to be consumed, so empty text, stray characters and numbers too large for
// long long all give nothing.
std::optional<long long> parseWhole(const std::string& digits) {
    long long v = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
    return v;
}

}  // namespace

std::string trim(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isSpace(text[b])) ++b;
    while (e > b && isSpace(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

bool startswith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool endswith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

// Uses the plain-text splitter so that separators such as "." or "%" are not read as pattern
// symbols.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    return Pattern::splitPlain(text, separator);
}

// The minimum is tested first and so wins if the limits cross; a NaN fails both tests and comes
// back as it is.
double clamp(double value, double minimum, std::optional<double> maximum) {
    if (value < minimum) return minimum;
    if (maximum && value > *maximum) return *maximum;
    return value;
}

bool inBounds(double value, double low, double high) { return low <= value && value <= high; }

// Scaling moves the wanted decimals before the point: 1.25 to one decimal becomes 12.5, then 13,
// then 1.3. Zero or negative decimals round to a whole number.
double round(double x, int decimals) {
    if (decimals > 0) {
        double scale = std::pow(10.0, decimals);
        return std::floor(x * scale + 0.5) / scale;
    }
    return std::floor(x + 0.5);
}

// Finds the leading run of digits after an optional minus and walks it backwards in threes. For
// "1234567" commas go in at 4 and then 1, giving "1,234,567"; stopping at begin + 3 keeps a comma
// from landing before the first digit.
std::string commaThousands(double number) {
    std::string text = DebugUtils::numberText(number);
    std::size_t begin = (!text.empty() && text[0] == '-') ? 1 : 0;
    std::size_t end = begin;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    // Insert from the right end of the run so earlier positions stay valid.
    for (std::size_t at = end; at > begin + 3; at -= 3) text.insert(at - 3, 1, ',');
    return text;
}

std::string commaThousands(std::string_view numericText) {
    // strtod needs a terminated string, which a string_view does not promise, hence the owned
    // copy.
    std::string owned = trim(numericText);
    if (owned.empty()) return std::string(numericText);
    char* endp = nullptr;
    double v = std::strtod(owned.c_str(), &endp);
    // Text such as "12 apples" stops the parse early, and the caller gets the original back,
    // surrounding spaces included.
    if (endp != owned.c_str() + owned.size()) return std::string(numericText);
    return commaThousands(v);
}

bool saveValue(std::string_view fileName, std::string_view text) {
    auto path = Paths::resolve(Paths::Folder::Documents, fileName);
    if (!path) return false;
    return eng::storage::writeFileAtomic(path->string(), std::string(text));
}

std::optional<std::string> loadValue(std::string_view fileName) {
    auto path = Paths::resolve(Paths::Folder::Documents, fileName);
    if (!path) return std::nullopt;
    return eng::storage::readFile(path->string());
}

bool checkInArgs(const nlohmann::json& value, const std::vector<nlohmann::json>& args) {
    // A structured first argument decides the result alone, and later arguments are ignored. For
    // an object the loop visits the values, not the keys.
    if (!args.empty() && args.front().is_structured()) {
        for (const auto& entry : args.front()) {
            if (entry == value) return true;
        }
        return false;
    }
    for (const auto& arg : args) {
        // A null ends the list: looking for 2 in 1, null, 2 gives false.
        if (arg.is_null()) break;
        if (arg == value) return true;
    }
    return false;
}

Heap::Heap(std::string priorityField) : field_(std::move(priorityField)) {}

double Heap::priority(std::size_t i) const { return items_[i][field_].get<double>(); }

// The check comes before the item is stored, so a throw leaves the heap unchanged and priority()
// can read the field as a number without testing it again.
void Heap::push(nlohmann::json item) {
    if (!item.is_object() || !item.contains(field_) || !item[field_].is_number()) {
        throw std::invalid_argument("heap item needs a numeric '" + field_ + "'");
    }
    items_.push_back(std::move(item));
    heapifyUp(items_.size() - 1);
}

std::optional<nlohmann::json> Heap::pop(std::size_t i) {
    if (i >= items_.size()) return std::nullopt;
    nlohmann::json taken = std::move(items_[i]);
    // The last item fills the gap, so nothing else has to shift. Popping the root of priorities 1,
    // 3, 2 moves 2 to the front, where it already precedes 3.
    items_[i] = std::move(items_.back());
    items_.pop_back();
    // When the taken item was the last one, position i no longer exists and there is nothing to
    // sift.
    if (i < items_.size()) heapifyDown(i);
    return taken;
}

const nlohmann::json* Heap::root() const { return items_.empty() ? nullptr : &items_.front(); }

// Swaps the item with its parent while it is strictly smaller, so an equal item stays below.
// Pushing 0 onto 1, 3, 2 takes it from index 3 to 1 to 0, leaving 0, 1, 2, 3.
void Heap::heapifyUp(std::size_t i) {
    while (i > 0 && i < items_.size()) {
        std::size_t parent = (i - 1) / 2;
        if (!(priority(i) < priority(parent))) break;
        std::swap(items_[i], items_[parent]);
        i = parent;
    }
}

void Heap::heapifyDown(std::size_t i) {
    while (i < items_.size()) {
        std::size_t l = 2 * i + 1, r = 2 * i + 2;
        bool hasL = l < items_.size(), hasR = r < items_.size();
        bool lSmaller = hasL && priority(l) < priority(i);
        bool rSmaller = hasR && priority(r) < priority(i);
        // Past this test at least one child is smaller than the item, so l is a valid index; r is
        // read only when hasR is set.
        if (!lSmaller && !rSmaller) break;
        // Between equal children the right one is taken.
        std::size_t child = (!hasR || priority(l) < priority(r)) ? l : r;
        std::swap(items_[i], items_[child]);
        i = child;
    }
}

Heap newHeap(std::string priorityField) { return Heap(std::move(priorityField)); }

std::size_t table_len(const nlohmann::json& list) { return list.is_array() ? list.size() : 0; }

nlohmann::json table_reverse(const nlohmann::json& list) {
    nlohmann::json out = nlohmann::json::array();
    if (!list.is_array()) return out;
    for (auto it = list.rbegin(); it != list.rend(); ++it) out.push_back(*it);
    return out;
}

std::optional<std::string> format_time(double milliseconds) {
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > kMaxTimeMs) return std::nullopt;
    // This is the round declared in this namespace, so half seconds go up: 1500 ms counts as 2 s.
    auto s = static_cast<long long>(round(milliseconds / 1000.0));
    auto m = static_cast<long long>(std::floor(static_cast<double>(s) / 60.0));
    std::string out;
    // For 3,661,000 ms, s is 3661 and m is 61, so the hour part becomes "01:", m drops to 1 and
    // the result is "01:01:01".
    if (m >= 60) {
        out = pad2(m / 60) + ":";
        m %= 60;
    }
    long long secs = ((s % 60) + 60) % 60;
    return out + pad2(m) + ":" + pad2(secs);
}

std::string daySuffix(long long day) {
    // The last two digits are checked before the last one, because 11, 12 and 13 take "th"
    // although they end in 1, 2 and 3.
    long long lastTwo = day % 100;
    if (lastTwo >= 11 && lastTwo <= 13) return "th";
    switch (day % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

std::optional<std::string> get_day_of_week(long long day, long long month, long long year) {
    // These limits keep the arithmetic below well inside long long.
    if (std::llabs(day) > kMaxRollDays || std::llabs(month) > kMaxRollMonths || std::llabs(year) > kMaxYear)
        return std::nullopt;
    static constexpr std::array<const char*, 7> kDays = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    // Roll months and days over the way a calendar normalises them (Feb 30 -> Mar 1 or 2).
    long long months = year * 12 + (month - 1);
    // Division is rounded down, not towards zero, so that m stays within 1 to 12 for negative
    // month counts too.
    long long y = months >= 0 ? months / 12 : -((-months + 11) / 12);
    long long m = months - y * 12 + 1;
    // Days since 1970-01-01 of the first of that month (proleptic Gregorian).
    long long yy = m <= 2 ? y - 1 : y;
    // Years are counted from March, which puts the leap day at the end, and grouped into 400-year
    // eras of 146097 days. For 30 February 2024, yy is 2023, era 5, yoe 23, doy 337 and doe 8737,
    // so days is 19783, which is 1 March 2024, a Friday.
    long long era = (yy >= 0 ? yy : yy - 399) / 400;
    long long yoe = yy - era * 400;
    long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    long long days = era * 146097 + doe - 719468 + (day - 1);
    // Adding 7 before the second remainder keeps the index from being negative for dates before
    // 1970.
    long long wd = ((days + 4) % 7 + 7) % 7;  // 1970-01-01 was a Thursday
    return kDays[static_cast<std::size_t>(wd)];
}

std::optional<DateRecord> parse_datetime(std::string_view text) {
    auto m = Pattern::find(text, "(%d+)-(%d+)-(%d+) (%d+):(%d+):(%d+)");
    if (!m.found()) return std::nullopt;
    auto year = parseWhole(m.capture(0)), month = parseWhole(m.capture(1)), day = parseWhole(m.capture(2));
    // The month must be checked before it indexes the name arrays below.
    if (!year || !month || !day || *month < 1 || *month > 12) return std::nullopt;
    // The captures hold digits alone, so the values cannot be negative and upper limits are
    // enough.
    if (*year > kMaxYear || *day > kMaxRollDays) return std::nullopt;
    DateRecord r;
    r.year = *year;
    r.month = *month;
    r.day = *day;
    r.hour = m.capture(3);
    r.min = m.capture(4);
    r.sec = m.capture(5);
    r.short_month = kShortMonths[static_cast<std::size_t>(*month - 1)];
    r.full_month = kFullMonths[static_cast<std::size_t>(*month - 1)];
    r.suffix = daySuffix(r.day);
    // The day stays as written while the weekday rolls over: 2024-02-30 keeps day 30 but gets
    // "FRI", the weekday of 1 March.
    r.wday = get_day_of_week(r.day, r.month, r.year).value_or("");
    return r;
}

std::optional<std::string> format_datetime(std::string_view text) {
    auto r = parse_datetime(text);
    if (!r) return std::nullopt;
    return std::to_string(r->day) + r->suffix + " " + r->short_month + " " + std::to_string(r->year);
}

Rgb HSVtoRGB(double hue, double saturation, double lightness) {
    // Written as negated range tests so that NaN is refused as well.
    if (!(hue >= 0 && hue <= 360) || !(saturation >= 0 && saturation <= 1) || !(lightness >= 0 && lightness <= 1)) {
        return {};
    }
    // c is the spread between the strongest and weakest channel, x the middle channel, and m the
    // amount added to all three. Hue 120, saturation 1 and lightness 0.5 give c = 1, h = 2, x = 0
    // and m = 0, hence {0, 255, 0}. Hue 360 reaches the last branch with x = 0 and equals hue 0.
    double c = (1 - std::fabs(2 * lightness - 1)) * saturation;
    double h = hue / 60;
    double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double m = lightness - c / 2;
    double r = 0, g = 0, b = 0;
    if (h < 1) {
        r = c;
        g = x;
    } else if (h < 2) {
        r = x;
        g = c;
    } else if (h < 3) {
        g = c;
        b = x;
    } else if (h < 4) {
        g = x;
        b = c;
    } else if (h < 5) {
        r = x;
        b = c;
    } else {
        r = c;
        b = x;
    }
    auto channel = [m](double v) { return static_cast<int>(std::floor((v + m) * 255)); };
    return {channel(r), channel(g), channel(b)};
}

std::string b64Encode(std::string_view text) {
    std::string out;
    out.reserve((text.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= text.size(); i += 3) {
        // The unsigned char casts stop bytes above 127 from being sign-extended into the other
        // bits.
        unsigned v = (static_cast<unsigned char>(text[i]) << 16) | (static_cast<unsigned char>(text[i + 1]) << 8) |
                     static_cast<unsigned char>(text[i + 2]);
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += kB64[(v >> 6) & 63];
        out += kB64[v & 63];
    }
    std::size_t rest = text.size() - i;
    // One or two leftover bytes are padded to four characters: "M" gives "TQ==" and "Ma" gives
    // "TWE=".
    if (rest > 0) {
        unsigned v = static_cast<unsigned char>(text[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(text[i + 1]) << 8;
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += rest == 2 ? kB64[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> b64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        unsigned v = 0;
        int pad = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding counts only in the last two places of the final group; elsewhere "=" fails
            // the alphabet lookup.
            if (c == '=' && last && k >= 2) {
                ++pad;
                v <<= 6;
                continue;
            }
            auto at = kB64.find(c);
            // The pad test refuses a character after padding, as in "TW=E".
            if (at == std::string_view::npos || pad > 0) return std::nullopt;
            v = (v << 6) | static_cast<unsigned>(at);
        }
        out += static_cast<char>((v >> 16) & 0xFF);
        // Each "=" drops one byte, so "TWE=" yields just "M" and "a".
        if (pad < 2) out += static_cast<char>((v >> 8) & 0xFF);
        if (pad < 1) out += static_cast<char>(v & 0xFF);
    }
    return out;
}

int boolToInt(std::optional<bool> value) { return value.value_or(false) ? 1 : 0; }

// A missing value stays missing, whereas boolToInt turns it into 0.
std::optional<bool> intToBool(std::optional<double> value) {
    if (!value) return std::nullopt;
    return *value > 0;
}

void print2d(const nlohmann::json& grid) {
    if (!grid.is_array()) return;
    for (const auto& row : grid) {
        std::string line;
        if (row.is_array()) {
            for (const auto& v : row) {
                double n = v.is_number() ? round(v.get<double>()) : 0;
                // Cells that round to zero, and cells that are not numbers, print as blanks.
                line += (n == 0 ? std::string(" ") : DebugUtils::numberText(n)) + " ";
            }
        }
        DebugUtils::print(line);
    }
}

void pprint(const nlohmann::json& value, std::string_view name, std::string_view indent) {
    std::string head = std::string(indent) + (name.empty() ? "" : std::string(name) + " = ");
    DebugUtils::print(head + DebugUtils::TableToString(value, true));
}

}  // namespace VantelLib::RecoUtils
