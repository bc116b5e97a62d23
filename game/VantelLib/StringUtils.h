#pragma once
// Splitting and a small integer-literal arithmetic evaluator for typed-in expressions.
#include <string>
#include <string_view>
#include <vector>

namespace VantelLib::StringUtils {

// The pieces between matches of the separator, empty pieces kept. A separator holding a
// pattern symbol (see Pattern.h) matches as a pattern ("%s+" splits at runs of white space,
// "%." at dots); one without is found as plain text. An empty separator gives the text as
// the only piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// The outcome of an evaluation: a value, or the error text ("syntax error").
struct EvalResult {
    double value = 0;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Nesting deeper than this many parentheses is refused as a syntax error.
inline constexpr int kMaxNesting = 200;

// + - * / and parentheses over whole numbers ("-3" is a number; "-(1)" is not).
// Left to right within a level; "/" divides as reals (7/2 = 3.5; by 0 gives inf or nan).
EvalResult evalExp(std::string_view text);

// Every quoted run 'x...' becomes the byte code of x ('' gives 39), then evalExp.
EvalResult charMathOperation(std::string_view text);

}  // namespace VantelLib::StringUtils
