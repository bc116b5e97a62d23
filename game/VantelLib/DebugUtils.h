#pragma once
// Turning values into text for logs and saved snippets, and the library's debug output.
// Records are JSON values: objects are keyed records, arrays are lists whose keys are
// the positions 1..n. JSON values cannot contain themselves, so no conversion can loop.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace VantelLib::DebugUtils {

// The process-wide debug output. Silent unless something installs a sink.
using Output = std::function<void(std::string_view)>;
void setOutput(Output sink);
void print(std::string_view text);

// A number in its shortest form of up to 14 significant digits ("3", "0.5", "1e+15").
std::string numberText(double value);

// The text in double quotes with '"', '\\' and line feed escaped by a backslash,
// carriage return as \r and a zero byte as \000.
std::string quoted(std::string_view text);

// The text repeated count times; empty for a count below 1.
std::string MultiString(std::string_view text, int count);

// Records nested deeper than this are not written out, so a deep value cannot exhaust the stack.
inline constexpr int kMaxDepth = 100;

// Numbers, booleans and null in their standard form ("nil" for null); texts quoted;
// records as "{[key] = value,...}" with optional line breaks and two spaces per depth level.
// A record beyond depth kMaxDepth is written as "{...}".
std::string TableToString(const nlohmann::json& value, bool pretty = false, bool bracketKeys = true, int depth = 1);

// A record as "{[1] = 2,["name"] = "text",}". Texts and keys are escaped as in quoted(),
// so a text holding a quote cannot end its string early. Values that are neither numbers,
// texts nor records are written as nil. A value that is not a record gives "{}", and so does a
// record nested deeper than kMaxDepth.
std::string sz_T2S(const nlohmann::json& record);

}  // namespace VantelLib::DebugUtils
