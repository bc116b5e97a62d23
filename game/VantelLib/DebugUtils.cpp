/*
 * Writes JSON values out in the form of Lua table constructors and hands debug text to one
 * replaceable sink. Both record writers walk entries through forEachEntry, share numberText and
 * quoted, and pass a depth count down their recursion that stops it past kMaxDepth. They differ in
 * what they keep: TableToString writes booleans, sz_T2S turns them into nil.
 */
#include "VantelLib/DebugUtils.h"

#include <cstdio>

namespace VantelLib::DebugUtils {
namespace {

// Built on the first call, so setOutput works even from another file's static initialiser.
Output& sink() {
    static Output out;
    return out;
}

// The clamp matters because a negative depth cast to size_t would ask for a huge string. Depth 2
// gives a line break and four spaces.
std::string indent(bool pretty, int depth) {
    if (!pretty) return {};
    return "\n" + std::string(static_cast<std::size_t>(depth > 0 ? depth : 0) * 2, ' ');
}

// Keys arrive as JSON values so the callback can tell a position from a name; element 0 of an
// array comes with key 1. A scalar yields no calls, which is how sz_T2S ends up with "{}" for it.
template <typename Fn>
void forEachEntry(const nlohmann::json& record, Fn&& fn) {
    if (record.is_array()) {
        for (std::size_t i = 0; i < record.size(); ++i) fn(nlohmann::json(i + 1), record[i]);
    } else if (record.is_object()) {
        for (const auto& [key, value] : record.items()) fn(nlohmann::json(key), value);
    }
}

}  // namespace

void setOutput(Output out) { sink() = std::move(out); }

void print(std::string_view text) {
    // Calling an empty std::function would throw, so text is dropped while no sink is set.
    if (sink()) sink()(text);
}

std::string numberText(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\\n"; break;
            case '\r': out += "\\r"; break;
            // Three digits keep a following digit out of the escape: a zero byte and then '7'
            // gives \0007.
            case '\0': out += "\\000"; break;
            default: out += c;
        }
    }
    out += '"';
    return out;
}

std::string MultiString(std::string_view text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

std::string TableToString(const nlohmann::json& value, bool pretty, bool bracketKeys, int depth) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "nil";
        case nlohmann::json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        // Integers also go through double and 14 digits, so 123456789012345678 comes out as
        // 1.2345678901235e+17.
        case nlohmann::json::value_t::number_float: return numberText(value.get<double>());
        case nlohmann::json::value_t::string: return DebugUtils::quoted(value.get_ref<const std::string&>());
        case nlohmann::json::value_t::array:
        case nlohmann::json::value_t::object: {
            // The outermost record has depth 1, so 100 levels are written and the 101st is cut.
            if (depth > kMaxDepth) return "{...}";
            std::string out = "{" + indent(pretty, depth);
            forEachEntry(value, [&](const nlohmann::json& key, const nlohmann::json& entry) {
                if (bracketKeys) out += "[";
                out += TableToString(key, pretty, bracketKeys, depth + 1);
                if (bracketKeys) out += "]";
                out += " = ";
                out += TableToString(entry, pretty, bracketKeys, depth + 1);
                out += ",";
                // The same indent precedes the closing brace: {"a":1} in pretty form ends with a
                // line break, two spaces and "}".
                out += indent(pretty, depth);
            });
            return out + "}";
        }
        default: return {};
    }
}

namespace {

std::string recordText(const nlohmann::json& record, int depth) {
    std::string out = "{";
    if (depth > kMaxDepth) return out + "}";
    forEachEntry(record, [&](const nlohmann::json& key, const nlohmann::json& value) {
        // Only array positions are numbers here; an object key "1" stays a text and is written
        // ["1"].
        if (key.is_number()) {
            out += "[" + numberText(key.get<double>()) + "] = ";
        } else {
            out += "[" + DebugUtils::quoted(key.get_ref<const std::string&>()) + "] = ";
        }
        if (value.is_number()) {
            out += numberText(value.get<double>());
        } else if (value.is_string()) {
            out += DebugUtils::quoted(value.get_ref<const std::string&>());
        } else if (value.is_structured()) {
            out += recordText(value, depth + 1);
        } else {
            out += "nil";
        }
        out += ",";
    });
    return out + "}";
}

}  // namespace

std::string sz_T2S(const nlohmann::json& record) { return recordText(record, 1); }

}  // namespace VantelLib::DebugUtils
